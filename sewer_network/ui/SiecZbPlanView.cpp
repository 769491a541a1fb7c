/*
 * Shows the plan from a cached image and hands input events to callbacks, each of which may be
 * left empty. InvalidatePlan or a resize marks the image stale, and the next paint event rebuilds
 * it before drawing the overlay on the widget.
 */
#include "SiecZbPlanView.h"

#include <QMouseEvent>
#include <QPainter>

TSiecZbPlanView::TSiecZbPlanView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The image covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSiecZbPlanView::InvalidatePlan()
{
    stale_ = true;
    update();
}

void TSiecZbPlanView::paintEvent(QPaintEvent*)
{
    if (stale_ || image_.size() != size()) {
        // A new QImage holds undefined pixels, so PaintPlan has to fill all of it. The 1x1 minimum
        // avoids a null image, on which QPainter cannot start.
        image_ = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
        QPainter painter(&image_);
        if (PaintPlan)
            PaintPlan(painter);
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    if (PaintOverlay)
        PaintOverlay(painter);
}

void TSiecZbPlanView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    stale_ = true;
    if (OnResize)
        OnResize();
}

void TSiecZbPlanView::mousePressEvent(QMouseEvent* e)
{
    if (OnPress)
        OnPress(e);
}

void TSiecZbPlanView::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMove)
        OnMove(e);
}

void TSiecZbPlanView::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnRelease)
        OnRelease(e);
}

void TSiecZbPlanView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (OnDoubleClick)
        OnDoubleClick(e);
}

void TSiecZbPlanView::wheelEvent(QWheelEvent* e)
{
    if (OnWheel)
        OnWheel(e);
}

void TSiecZbPlanView::keyPressEvent(QKeyEvent* e)
{
    if (OnKey)
        OnKey(e);
    // The base class ignores ordinary keys, which passes them on to the parent even after OnKey.
    QWidget::keyPressEvent(e);
}
