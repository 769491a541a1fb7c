#include "SchemaDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

double SegmentDistance(const QPointF& p, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0) : 0.0;
    const QPointF v = p - (line.p1() + t * d);
    return std::sqrt(QPointF::dotProduct(v, v));
}

bool SegmentMeets(const QLineF& line, const QRectF& r)
{
    if (r.contains(line.p1()) || r.contains(line.p2()))
        return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](const QLineF& e) { return line.intersects(e, nullptr) == QLineF::BoundedIntersection; });
}

} // namespace

void SchemaText(QPainter& painter, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = painter.fontMetrics();
    painter.drawText(x, y + fm.ascent(), text);
}

double SchemaBoxDistance(const QPointF& p, const QRectF& box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

QRect SchemaInkBox(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0 && (line[x] | 0xFF000000u) != 0xFFFFFFFFu)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

bool TSchemaShape::IsPipe() const
{
    return box.isNull() && radius == 0 && !lines.isEmpty();
}

double TSchemaShape::Distance(const QPointF& p) const
{
    double d = box.isNull() ? std::numeric_limits<double>::max() : SchemaBoxDistance(p, box);
    for (const QLineF& line : lines)
        d = std::min(d, std::max(0.0, SegmentDistance(p, line) - radius));
    return d;
}

QRectF TSchemaShape::Bounds() const
{
    QRectF bounds = box;
    for (const QLineF& line : lines)
        bounds |= QRectF(line.p1(), line.p2()).normalized().adjusted(-radius, -radius, radius, radius);
    return bounds;
}

bool TSchemaShape::Meets(const QRectF& r) const
{
    if (!box.isNull() && box.intersects(r))
        return true;
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QLineF& line) {
        return radius > 0 ? SchemaBoxDistance(line.p1(), r) < radius : SegmentMeets(line, r);
    });
}

bool TSchemaShape::EndsOn(const TSchemaShape& other) const
{
    // A curve ends a little beyond its node; a tank's pipe starts at its middle.
    constexpr double kSlack = 3;
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QLineF& line) {
        return other.Distance(line.p1()) <= kSlack || other.Distance(line.p2()) <= kSlack;
    });
}

QPen SchemaPen(bool selected)
{
    return QPen(Qt::black, selected ? 4 : 2);
}
