#pragma once
// The motors of a motor catalogue node in a grid beside the card of the
// motor under the cursor, replaced as the cursor moves (keeping the tab).
#include "VuxFormU.h"

#include <QPointer>
#include <functional>

class TDBGridEx;
class TDataSet;
class TDataSource;
class TMotorForm;
class TProducent;
class TQuery;

class TMotDBForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TMotDBForm(QWidget* parent = nullptr);
    ~TMotDBForm() override;

    void SetProducent(TProducent* producent) { producent_ = producent; }
    // Shows query in the grid and follows its cursor (nullptr: none).
    void SetQuery(TQuery* query);
    void OnQueryScroll(TDataSet* dataSet);
    TMotorForm* Card() const;

    TDBGridEx* DBGrid;
    QWidget* DockPanel;

private:
    void CloseCard();
    void ShowCard();

    TProducent* producent_ = nullptr;
    QPointer<TQuery> query_;
    TDataSource* source_;
    std::function<void(TDataSet*)> previousScroll_;
    QPointer<TMotorForm> card_;
    int pageIndex_ = 0;
};
