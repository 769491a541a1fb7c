#pragma once
// A window opened from another (a helper window, a dialog, an MDI child)
// placed beside it: off its controls, off the other windows opened beside
// it, as a cascade steps where one stands at its place.
#include <QList>
#include <QRect>
#include <QSize>

class QMdiSubWindow;
class QWidget;

// frame placed beside owner, inside area: where it covers least of the
// owner's controls, then off others (other windows open beside owner), then
// over least of inputs (the whole of the owner's fields and buttons, their
// ends too), then over the least of the others' title bars, then least of owner, then least
// of others, then is largest,
// then comes first of: right of owner, left of it, below it, above it, and
// the same beside each of others, each at its size, made smaller to the
// room on that side, or at least (its size when least is empty), along the
// top or left edge of the window it stands beside, else along its far edge;
// anywhere else in the area only where that covers fewer controls, and
// then as near the top or left edge of the window it stands beside as that
// lets it, leaving the rest free for the next window (where there is no
// room beside: over the part of owner that has none, below its title bar).
// Before all of that it covers least of kept: fields the window writes into
// while it is open, which the user watches as it does.
QRect Beside(const QRect& frame, const QRect& owner, const QRect& area, QSize least = {},
             const QList<QRect>& others = {}, const QList<QRect>& controls = {}, const QList<QRect>& kept = {},
             const QList<QRect>& inputs = {});

// A window that writes into fields of the window it was opened from while it
// is open (a dialog whose drag shows in its owner's edits) keeps clear of
// them: it opens beside its owner as a secondary window does, a dialog too,
// covering those fields only where no place in the work area is clear of
// them.
void KeepClearOf(QWidget* window, const QList<QWidget*>& fields);

// An MDI child opened from opener (a window in the same area) and not shown
// yet: as it is first shown it opens beside opener's frame as a secondary
// window does, inside the area's viewport, off the other children, unless
// it opens maximised.
void OpenBesideInArea(QMdiSubWindow* sub, const QWidget* opener);
// A window given its saved place (or shown again where it was) opens there
// where that covers none of the controls of the child it was opened from,
// the ends of its fields and buttons and their captions, nor its title
// bar; else beside it, as a window opened the first time.
void HoldSavedPlaceOffOpener(QWidget* window);

namespace WindowPlacing {

// How much of r by covers, as an area.
qint64 Covered(const QRect& r, const QRect& by);
// How much of r the rects cover together, as an area.
qint64 CoveredOfAll(const QRect& r, const QList<QRect>& rects);
// Whether r stands at the place of one of others (a window there hides it).
bool StandsOn(const QRect& r, const QList<QRect>& others);
// placed moved on by whole title bars' heights, as a cascade does, where
// it stands where another window opened beside the same owner stands (a
// second window put at the first's place would hide it and seem never to
// open): along a diagonal to the free place inside area that covers the
// fewest controls, the nearest of those.
QRect Cascaded(const QRect& placed, const QList<QRect>& others, const QList<QRect>& controls, const QRect& area,
               int step);
// Where the fields a window writes into show on the screen.
QList<QRect> KeptClearOf(const QWidget* window);
// An MDI child opened from another as it is first shown: beside it (see
// OpenBesideInArea).
void PlaceBesideOpener(QMdiSubWindow* sub);

} // namespace WindowPlacing
