#pragma once
// Links a dataset to the controls and detail datasets that follow it.
#include "Component.h"
#include "DataSet.h"

#include <QPointer>

class TDataSource : public TComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDataSource(TComponent* owner = nullptr) : TComponent(owner) {}

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

Q_SIGNALS:
    void DataChange();     // the dataset's current record or its values changed
    void StateChange();

private:
    QPointer<TDataSet> dataSet_;
};
