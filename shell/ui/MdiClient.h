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
    // every title bar shows; a child keeps its size where the area has room.
    void CascadeSubWindows();
    // Tiles the children, each at its tile's corner, at least at the size
    // its contents need (the area scrolls to one that reaches past it).
    // Children that need more than a tile take the first tiles; those to
    // the right and below lie above them, so that a child grown past its
    // tile covers no title bar.
    void TileSubWindows();

    // A null image means no background.
    void SetPicture(const QImage& picture);
    bool HasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Each child's frame has its own "Close" for Ctrl+F4 in the main
    // window: with two children open no one of them took the key. The key
    // is the main window's, which closes the active child.
    void TakeCloseKeysFromFrames();
    // The child that becomes active after the active one closed takes its
    // place: maximised when the closed one was.
    void FollowActive(QMdiSubWindow* sub);
    void StateChanged(Qt::WindowStates old, Qt::WindowStates now);
    // The visible children that are not minimised, in stacking order, each
    // shown normal.
    QList<QMdiSubWindow*> NormalChildren();

    QImage picture_;
    QPointer<QMdiSubWindow> active_;
    bool activeMaximised_ = false;
};
