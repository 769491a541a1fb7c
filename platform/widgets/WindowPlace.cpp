#include "WindowPlace.h"

#include "MdiContents.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <tuple>

namespace {

QMargins OwnFrameMargins(const QWidget* w)
{
    return FrameMargins(w->frameGeometry(), w->geometry());
}

bool Frameless(const QWidget* w)
{
    return w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Whether the window manager has told the window its frame.
bool FrameKnown(const QWidget* w)
{
    return Frameless(w) || !OwnFrameMargins(w).isNull();
}

bool IsNormal(const QWidget* w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// The frame margins of the last ordinary (not maximised) window framed: a
// maximised main window may lack the side and bottom borders others get.
QMargins& LearnedMargins()
{
    static QMargins margins;
    return margins;
}

void Learn(const QWidget* w)
{
    if (!Frameless(w) && IsNormal(w) && !OwnFrameMargins(w).isNull())
        LearnedMargins() = OwnFrameMargins(w);
}

// The window's frame margins; before the window manager has framed it,
// those an ordinary window of the program got, else any framed window's.
QMargins ExpectedMargins(const QWidget* window)
{
    if (FrameKnown(window))
        return OwnFrameMargins(window);
    if (!LearnedMargins().isNull())
        return LearnedMargins();
    QMargins any;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || Frameless(top) || OwnFrameMargins(top).isNull())
            continue;
        if (IsNormal(top)) {
            Learn(top);
            return LearnedMargins();
        }
        any = OwnFrameMargins(top);
    }
    return any;
}

// A top-level window's frame. Before the window manager has framed it, its
// inside grown by the margins the program's framed windows have.
QRect FrameOf(const QWidget* window)
{
    return window->geometry().marginsAdded(ExpectedMargins(window));
}

// Puts a top-level window's frame at frame by setting its inside, which
// the window manager keeps where it is put whether it has framed the
// window yet or not.
// A window the placer made smaller beside its owner: its size before, and
// the place it was given (moved elsewhere, it lies where its user put it).
const char kOwnSize[] = "tarsilOwnSize";
const char kPlacedAt[] = "tarsilPlacedAt";

void SetFrame(QWidget* window, const QRect& frame)
{
    const QRect inside = frame.marginsRemoved(ExpectedMargins(window));
    if (inside != window->geometry())
        window->setGeometry(inside);
    if (window->property(kOwnSize).isValid())
        window->setProperty(kPlacedAt, window->geometry());
}

// A window made smaller to fit at placed beside its owner: that size is not
// the window's own.
void RememberOwnSize(QWidget* window, const QRect& placed)
{
    const QSize inside = placed.marginsRemoved(ExpectedMargins(window)).size();
    window->setProperty(kOwnSize, inside != window->size() ? QVariant(window->size()) : QVariant());
}

// The size a window's frame may not go below: what its contents need.
QSize LeastFrame(const QWidget* window)
{
    const QMargins m = ExpectedMargins(window);
    return window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(m).expandedTo(QSize(0, 0));
}

// The size a window's frame may be made smaller to, to open beside its
// owner: a third off each way, never below what its contents need.
QSize BesideFrame(const QWidget* window)
{
    return (FrameOf(window).size() * 2 / 3).expandedTo(LeastFrame(window));
}

// The frame of a window, an MDI child's in screen coordinates.
QRect GlobalFrame(const QWidget* w)
{
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->parentWidget())
        return QRect(sub->parentWidget()->mapToGlobal(sub->pos()), sub->size());
    return FrameOf(w);
}

QMdiSubWindow* SubWindowOf(const QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return const_cast<QMdiSubWindow*>(sub);
    return nullptr;
}

// Whether a child shown now opens maximised: the child the user worked in
// so far is (the new one is not active yet).
bool OpensMaximized(const QMdiSubWindow* sub)
{
    const QMdiSubWindow* active = sub->mdiArea()->currentSubWindow();
    return sub->isMaximized() || (active && active != sub && active->isVisible() && active->isMaximized());
}

// What the window's scrolled pages miss of their own size: a window first
// shown at its size hint leaves a page in a scroll area cut.
QSize MissingPageSize(const QWidget* w)
{
    QSize missing(0, 0);
    for (const QScrollArea* scroll : w->findChildren<QScrollArea*>())
        if (scroll->isVisible() && scroll->widget())
            missing = missing.expandedTo(scroll->widget()->size() - scroll->viewport()->size());
    return missing;
}

// Windows the placer leaves alone: menus, tips and the like place themselves.
bool IsPlacedWindow(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// The part of w the screen shows: none of what a scroll area holds out of
// its view, nor of what lies past its window's edge.
QRect ShownPart(const QWidget* w)
{
    QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && !shown.isEmpty(); p = p->isWindow() ? nullptr : p->parentWidget())
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return shown;
}

// The window's controls: what the user types into, picks and presses, its
// tabs included (not those of the windows opened from it).
QList<const QWidget*> ControlWidgetsOf(const QWidget* window)
{
    QList<const QWidget*> controls;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window->window()
            && (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
                || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
                || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w)
                || qobject_cast<const QTabBar*>(w)))
            controls << w;
    return controls;
}

// Whether a control takes what the user types, picks or presses: a
// read-only field only shows a result.
bool TakesInput(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return !edit->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return !spin->isReadOnly();
    return true;
}

// Where the middles of the window's controls that take input show on the
// screen, a pixel each: a window covers as many of them as it covers
// inputs, a wide list no more than a short field.
QList<QRect> InputsOf(const QWidget* window)
{
    QList<QRect> inputs;
    for (const QWidget* w : ControlWidgetsOf(window))
        if (const QPoint middle = w->mapToGlobal(w->rect().center());
            TakesInput(w) && ShownPart(w).contains(middle))
            inputs << QRect(middle, QSize(1, 1));
    return inputs;
}

// The middle of a control, where it shows: a control whose middle shows
// can still be read and pressed, with its ends under another window (a
// window beside covering the arrows of a spin box hides none of its value).
// Each edge is left out by a third of the control, never more than a few
// characters' width, so a long field or a list keeps most of itself.
QRect MiddleShown(const QWidget* control)
{
    constexpr int kEndsAtMost = 32;
    const int dx = std::min(control->width() / 3, kEndsAtMost);
    const int dy = std::min(control->height() / 3, kEndsAtMost);
    const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
    return whole.adjusted(dx, dy, -dx, -dy) & ShownPart(control);
}

// Where the window's controls show on the screen, each as part gives it:
// whole (ShownPart), or its middle (MiddleShown) where a window opened
// beside it may go over the ends of its controls before it goes over
// another window opened beside it.
QList<QRect> ControlsOf(const QWidget* window, QRect (*part)(const QWidget*) = ShownPart)
{
    QList<QRect> controls;
    for (const QWidget* w : ControlWidgetsOf(window))
        if (const QRect shown = part(w); !shown.isEmpty())
            controls << shown;
    return controls;
}

// Where an MDI child's title bar lies on the screen, with its buttons;
// nothing for another window (the window manager's title bar lies outside
// its frame as the program knows it) or a maximised child (its buttons are
// the menu bar's).
QList<QRect> TitleBarOf(const QWidget* window)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window);
    if (!sub || !sub->widget() || !IsNormal(sub))
        return {};
    return {QRect(sub->mapToGlobal(QPoint(0, 0)), QSize(sub->width(), TitleBarHeight(sub)))};
}

// The fields a window writes into while it is open, and the child an MDI
// child was opened from, until it is first shown.
const char kKeepClear[] = "tarsilKeepClear";
const char kOpenedFrom[] = "tarsilOpenedFrom";
using TKeptFields = QList<QPointer<QWidget>>;

// Where the fields a window writes into show on the screen.
QList<QRect> KeptClearOf(const QWidget* window)
{
    QList<QRect> kept;
    for (const QPointer<QWidget>& field : window->property(kKeepClear).value<TKeptFields>())
        if (field && field->isVisible())
            if (const QRect shown = ShownPart(field); !shown.isEmpty())
                kept << shown;
    return kept;
}

// Whether a size holds another whole.
bool Holds(const QSize& size, const QSize& other)
{
    return other.boundedTo(size) == other;
}

// A size the user is dragging is the user's.
bool UserDragging()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

// A child grown by its own code past the area's viewport is moved back,
// shrunk where it must be, not below what its fields need.
void KeepChildInside(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    if (!area || !sub->isVisible() || !IsNormal(sub))
        return;
    const QRect viewport = area->viewport()->rect();
    if (!viewport.contains(sub->geometry()))
        sub->setGeometry(Inside(sub->geometry(), viewport, sub->minimumSizeHint()));
}

const char kKeepQueued[] = "tarsilKeepQueued";
// Shown before, and shown again now (not shown for the first time, at the
// place its own code or its saved place gives it).
const char kShownBefore[] = "tarsilShownBefore";
// Just shown where the placer puts it, or shown again: a place loaded or
// kept since is checked against the owner and the windows beside it.
const char kToSettle[] = "tarsilToSettle";
// A window opened from a task window, hidden while the user works in
// another child.
const char kAwayWithOwner[] = "tarsilAwayWithOwner";
// Stays over the other windows opened from its task window.
const char kKeptOver[] = "tarsilKeptOverHelpers";
// When a window was last shown or turned to, as a count: windows raised
// together keep the order the user left them in, the last one on top.
const char kTurnedTo[] = "tarsilTurnedTo";

void MarkTurnedTo(QWidget* window)
{
    static qint64 count = 0;
    window->setProperty(kTurnedTo, ++count);
}

// True while the placer raises windows in turn: those raises are not the
// user's nor the windows' own code's.
bool& RaisingInTurn()
{
    static bool raising = false;
    return raising;
}

// windows raised one after another, the one last turned to on top.
void RaiseInTurn(QList<QWidget*> windows)
{
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kTurnedTo).toLongLong() < b->property(kTurnedTo).toLongLong();
    });
    QScopedValueRollback raising(RaisingInTurn(), true);
    for (QWidget* w : windows)
        w->raise();
}

// The least a window steps on from another's place: a title bar's height
// where the window's frame is not known yet.
constexpr int kCascadeStep = 24;
// The height of a window's title bar as window managers draw it, about.
constexpr int kTitleBar = 24;
// Milliseconds within which a window manager has raised a clicked window.
constexpr int kRestackAfterManager = 250;
// Milliseconds within which a window manager has framed a window shown,
// and how often, until then, a place the window system says it lies at
// gives way to the one the program asked for.
constexpr int kFramingTime = 1000;
constexpr int kGivesWayAtMost = 3;

// A modal window (a file dialog, a question) that is up stays in front of
// every other window of the program: nothing is raised over it, and it is
// raised again where something was. True while one is up.
bool ModalInFront()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal)
        modal->raise();
    return modal;
}

int& Arrangements()
{
    static int running = 0;
    return running;
}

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

// Whether r stands at the place of one of others (a window there hides it).
bool StandsOn(const QRect& r, const QList<QRect>& others)
{
    return std::any_of(others.begin(), others.end(),
                       [&r](const QRect& o) { return (o.topLeft() - r.topLeft()).manhattanLength() < 4; });
}

// placed moved on by whole title bars' heights, as a cascade does, where
// it stands where another window opened beside the same owner stands (a
// second window put at the first's place would hide it and seem never to
// open): along a diagonal to the free place inside area that covers the
// fewest controls, the nearest of those.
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

// The pieces [from, to) of a child's title bar, at height y, that show past
// the children in front of it.
struct TTitleInView {
    int y = 0;
    QList<std::pair<int, int>> pieces;
};

QList<std::pair<int, int>> Without(const QList<std::pair<int, int>>& pieces, int from, int to)
{
    QList<std::pair<int, int>> left;
    for (const auto& [a, b] : pieces) {
        if (a < std::min(b, from))
            left.append({a, std::min(b, from)});
        if (std::max(a, to) < b)
            left.append({std::max(a, to), b});
    }
    return left;
}

// The title bars of children, listed from the back to the front, as far as
// they show.
QList<TTitleInView> TitlesInView(const QList<QRect>& stacked, int title)
{
    QList<TTitleInView> titles;
    for (qsizetype i = 0; i < stacked.size(); ++i) {
        TTitleInView t{stacked[i].top() + title / 2, {{stacked[i].left(), stacked[i].right() + 1}}};
        for (qsizetype j = i + 1; j < stacked.size(); ++j)
            if (stacked[j].top() <= t.y && stacked[j].bottom() >= t.y)
                t.pieces = Without(t.pieces, stacked[j].left(), stacked[j].right() + 1);
        titles << t;
    }
    return titles;
}

// How many of the title bars r, in front of them, leaves too little of in
// view to be taken.
constexpr int kTitleInView = 60;
int HiddenTitles(const QRect& r, const QList<TTitleInView>& titles)
{
    return int(std::count_if(titles.begin(), titles.end(), [&r](const TTitleInView& t) {
        const auto pieces = r.top() <= t.y && r.bottom() >= t.y ? Without(t.pieces, r.left(), r.right() + 1) : t.pieces;
        return std::none_of(pieces.begin(), pieces.end(),
                            [](const std::pair<int, int>& p) { return p.second - p.first >= kTitleInView; });
    }));
}

// The captions of children, listed from the back to the front, each with
// where it stands in that order, that no child in front of them covers:
// what the user reads to tell them apart.
QList<std::pair<QRect, int>> CaptionsInView(const QList<QRect>& stacked, const QList<QRect>& captions)
{
    QList<std::pair<QRect, int>> shown;
    for (qsizetype i = 0; i < stacked.size(); ++i)
        if (std::none_of(stacked.begin() + i + 1, stacked.end(),
                         [&caption = captions[i]](const QRect& above) { return above.intersects(caption); }))
            shown.append({captions[i], int(i)});
    return shown;
}

// How many of captions r covers, then how far in front those lie (the
// caption of one further in front weighs more than those of all behind it).
std::pair<int, qint64> CoveredCaptions(const QRect& r, const QList<std::pair<QRect, int>>& captions)
{
    std::pair<int, qint64> covered{0, 0};
    for (const auto& [caption, order] : captions)
        if (r.intersects(caption)) {
            ++covered.first;
            covered.second += qint64(1) << std::min(order, 62);
        }
    return covered;
}

// placed stepped on from the child in front (the last of stacked) by a
// title bar down and to the right, else down and to the left, as
// "Kaskada" steps: that child's title bar stays whole. Null where neither
// step lies inside area or off the places of the children.
QRect CascadedOff(const QRect& placed, const QList<QRect>& stacked, const QRect& area, int title)
{
    for (const QPoint by : {QPoint(title, title), QPoint(-title, title)})
        if (const QRect r(stacked.last().topLeft() + by, placed.size()); area.contains(r) && !StandsOn(r, stacked))
            return r;
    return {};
}

// A child's frame at placed moved, inside area, off the places of the
// children before it (stacked, from the back, each with where its frame
// draws its caption), then where it hides their title bars least, then
// covers none of their captions in view (a child of which nothing but the
// "Okno" menu names it seems never to have opened; a strip of title bar
// without its caption does not name it either), and there covers least of
// them; placed where it hides and covers none and stands where none
// stands. Where every place covers a caption, it steps on from the child
// in front as "Kaskada" does where the area has room for the step and the
// step hides no more title bars, else covers the fewest captions, those of
// children furthest back.
QRect OffTitleBars(const QRect& placed, const QList<QRect>& stacked, const QList<QRect>& captions, const QRect& area,
                   int title)
{
    const QList<TTitleInView> titles = TitlesInView(stacked, title);
    const QList<std::pair<QRect, int>> shownCaptions = CaptionsInView(stacked, captions);
    const auto score = [&](const QRect& r) {
        return std::tuple{StandsOn(r, stacked), HiddenTitles(r, titles), CoveredCaptions(r, shownCaptions),
                          CoveredOfAll(r, stacked)};
    };
    auto bestScore = score(placed);
    if (!std::get<0>(bestScore) && std::get<1>(bestScore) == 0 && std::get<2>(bestScore).first == 0)
        return placed;
    constexpr int kStep = 8;
    QRect best = placed;
    for (int y = area.top(); y + placed.height() <= area.bottom() + 1; y += kStep)
        for (int x = area.left(); x + placed.width() <= area.right() + 1; x += kStep) {
            const QRect r(QPoint(x, y), placed.size());
            if (const auto s = score(r); s < bestScore) {
                best = r;
                bestScore = s;
            }
        }
    if (std::get<2>(bestScore).first == 0)
        return best;
    const QRect cascaded = CascadedOff(placed, stacked, area, title);
    return !cascaded.isNull() && HiddenTitles(cascaded, titles) <= std::get<1>(bestScore) ? cascaded : best;
}

// A child shown for the first time where its own code, its kept place or
// the area put it, moved where it leaves the captions and title bars of
// the children before it in view: a window opened over another's would
// hide it.
void KeepTitleBarsInView(QMdiSubWindow* sub)
{
    QMdiArea* area = sub->mdiArea();
    if (!area || !sub->isVisible() || !IsNormal(sub))
        return;
    QList<QRect> stacked;
    QList<QRect> captions;
    for (const QMdiSubWindow* other : area->subWindowList(QMdiArea::StackingOrder))
        if (other != sub && other->isVisible() && IsNormal(other)) {
            stacked << other->geometry();
            captions << CaptionPlace(other);
        }
    const QRect placed =
        OffTitleBars(sub->geometry(), stacked, captions, area->viewport()->rect(), TitleBarHeight(sub));
    if (placed != sub->geometry())
        sub->setGeometry(placed);
}

// A child opened from another, as it is first shown: beside its opener
// inside the area's viewport, as a secondary window opens beside its owner
// (off the opener's inputs and title bar, then off the middles of its other
// controls, those that show results, then off the opener, then off the
// other children): where there is no room beside, over the opener's
// pictures and results rather than what the user types into, made as small
// as its fields let it where that keeps it off more of them.
void PlaceBesideOpener(QMdiSubWindow* sub)
{
    const auto opener = sub->property(kOpenedFrom).value<QPointer<QMdiSubWindow>>();
    sub->setProperty(kOpenedFrom, QVariant());
    QMdiArea* area = sub->mdiArea();
    if (!opener || !area || opener->mdiArea() != area || !opener->isVisible() || !IsNormal(opener) || !IsNormal(sub))
        return;
    QList<QRect> others;
    QList<QRect> inputs = InputsOf(opener) + TitleBarOf(opener);
    QList<QRect> controls = ControlsOf(opener, MiddleShown);
    for (const QMdiSubWindow* other : area->subWindowList())
        if (other != sub && other != opener && other->isVisible() && IsNormal(other)) {
            others << other->geometry();
            inputs += TitleBarOf(other); // what the user takes the other child by
        }
    const QPoint origin = area->viewport()->mapToGlobal(QPoint(0, 0));
    for (QList<QRect>* rects : {&inputs, &controls})
        for (QRect& r : *rects)
            r.translate(-origin);
    const QRect viewport = area->viewport()->rect();
    QRect placed = Beside(sub->geometry(), opener->geometry(), viewport, {}, others, controls, inputs);
    // Made smaller only where that keeps it off more of the opener's
    // inputs, or off as many and more of its other controls, never below
    // the size that shows its fields whole; it keeps its own size for its
    // saved place.
    const QSize least = LeastWholeFrameSize(sub).boundedTo(sub->size());
    const QRect squeezed = Beside(sub->geometry(), opener->geometry(), viewport, least, others, controls, inputs);
    const auto covered = [&](const QRect& r) {
        return std::pair(CoveredOfAll(r, inputs), CoveredOfAll(r, controls));
    };
    const bool smaller = covered(squeezed) < covered(placed);
    if (smaller)
        placed = squeezed;
    sub->setProperty(kOwnSize, smaller ? QVariant(sub->size()) : QVariant());
    sub->setProperty(kPlacedAt, smaller ? QVariant(placed) : QVariant());
    sub->setGeometry(placed);
}

} // namespace

QSize SizeBeforePlacing(const QWidget* window)
{
    const QSize own = window->property(kOwnSize).toSize();
    return own.isValid() && window->geometry() == window->property(kPlacedAt).toRect() ? own : QSize();
}

void HoldSavedPlace(QWidget* window)
{
    window->setProperty(kOwnSize, QVariant());
    window->setProperty(kOpenedFrom, QVariant());
}

TChildArrangement::TChildArrangement() { ++Arrangements(); }

TChildArrangement::~TChildArrangement() { --Arrangements(); }

bool TChildArrangement::Running() { return Arrangements() > 0; }

QRect Inside(QRect r, const QRect& area, const QSize& least)
{
    r.setSize(r.size().boundedTo(area.size()).expandedTo(least));
    // One larger than the area keeps its top left corner in view.
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    return r;
}

QMargins FrameMargins(const QRect& frame, const QRect& inside)
{
    if (!frame.contains(inside))
        return {};
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

QMdiArea* MdiAreaOf(const QWidget* w)
{
    const QMdiSubWindow* sub = SubWindowOf(w);
    return sub ? sub->mdiArea() : nullptr;
}

QRect WorkArea(const QMdiArea* area)
{
    const QScreen* screen = area ? area->screen() : QGuiApplication::primaryScreen();
    QRect work = screen ? screen->availableGeometry() : QRect();
    if (area && area->isVisible())
        work.setTop(std::max(work.top(), area->viewport()->mapToGlobal(QPoint(0, 0)).y()));
    return work;
}

void FitMdiChild(QMdiSubWindow* sub, bool maximise)
{
    QMdiArea* area = sub->mdiArea();
    if (!area || sub->isMinimized())
        return;
    const QRect viewport = area->viewport()->rect();
    // Only the child the user works in: maximising one behind would
    // activate it over the window opened after it.
    if (sub->isMaximized() || (maximise && sub == area->currentSubWindow())) {
        // A window sized by its own code after it was maximised stays
        // maximised in name only: frameless, at its own size, in a corner.
        // One whose fields need more than the area keeps their size.
        const QRect maximised(viewport.topLeft(), viewport.size().expandedTo(sub->minimumSizeHint()));
        if (sub->geometry() != maximised) {
            sub->showNormal();
            sub->showMaximized();
        }
        return;
    }
    QRect wanted = sub->geometry();
    // Grown to show its pages whole, in each direction as far as the area
    // has room: a page too tall for the area still loses its side scroll.
    wanted.setSize((wanted.size() + MissingPageSize(sub)).boundedTo(viewport.size()).expandedTo(wanted.size()));
    const QRect fitted = Inside(wanted, viewport, sub->minimumSizeHint());
    if (fitted != sub->geometry())
        sub->setGeometry(fitted);
}

void FitPagesLater(QWidget* w)
{
    if (QMdiSubWindow* sub = SubWindowOf(w))
        QTimer::singleShot(0, sub, [sub] { FitMdiChild(sub); });
}

void KeepInWorkArea(QWidget* window, const QMdiArea* area)
{
    if (!IsNormal(window))
        return;
    SetFrame(window, Inside(FrameOf(window), WorkArea(area), LeastFrame(window)));
}

QRect Beside(const QRect& frame, const QRect& owner, const QRect& area, QSize least, const QList<QRect>& others,
             const QList<QRect>& controls, const QList<QRect>& kept)
{
    const QSize size = frame.size();
    least = least.isEmpty() ? size : least.boundedTo(size);
    QList<QRect> anchors{owner};
    anchors += others;
    QList<QRect> titles; // the others' title bars
    for (const QRect& o : others)
        titles << QRect(o.topLeft(), QSize(o.width(), std::min(o.height(), kTitleBar)));
    QRect best;
    std::tuple<qint64, qint64, bool, qint64, bool, int, qint64, qint64, qint64> bestScore;
    // Over another window opened beside owner only where every other place
    // covers controls, and then over the least of their title bars; away
    // from the anchor's edges only to cover fewer controls, and then as near
    // its top or left edge (away) as that lets it, as a cascade steps:
    // further along stays free for the next window opened beside owner.
    const auto consider = [&](const QRect& r, bool alongEdge, int away) {
        const qint64 coveredOthers = CoveredOfAll(r, others);
        const std::tuple score(CoveredOfAll(r, kept), CoveredOfAll(r, controls), coveredOthers > 0,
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

TWindowPlacer::TWindowPlacer(QMdiArea* area) : QObject(area), area_(area)
{
    connect(area, &QMdiArea::subWindowActivated, this, &TWindowPlacer::StackHelpers);
}

bool TWindowPlacer::eventFilter(QObject* watched, QEvent* e)
{
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    const QEvent::Type type = e->type();
    if (!awaited_.isEmpty() && w->isWindow() && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide))
        Awaiting(w, e);
    // A window shown, activated or raised by its own code (a button that
    // brings it forward) is the one last turned to.
    if ((type == QEvent::WindowActivate || (type == QEvent::Show && !w->property(kAwayWithOwner).toBool())
         || (type == QEvent::ZOrderChange && !RaisingInTurn()))
        && w->isWindow() && w != area_->window())
        MarkTurnedTo(w);
    if (type == QEvent::WindowActivate && w == area_->window()) {
        StackHelpers();
        QTimer::singleShot(kRestackAfterManager, this, &TWindowPlacer::StackHelpers);
    }
    // A modal window opened while others lie over the program comes in
    // front of them once the window manager has shown it.
    if (type == QEvent::Show && w->isWindow() && w->isModal())
        QTimer::singleShot(0, this, [] { ModalInFront(); });
    // A helper the user turns to comes forward; those kept over it follow.
    if (type == QEvent::WindowActivate && w->isWindow() && w != area_->window() && !w->property(kKeptOver).toBool())
        if (QWidget* owner = OwnerOf(w))
            QTimer::singleShot(0, this, [this, owner = QPointer<QWidget>(owner)] {
                if (owner)
                    RaiseKeptOver(owner);
            });
    // A click anywhere in the main window (its menus, its bars, the active
    // child) brings the active child's helpers forward with it: the window
    // manager raised the main window over them, and the child, active all
    // along, is not activated again. So does a menu closing (it gives the
    // focus back to the main window, which the window manager raises too)
    // and a modal window closing (while it was up nothing was raised). The
    // window manager raises the main window when it gets to the click:
    // once more a moment later, so they stay over it whichever comes first.
    if ((type == QEvent::MouseButtonPress && w->window() == area_->window() && area_->currentSubWindow())
        || (type == QEvent::Hide && w->isWindow() && (w->isModal() || w->windowType() == Qt::Popup))) {
        QTimer::singleShot(0, this, &TWindowPlacer::StackHelpers);
        QTimer::singleShot(kRestackAfterManager, this, &TWindowPlacer::StackHelpers);
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    if (sub && sub->mdiArea() != area_)
        sub = nullptr;
    if (type == QEvent::Show) {
        if (sub) {
            // Queued: the code that shows a child sizes it and loads its
            // place right after.
            const bool maximise = OpensMaximized(sub);
            const bool first = !sub->property(kShownBefore).toBool();
            sub->setProperty(kShownBefore, true);
            QTimer::singleShot(0, sub, [sub, maximise, first] {
                FitMdiChild(sub, maximise);
                if (first && !maximise)
                    KeepTitleBarsInView(sub); // at the size it is fitted to
                PlaceBesideOpener(sub);
            });
        } else if (w->isWindow() && w != area_->window() && IsPlacedWindow(w)) {
            const bool again = w->property(kShownBefore).toBool();
            w->setProperty(kShownBefore, true);
            KeepOverMainWindow(w);
            PlaceTopLevel(w, again);
        }
    } else if (type == QEvent::LayoutRequest && sub && sub->isVisible() && IsNormal(sub)
               && !TChildArrangement::Running() && !Holds(sub->size(), sub->minimumSizeHint())) {
        // Its contents came to need more room than it has (a page or a
        // panel grew): it grows to them, inside the area.
        QTimer::singleShot(0, sub, [sub] { FitMdiChild(sub); });
    } else if (type == QEvent::Resize && w->isVisible() && IsNormal(w) && !UserDragging()) {
        // A window its own code grew is kept inside the work area.
        if (sub && !TChildArrangement::Running())
            QTimer::singleShot(0, sub, [sub] { KeepChildInside(sub); });
        else if (w->isWindow() && w != area_->window() && IsPlacedWindow(w))
            KeepLater(w);
    }
    return false;
}

void TWindowPlacer::PlaceTopLevel(QWidget* window, bool again)
{
    const QRect work = WorkArea(area_);
    QRect placed;
    if (window->isMaximized()) {
        // Maximised over the whole screen it would hide the main window's
        // menus and bars: it fills the work area instead.
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        placed = work;
    } else if (!window->testAttribute(Qt::WA_Moved)
               && (!qobject_cast<QDialog*>(window) || !KeptClearOf(window).isEmpty())) {
        const QRect frame = FrameOf(window);
        if (const QWidget* owner = OwnerOf(window)) {
            placed = BesideOwner(window, owner);
            RememberOwnSize(window, placed);
        } else {
            placed = frame;
            placed.moveCenter(work.center());
        }
    }
    if (!placed.isNull())
        SetFrame(window, placed);
    window->setProperty(kToSettle, again || (!placed.isNull() && !window->isModal()));
    awaited_.removeIf([window](const TAwaited& a) { return a.window == window; });
    awaited_.append({window, placed, window->geometry(), window->geometry(), {}, {}});
    QTimer::singleShot(kFramingTime, this, [this, shown = QPointer<QWidget>(window)] {
        for (TAwaited& a : awaited_)
            if (a.window == shown)
                a.gaveWay = kGivesWayAtMost; // what the window system says from now on holds
        if (shown)
            Framed(shown);
    });
    // A dialog centres itself and a window may load its saved place while
    // it is being shown: the work area has the last word.
    KeepLater(window);
}

namespace {

// Whether the place or the size of a window the window system reports is
// one the program asked for before it last asked for another: a window
// manager may report the move it was asked for with the size the window
// was first shown at.
bool AskedBefore(const QRect& reported, const QRect& asked, const QList<QRect>& before)
{
    return std::any_of(before.begin(), before.end(), [&](const QRect& b) {
        return (reported.topLeft() != asked.topLeft() && reported.topLeft() == b.topLeft())
               || (reported.size() != asked.size() && reported.size() == b.size());
    });
}

} // namespace

// While a window just shown is being framed: where the program moves it,
// and where the window system says it lies. A window manager framing the
// window where it was first shown may say so after the program moved it
// (the placer off its owner's fields from a kept place): a place or size
// the program asked for before the last gives way to the last, a few times at
// most (a window manager may refuse a place). Once the window system says
// it lies where it was asked to last, or at a place the program never
// asked for (the user's drag), it is framed.
void TWindowPlacer::Awaiting(QWidget* window, const QEvent* e)
{
    const auto it = std::find_if(awaited_.begin(), awaited_.end(), [window](const TAwaited& a) {
        return a.window == window;
    });
    if (it == awaited_.end())
        return;
    // Hidden, or maximised or minimised since: its place is no longer the
    // placer's.
    if (e->type() == QEvent::Hide || !IsNormal(window)) {
        awaited_.erase(it);
        return;
    }
    if (!e->spontaneous()) {
        if (window->geometry() != it->asked)
            it->before << it->asked;
        it->asked = window->geometry();
        it->refused = QRect();
        return;
    }
    if (AskedBefore(window->geometry(), it->asked, it->before) && it->gaveWay < kGivesWayAtMost) {
        // One report moves and resizes the window: it gives way once.
        if (window->geometry() != it->refused) {
            it->refused = window->geometry();
            ++it->gaveWay;
            QTimer::singleShot(0, window, [window, asked = it->asked] {
                if (IsNormal(window))
                    window->setGeometry(asked);
            });
        }
        return;
    }
    Framed(window);
}

// Once the window manager has framed a window, its frame is known: where
// the guess of its margins was wrong, the placer's place is set again, and
// the window is kept inside the work area.
void TWindowPlacer::Framed(QWidget* window)
{
    awaited_.removeIf([](const TAwaited& a) { return a.window.isNull(); });
    const auto it = std::find_if(awaited_.begin(), awaited_.end(), [window](const TAwaited& a) {
        return a.window == window;
    });
    if (it == awaited_.end() || (!FrameKnown(window) && window->isVisible()))
        return;
    const TAwaited placed = *it;
    awaited_.erase(it);
    if (!window->isVisible())
        return;
    Learn(window);
    if (!placed.frame.isNull() && window->geometry() == placed.inside)
        SetFrame(window, placed.frame);
    KeepInWorkArea(window, area_);
}

void TWindowPlacer::KeepLater(QWidget* window)
{
    if (window->property(kKeepQueued).toBool())
        return;
    window->setProperty(kKeepQueued, true);
    QPointer<QWidget> shown = window;
    QTimer::singleShot(0, window, [this, shown] {
        if (!shown)
            return;
        shown->setProperty(kKeepQueued, false);
        if (!shown->isVisible())
            return;
        KeepInWorkArea(shown, area_);
        if (shown->property(kToSettle).toBool())
            Settle(shown);
        shown->setProperty(kToSettle, false);
    });
}

QRect TWindowPlacer::BesideOwner(const QWidget* window, const QWidget* owner) const
{
    const QList<QRect> helpers = HelpersOf(owner, window);
    const QList<QRect> controls = ControlsOf(owner, MiddleShown) + TitleBarOf(owner);
    const QRect area = WorkArea(area_);
    const QRect placed =
        Beside(FrameOf(window), GlobalFrame(owner), area, BesideFrame(window), helpers, controls, KeptClearOf(window));
    return Cascaded(placed, helpers, controls, area, std::max(ExpectedMargins(window).top(), kCascadeStep));
}

// A window opened from a task window, shown again where it was while its
// task window moved, grew or was maximised, goes beside its task window
// again where it covers controls or the title bar of it and a place there
// covers fewer.
void TWindowPlacer::KeepOffOwner(QWidget* window)
{
    if (!IsNormal(window) || window->isModal() || !window->parentWidget())
        return;
    const QWidget* owner = SubWindowOf(window->parentWidget());
    if (!owner || !owner->isVisible())
        return;
    const QList<QRect> controls = ControlsOf(owner, MiddleShown) + TitleBarOf(owner);
    const qint64 covered = CoveredOfAll(FrameOf(window), controls);
    if (covered == 0)
        return;
    const QRect placed = BesideOwner(window, owner);
    if (CoveredOfAll(placed, controls) < covered) {
        RememberOwnSize(window, placed);
        SetFrame(window, placed);
    }
}

// A window shown at a place loaded or kept since the placer put it beside
// its owner: off the owner's controls where a place beside covers fewer,
// and moved on as a cascade does where another window beside the owner
// stands, so it hides neither.
void TWindowPlacer::Settle(QWidget* window)
{
    KeepOffOwner(window);
    const QWidget* owner = OwnerOf(window);
    if (!owner || !IsNormal(window))
        return;
    const QRect frame = FrameOf(window);
    const QRect placed = Cascaded(frame, HelpersOf(owner, window), ControlsOf(owner, MiddleShown) + TitleBarOf(owner),
                                  WorkArea(area_), std::max(ExpectedMargins(window).top(), kCascadeStep));
    if (placed != frame)
        SetFrame(window, placed);
}

// A window opened from a task window is transient for the main window, as
// a dialog is: a window manager keeps it over the main window, also when it
// raises the main window with a modal window that comes up over it. Set as
// the window is shown, before the window manager is told of it.
void TWindowPlacer::KeepOverMainWindow(QWidget* window) const
{
    QWindow* handle = window->windowHandle();
    QWindow* main = area_->window()->windowHandle();
    if (!handle || !main || window->isModal() || !window->parentWidget() || !SubWindowOf(window->parentWidget()))
        return;
    if (handle->type() == Qt::Window)
        handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | Qt::Tool);
    handle->setTransientParent(main);
}

// Windows opened from a task window come forward with it, over the main
// window, and go away while the user works in another child: they are
// shown only while the user works with them or their task window. (A
// window manager need not raise a window on its program's request; one
// shown again lies on top.)
void TWindowPlacer::StackHelpers()
{
    if (ModalInFront())
        return;
    // The child the user works in, also while a window of the program
    // outside the area has the focus (the area then has no active child).
    const QMdiSubWindow* active = area_->currentSubWindow();
    QList<QWidget*> raised;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const bool away = top->property(kAwayWithOwner).toBool();
        if ((!top->isVisible() && !away) || top == area_->window() || !IsPlacedWindow(top) || top->isModal()
            || !top->parentWidget())
            continue;
        const QMdiSubWindow* owner = SubWindowOf(top->parentWidget());
        if (!owner)
            continue;
        if (owner == active) {
            if (away) {
                // Shown back, not turned to: it keeps its place in the order.
                top->setAttribute(Qt::WA_ShowWithoutActivating);
                top->show();
                top->setProperty(kAwayWithOwner, false);
            }
            raised << top;
        } else if (!away) {
            top->setProperty(kAwayWithOwner, true);
            top->hide();
        }
    }
    RaiseInTurn(raised);
    if (active)
        RaiseKeptOver(active);
}

void TWindowPlacer::RaiseKeptOver(const QWidget* owner)
{
    if (ModalInFront())
        return;
    QList<QWidget*> kept;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->property(kKeptOver).toBool() && OwnerOf(top) == owner)
            kept << top;
    RaiseInTurn(kept);
}

// The frames of the other windows open beside owner.
QList<QRect> TWindowPlacer::HelpersOf(const QWidget* owner, const QWidget* window) const
{
    QList<QRect> helpers;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && IsPlacedWindow(top) && top != area_->window() && OwnerOf(top) == owner)
            helpers << FrameOf(top);
    return helpers;
}

// The window a secondary window was opened from: the MDI child or window
// its parent lies in, else the active child.
QWidget* TWindowPlacer::OwnerOf(const QWidget* window) const
{
    if (const QWidget* parent = window->parentWidget()) {
        if (QMdiSubWindow* sub = SubWindowOf(parent))
            return sub;
        if (parent->window() != area_->window())
            return parent->window();
    }
    return area_->activeSubWindow();
}

void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void KeepOverOtherHelpers(QWidget* window) { window->setProperty(kKeptOver, true); }
