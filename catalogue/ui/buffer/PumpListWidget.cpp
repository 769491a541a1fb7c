/*
 * Shows pumps in a tree widget and in a second, icon view over the same items, with pump drags
 * going out and coming in. The icon view forwards its drag events to the list widget, which
 * accepts only drags that carry a pump and hands a drop to OnPumpDrop. The icon view has no items
 * of its own: it borrows the list's model and selection, so it needs the list alive. It remembers
 * where items were placed and puts them back after each layout.
 */
#include "buffer/PumpListWidget.h"

#include "PompaDragObject.h"
#include "PumpListViewBinding.h"

#include <QDragEnterEvent>
#include <QDropEvent>

TPompaDragObject* PumpDragOf(const QMimeData* data)
{
    auto* drag = qobject_cast<TPompaDragObject*>(TVuxDragObject::FromMimeData(data));
    return drag && drag->Pompa() ? drag : nullptr;
}

TPumpListWidget::TPumpListWidget(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

TPompa* TPumpListWidget::SelectedPompa() const
{
    const QTreeWidgetItem* item = currentItem();
    // An item can stay current after the selection is cleared, so the selected state is checked
    // too; otherwise a drag could start with nothing highlighted.
    return item && item->isSelected() ? TPumpListViewBinding::PompaOf(item) : nullptr;
}

void TPumpListWidget::DragSelected()
{
    if (TPompa* pump = SelectedPompa())
        TPompaDragObject::DragPump(pump, this);
}

void TPumpListWidget::PumpDragMove(QDragMoveEvent* e)
{
    if (PumpDragOf(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TPumpListWidget::PumpDrop(QDropEvent* e)
{
    TPompaDragObject* drag = PumpDragOf(e->mimeData());
    if (!drag) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // The point is in the coordinates of the view that got the drop, which may be the icon view.
    if (OnPumpDrop)
        OnPumpDrop(drag, e->position().toPoint());
}

void TPumpListWidget::startDrag(Qt::DropActions) { DragSelected(); }
void TPumpListWidget::dragEnterEvent(QDragEnterEvent* e) { PumpDragMove(e); }
void TPumpListWidget::dragMoveEvent(QDragMoveEvent* e) { PumpDragMove(e); }
void TPumpListWidget::dropEvent(QDropEvent* e) { PumpDrop(e); }

TPumpIconView::TPumpIconView(TPumpListWidget* list, QWidget* parent) : QListView(parent), list_(list)
{
    setModel(list->model());
    // Must follow setModel(), which gives the view a selection model of its own and would undo the
    // sharing.
    setSelectionModel(list->selectionModel());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

void TPumpIconView::PlaceItem(const TPompa* pump, QPoint pos)
{
    if (movement() == QListView::Static)
        return;
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (TPumpListViewBinding::PompaOf(list_->topLevelItem(row)) != pump)
            continue;
        const QModelIndex index = model()->index(row, 0);
        // From the visible area to the contents: a drop at (10, 20) in a view scrolled down by 100
        // is kept as (10, 120).
        const QPoint place = pos + QPoint(horizontalOffset(), verticalOffset());
        // One entry per item, so a later placing replaces the earlier one.
        placed_.removeIf([&index](const auto& p) { return p.first == index; });
        placed_.append({QPersistentModelIndex(index), place});
        setPositionForIndex(place, index);
        return;
    }
}

void TPumpIconView::doItemsLayout()
{
    QListView::doItemsLayout();
    // Persistent indexes follow their rows and turn invalid when the item is deleted; such entries
    // are dropped here.
    placed_.removeIf([](const auto& p) { return !p.first.isValid(); });
    if (movement() == QListView::Static)
        return;
    // The base layout has just put the items in its own order, so the kept places are applied
    // after it.
    for (const auto& [index, place] : std::as_const(placed_))
        setPositionForIndex(place, index);
}

void TPumpIconView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QListView::initViewItemOption(option);
    if (viewMode() == QListView::IconMode && iconSize().width() < 32) {
        option->decorationPosition = QStyleOptionViewItem::Left;
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void TPumpIconView::startDrag(Qt::DropActions) { list_->DragSelected(); }
void TPumpIconView::dragEnterEvent(QDragEnterEvent* e) { list_->PumpDragMove(e); }
void TPumpIconView::dragMoveEvent(QDragMoveEvent* e) { list_->PumpDragMove(e); }
void TPumpIconView::dropEvent(QDropEvent* e) { list_->PumpDrop(e); }
