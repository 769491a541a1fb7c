#pragma once
// An MDI child's window inside its frame: the frame holds it in a scroll
// area, so a frame smaller than what the window's fields need (a tile of
// "Kafle", a frame the user dragged smaller) scrolls the window at that
// size instead of laying its fields over each other; a frame with room
// shows it whole, as large as the frame. While "Kaskada" or "Kafle" has
// placed the frame, the window keeps the size it had before, until the user
// sizes the frame by hand. A window whose fields come to need more room has
// its frame grown to them, as far as the area has room.
#include <QScrollArea>

class QMdiArea;
class QMdiSubWindow;

class TMdiContents : public QScrollArea {
    Q_OBJECT
public:
    explicit TMdiContents(QWidget* parent = nullptr);
    // As large as the window wants and its fields need, whatever that is.
    QSize sizeHint() const override;
    // The window's size that shows it whole: the one it had before an
    // arrangement placed the frame, else its present one.
    QSize WholeSize() const;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The window as large as the room, never below its least size (the
    // one its own code set, else what its fields need; a window that
    // scrolls its own pages keeps doing so down to it), nor below the size
    // it is held at.
    void FitWindow();

    QSize least_; // the window's least size as last fitted
    QSize held_;  // the window's size before an arrangement placed the frame
};

// Adds window to area as a child whose frame scrolls it (the frame's
// widget() stays the window); not shown yet.
QMdiSubWindow* AddMdiChild(QMdiArea* area, QWidget* window);

// The size of sub that shows its window whole at the window's whole size.
QSize WholeFrameSize(const QMdiSubWindow* sub);

// The size of sub that shows its window whole at the least size its fields
// need.
QSize LeastWholeFrameSize(const QMdiSubWindow* sub);

// sub's window scrolled back to its top left corner.
void ScrollToCorner(QMdiSubWindow* sub);

// The MDI frame whose window w is (scrolled or not), else nullptr.
QMdiSubWindow* MdiFrameOf(const QWidget* w);

// The height of sub's title bar with the frame above it: where its window
// begins.
int TitleBarHeight(const QMdiSubWindow* sub);

// Where sub's frame draws its caption, in its area: the title's text
// centred in the title bar between the icon and the buttons, cut to the
// room there.
QRect CaptionPlace(const QMdiSubWindow* sub);
