#pragma once
// Turning of symbol points on a screen whose Y axis points down: a positive
// angle turns counter-clockwise as the user sees it.
#include <QPoint>
#include <QPolygon>
#include <cmath>
#include <numbers>

// P turned by angleDeg about c, rounded to whole pixels (halves to even).
inline QPoint RotatePoint(QPoint p, QPoint c, double angleDeg)
{
    const double a = angleDeg * std::numbers::pi / 180.0;
    const double dx = p.x() - c.x();
    const double dy = p.y() - c.y();
    return QPoint(int(std::nearbyint(c.x() + dx * std::cos(a) + dy * std::sin(a))),
                  int(std::nearbyint(c.y() - dx * std::sin(a) + dy * std::cos(a))));
}

// An arrow head with its tip at tip, pointing right before it is turned:
// the tip and the two corners of its base, length back and halfWidth aside.
inline QPolygon ArrowHead(QPoint tip, int length, int halfWidth, double angleDeg)
{
    const QPoint corners[] = {tip, QPoint(tip.x() - length, tip.y() - halfWidth),
                              QPoint(tip.x() - length, tip.y() + halfWidth)};
    QPolygon head;
    for (const QPoint& p : corners)
        head << RotatePoint(p, tip, angleDeg);
    return head;
}
