/*
 * Works out window frames from Qt's geometry and, until the window manager has framed a window,
 * from margins remembered from another. ExpectedMargins makes that choice, and FrameOf, LeastFrame
 * and BesideFrame build on it, so their results can change once the real frame is known.
 */
#include "WindowFrames.h"

#include "WindowPlace.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>

namespace WindowPlacing {

namespace {

QMargins OwnFrameMargins(const QWidget* w)
{
    return FrameMargins(w->frameGeometry(), w->geometry());
}

bool Frameless(const QWidget* w)
{
    return w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The frame margins of the last ordinary (not maximised) window framed: a
// maximised main window may lack the side and bottom borders others get.
QMargins& LearnedMargins()
{
    static QMargins margins;
    return margins;
}

} // namespace

bool FrameKnown(const QWidget* w)
{
    // An unframed window has null margins; a frameless one has them for good, so it counts as
    // known and never borrows another's.
    return Frameless(w) || !OwnFrameMargins(w).isNull();
}

bool IsNormal(const QWidget* w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void Learn(const QWidget* w)
{
    if (!Frameless(w) && IsNormal(w) && !OwnFrameMargins(w).isNull())
        LearnedMargins() = OwnFrameMargins(w);
}

QMargins ExpectedMargins(const QWidget* window)
{
    if (FrameKnown(window))
        return OwnFrameMargins(window);
    if (!LearnedMargins().isNull())
        return LearnedMargins();
    // The first ordinary framed window found is learned and ends the search. A maximised one only
    // serves as a fallback and is not learned, so a later call searches again.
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

QRect FrameOf(const QWidget* window)
{
    return window->geometry().marginsAdded(ExpectedMargins(window));
}

QSize LeastFrame(const QWidget* window)
{
    const QMargins m = ExpectedMargins(window);
    return window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(m).expandedTo(QSize(0, 0));
}

QSize BesideFrame(const QWidget* window)
{
    // A frame of 900 by 600 may shrink to 600 by 400; if its contents need 640 by 300, to 640 by
    // 400.
    return (FrameOf(window).size() * 2 / 3).expandedTo(LeastFrame(window));
}

QRect GlobalFrame(const QWidget* w)
{
    // An MDI child's position and size already include its frame, so no margins are added.
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->parentWidget())
        return QRect(sub->parentWidget()->mapToGlobal(sub->pos()), sub->size());
    return FrameOf(w);
}

QMdiSubWindow* SubWindowOf(const QWidget* w)
{
    // The walk stops at a window, so for a dialog opened from a child, pass its parent widget.
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return const_cast<QMdiSubWindow*>(sub);
    return nullptr;
}

bool OpensMaximized(const QMdiSubWindow* sub)
{
    const QMdiSubWindow* active = sub->mdiArea()->currentSubWindow();
    return sub->isMaximized() || (active && active != sub && active->isVisible() && active->isMaximized());
}

QSize MissingPageSize(const QWidget* w)
{
    QSize missing(0, 0);
    for (const QScrollArea* scroll : w->findChildren<QScrollArea*>())
        if (scroll->isVisible() && scroll->widget())
            missing = missing.expandedTo(scroll->widget()->size() - scroll->viewport()->size());
    return missing;
}

bool IsPlacedWindow(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

bool Holds(const QSize& size, const QSize& other)
{
    // Both directions must fit: 300 by 200 does not hold 250 by 250.
    return other.boundedTo(size) == other;
}

bool UserDragging()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

} // namespace WindowPlacing
