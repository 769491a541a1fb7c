#include "FramingWatch.h"

#include "KeptPlace.h"
#include "WindowFrames.h"
#include "WindowPlace.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

using namespace WindowPlacing;

namespace {

// Milliseconds within which a window manager has framed a window shown,
// and how often, until then, a place the window system says it lies at
// gives way to the one the program asked for.
constexpr int kFramingTime = 1000;
constexpr int kGivesWayAtMost = 3;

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

TFramingWatch::TFramingWatch(const QMdiArea* area, QObject* parent) : QObject(parent), area_(area) {}

void TFramingWatch::Watch(QWidget* window, const QRect& placed)
{
    awaited_.removeIf([window](const TAwaited& a) { return a.window == window; });
    awaited_.append({window, placed, window->geometry(), window->geometry(), {}, {}});
    QTimer::singleShot(kFramingTime, this, [this, shown = QPointer<QWidget>(window)] {
        for (TAwaited& a : awaited_)
            if (a.window == shown)
                a.gaveWay = kGivesWayAtMost; // what the window system says from now on holds
        if (shown)
            Framed(shown);
    });
}

// While a window just shown is being framed: where the program moves it,
// and where the window system says it lies. A window manager framing the
// window where it was first shown may say so after the program moved it
// (the placer off its owner's fields from a kept place): a place or size
// the program asked for before the last gives way to the last, a few times at
// most (a window manager may refuse a place). Once the window system says
// it lies where it was asked to last, or at a place the program never
// asked for (the user's drag), it is framed.
void TFramingWatch::Report(QWidget* window, const QEvent* e)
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
void TFramingWatch::Framed(QWidget* window)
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
