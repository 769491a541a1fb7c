/*
 * Draws one straight line across a widget, its direction choosing the end points. These are worked
 * out in the parent's coordinates for callers, and painting subtracts the widget's position to get
 * back to its own.
 */
#include "GrphComp.h"

#include <QPainter>

TLine::TLine(QWidget* parent) : QWidget(parent)
{
    resize(65, 65);
}

void TLine::SetPen(const QPen& pen)
{
    pen_ = pen;
    update();
}

void TLine::SetDirection(TLineDirection value)
{
    direction_ = value;
    update();
}

int TLine::GetStartX() const
{
    switch (direction_) {
    case ldVert: return x() + width() / 2;
    // The last pixel inside the bounds: x 10 and width 65 give 74.
    case ldSlash: return x() + width() - 1;
    default: return x();
    }
}

int TLine::GetEndX() const
{
    switch (direction_) {
    case ldVert: return x() + width() / 2;
    case ldSlash: return x();
    default: return x() + width() - 1;
    }
}

int TLine::GetStartY() const
{
    return direction_ == ldHor ? y() + height() / 2 : y();
}

int TLine::GetEndY() const
{
    return direction_ == ldHor ? y() + height() / 2 : y() + height() - 1;
}

void TLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    const QPoint origin = pos();
    const QPoint ends[] = {QPoint(GetStartX(), GetStartY()) - origin,
                           QPoint(GetEndX(), GetEndY()) - origin};
    p.drawPolyline(ends, 2);
}
