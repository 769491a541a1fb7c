/*
 * Turns the visible controls of a window into rectangles in screen coordinates, for judging what
 * another window would cover. ControlWidgetsOf picks the widgets and ShownPart clips each to what
 * can be seen of it; the list functions differ in which widgets they keep and how much of each.
 * Nothing is cached, so a result holds only until something moves, scrolls or is resized.
 */
#include "WindowControls.h"

#include "MdiContents.h"
#include "WindowFrames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabBar>
#include <algorithm>

namespace WindowPlacing {

namespace {

// The window's controls: what the user types into, picks and presses, its
// tabs included (not those of the windows opened from it).
QList<const QWidget*> ControlWidgetsOf(const QWidget* window)
{
    // Windows opened from this one are among its children too; comparing window() leaves theirs
    // out. For an MDI child both sides are the main window.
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
    // Buttons, lists, sliders, tabs and combo boxes count even while disabled.
    return true;
}

} // namespace

QRect ShownPart(const QWidget* w)
{
    QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
    // Clips by each ancestor up to and including the window itself. A field at x 180 to 279 in a
    // viewport spanning 0 to 199 keeps 180 to 199.
    for (const QWidget* p = w->parentWidget(); p && !shown.isEmpty(); p = p->isWindow() ? nullptr : p->parentWidget())
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return shown;
}

QList<QRect> InputsOf(const QWidget* window)
{
    QList<QRect> inputs;
    // A control whose middle is scrolled away is left out, even if an edge still shows.
    for (const QWidget* w : ControlWidgetsOf(window))
        if (const QPoint middle = w->mapToGlobal(w->rect().center());
            TakesInput(w) && ShownPart(w).contains(middle))
            inputs << QRect(middle, QSize(1, 1));
    return inputs;
}

QList<QRect> InputAreasOf(const QWidget* window)
{
    QList<QRect> inputs;
    for (const QWidget* w : ControlWidgetsOf(window))
        if (const QRect shown = ShownPart(w); TakesInput(w) && !shown.isEmpty())
            inputs << shown;
    // Labels without text, such as pictures, name nothing and are skipped.
    for (const QLabel* caption : window->findChildren<QLabel*>())
        if (caption->isVisible() && caption->window() == window->window() && !caption->text().isEmpty())
            if (const QRect shown = ShownPart(caption); !shown.isEmpty())
                inputs << shown;
    return inputs;
}

QRect MiddleShown(const QWidget* control)
{
    constexpr int kEndsAtMost = 32;
    // A field 60 wide loses 20 at each end and keeps 20; one 300 wide loses 32 and keeps 236.
    const int dx = std::min(control->width() / 3, kEndsAtMost);
    const int dy = std::min(control->height() / 3, kEndsAtMost);
    const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
    return whole.adjusted(dx, dy, -dx, -dy) & ShownPart(control);
}

QList<QRect> ControlsOf(const QWidget* window, QRect (*part)(const QWidget*))
{
    QList<QRect> controls;
    for (const QWidget* w : ControlWidgetsOf(window))
        if (const QRect shown = part(w); !shown.isEmpty())
            controls << shown;
    return controls;
}

QList<QRect> TitleBarOf(const QWidget* window)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window);
    if (!sub || !sub->widget() || !IsNormal(sub))
        return {};
    // An MDI child draws its own frame, so its point (0, 0) is already the frame's corner.
    return {QRect(sub->mapToGlobal(QPoint(0, 0)), QSize(sub->width(), TitleBarHeight(sub)))};
}

} // namespace WindowPlacing
