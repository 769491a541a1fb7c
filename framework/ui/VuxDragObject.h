#pragma once
// Base of the program's drag objects (pumps dragged between lists, the pump
// buffer and its button). It remembers the control the drag started from,
// may carry a drag image, rides in the drag's mime data so that drop
// targets can reach it, and is freed on the idle pass after the drag ends.
#include <QColor>
#include <QMimeData>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class QDrag;

class TVuxDragObject : public QObject {
    Q_OBJECT
public:
    explicit TVuxDragObject(QWidget* control);
    ~TVuxDragObject() override;

    QWidget* Control() const { return control_; }
    void SetControl(QWidget* control) { control_ = control; }

    QPixmap DragImages() const { return dragImage_; }
    QPoint HotSpot() const { return hotSpot_; }
    void SetDragImages(const QPixmap& image, QPoint hotSpot = {});
    // A one-image drag picture of bitmap, its maskColor pixels transparent.
    void MakeDragImage(const QImage& bitmap, int hotSpotX, int hotSpotY, const QColor& maskColor);
    // The own image; without one, the default image, kept from then on.
    QPixmap GetDragImages();

    // A drag from Control carrying this object (TVuxDragMimeData, to which
    // the caller may add formats) and its image.
    QDrag* CreateDrag();
    // Runs a drag made by CreateDrag to its end, then Finished; OnDragging
    // is told of its start (true) and end (false).
    Qt::DropAction Exec(Qt::DropActions actions, Qt::DropAction defaultAction);
    // Windows pumps are dropped into come forward while a drag lasts.
    static std::function<void(bool dragging)> OnDragging;
    // The drag ended: the object is freed on the next idle pass, not here,
    // since the drag machinery may still touch it.
    virtual void Finished(QObject* target, int x, int y, bool accepted);

    // The drag object a drop carries, or nullptr.
    static TVuxDragObject* FromMimeData(const QMimeData* data);

protected:
    // The image used when the object has none of its own; none here.
    virtual QPixmap DefaultDragImage() const;

private:
    QPointer<QWidget> control_;
    QPixmap dragImage_;
    QPoint hotSpot_;
};

// The mime data of the program's drags: the drag object travels with it.
class TVuxDragMimeData : public QMimeData {
    Q_OBJECT
public:
    QPointer<TVuxDragObject> DragObject;
};
