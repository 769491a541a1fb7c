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
    return item && item->isSelected() ? TPumpListViewBinding::PompaOf(item) : nullptr;
}

void TPumpListWidget::startDrag(Qt::DropActions)
{
    TPompa* pump = SelectedPompa();
    if (!pump)
        return;
    TPompaDragObject::DragPump(pump, this);
}

void TPumpListWidget::dragEnterEvent(QDragEnterEvent* e)
{
    if (PumpDragOf(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TPumpListWidget::dragMoveEvent(QDragMoveEvent* e)
{
    if (PumpDragOf(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TPumpListWidget::dropEvent(QDropEvent* e)
{
    TPompaDragObject* drag = PumpDragOf(e->mimeData());
    if (!drag) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (OnPumpDrop)
        OnPumpDrop(drag, e->position().toPoint());
}
