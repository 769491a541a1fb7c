#pragma once
// MDI children kept apart by their title bars: a child opened among others
// leaves their captions and title bars in view, so the user can tell the
// windows apart and take each by its title bar.

class QMdiSubWindow;

namespace WindowPlacing {

// A child shown for the first time where its own code, its kept place or
// the area put it, moved where it leaves the captions and title bars of
// the children before it in view: a window opened over another's would
// hide it.
void KeepTitleBarsInView(QMdiSubWindow* sub);

} // namespace WindowPlacing
