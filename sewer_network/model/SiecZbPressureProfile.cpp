/*
 * Draws elevation and pressure line along the way from the collector to one station as a chart
 * over distance. Build walks downstream from the station's node and stores the points in reverse,
 * so that distance grows from the collector. Paint must follow it and works from the stored
 * values, so later changes of the network show only after a new Build. The chart and the text rows
 * below it map distance to the same pixel columns, which keeps texts under their points.
 */
#include "SiecZbPressureProfile.h"

#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"

#include "ScalableDrawUnit.h"
#include "ScaleStep.h"
#include "SpecDrawData.h"
#include "SysUtils.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

void TSiecZbPressureProfile::Build(const TSiecZbPompow& station)
{
    points_.clear();
    total_ = maxZ_ = maxP_ = maxZP_ = 0;
    rzOdn_ = station.Task()->RzOdn();
    std::vector<const TSiecZbWezel*> path; // station node first
    for (const TSiecZbWezel* node = station.Outlet(); node;
         node = node->OutflowPipe() ? node->OutflowPipe()->Outlet() : nullptr)
        path.push_back(node);
    for (auto it = path.crbegin(); it != path.crend(); ++it) {
        const TSiecZbWezel& node = **it;
        TSiecZbProfilePoint p{&node, node.Nazwa(), node.Rzedna(), node.PressureHead(), 0};
        maxZ_ = std::max(maxZ_, p.Z);
        maxP_ = std::max(maxP_, p.P);
        maxZP_ = std::max(maxZP_, p.Z + p.P);
        points_.append(p);
    }
    if (points_.isEmpty())
        return;
    // The last point is the station's node, shown under the station's name rather than its own.
    points_.last().Label = station.Nazwa();
    for (qsizetype k = 1; k < points_.size(); ++k) {
        // The path reached point k - 1 through the outflow pipe of point k, so that pipe exists
        // for k >= 1. Pipes of 100 m and 50 m from the collector give S = 0, 100, 150.
        total_ += points_[k].Node->OutflowPipe()->PipeLength();
        points_[k].S = total_;
    }
}

namespace {

void Pen(TSpecDrawData& dd, double mm, int minPixels)
{
    TScalableDrawUnit u;
    u.SetDefaultVal(mm);
    u.SetDefUnit(duMM);
    u.SetMin(minPixels);
    u.SetMinUnit(duPixel);
    u.SetCheckMin(true);
    dd.Canvas->setPen(QPen(Qt::black, dd.UnitToPixels(u)));
}

} // namespace

QRect TSiecZbPressureProfile::ChartRect(const QRect& rect)
{
    // A tenth is left free on each side for scales, titles and text rows: a rect of 500 by 300 at
    // 0, 0 gives 400 by 240 at 50, 30.
    return QRect(rect.left() + rect.width() / 10, rect.top() + rect.height() / 10, rect.width() * 8 / 10,
                 rect.height() * 8 / 10);
}

// From the reference elevation to the pressure line, widened to the pipe
// axis where it lies below the reference or above the pressure line (a
// node with a pressure head below 0).
void TSiecZbPressureProfile::ElevationRange(double& bottom, double& top) const
{
    bottom = rzOdn_;
    // With a single node of Z = 100 and P = -2 the sum reaches only 98, so maxZ_ lifts the top to
    // 100.
    top = std::max(maxZP_, maxZ_);
    for (const TSiecZbProfilePoint& p : points_)
        bottom = std::min(bottom, p.Z);
    // Keeps the height above 0, as the scale divides by it; sMax in Paint is kept above 0
    // likewise.
    if (!(top > bottom))
        top = bottom + 1;
}

void TSiecZbPressureProfile::Paint(QPainter& painter, const QRect& rect) const
{
    painter.save();
    const QRect chart = ChartRect(rect);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(chart.topLeft(), chart.bottomLeft());
    painter.drawLine(chart.bottomLeft(), chart.bottomRight());
    painter.drawLine(chart.bottomRight(), chart.topRight());
    const double sMax = total_ > 0 ? total_ : 1;
    double bottom = 0, top = 0;
    ElevationRange(bottom, top);
    TSpecDrawData dd;
    dd.Canvas = &painter;
    dd.SetMapping({0, top, sMax, bottom}, chart);
    Pen(dd, 0.25, 1);
    for (qsizetype k = 1; k < points_.size(); ++k)
        dd.Line(points_[k - 1].S, points_[k - 1].Z, points_[k].S, points_[k].Z);
    Pen(dd, 0.45, 1);
    for (qsizetype k = 1; k < points_.size(); ++k)
        dd.Line(points_[k - 1].S, points_[k - 1].Z + points_[k - 1].P, points_[k].S, points_[k].Z + points_[k].P);
    Pen(dd, 0.07, 1);
    // Starts at 1 because the axis line already stands at S = 0.
    for (qsizetype k = 1; k < points_.size(); ++k)
        dd.Line(points_[k].S, bottom, points_[k].S, top);
    // Set before the scales and titles, which take their text sizes from the painter's font.
    painter.setFont(TextFont(rect));
    painter.setPen(Qt::black);
    PaintScale(painter, chart, bottom, top, false);
    PaintScale(painter, chart, 0, sMax, true);
    PaintAxisTitles(painter, rect, chart);
    PaintTexts(painter, rect, sMax);
    painter.restore();
}

QFont TSiecZbPressureProfile::TextFont(const QRect& rect)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(4, int(rect.height() * kRowHeight) * 9 / 10));
    return font;
}

// Round values of the elevation at the chart's left, of the distance along
// its top edge.
void TSiecZbPressureProfile::PaintScale(QPainter& painter, const QRect& chart, double low, double high, bool distance)
{
    int decimals = 0;
    const double step = CalcScaleStep(kScaleSteps, decimals, high - low);
    const QFontMetricsF fm(painter.font());
    const double length = distance ? chart.width() : chart.height();
    // From 97 to 112 with step 5 this gives 100, 105 and 110. The 1e-9 terms keep a value that
    // rounding puts just outside either end.
    for (double v = std::ceil(low / step - 1e-9) * step; v <= high + step * 1e-9; v += step) {
        const QString text = FixedFloat(v, decimals);
        // The offset in pixels from the low end: 100 on a scale of 97 to 112 over 240 pixels lies
        // at 3 / 15 * 240 = 48.
        const double w = fm.horizontalAdvance(text), at = (v - low) / (high - low) * length;
        const QRectF box = distance ? QRectF(chart.left() + at - w / 2, chart.top() - fm.height() - 2, w, fm.height())
                                    : QRectF(chart.left() - w - 4, chart.bottom() - at - fm.height() / 2, w, fm.height());
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void TSiecZbPressureProfile::PaintAxisTitles(QPainter& painter, const QRect& rect, const QRect& chart)
{
    const QFontMetricsF fm(painter.font());
    painter.drawText(QRectF(chart.left(), rect.top(), chart.width(), chart.top() - rect.top() - fm.height() - 2),
                     Qt::AlignCenter, QStringLiteral("Odległość od kolektora [m]"));
    // Saved and restored here so that the turned axes do not reach the texts painted next.
    painter.save();
    painter.translate(rect.left(), chart.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-chart.height() / 2.0, 0, chart.height(), fm.height()), Qt::AlignCenter,
                     QStringLiteral("Rzędna [m]"));
    painter.restore();
}

void TSiecZbPressureProfile::PaintTexts(QPainter& painter, const QRect& rect, double sMax) const
{
    // Three rows under the chart: names, pressure line, axis.
    const double bottoms[] = {0.93, 0.963, 0.996};
    int top = rect.top() + rect.height() * 9 / 10;
    for (int row = 0; row < 3; ++row) {
        const int bottom = rect.top() + int(rect.height() * bottoms[row]);
        // Left edge and width match ChartRect, so a distance falls in the same column in both. A
        // pixel stays free between rows: in a rect 1000 high with its top at 0, the first band
        // starts at 901 and is 29 high.
        const QRect band(rect.left() + rect.width() / 10, top + 1, rect.width() * 8 / 10, std::max(1, bottom - top - 1));
        TSpecDrawData dd;
        dd.Canvas = &painter;
        dd.SetMapping({0, 10, sMax, 0}, band);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(4, band.height() * 9 / 10));
        painter.setFont(font);
        QStringList texts;
        for (const TSiecZbProfilePoint& p : points_)
            texts << (row == 0   ? p.Label
                      : row == 1 ? FormatFloat(QStringLiteral("0.0"), p.Z + p.P)
                                 : FormatFloat(QStringLiteral("0.0"), p.Z));
        PaintRowTexts(dd, texts, sMax / band.width());
        top = bottom;
    }
}

// Each text centred under its point; the texts of points at one distance
// (a pipe without length) stand side by side, centred there together.
void TSiecZbPressureProfile::PaintRowTexts(TSpecDrawData& dd, const QStringList& texts, double metresPerPixel) const
{
    const QFontMetricsF fm(dd.Canvas->font());
    const double gap = fm.horizontalAdvance(QLatin1Char(' '));
    for (qsizetype first = 0; first < points_.size();) {
        qsizetype end = first + 1;
        // Exact comparison works here, because a pipe of length 0 adds exactly nothing to the
        // running sum.
        while (end < points_.size() && points_[end].S == points_[first].S)
            ++end;
        if (end - first == 1) {
            dd.TextOut(texts[first], 2, points_[first].S, 10, 0, 0);
        } else {
            // Texts of 30, 20 and 30 pixels with a gap of 4 make 88, so they start at -44, -10 and
            // 14 from the point.
            double width = gap * double(end - first - 1);
            for (qsizetype k = first; k < end; ++k)
                width += fm.horizontalAdvance(texts[k]);
            double left = -width / 2;
            for (qsizetype k = first; k < end; ++k) {
                // The offset is in pixels while the mapping takes metres: at 2.5 m per pixel, -44
                // becomes -110 m.
                dd.TextOut(texts[k], 0, points_[first].S + left * metresPerPixel, 10, 0, 0);
                left += fm.horizontalAdvance(texts[k]) + gap;
            }
        }
        first = end;
    }
}
