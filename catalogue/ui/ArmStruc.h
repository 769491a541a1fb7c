#pragma once
// The group tree of a maker's fittings database; "Wyświetl" lists the
// elements of the selected group in the element list window.
#include "ArmDBFrm.h"
#include "makers/Outline.h"
#include "OutlineView.h"
#include "VuxFormU.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class TProducent;

class TArmStructForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TArmStructForm(QWidget* parent = nullptr);
    ~TArmStructForm() override;

    virtual void UpdateTexts();
    // Fills the tree with the maker's fittings groups, the root expanded.
    void SetProducent(TProducent* producent);
    // Opens the element list on the selected group.
    void ShowElements();

    TProducent* Producent() const { return producent_; }
    const QString& Ident() const { return ident_; }
    const QString& PipesDir() const { return pipesDir_; }
    const QString& SelectedGroup() const { return group_; }
    TArmDBForm* ListForm() const { return list_; }

    TOutlineView* Outline1 = nullptr;
    QLabel* ProducentLab = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* WyswButton = nullptr;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormResize();
    void Outline1DblClick(QTreeWidgetItem* item);
    void FillTree();
    QString GroupOf(const QTreeWidgetItem* item) const;
    TArmDBForm* CreateListForm();

    TProducent* producent_ = nullptr;
    QString pipesDir_, ident_, group_;
    TOutline outline_;   // holds the node objects of the tree's items
    QPointer<TArmDBForm> list_;
};
