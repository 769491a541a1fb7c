#pragma once
// The pump table browser: one maker's pump table in a read-only grid. The
// catalogue structure window filters the table to the pumps of a node; a
// double click (or Enter) opens the pump's card through the pump-card
// registry, a drag carries the pump to windows that take pumps.
#include "Table.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class TComponent;
class TDataSource;
class TDBGridEx;
class TDBPompy;
class TPompa;
class TProducent;

class TPompPrzeglForm : public QWidget {
    Q_OBJECT
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet*)>;

    explicit TPompPrzeglForm(QWidget* parent = nullptr);
    ~TPompPrzeglForm() override;

    // Language-text hook; nothing to refresh here.
    virtual void UpdateTexts() {}

    TProducent* Producent() const { return producent_; }
    // Shows another maker's pumps; nothing happens for the maker shown.
    void SetProducent(TProducent* producent);
    // Opens a new pump database of the maker, owned by the browser, in
    // place of the previous one; EDatabaseError when its pump table fails.
    void OpenProducent(TProducent* producent);
    void CloseDB();
    // Kept for tables opened later and applied at once to the open table A.
    void SetOnAfterScroll(TDataSetNotifyEvent handler);

    // What the structure window filters.
    TDBPompy* DB() const { return db_.get(); }
    TDataSet* TableA() const { return a_; }
    TTable* TableG() const { return g_; }

    // The catalogue's columns with their Polish titles in place of every
    // field under its own name.
    void ShowTitledColumns();
    // Opens the card of the current row's pump, owned by the browser.
    void DBGrid1DblClick();
    // Whether a drag is under way.
    bool Dragging() const { return dragging_; }
    // The current row's pump, detached onto its own copy of the rows;
    // nullptr on an empty table.
    TPompa* PumpOfCurrentRow(TComponent* owner);

    TDBGridEx* DBGrid1;
    TDataSource* QueryDataSource;
    TDataSource* G_DataSource;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void DBGrid1KeyPress(QChar& key);
    void DBGrid1MouseDown(Qt::MouseButton button, int x, int y);
    void DBGrid1MouseMove(int x, int y);
    void DBGrid1StartDrag();
    void ApplyAfterScroll();
    static QString FlowTitle();

    TProducent* producent_ = nullptr;
    bool titled_ = false;
    // Owns the data sources and the pumps whose cards the browser opened.
    std::unique_ptr<TComponent> components_;
    std::unique_ptr<TDBPompy> db_;
    QPointer<TDataSet> a_;
    QPointer<TTable> g_;
    TDataSetNotifyEvent afterScroll_;
    QPoint dragStart_;
    bool dragArmed_ = false;
    bool dragging_ = false;
};
