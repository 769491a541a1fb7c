/*
 * Carries a drag from its source control to the drop target. CreateDrag wraps the object in mime
 * data, Exec runs the drag and then calls Finished, and FromMimeData gives the receiver of a drop
 * the object back. Finished hands the object to FreeOnIdle, so it has to be created on the heap.
 */
#include "VuxDragObject.h"

#include "ApplicationIdle.h"

#include <QBitmap>
#include <QDrag>
#include <QScopeGuard>

std::function<void(bool)> TVuxDragObject::OnDragging;

TVuxDragObject::TVuxDragObject(QWidget* control)
{
    SetControl(control);
}

TVuxDragObject::~TVuxDragObject() = default;

void TVuxDragObject::SetDragImages(const QPixmap& image, QPoint hotSpot)
{
    dragImage_ = image;
    hotSpot_ = hotSpot;
}

void TVuxDragObject::MakeDragImage(const QImage& bitmap, int hotSpotX, int hotSpotY, const QColor& maskColor)
{
    QPixmap image = QPixmap::fromImage(bitmap);
    image.setMask(image.createMaskFromColor(maskColor, Qt::MaskInColor));
    SetDragImages(image, QPoint(hotSpotX, hotSpotY));
}

QPixmap TVuxDragObject::GetDragImages()
{
    if (dragImage_.isNull())
        dragImage_ = DefaultDragImage();
    return dragImage_;
}

QPixmap TVuxDragObject::DefaultDragImage() const
{
    return {};
}

QDrag* TVuxDragObject::CreateDrag()
{
    auto* mime = new TVuxDragMimeData;
    mime->DragObject = this;
    // The control becomes the drag's parent; when it is already gone its QPointer reads null and
    // this object takes its place.
    auto* drag = new QDrag(control_ ? static_cast<QObject*>(control_.data()) : this);
    drag->setMimeData(mime);
    const QPixmap image = GetDragImages();
    if (!image.isNull()) {
        drag->setPixmap(image);
        drag->setHotSpot(hotSpot_);
    }
    return drag;
}

Qt::DropAction TVuxDragObject::Exec(Qt::DropActions actions, Qt::DropAction defaultAction)
{
    QDrag* drag = CreateDrag();
    if (OnDragging)
        OnDragging(true);
    // Runs as Exec returns, so the end is told after Finished; OnDragging is tested again because
    // it may have changed during the drag.
    const auto ended = qScopeGuard([] {
        if (OnDragging)
            OnDragging(false);
    });
    const Qt::DropAction action = drag->exec(actions, defaultAction);
    // The position is passed as 0, 0, so an override can't rely on it.
    Finished(drag->target(), 0, 0, action != Qt::IgnoreAction);
    drag->deleteLater();
    return action;
}

void TVuxDragObject::Finished(QObject*, int, int, bool)
{
    FreeOnIdle(this);
}

TVuxDragObject* TVuxDragObject::FromMimeData(const QMimeData* data)
{
    // Foreign or null mime data fails the cast, and an object freed meanwhile reads as null
    // through the QPointer.
    const auto* mime = qobject_cast<const TVuxDragMimeData*>(data);
    return mime ? mime->DragObject.data() : nullptr;
}
