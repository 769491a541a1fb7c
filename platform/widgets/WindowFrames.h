#pragma once
// The frames of the program's windows as the placer sees them: the window
// manager's margins round a top-level window (learned from the windows it
// has framed), an MDI child's frame on the screen, and what a window's
// contents need.
#include <QMargins>
#include <QRect>

class QMdiSubWindow;
class QWidget;

namespace WindowPlacing {

// Whether the window manager has told the window its frame.
bool FrameKnown(const QWidget* w);
// Neither maximised, full screen nor minimised.
bool IsNormal(const QWidget* w);
// Takes the frame margins of an ordinary (not maximised) framed window as
// those the program's windows get.
void Learn(const QWidget* w);
// The window's frame margins; before the window manager has framed it,
// those an ordinary window of the program got, else any framed window's.
QMargins ExpectedMargins(const QWidget* window);
// A top-level window's frame. Before the window manager has framed it, its
// inside grown by the margins the program's framed windows have.
QRect FrameOf(const QWidget* window);
// The size a window's frame may not go below: what its contents need.
QSize LeastFrame(const QWidget* window);
// The size a window's frame may be made smaller to, to open beside its
// owner: a third off each way, never below what its contents need.
QSize BesideFrame(const QWidget* window);
// The frame of a window, an MDI child's in screen coordinates.
QRect GlobalFrame(const QWidget* w);
// The MDI child w lies in (w itself when it is one), or nullptr.
QMdiSubWindow* SubWindowOf(const QWidget* w);
// Whether a child shown now opens maximised: the child the user worked in
// so far is (the new one is not active yet).
bool OpensMaximized(const QMdiSubWindow* sub);
// What the window's scrolled pages miss of their own size: a window first
// shown at its size hint leaves a page in a scroll area cut.
QSize MissingPageSize(const QWidget* w);
// Windows the placer leaves alone: menus, tips and the like place themselves.
bool IsPlacedWindow(const QWidget* w);
// Whether a size holds another whole.
bool Holds(const QSize& size, const QSize& other);
// A size the user is dragging is the user's.
bool UserDragging();

} // namespace WindowPlacing
