/*
 * Collapses a tool bar by capping its maximum size along its orientation, and expands it by
 * lifting that cap. No separate flag is kept: the cap itself is the state, so other code that
 * changes the maximum size also changes what counts as collapsed.
 */
#include "ToolBarToggle.h"

#include <QEvent>
#include <QStyle>
#include <QToolBar>

namespace {

int CollapsedExtent(const QToolBar* bar)
{
    // With a handle extent of 10, for example, the collapsed limit is 13 pixels.
    return bar->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, bar) + 3;
}

} // namespace

bool IsToolBarCollapsed(const QToolBar* bar)
{
    const int limit = bar->orientation() == Qt::Horizontal ? bar->maximumWidth() : bar->maximumHeight();
    return limit == CollapsedExtent(bar);
}

void ToggleToolBar(QToolBar* bar)
{
    const int limit = IsToolBarCollapsed(bar) ? QWIDGETSIZE_MAX : CollapsedExtent(bar);
    if (bar->orientation() == Qt::Horizontal)
        bar->setMaximumWidth(limit);
    else
        bar->setMaximumHeight(limit);
}

void TToolBarToggle::Watch(QToolBar* bar)
{
    bar->installEventFilter(this);
}

bool TToolBarToggle::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick)
        if (auto* bar = qobject_cast<QToolBar*>(watched)) {
            ToggleToolBar(bar);
            // Consumes the double click; other events go on to the base class.
            return true;
        }
    return QObject::eventFilter(watched, e);
}
