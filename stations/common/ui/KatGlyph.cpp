/*
 * Paints a small picture of a disc with arrows across its rim. Each arrow is laid out as if it
 * stood at the right edge, and Turn then swings its points about the middle, so one set of
 * coordinates serves every angle. The outflow arrow goes down first and the inflows over it in
 * list order.
 */
#include "KatGlyph.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

// (x, y) turned about (m, m) by a degrees counter-clockwise on screen.
QPoint Turn(int m, double a, int x, int y)
{
    const double r = a * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
    const double dx = x - m, dy = y - m;
    // Screen y grows downwards, hence the minus before s: with m = 10 and a = 90 the right-hand
    // point (20, 10) lands on (10, 0), the top.
    return {int(std::lround(m + c * dx + s * dy)), int(std::lround(m - s * dx + c * dy))};
}

void Triangle(QPainter& p, int m, double a, QPoint tip, QPoint b1, QPoint b2)
{
    const QPoint pts[] = {Turn(m, a, tip.x(), tip.y()), Turn(m, a, b1.x(), b1.y()), Turn(m, a, b2.x(), b2.y())};
    p.drawPolygon(pts, 3);
}

void Arrow(QPainter& p, int c, int m, const QColor& color, double a, bool inward)
{
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::white);
    if (inward) {
        p.drawLine(Turn(m, a, c - 14, m), Turn(m, a, c - 3, m));
        // The narrow triangle goes over the wide one and its outline fills the middle of the head.
        for (int w : {3, 1})
            Triangle(p, m, a, {c - 14, m}, {c - 7, m + w}, {c - 7, m - w});
        return;
    }
    p.drawLine(c - 15, m, c - 3, m);
    for (int w : {3, 1})
        Triangle(p, m, 0, {c - 3, m}, {c - 10, m + w}, {c - 10, m - w});
}

} // namespace

QImage KatGlyph(int side, const std::vector<TKatArrow>& inflows)
{
    const int c = side, m = int(std::lround(c / 2.0));
    QImage img(c, c, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(QPoint(15, 15), QPoint(c - 15, c - 15)));
    Arrow(p, c, m, QColor(255, 0, 0), 0, false);
    for (const TKatArrow& arrow : inflows)
        Arrow(p, c, m, arrow.color, arrow.planAngle, true);
    return img;
}
