#include "WindowPlace.h"

#include "FramingWatch.h"
#include "MdiContents.h"
#include "TitleBarsInView.h"
#include "TransientFor.h"
#include "WindowControls.h"
#include "WindowFrames.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

using namespace WindowPlacing;

namespace {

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
// A child minimised inside the area, or coming back from it.
const char kMinimised[] = "tarsilMinimised";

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
// Milliseconds within which a window manager has raised a clicked window.
constexpr int kRestackAfterManager = 250;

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

} // namespace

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

TWindowPlacer::TWindowPlacer(QMdiArea* area) : QObject(area), area_(area), framing_(new TFramingWatch(area, this))
{
    connect(area, &QMdiArea::subWindowActivated, this, &TWindowPlacer::StackHelpers);
}

bool TWindowPlacer::eventFilter(QObject* watched, QEvent* e)
{
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    const QEvent::Type type = e->type();
    if (framing_->Watching() && w->isWindow()
        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide))
        framing_->Report(w, e);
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
    // front of them once the window manager has shown it; the helpers stay
    // over the main window under it. Told before the window manager maps it.
    if (type == QEvent::Show && w->isWindow() && w->isModal() && !e->spontaneous()) {
        TieHelpersToMainWindow(true);
        QTimer::singleShot(0, this, [] { ModalInFront(); });
    }
    if (type == QEvent::Hide && w->isWindow() && w->isModal() && !e->spontaneous())
        QTimer::singleShot(0, this, [this] { TieHelpersToMainWindow(QApplication::activeModalWidget()); });
    // Minimised, the main window takes the helpers of its active child
    // with it; restored, it brings them back where they were.
    if (type == QEvent::WindowStateChange && w == area_->window())
        FollowMainWindowState();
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
    if (type == QEvent::WindowStateChange && sub)
        FollowMinimising(sub, static_cast<QWindowStateChangeEvent*>(e)->oldState());
    // A window shown again as its window comes back from the task bar is
    // where it was: only a window the program shows is placed.
    if (type == QEvent::Show && !e->spontaneous()) {
        if (sub && sub->property(kMinimised).toBool()) {
            // Shown as it is minimised or comes back.
        } else if (sub) {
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
    framing_->Watch(window, placed);
    // A dialog centres itself and a window may load its saved place while
    // it is being shown: the work area has the last word.
    KeepLater(window);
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
    const QRect placed = Beside(FrameOf(window), GlobalFrame(owner), area, BesideFrame(window), helpers, controls,
                                KeptClearOf(window), InputAreasOf(owner));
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

// A child minimised inside the area, shown again as it comes back, is not
// fitted again: it comes back at the place and size it had. Seen before the
// child itself turns to its new state.
void TWindowPlacer::FollowMinimising(QMdiSubWindow* sub, Qt::WindowStates before)
{
    if (sub->isMinimized())
        sub->setProperty(kMinimised, true);
    else if (before & Qt::WindowMinimized)
        QTimer::singleShot(0, sub, [sub] { sub->setProperty(kMinimised, false); });
}

// A window opened from a task window is a tool window of the program. It is
// transient for the main window, as a dialog is, only while a modal window
// is up: the window manager then keeps it over the main window, which it
// raises with the modal window that comes up over it. At other times it is
// transient for none, so that a window manager minimising it minimises it
// alone, not the main window and every window transient for it. Set as the
// window is shown, before the window manager is told of it.
void TWindowPlacer::KeepOverMainWindow(QWidget* window) const
{
    QWindow* handle = window->windowHandle();
    if (!handle || !IsHelper(window))
        return;
    if (handle->type() == Qt::Window)
        handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | Qt::Tool);
    SetTransientFor(handle, QApplication::activeModalWidget() ? area_->window()->windowHandle() : nullptr);
}

// Every helper transient for the main window while a modal window is up
// (tied), for none once the last one is gone.
void TWindowPlacer::TieHelpersToMainWindow(bool tied) const
{
    QWindow* main = tied ? area_->window()->windowHandle() : nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() && IsHelper(top))
            SetTransientFor(top->windowHandle(), main);
}

// The main window minimised hides the helpers shown beside its children (a
// window manager minimises a window transient for none alone); restored, it
// shows those of the child the user works in again.
void TWindowPlacer::FollowMainWindowState()
{
    if (!area_->window()->isMinimized()) {
        StackHelpers();
        return;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && IsHelper(top)) {
            top->setProperty(kAwayWithOwner, true);
            top->hide();
        }
}

// A window opened from a task window (not a modal dialog): shown beside its
// task window, with it, and away while the user works in another.
bool TWindowPlacer::IsHelper(const QWidget* window) const
{
    return window->isWindow() && window != area_->window() && IsPlacedWindow(window) && !window->isModal()
           && window->parentWidget() && SubWindowOf(window->parentWidget());
}

// Windows opened from a task window come forward with it, over the main
// window, and go away while the user works in another child: they are
// shown only while the user works with them or their task window. (A
// window manager need not raise a window on its program's request; one
// shown again lies on top.)
void TWindowPlacer::StackHelpers()
{
    if (ModalInFront() || area_->window()->isMinimized())
        return;
    // The child the user works in, also while a window of the program
    // outside the area has the focus (the area then has no active child).
    const QMdiSubWindow* active = area_->currentSubWindow();
    QList<QWidget*> raised;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const bool away = top->property(kAwayWithOwner).toBool();
        if ((!top->isVisible() && !away) || !IsHelper(top))
            continue;
        const QMdiSubWindow* owner = SubWindowOf(top->parentWidget());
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
