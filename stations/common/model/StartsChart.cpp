/*
 * Paints the chart in layers, each over the one before: zones, grid with captions, curves, flow
 * labels and last the allowed-starts line. StartsChartX and StartsChartY turn percents and starts
 * into pixels for the curves and that line, while the grid steps by whole pixels, so pxPerStart
 * and rowPx must agree for the curves to match the scale. The spec is filled beforehand, with
 * StartsFlowLabels and AddVariantCurves supplying the labels and curves.
 */
#include "StartsChart.h"

#include "FlowUnits.h"
#include "SysUtils.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeft = 50, kRight = 550, kTop = 40, kBottom = 440;

int R(double v)
{
    return int(std::lround(v));
}

void PaintZones(QPainter& p, const TStartsChartSpec& s)
{
    // A QRect made from two points includes both corners, hence the 1 taken off the right and
    // bottom edges.
    p.fillRect(QRect(QPoint(kLeft, kTop), QPoint(kRight - 1, kBottom - 1)), Qt::white);
    // Each zone is filled from the top of the chart down to its own limit and red goes over
    // yellow, so yellow remains just between z1 and z2. With z1 = 6 and z2 = 10 the limits lie at
    // y 320 and 240; a limit of 20 starts or more leaves its zone out.
    const int y1 = kBottom - R(20 * s.z1), y2 = kBottom - R(20 * s.z2);
    if (y1 > kTop)
        p.fillRect(QRect(QPoint(kLeft, kTop), QPoint(kRight - 1, y1 - 1)), Qt::yellow);
    if (y2 > kTop)
        p.fillRect(QRect(QPoint(kLeft, kTop), QPoint(kRight - 1, y2 - 1)), Qt::red);
}

void PaintCaptions(QPainter& p, const TStartsChartSpec& s)
{
    const QFontMetrics fm = p.fontMetrics();
    if (!s.axes.captionsBelow) {
        p.drawText(0, 20, QStringLiteral("Liczba      Liczba włączeń pomp w zależności od napływu ścieków"));
        // Below the scale's digits (top-aligned on the bottom line), however
        // tall the font is drawn here.
        p.drawText(50, std::max(467, 440 + fm.ascent() + fm.capHeight() + 3), QStringLiteral("Napływ %"));
        return;
    }
    p.drawText(10, 20, QStringLiteral("Liczba"));
    p.drawText(575, s.axes.bottom + fm.ascent(), QStringLiteral("[ % ]"));
    const QString inflow = QStringLiteral("Napływ ścieków");
    p.drawText(300 - fm.horizontalAdvance(inflow) / 2, 454, inflow);
}

// The flow labels stand under every second column, this far apart [px].
constexpr int kFlowLabelPitch = 50;
// Smallest font the flow labels shrink to [px].
constexpr int kMinFlowLabelPx = 9;

// A font that writes the widest flow label closer to its neighbour than
// half a line's height is made smaller: flows of many decimals (a small
// inflow in m3/s) then still read apart.
void FitFlowLabelFont(QPainter& p, const std::vector<QString>& labels)
{
    QFont font = p.font();
    // The font loses one pixel a turn, so the loop ends at the smallest size at the latest. With a
    // line height of 16 the widest label must stay under 42 pixels to be accepted.
    for (;;) {
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& label : labels)
            widest = std::max(widest, fm.horizontalAdvance(label));
        if (widest + fm.height() / 2 < kFlowLabelPitch || font.pixelSize() <= kMinFlowLabelPx)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
}

void PaintFlowLabels(QPainter& p, const TStartsChartSpec& s)
{
    // The smaller label font must not reach what is painted afterwards, so the painter's state is
    // put back at the end.
    p.save();
    FitFlowLabelFont(p, s.flowLabels);
    const QFontMetrics fm = p.fontMetrics();
    // The unit stands past the last flow, a space apart however wide that is.
    int unitX = 570;
    for (size_t i = 0; i < s.flowLabels.size(); ++i) {
        const int x = kLeft + kFlowLabelPitch * int(i) - fm.horizontalAdvance(s.flowLabels[i]) / 2;
        p.drawText(x, 418 + fm.ascent(), s.flowLabels[i]);
        // Taking the largest end of all labels keeps the unit clear of the last flow even when
        // that one is wide; short flows leave it at 570.
        unitX = std::max(unitX, x + fm.horizontalAdvance(s.flowLabels[i] + u' '));
    }
    if (!s.flowUnit.isEmpty())
        p.drawText(unitX, 420 + fm.ascent(), s.flowUnit);
    p.restore();
}

void PaintGrid(QPainter& p, const TStartsChartSpec& s)
{
    const QFontMetrics fm = p.fontMetrics();
    const TStartsAxes& a = s.axes;
    for (int k = 0; k <= 20; ++k) {
        const int x = kLeft + 25 * k;
        // Column 10 is 100 % of the design inflow, drawn thicker when the zones are shown.
        p.setPen(QPen(Qt::black, s.zones && k == 10 ? 3 : 1));
        p.drawLine(x, kTop, x, a.bottom);
        if (k % 2 == 0) {
            const QString label = QString::number(10 * k);
            // Top-aligned on the bottom line where captions go below.
            p.drawText(x - fm.horizontalAdvance(label) / 2, a.bottom + fm.ascent(),
                       label);
        }
    }
    p.setPen(QPen(Qt::black, 1));
    const int half = fm.height() / 2;
    for (int n = 0; n <= 20; ++n) {
        // Twenty rows reach y 40 in both layouts: 440 - 20 * 20 and 400 - 18 * 20.
        const int y = a.bottom - a.rowPx * n;
        p.drawLine(kLeft, y, kRight, y);
        // The inflow scale's 0 marks the origin; a second 0 would run into it.
        if (n % a.labelEvery != 0 || n == 0)
            continue;
        const QString label = QString::number(n * a.labelPerRow);
        p.drawText(48 - fm.horizontalAdvance(label), y - 2 + half, label);
    }
    PaintCaptions(p, s);
    if (s.zones) {
        // Each zone's name goes at the middle of its band. For z1 = 6 and z2 = 10 that is y 280,
        // halfway between 320 and 240; the forbidden zone is taken to end at 20 starts.
        p.drawText(390, R(440 - 10 * (s.z1 + s.z2)), QStringLiteral("Strefa niezalecana"));
        p.drawText(390, R(440 - 10 * (s.z2 + 20)), QStringLiteral("Strefa zabroniona"));
    }
}

} // namespace

QRect StartsChartFrame(const TStartsAxes& axes)
{
    return QRect(QPoint(kLeft, kTop), QPoint(kRight, axes.bottom));
}

double StartsChartX(double percent)
{
    return kLeft + 2.5 * percent;
}

double StartsChartY(double starts, const TStartsAxes& axes)
{
    return axes.bottom - axes.pxPerStart * starts;
}

void PaintStartsChart(QPainter& p, const TStartsChartSpec& s)
{
    p.save();
    QFont font(QStringLiteral("Arial"));
    // The size is set in pixels at 96 per inch, so the text keeps its proportion to the fixed
    // geometry on any device. The division drops the fraction: 14 points give 18 pixels, 12 give
    // 16.
    font.setPixelSize(s.axes.fontPt * 96 / 72);
    p.setFont(font);
    if (s.zones)
        PaintZones(p, s);
    PaintGrid(p, s);
    for (const TStartsCurve& c : s.curves) {
        p.setPen(QPen(c.color, s.curvePen));
        // The value at 10 % is the start of the first segment; each turn then joins the previous
        // percent to the current one, so the function is called once per point.
        double prev = c.starts(s.qs * 10 / 100);
        for (int i = 11; i <= 190; ++i) {
            const double z = c.starts(i * s.qs / 100);
            p.drawLine(R(StartsChartX(i - 1)), R(StartsChartY(prev, s.axes)), R(StartsChartX(i)),
                       R(StartsChartY(z, s.axes)));
            prev = z;
        }
    }
    PaintFlowLabels(p, s);
    if (s.maxStarts > 0) {
        p.setPen(QPen(s.maxColor, 3));
        const int y = R(StartsChartY(s.maxStarts, s.axes) + s.axes.maxLineShift);
        p.drawLine(kLeft, y, kRight, y);
    }
    p.restore();
}

std::vector<QString> StartsFlowLabels(double qs, const std::function<double(double q)>& inUnit, const QString& format)
{
    std::vector<double> flows;
    // Steps of two tenths give eleven flows from 0 to twice qs, one for every second grid column.
    // They are formatted together so that the whole axis gets its decimals from one decision.
    for (int a = 0; a <= 20; a += 2)
        flows.push_back(inUnit(a * qs / 10));
    const QStringList labels = FlowAxisTexts(flows, format);
    return std::vector<QString>(labels.begin(), labels.end());
}

void AddVariantCurves(TStartsChartSpec& spec, const TStartsVariants& v,
                      const std::function<double(int variant, double q)>& startsAt, double allowedStarts)
{
    // The curve keeps its own copy of startsAt, since it is called later, when the chart is
    // painted. Whatever startsAt itself refers to must still exist then. Variants count from 1,
    // the arrays from 0.
    for (int k = 0; k < 8; ++k)
        if (v.on[size_t(k)])
            spec.curves.push_back({v.colors[size_t(k)], [startsAt, k](double q) { return startsAt(k + 1, q); }});
    if (v.maxOn) {
        spec.maxStarts = allowedStarts;
        spec.maxColor = v.maxColor;
    }
}
