/*
 * Plane geometry in pixels that measures how far a point lies from a drawn element and where its
 * outline is nearest, plus a few painting helpers. A shape's lines are thickened by its radius
 * while its box is taken as it stands, and the nearer of the two decides. Distance and Nearest
 * both rest on the same projection onto a segment, so they agree outside the element.
 */
#include "SchemaDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QPointF SegmentNearest(const QPointF& p, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    // A node's disc is a line of no length: t stays 0 there, as the division would give NaN.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return line.p1() + t * d;
}

double SegmentDistance(const QPointF& p, const QLineF& line)
{
    const QPointF v = p - SegmentNearest(p, line);
    return std::sqrt(QPointF::dotProduct(v, v));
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
    // At most one outer term is positive: for a box from 10 to 20 and x = 25, max(-15, 0, 5) gives
    // 5.
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

bool SchemaLinePassesThrough(const QLineF& line, const QRectF& box)
{
    // A line wholly inside the box meets no edge, so its ends are tested first.
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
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

QPointF TSchemaShape::Nearest(const QPointF& p) const
{
    // Without a box this is only a placeholder, which the first line replaces because best starts
    // at the maximum.
    QPointF nearest(std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom()));
    double best = box.isNull() ? std::numeric_limits<double>::max() : SchemaBoxDistance(p, box);
    for (const QLineF& line : lines) {
        const QPointF on = SegmentNearest(p, line), away = p - on;
        const double length = std::sqrt(QPointF::dotProduct(away, away));
        // Not clamped at 0 as in Distance, so a point inside a disc is pushed out to its rim. With
        // radius 5 and a point 10 away, half of the offset is kept.
        if (length - radius < best) {
            best = length - radius;
            nearest = length > 0 ? on + away * (radius / length) : on;
        }
    }
    return nearest;
}

QRectF TSchemaShape::Bounds() const
{
    QRectF bounds = box;
    // Normalized first, since a line running left or up has negative sizes. The radius also keeps
    // a disc's zero-size rectangle from being dropped as null by the union.
    for (const QLineF& line : lines)
        bounds |= QRectF(line.p1(), line.p2()).normalized().adjusted(-radius, -radius, radius, radius);
    return bounds;
}

QPen SchemaPen(bool selected)
{
    return QPen(Qt::black, selected ? 4 : 2);
}

QPen SchemaLeaderPen()
{
    return QPen(QColor(0x50, 0x50, 0x50), 1);
}
