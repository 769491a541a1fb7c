#pragma once
// The list view of the pump list windows: a pump's item can be dragged to
// any window that takes pumps, and pump drags can be dropped onto it. The
// report shows the columns; the icon view shows the same items as large or
// small icons or as a list.
#include <QListView>
#include <QPersistentModelIndex>
#include <QTreeWidget>
#include <functional>

class QMimeData;
class TPompa;
class TPompaDragObject;

// The pump drag a drop carries, or nullptr.
TPompaDragObject* PumpDragOf(const QMimeData* data);

class TPumpListWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit TPumpListWidget(QWidget* parent = nullptr);

    // The pump of the selected item, or nullptr.
    TPompa* SelectedPompa() const;
    // A pump drag dropped at pos (the drag object's source may be this view).
    std::function<void(TPompaDragObject* drag, QPoint pos)> OnPumpDrop;
    // Starts the drag of the selected pump; this view is its source.
    void DragSelected();
    // The drag events of this view and of its icon view.
    void PumpDragMove(QDragMoveEvent* e);
    void PumpDrop(QDropEvent* e);

protected:
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// The items of a pump list widget, first column, as icons or a list: it
// shares the widget's items and selection, and its drags and drops are the
// widget's.
class TPumpIconView : public QListView {
    Q_OBJECT
public:
    explicit TPumpIconView(TPumpListWidget* list, QWidget* parent = nullptr);

    // Places the item of pump with its top-left corner at pos (icon views);
    // the item keeps that place when the view lays its items out again.
    void PlaceItem(const TPompa* pump, QPoint pos);
    void doItemsLayout() override;

protected:
    // Small icons stand beside their names.
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TPumpListWidget* list_;
    QList<QPair<QPersistentModelIndex, QPoint>> placed_;   // in the contents
};
