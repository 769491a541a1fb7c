#include "KeptPlace.h"

#include "PlaceBeside.h"
#include "WindowFrames.h"

#include <QVariant>
#include <QWidget>

namespace {

// A window the placer made smaller beside its owner: its size before, and
// the place it was given (moved elsewhere, it lies where its user put it).
const char kOwnSize[] = "tarsilOwnSize";
const char kPlacedAt[] = "tarsilPlacedAt";

} // namespace

QSize SizeBeforePlacing(const QWidget* window)
{
    const QSize own = window->property(kOwnSize).toSize();
    return own.isValid() && window->geometry() == window->property(kPlacedAt).toRect() ? own : QSize();
}

void HoldSavedPlace(QWidget* window)
{
    window->setProperty(kOwnSize, QVariant());
    HoldSavedPlaceOffOpener(window);
}

namespace WindowPlacing {

void SetFrame(QWidget* window, const QRect& frame)
{
    const QRect inside = frame.marginsRemoved(ExpectedMargins(window));
    if (inside != window->geometry())
        window->setGeometry(inside);
    if (window->property(kOwnSize).isValid())
        window->setProperty(kPlacedAt, window->geometry());
}

void RememberOwnSize(QWidget* window, const QRect& placed)
{
    const QSize inside = placed.marginsRemoved(ExpectedMargins(window)).size();
    window->setProperty(kOwnSize, inside != window->size() ? QVariant(window->size()) : QVariant());
}

void KeepOwnSize(QWidget* sub, const QSize& own, const QRect& placed)
{
    sub->setProperty(kOwnSize, own.isValid() ? QVariant(own) : QVariant());
    sub->setProperty(kPlacedAt, own.isValid() ? QVariant(placed) : QVariant());
}

} // namespace WindowPlacing
