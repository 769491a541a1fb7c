/*
 * Draws text and curves on a QPainter in device pixels and converts font heights and millimetres
 * to that scale. Text measuring, drawing and font sizing take their metrics from the canvas's own
 * device, so sizes follow the resolution of whatever is painted on. The text functions do nothing,
 * or return 0, on an inactive painter.
 */
#include "CanvasRoutines.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kDefaultPpi = 96;
// Bounds the samples of a curve through many control points.
constexpr double kMaxBezierSamples = 100000;

QFontMetricsF Metrics(const QPainter& canvas)
{
    return QFontMetricsF(canvas.font(), canvas.device());
}

// Works on its own copy of the points, which must not be empty. Each level replaces p[i] by the
// point at t between p[i] and p[i + 1], leaving one point fewer. For (0,0), (10,0), (10,10) and t
// = 0.5 the levels give (5,0), (10,5) and then (7.5,2.5).
QPointF DeCasteljau(std::vector<QPointF> p, double t)
{
    for (size_t level = p.size(); level > 1; --level)
        for (size_t i = 0; i + 1 < level; ++i)
            p[i] = p[i] + (p[i + 1] - p[i]) * t;
    return p[0];
}

} // namespace

void DrawBezier(QPainter& canvas, std::span<const QPoint> points)
{
    if (points.empty())
        return;
    if (points.size() == 4) {
        QPainterPath path(points[0]);
        path.cubicTo(points[1], points[2], points[3]);
        canvas.strokePath(path, canvas.pen());
        return;
    }
    double longest = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint d = points[i] - points[i - 1];
        longest = std::max(longest, std::hypot(double(d.x()), double(d.y())));
    }
    // The longest control leg sets the step of t: 200 pixels give 0.005, about 200 samples. When
    // all points coincide, 0.1 avoids a division by zero.
    const double step = longest > 0 ? std::max(1 / longest, 1 / kMaxBezierSamples) : 0.1;
    const std::vector<QPointF> control(points.begin(), points.end());
    QPolygonF line;
    for (int i = 0; i * step <= 1; ++i)
        line << DeCasteljau(control, i * step);
    canvas.drawPolyline(line);
}

void CanvasTextOut(QPainter& canvas, int x, int y, const QString& text, int escapement)
{
    if (!canvas.isActive())
        return;
    const QFontMetricsF fm = Metrics(canvas);
    canvas.save();
    // Moving the origin before turning makes the cell's corner the pivot. An escapement of 900
    // becomes -90 degrees, text running upwards.
    canvas.translate(x, y);
    canvas.rotate(-escapement / 10.0); // counter-clockwise as seen
    if (canvas.brush().style() != Qt::NoBrush)
        canvas.fillRect(QRectF(0, 0, fm.horizontalAdvance(text), fm.height()), canvas.brush().color());
    // drawText places the baseline, so the ascent brings the cell's top to the origin.
    canvas.drawText(QPointF(0, fm.ascent()), text);
    canvas.restore();
}

int CanvasTextWidth(const QPainter& canvas, const QString& text)
{
    return canvas.isActive() ? qRound(Metrics(canvas).horizontalAdvance(text)) : 0;
}

int CanvasTextHeight(const QPainter& canvas, const QString&)
{
    return canvas.isActive() ? qRound(Metrics(canvas).height()) : 0;
}

void SetCanvasFontHeight(QPainter& canvas, int cellHeight)
{
    if (cellHeight <= 0 || !canvas.isActive())
        return;
    // Qt sizes a font by its em; the cell (ascent + descent) is a bit taller.
    QFont font = canvas.font();
    // Measures the cell at an em of 100 to get their ratio: with a cell of 117, a requested 35
    // becomes 35 / 1.17, about 30 pixels.
    font.setPixelSize(100);
    const double cellPerEm = QFontMetricsF(font, canvas.device()).height() / 100;
    font.setPixelSize(std::max(1, int(std::lround(cellHeight / cellPerEm))));
    canvas.setFont(font);
}

void SetCanvasPenWidth(QPainter& canvas, int width)
{
    QPen pen = canvas.pen();
    // Qt draws width 0 as a cosmetic pen, one pixel wide under any scaling.
    pen.setWidth(std::max(width, 0));
    canvas.setPen(pen);
}

int GetPixelsPerInchX(const QPainter& canvas)
{
    return canvas.device() ? canvas.device()->logicalDpiX() : kDefaultPpi;
}

int GetPixelsPerInchY(const QPainter& canvas)
{
    return canvas.device() ? canvas.device()->logicalDpiY() : kDefaultPpi;
}

int MMToPixelsX(const QPainter& canvas, double mm)
{
    // 10 mm at 96 pixels per inch is 37.8, hence 38.
    return int(std::nearbyint(GetPixelsPerInchX(canvas) * mm / 25.4));
}

bool IsPrinterCanvas(const QPainter& canvas)
{
    return canvas.device() && canvas.device()->devType() == QInternal::Printer;
}

int GetColorGreen(const QColor& color)
{
    return color.toRgb().green();
}

int GetColorBlue(const QColor& color)
{
    return color.toRgb().blue();
}
