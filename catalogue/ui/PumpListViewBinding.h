#pragma once
// Shows a pump list in a list view with the columns "Nazwa", "Qn [m3/h]" and
// "Hn [m]" and the pumps' pictures. The list keeps its items in step with
// its pumps through this binding; when the view is freed the list forgets
// it. Subclasses (the pump buffer, the curve viewer's list) override the
// columns and the item texts.
#include "pump/PumpList.h"

#include <QPointer>
#include <QTreeWidget>

class TPumpListViewBinding : public QObject, public TPumpListView {
    Q_OBJECT
public:
    // Binds list to view (SetListView); view's columns and items are replaced.
    TPumpListViewBinding(TPumpList* list, QTreeWidget* view);
    ~TPumpListViewBinding() override;

    QTreeWidget* View() const { return view_; }
    // The pump an item shows.
    static TPompa* PompaOf(const QTreeWidgetItem* item);

    void InsertItem(int index, TPompa* pump) override;
    void DeleteItemOf(TPompa* pump) override;
    void Fill(const TPumpList& list) override;
    void Unbound() override { list_ = nullptr; }

protected:
    virtual void SetItem(QTreeWidgetItem* item, TPompa* pump);
    virtual void FillItemTexts(QTreeWidgetItem* item, TPompa* pump);
    virtual void CreateColumns();
    virtual void FillListView(const TPumpList& list);

private:
    void ViewDestroyed();

    TPumpList* list_;
    QPointer<QTreeWidget> view_;
};
