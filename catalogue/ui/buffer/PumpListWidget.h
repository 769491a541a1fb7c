#pragma once
// The list view of the pump list windows: a pump's item can be dragged to
// any window that takes pumps, and pump drags can be dropped onto it.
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

protected:
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};
