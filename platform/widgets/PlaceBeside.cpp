#include "PlaceBeside.h"

#include "KeptPlace.h"
#include "MdiContents.h"
#include "WindowControls.h"
#include "WindowFrames.h"
#include "WindowPlace.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <tuple>

using namespace WindowPlacing;

namespace {

// The fields a window writes into while it is open, and the child an MDI
// child was opened from, until it is first shown.
const char kKeepClear[] = "tarsilKeepClear";
const char kOpenedFrom[] = "tarsilOpenedFrom";
const char kSavedPlace[] = "tarsilSavedPlace"; // given its saved place before it showed
using TKeptFields = QList<QPointer<QWidget>>;

// The height of a window's title bar as window managers draw it, about.
constexpr int kTitleBar = 24;

// The room in area right of anchor, left of it, below it or above it.
QRect RoomBeside(const QRect& anchor, int side, const QRect& area)
{
    const QRect rooms[] = {
        QRect(QPoint(anchor.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(anchor.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), anchor.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), anchor.top() - 1)),
    };
    return rooms[side];
}

// A window of size s on that side of anchor, its top (right or left of
// anchor) or its left (below or above) at along: inside the room there where
// it fits, else inside area.
QRect PlaceBeside(const QRect& anchor, int side, QSize s, int along, const QRect& area)
{
    const QPoint corners[] = {{anchor.right() + 1, along},
                              {anchor.left() - s.width(), along},
                              {along, anchor.bottom() + 1},
                              {along, anchor.top() - s.height()}};
    const QRect room = RoomBeside(anchor, side, area);
    const bool fits = room.width() >= s.width() && room.height() >= s.height();
    return Inside(QRect(corners[side], s), fits ? room : area);
}

// Where along the side of anchor a window of size s may stand: along the
// anchor's top or left edge, along its far edge, then every step across
// the area (where the room beside is too small, the window lies over part
// of anchor: there it finds the part without controls).
QList<int> PlacesAlong(const QRect& anchor, int side, QSize s, const QRect& area)
{
    constexpr int kStep = 8;
    const bool across = side < 2; // right or left: its top moves
    QList<int> along{across ? anchor.top() : anchor.left(),
                     across ? anchor.bottom() + 1 - s.height() : anchor.right() + 1 - s.width()};
    const int first = across ? area.top() : area.left();
    const int last = across ? area.bottom() + 1 - s.height() : area.right() + 1 - s.width();
    for (int at = first; at <= last; at += kStep)
        along << at;
    return along;
}

} // namespace

QRect Beside(const QRect& frame, const QRect& owner, const QRect& area, QSize least, const QList<QRect>& others,
             const QList<QRect>& controls, const QList<QRect>& kept, const QList<QRect>& inputs)
{
    const QSize size = frame.size();
    least = least.isEmpty() ? size : least.boundedTo(size);
    QList<QRect> anchors{owner};
    anchors += others;
    QList<QRect> titles; // the others' title bars
    for (const QRect& o : others)
        titles << QRect(o.topLeft(), QSize(o.width(), std::min(o.height(), kTitleBar)));
    QRect best;
    std::tuple<qint64, qint64, bool, qint64, qint64, bool, int, qint64, qint64, qint64> bestScore;
    // Over another window opened beside owner only where every other place
    // covers controls; then over the least of the owner's inputs' ends and
    // of the others' title bars; away
    // from the anchor's edges only to cover fewer controls, and then as near
    // its top or left edge (away) as that lets it, as a cascade steps:
    // further along stays free for the next window opened beside owner.
    const auto consider = [&](const QRect& r, bool alongEdge, int away) {
        const qint64 coveredOthers = CoveredOfAll(r, others);
        const std::tuple score(CoveredOfAll(r, kept), CoveredOfAll(r, controls), coveredOthers > 0,
                               CoveredOfAll(r, inputs),
                               CoveredOfAll(r, titles), !alongEdge, away, Covered(r, owner), coveredOthers,
                               -qint64(r.width()) * r.height());
        if (best.isNull() || score < bestScore) {
            best = r;
            bestScore = score;
        }
    };
    for (const QRect& anchor : anchors)
        for (int side = 0; side < 4; ++side)
            for (const QSize s : {size, size.boundedTo(RoomBeside(anchor, side, area).size()), least}) {
                if (s.boundedTo(least) != least)
                    continue;
                const QList<int> places = PlacesAlong(anchor, side, s, area);
                const int nearEdge = side < 2 ? anchor.top() : anchor.left();
                for (int i = 0; i < places.size(); ++i)
                    consider(PlaceBeside(anchor, side, s, places[i], area), i < 2,
                             i < 2 ? 0 : std::abs(places[i] - nearEdge));
            }
    // Anywhere else in the area, where no side has a place off the controls
    // (a window over part of a large owner, below its title bar).
    constexpr int kStep = 8;
    for (const QSize s : {size, least})
        for (int y = area.top(); y + s.height() <= area.bottom() + 1; y += kStep)
            for (int x = area.left(); x + s.width() <= area.right() + 1; x += kStep)
                consider(QRect(QPoint(x, y), s), false, std::abs(y - owner.top()));
    return best;
}

void KeepClearOf(QWidget* window, const QList<QWidget*>& fields)
{
    window->setProperty(kKeepClear, QVariant::fromValue(TKeptFields(fields.begin(), fields.end())));
}

void OpenBesideInArea(QMdiSubWindow* sub, const QWidget* opener)
{
    sub->setProperty(kOpenedFrom, QVariant::fromValue(QPointer<QMdiSubWindow>(SubWindowOf(opener))));
}

void HoldSavedPlaceOffOpener(QWidget* window) { window->setProperty(kSavedPlace, true); }

namespace WindowPlacing {

qint64 Covered(const QRect& r, const QRect& by)
{
    const QRect both = r.intersected(by);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

qint64 CoveredOfAll(const QRect& r, const QList<QRect>& rects)
{
    qint64 covered = 0;
    for (const QRect& other : rects)
        covered += Covered(r, other);
    return covered;
}

bool StandsOn(const QRect& r, const QList<QRect>& others)
{
    return std::any_of(others.begin(), others.end(),
                       [&r](const QRect& o) { return (o.topLeft() - r.topLeft()).manhattanLength() < 4; });
}

QRect Cascaded(const QRect& placed, const QList<QRect>& others, const QList<QRect>& controls, const QRect& area,
               int step)
{
    const auto taken = [&others](const QRect& r) { return StandsOn(r, others); };
    if (!taken(placed))
        return placed;
    QRect best = placed;
    qint64 bestCovered = -1;
    for (int k = 1; k <= others.size(); ++k)
        for (const QPoint by : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)}) {
            const QRect r = placed.translated(by * k * step);
            if (!area.contains(r) || taken(r))
                continue;
            const qint64 covered = CoveredOfAll(r, controls);
            if (bestCovered < 0 || covered < bestCovered) {
                best = r;
                bestCovered = covered;
            }
        }
    return best;
}

QList<QRect> KeptClearOf(const QWidget* window)
{
    QList<QRect> kept;
    for (const QPointer<QWidget>& field : window->property(kKeepClear).value<TKeptFields>())
        if (field && field->isVisible())
            if (const QRect shown = ShownPart(field); !shown.isEmpty())
                kept << shown;
    return kept;
}

void PlaceBesideOpener(QMdiSubWindow* sub)
{
    const auto opener = sub->property(kOpenedFrom).value<QPointer<QMdiSubWindow>>();
    const bool saved = sub->property(kSavedPlace).toBool();
    sub->setProperty(kOpenedFrom, QVariant());
    sub->setProperty(kSavedPlace, QVariant());
    QMdiArea* area = sub->mdiArea();
    if (!opener || !area || opener->mdiArea() != area || !opener->isVisible() || !IsNormal(opener) || !IsNormal(sub))
        return;
    QList<QRect> others;
    QList<QRect> inputs = InputsOf(opener) + TitleBarOf(opener);
    QList<QRect> controls = ControlsOf(opener, MiddleShown);
    QList<QRect> inputAreas = InputAreasOf(opener);
    for (const QMdiSubWindow* other : area->subWindowList())
        if (other != sub && other != opener && other->isVisible() && IsNormal(other)) {
            others << other->geometry();
            inputs += TitleBarOf(other); // what the user takes the other child by
        }
    const QPoint origin = area->viewport()->mapToGlobal(QPoint(0, 0));
    for (QList<QRect>* rects : {&inputs, &controls, &inputAreas})
        for (QRect& r : *rects)
            r.translate(-origin);
    if (saved && CoveredOfAll(sub->geometry(), inputs) == 0 && CoveredOfAll(sub->geometry(), controls) == 0
        && CoveredOfAll(sub->geometry(), inputAreas) == 0)
        return;
    const QRect viewport = area->viewport()->rect();
    QRect placed = Beside(sub->geometry(), opener->geometry(), viewport, {}, others, controls, inputs, inputAreas);
    // Made smaller only where that keeps it off more of the opener's
    // inputs, or off as many and more of its other controls or of its
    // inputs' ends, never below
    // the size that shows its fields whole; it keeps its own size for its
    // saved place.
    const QSize least = LeastWholeFrameSize(sub).boundedTo(sub->size());
    const QRect squeezed =
        Beside(sub->geometry(), opener->geometry(), viewport, least, others, controls, inputs, inputAreas);
    const auto covered = [&](const QRect& r) {
        return std::tuple(CoveredOfAll(r, inputs), CoveredOfAll(r, controls), CoveredOfAll(r, inputAreas));
    };
    const bool smaller = covered(squeezed) < covered(placed);
    if (smaller)
        placed = squeezed;
    KeepOwnSize(sub, smaller ? sub->size() : QSize(), placed);
    sub->setGeometry(placed);
}


} // namespace WindowPlacing
