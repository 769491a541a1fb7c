/*
 * Passes painting and mouse events on to the handlers the owner has set, and does nothing for one
 * that is empty. Mouse positions are rounded to whole pixels of the box, so x = 2.6 arrives as 3.
 */
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

namespace {

// A handler may replace itself; it runs from a copy.
void Dispatch(const TPaintBox::TMouseHandler& handler, const QMouseEvent* e)
{
    if (!handler)
        return;
    const TPaintBox::TMouseHandler run = handler;
    const QPoint p = e->position().toPoint();
    run(e->button(), e->buttons(), p.x(), p.y());
}

} // namespace

void TPaintBox::mousePressEvent(QMouseEvent* e)
{
    Dispatch(OnMouseDown, e);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    Dispatch(OnMouseMove, e);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    Dispatch(OnMouseUp, e);
}
