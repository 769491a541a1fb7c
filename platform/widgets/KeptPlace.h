#pragma once
// The places the placer gives windows that their own code or the user may
// keep: a window made smaller to open beside its owner keeps its own size
// for its saved place while it lies where it was put.
#include <QRect>
#include <QSize>

class QWidget;

// The size a window (a top-level window, an MDI child) had before it was
// made smaller to open beside the window it was opened from, while it still
// lies where it was put there; else an invalid size.
QSize SizeBeforePlacing(const QWidget* window);
// A window given its saved place holds it: it forgets its size before
// placing, and a child opened from another stays there rather than open
// beside it, where it covers none of the other's inputs.
void HoldSavedPlace(QWidget* window);

namespace WindowPlacing {

// Puts a top-level window's frame at frame by setting its inside, which
// the window manager keeps where it is put whether it has framed the
// window yet or not.
void SetFrame(QWidget* window, const QRect& frame);
// A window made smaller to fit at placed beside its owner: that size is not
// the window's own.
void RememberOwnSize(QWidget* window, const QRect& placed);
// An MDI child put at placed beside the child it was opened from, made
// smaller than its own size own there (an invalid own: at its own size).
void KeepOwnSize(QWidget* sub, const QSize& own, const QRect& placed);

} // namespace WindowPlacing
