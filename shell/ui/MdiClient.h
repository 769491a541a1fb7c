#pragma once
// The MDI client area of the main window, with a background picture
// stretched over the whole area behind the child windows.
#include <QImage>
#include <QMdiArea>
#include <QPointer>

class TMdiClient : public QMdiArea {
    Q_OBJECT
public:
    explicit TMdiClient(QWidget* parent = nullptr);

    // Cascades the children in their stacking order, the front one last,
    // each a title bar lower and to the right of the one behind it, so that
    // every title bar shows; a child takes the size that shows its window
    // whole (the one it had before "Kafle" made it smaller) where the area
    // has room.
    void CascadeSubWindows();
    // Tiles the children: side by side in rows that fill the area, none
    // over another, in columns alike in every row, about as many as rows
    // and fewer where that shows every caption whole; a child whose window
    // needs more room than its tile scrolls it there.
    void TileSubWindows();

    // A null image means no background.
    void SetPicture(const QImage& picture);
    bool HasPicture() const { return !picture_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Each child's frame has its own "Close" for Ctrl+F4 in the main
    // window: with two children open no one of them took the key. The key
    // is the main window's, which closes the active child.
    void TakeCloseKeysFromFrames();
    // After the active child closed, the child active before it becomes
    // active again (the window a pump card was opened from, not the first
    // one opened) and takes its place: maximised when the closed one was.
    void FollowActive(QMdiSubWindow* sub);
    // The open child last active before the active one, null without one.
    QMdiSubWindow* ActiveBefore() const;
    void StateChanged(Qt::WindowStates old, Qt::WindowStates now);
    // The visible children that are not minimised, in stacking order, each
    // shown normal.
    QList<QMdiSubWindow*> NormalChildren();

    QImage picture_;
    QPointer<QMdiSubWindow> active_;
    bool activeMaximised_ = false;
    QList<QPointer<QMdiSubWindow>> openBeside_; // of the active child
    QList<QPointer<QMdiSubWindow>> activated_;  // the last activated last
    QPointer<QObject> closing_;                 // the child being closed
};
