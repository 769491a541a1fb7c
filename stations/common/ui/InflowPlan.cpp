/*
 * Lets the user turn up to three pipes about the centre of a square plan, painting the tank first
 * and the active pipes over it. A press picks a pipe, each move turns it to the mouse and reports
 * the angle through AngleDragged, and the release ends the drag. The handlers share dragged_,
 * which is -1 while no pipe is held.
 */
#include "InflowPlan.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kSide = 228; // the plan's paint box [px]

} // namespace

TInflowPlan::TInflowPlan(QWidget* parent)
    : QWidget(parent),
      pipes_{TRuraDop(kSide / 2 - 40, 30, kSide / 2, kSide / 2), TRuraDop(kSide / 2 - 40, 30, kSide / 2, kSide / 2),
             TRuraDop(kSide / 2 - 40, 30, kSide / 2, kSide / 2)}
{
    setObjectName(QStringLiteral("PBoxDoplyw"));
    setFixedSize(kSide, kSide);
    const QColor colours[] = {Qt::blue, Qt::yellow, Qt::red};
    for (int i = 0; i < 3; ++i) {
        pipes_[size_t(i)].Colour = colours[i];
        // Only the dragged pipe's area needs repainting while it turns.
        pipes_[size_t(i)].BeforeChange = [this] { update(); };
    }
}

void TInflowPlan::SetActive(bool pipe2, bool pipe3)
{
    active_ = {true, pipe2, pipe3};
    update();
}

void TInflowPlan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    // drawRect reaches one pixel beyond the width and height it is given, so without the -1 the
    // right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!Background.isNull()) {
        p.drawImage(rect(), Background);
    } else {
        const int r = kSide / 2 - 40;
        p.setBrush(QColor(220, 220, 220));
        p.drawEllipse(QPoint(kSide / 2, kSide / 2), r, r);
    }
    for (int i = 0; i < 3; ++i)
        if (Active(i))
            pipes_[size_t(i)].Draw(p);
}

void TInflowPlan::mousePressEvent(QMouseEvent* e)
{
    dragged_ = -1;
    // The search stops at the first hit, so where pipes overlap the lowest index is taken.
    for (int i = 0; i < 3 && dragged_ < 0; ++i)
        if (Active(i) && pipes_[size_t(i)].HitTest(e->position()))
            dragged_ = i;
}

void TInflowPlan::mouseMoveEvent(QMouseEvent* e)
{
    if (dragged_ < 0)
        return;
    TRuraDop& pipe = pipes_[size_t(dragged_)];
    // Called for the MouseAngle it leaves behind; the result is dropped so that the pipe keeps
    // turning when the mouse strays off it.
    pipe.HitTest(e->position());
    pipe.SetAngle(pipe.MouseAngle);
    update();
    if (AngleDragged)
        AngleDragged(dragged_, pipe.Angle);
}

void TInflowPlan::mouseReleaseEvent(QMouseEvent*)
{
    dragged_ = -1;
}
