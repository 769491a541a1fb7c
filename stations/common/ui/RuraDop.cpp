/*
 * Keeps the angle of a bar that turns about the centre (CX, CY) and derives its outline, bounds
 * and hit area from it. Polygon is the common source for drawing and for GetBounds, while HitTest
 * works in polar form from the same centre, R and Length.
 */
#include "RuraDop.h"

#include "StationRoutines.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// For example 12.5 gives 10 (2.5 goes to 2) and 17.5 gives 20 (3.5 goes to 4).
double SnapTo5(double a)
{
    return std::nearbyint(a / 5) * 5; // ties to even, as the platform's Round
}

} // namespace

TRuraDop::TRuraDop(int r, int size, double cx, double cy) : CX(cx), CY(cy), R(r), Size(size) {}

double TRuraDop::GetAngleRad() const
{
    return Angle * M_PI / 180;
}

// The angle is compared before snapping, so 92 on a stub at 90 still calls BeforeChange. The call
// must precede the assignment, while GetBounds still gives the old place.
void TRuraDop::SetAngle(double a)
{
    if (a == Angle)
        return;
    if (BeforeChange)
        BeforeChange();
    Angle = SnapTo5(a);
}

// Screen y grows downwards, hence the subtracted sine. At 90 degrees with R = 100 the corner (100,
// 10) lands at (CX + 10, CY - 100), above the centre.
QPolygonF TRuraDop::Polygon() const
{
    const double c = std::cos(GetAngleRad()), s = std::sin(GetAngleRad());
    const double local[4][2] = {{double(R), double(HalfWidth)},
                                {double(R + Length), double(HalfWidth)},
                                {double(R + Length), double(-HalfWidth)},
                                {double(R), double(-HalfWidth)}};
    QPolygonF poly;
    for (const auto& p : local)
        poly << QPointF(std::round(CX + c * p[0] + s * p[1]), std::round(CY - s * p[0] + c * p[1]));
    return poly;
}

void TRuraDop::Draw(QPainter& p) const
{
    p.save();
    p.setBrush(Colour);
    p.drawPolygon(Polygon());
    p.restore();
}

QRect TRuraDop::GetBounds() const
{
    const QPolygonF poly = Polygon();
    double minX = poly[0].x(), maxX = minX, minY = poly[0].y(), maxY = minY;
    for (const QPointF& p : poly) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return QRect(QPoint(int(minX) + PlanOffsetX - 5, int(minY) + PlanOffsetY - 5),
                 QPoint(int(maxX) + PlanOffsetX + 5, int(maxY) + PlanOffsetY + 5));
}

bool TRuraDop::HitTest(const QPointF& planPoint)
{
    const double dx = planPoint.x() - CX, dy = planPoint.y() - CY;
    const double r = std::hypot(dx, dy);
    // The negation turns downward y into counter-clockwise angles, and negative results are lifted
    // by 360. A point straight below the centre gives -90, then 270.
    MouseAngle = -std::atan2(dy, dx) * 180 / M_PI;
    if (MouseAngle < 0)
        MouseAngle += 360;
    return R < r && r < R + Length && IsAngleWithin(Angle, MouseAngle, 5.5);
}

int InflowAngleShown(int storedAngle)
{
    return 360 - storedAngle;
}

// A typed 268 gives 92, stored as 90, which the edit then shows as 270.
int InflowAngleStored(double typed)
{
    return int(SnapTo5(360 - typed));
}
