#include "DataSource.h"

#include "DataSet.h"

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    if (dataSet_) {
        connect(dataSet_, &TDataSet::DataChange, this, &TDataSource::DataChange);
        connect(dataSet_, &TDataSet::StateChange, this, &TDataSource::StateChange);
        // A freed dataset leaves its source empty: what shows it shows nothing.
        connect(dataSet_, &QObject::destroyed, this, &TDataSource::DataChange);
    }
    Q_EMIT DataChange();
}
