#include "WindowPlace.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

namespace {

QMargins OwnFrameMargins(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// A window's frame margins; before the window manager has framed it, those
// of the main window, whose frame it will get.
QMargins FrameMargins(const QWidget* window, const QWidget* mainWindow)
{
    const QMargins own = OwnFrameMargins(window);
    return own.isNull() && mainWindow ? OwnFrameMargins(mainWindow) : own;
}

// Moves a window so that its frame, with those margins, starts at corner.
// Before the window manager frames it, a window is placed by its inside:
// the frame is put round it where it stands.
void MoveFrame(QWidget* window, const QPoint& corner, const QMargins& margins)
{
    const QPoint to = OwnFrameMargins(window).isNull() ? corner + QPoint(margins.left(), margins.top()) : corner;
    if (to != window->pos())
        window->move(to);
}

// The frame of a window, an MDI child's in screen coordinates.
QRect GlobalFrame(const QWidget* w)
{
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->parentWidget())
        return QRect(sub->parentWidget()->mapToGlobal(sub->pos()), sub->size());
    return w->frameGeometry();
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

} // namespace

QRect Inside(QRect r, const QRect& area, const QSize& least)
{
    r.setSize(r.size().boundedTo(area.size()).expandedTo(least));
    // One larger than the area keeps its top left corner in view.
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    return r;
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
    // Only the child the user works in: maximising one behind would
    // activate it over the window opened after it.
    if (sub->isMaximized() || (maximise && sub == area->currentSubWindow())) {
        // A window sized by its own code after it was maximised stays
        // maximised in name only: frameless, at its own size, in a corner.
        if (sub->geometry() != area->viewport()->rect()) {
            sub->showNormal();
            sub->showMaximized();
        }
        return;
    }
    const QRect viewport = area->viewport()->rect();
    QRect wanted = sub->geometry();
    // Grown to show its pages whole where the area has room for that.
    if (const QSize grown = wanted.size() + MissingPageSize(sub); grown.boundedTo(viewport.size()) == grown)
        wanted.setSize(grown);
    const QRect fitted = Inside(wanted, viewport, sub->minimumSizeHint());
    if (fitted != sub->geometry())
        sub->setGeometry(fitted);
}

void KeepInWorkArea(QWidget* window, const QMdiArea* area)
{
    const QMargins margins = FrameMargins(window, area ? area->window() : nullptr);
    const QRect frame = window->geometry().marginsAdded(margins);
    const QRect placed = Inside(frame, WorkArea(area), window->minimumSizeHint().grownBy(margins));
    if (placed.size() != frame.size())
        window->resize(placed.marginsRemoved(margins).size());
    MoveFrame(window, placed.topLeft(), margins);
}

QRect Beside(const QRect& frame, const QRect& owner, const QRect& area)
{
    const QPoint places[] = {{owner.right() + 1, owner.top()},
                             {owner.left() - frame.width(), owner.top()},
                             {owner.left(), owner.bottom() + 1},
                             {owner.left(), owner.top() - frame.height()}};
    for (const QPoint& p : places)
        if (area.contains(QRect(p, frame.size())))
            return QRect(p, frame.size());
    return Inside(QRect(places[0], frame.size()), area);
}

TWindowPlacer::TWindowPlacer(QMdiArea* area) : QObject(area), area_(area) {}

bool TWindowPlacer::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea() == area_) {
        // Queued: the code that shows a child sizes it and loads its place
        // right after.
        const bool maximise = OpensMaximized(sub);
        QTimer::singleShot(0, sub, [sub, maximise] { FitMdiChild(sub, maximise); });
        return false;
    }
    if (w->isWindow() && w != area_->window() && IsPlacedWindow(w))
        PlaceTopLevel(w);
    return false;
}

void TWindowPlacer::PlaceTopLevel(QWidget* window)
{
    if (!window->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(window)) {
        const QMargins margins = FrameMargins(window, area_->window());
        const QRect frame = window->geometry().marginsAdded(margins);
        const QWidget* owner = OwnerOf(window);
        const QRect work = WorkArea(area_);
        QRect placed = frame;
        placed.moveCenter(work.center());
        if (owner)
            placed = Beside(frame, GlobalFrame(owner), work);
        MoveFrame(window, placed.topLeft(), margins);
    }
    // A dialog centres itself and a window may load its saved place while
    // it is being shown: the work area has the last word.
    QPointer<QWidget> shown = window;
    QPointer<QMdiArea> area = area_;
    QTimer::singleShot(0, window, [shown, area] {
        if (shown && shown->isVisible())
            KeepInWorkArea(shown, area);
    });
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
