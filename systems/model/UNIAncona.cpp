/*
 * Turns a task's pressures, levels and losses into whole pixels and stacks them from the base line
 * up. AnconaScale chooses the flow step, takes the delivery curve's head at the end of that axis
 * as the top, and has AnconaHeadStep round it up to even divisions. PaintAncona draws Frame
 * underneath, then the bars of both sides, and starts each loss curve at its side's static head;
 * the pump and its red line stand at the duty flow. Nothing is kept between calls, but reading the
 * losses can refresh the resistances stored in the task.
 */
#include "UNIAncona.h"

#include "FlowUnits.h"
#include "SysUtils.h"
#include "UNIZadU.h"
#include "ZxMath.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kY0 = 260;        // base line
constexpr int kHeight = 250;    // pixels of the head axis
constexpr int kFlowX = 150;     // flow axis origin
constexpr int kPixPerDiv = 25;  // flow pixels per division
constexpr int kFlowDivisions = 8;
constexpr int kLabelGap = 6;    // pixels between two flow labels

int Px(double v) { return int(Round(v)); }

// The bar's name inside it, centred, when the bar is taller than 11 pixels.
void Bar(QPainter& p, int x1, int x2, int yFrom, int height, const QColor& fill, const QString& name,
         const QColor& text)
{
    // Height counts upwards from yFrom and may be negative: the bar then hangs below it, and
    // normalized() puts the corners in order for either case.
    const QRect r = QRect(QPoint(x1, yFrom), QPoint(x2, yFrom - height)).normalized();
    p.fillRect(r, fill);
    if (std::abs(height) > 11) {
        p.setPen(text);
        p.drawText(r, Qt::AlignCenter, name);
    }
}

// Heads in pixels, each rounded once. Bars and level lines add up these same integers, so stacked
// pieces meet without gaps.
struct THeads {
    int pb, pzs, pzt, hzs, hzt;
};

void Frame(QPainter& p, const TAnconaScale& s, const QColor& textColor)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(50, kY0, 450, kY0);
    for (int x : {50, 150, 350, 450})
        p.drawLine(x, kY0, x, 10);
    p.setPen(textColor);
    const QFontMetrics fm(p.font());
    // Here y is the top of the text; drawText wants the baseline, hence the added ascent.
    const auto text = [&](int x, int y, const QString& t) { p.drawText(x, y + fm.ascent(), t); };
    text(70, 2, QStringLiteral("SSANIE"));
    text(215, 2, QStringLiteral("PODNOSZENIE"));
    text(367, 2, QStringLiteral("TŁOCZENIE"));
    // The unit a line under the axis letter, however tall the font.
    text(0, 2, QStringLiteral("H"));
    text(0, 2 + fm.height(), QStringLiteral("[m]"));
    // A head label a character's width off the caption at least: beside it
    // a top value read as part of it ("H 3000").
    const int gap = fm.horizontalAdvance(u'M');
    const QRect caption(0, 2, std::max(fm.horizontalAdvance(QStringLiteral("H")), fm.horizontalAdvance(QStringLiteral("[m]"))) + gap,
                        2 * fm.height());
    // Up to the frame's top: a tick above it would stand off the picture.
    for (int j = 0; j <= s.n; ++j) {
        // Each position comes from j, not from a rounded step added up, so rounding doesn't
        // accumulate: with 8 divisions of 31.25 pixels the last tick is still exactly 250 above
        // the base line.
        const int y = kY0 - Px(j * double(kHeight) / s.n);
        p.setPen(Qt::black);
        p.drawLine(45, y, 55, y);
        p.drawLine(445, y, 455, y);
        p.setPen(textColor);
        // Right-aligned before the ticks, clear of the caption above them.
        const QString label = FloatToStr(j * s.step);
        const int x = 44 - fm.horizontalAdvance(label);
        // A label that would touch the caption is left out; its ticks stay.
        if (!caption.intersects(QRect(x, y - 5, fm.horizontalAdvance(label), fm.height())))
            text(x, y - 5, label);
    }
    // Every division is labelled where its labels fit one division apart,
    // else every second, fourth or the eighth: large flows have wide labels.
    std::vector<double> flows;
    for (int i = 0; i <= kFlowDivisions; ++i)
        flows.push_back(i * s.dQ);
    const QStringList labels = FlowAxisTexts(flows, QStringLiteral("0"));
    int widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, fm.horizontalAdvance(label));
    // Doubling gives 1, 2, 4 or 8, all divisors of 8, so the first and last divisions keep their
    // labels. A widest label of 60 pixels needs 66: more than 25 and 50, less than 100, so every
    // fourth is written.
    int every = 1;
    while (every < kFlowDivisions && widest + kLabelGap > every * kPixPerDiv)
        every *= 2;
    int labelsEnd = 0;
    for (int i = 0; i <= kFlowDivisions; ++i) {
        const int x = kFlowX + kPixPerDiv * i;
        p.setPen(Qt::black);
        p.drawLine(x, kY0 - 5, x, kY0 + 5);
        p.setPen(textColor);
        if (i % every != 0)
            continue;
        text(x - 10, kY0 + 5, labels[i]);
        labelsEnd = x - 10 + fm.horizontalAdvance(labels[i]);
    }
    // The last label starts at 340, so the axis name moves right from 360 once that label is wider
    // than 14 pixels.
    text(std::max(360, labelsEnd + kLabelGap), kY0 + 5, QStringLiteral("Q [m3/h]"));
}

} // namespace

void AnconaHeadStep(double t, int& n, double& step)
{
    struct Row {
        double from;
        int n;
        double step;
    };
    // Ordered from the largest bound down, as the first row that fits is taken. Each n x step lies
    // above the mantissas that reach its row.
    static const Row rows[] = {{9, 10, 1},   {8, 9, 1},    {7, 8, 1},    {6, 7, 1},    {5, 6, 1},   {4.5, 10, 0.5},
                               {4, 9, 0.5},  {3.5, 8, 0.5}, {3, 7, 0.5}, {2.5, 6, 0.5}, {2, 7, 0.4}, {1.8, 10, 0.2},
                               {1.6, 9, 0.2}, {1.4, 8, 0.2}, {1.2, 7, 0.2}, {1, 6, 0.2}};
    // Splits t into a mantissa from 1 up to 10 and a power of ten: 35.93 is 3.593 x 10, which
    // meets the row from 3.5 and gives 8 divisions of 5, a top of 40.
    const double l = std::log10(t == 0 ? 0.1 : t);
    const double e = std::floor(l);
    const double m = std::pow(10.0, l - e);
    const double scale = std::pow(10.0, e);
    for (const Row& row : rows) {
        if (m >= row.from) {
            n = row.n;
            step = row.step * scale;
            return;
        }
    }
    n = 6;
    step = 0.2 * scale;
}

TAnconaScale AnconaScale(TUNIZad& task)
{
    TAnconaScale s;
    int decimals = 0;
    const double qw = task.GetQw();
    s.dQ = CalcScaleStep(8, decimals, qw);
    const double qEnd = 8 * s.dQ;
    // The loss is taken at the axis end, not at Qw, so that the whole delivery curve fits. With Qw
    // 10, Hst 10 and dQ 2 it is 0.1 x 16² = 25.6 m; with 10.33 m of Pbar the top is 35.93 m and k
    // = 250 / 40 = 6.25.
    s.top = task.PbarHead() + task.Hzt + task.PztHead() + CheckedDivide(task.GetHst(), qw * qw) * qEnd * qEnd;
    AnconaHeadStep(s.top, s.n, s.step);
    s.k = kHeight / (s.n * s.step);
    return s;
}

void PaintAncona(QPainter& p, TUNIZad& task, const QColor& textColor)
{
    const TAnconaScale s = AnconaScale(task);
    const double qw = task.GetQw();
    const THeads h{Px(task.PbarHead() * s.k), Px(task.PzsHead() * s.k), Px(task.PztHead() * s.k),
                   Px(task.Hzs * s.k), Px(task.Hzt * s.k)};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    Frame(p, s, textColor);
    Bar(p, 70, 100, kY0, h.pb, QColor(0, 0, 128), QStringLiteral("Pb"), Qt::white);
    Bar(p, 400, 430, kY0, h.pb, QColor(0, 0, 128), QStringLiteral("Pb"), Qt::white);
    Bar(p, 70, 100, kY0 - h.pb, h.pzs, Qt::blue, QStringLiteral("Pzs"), Qt::white);
    Bar(p, 400, 430, kY0 - h.pb, h.pzt, QColor(0, 128, 128), QStringLiteral("Pzt"), Qt::white);
    Bar(p, 110, 140, kY0 - h.pb - h.pzs, h.hzs, Qt::cyan, QStringLiteral("Hzs"), Qt::black);
    Bar(p, 360, 390, kY0 - h.pb - h.pzt, h.hzt, kUNIGreen, QStringLiteral("Hzt"), Qt::white);

    // The static heads of the two sides as y: the curves, the Hg bar and the duty point are all
    // measured from these.
    const int yS = kY0 - h.pb - h.pzs - h.hzs;
    const int yT = kY0 - h.pb - h.pzt - h.hzt;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(70, kY0 - h.pb - h.pzs, 140, kY0 - h.pb - h.pzs);
    p.drawLine(110, yS, 350, yS);
    p.drawLine(360, kY0 - h.pb - h.pzt, 430, kY0 - h.pb - h.pzt);
    p.drawLine(kFlowX, yT, 390, yT);

    // Square of the flow per pixel; it makes aS and aT pixels of loss per squared pixel of flow.
    // For Hst 10 at Qw 10, dQ 2 and k 6.25, aT is 0.1 x 6.25 x 0.0064 = 0.004.
    const double d2 = s.dQ * s.dQ / (kPixPerDiv * kPixPerDiv);
    const double aS = CheckedDivide(task.GetHss(), qw * qw) * s.k * d2;
    const double aT = CheckedDivide(task.GetHst(), qw * qw) * s.k * d2;
    for (int i = 1; i < 200; ++i) {
        // Suction loss lowers its curve and delivery loss raises the other, so the gap between
        // them at any flow is the head the pump must give.
        p.drawLine(kFlowX + i - 1, yS + Px((i - 1) * (i - 1) * aS), kFlowX + i, yS + Px(i * i * aS));
        p.drawLine(kFlowX + i - 1, yT - Px((i - 1) * (i - 1) * aT), kFlowX + i, yT - Px(i * i * aT));
    }

    const int iq = Px(qw / s.dQ * kPixPerDiv);
    // Taken at the rounded iq with the curves' own formula, so the duty point lies on the drawn
    // curves.
    const int lossS = Px(iq * iq * aS), lossT = Px(iq * iq * aT);
    // The difference equals yS - yT, as Pb cancels out. It is tested here too because the bar is
    // one pixel off: at -11 its height is -12, which Bar alone would label.
    const bool hgShown = std::abs(h.pzt + h.hzt - h.pzs - h.hzs) > 11;
    Bar(p, 160, 190, yS, yS - yT - 1, Qt::yellow, hgShown ? QStringLiteral("Hg") : QString(), Qt::black);
    Bar(p, 160, 190, yS, -lossS, Qt::black, QStringLiteral("Hss"), Qt::white);
    Bar(p, 160, 190, yT, lossT, Qt::black, QStringLiteral("Hst"), Qt::white);

    const QPoint pump(kFlowX + iq, yS + lossS);
    p.setPen(QPen(Qt::red, 3));
    // Drawn before the dot and the pump symbol, which cover its ends. Its length stands for Hw: Hg
    // plus both losses.
    p.drawLine(pump.x(), pump.y() - 6, pump.x(), yT - lossT + 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(QPoint(pump.x(), yT - lossT), 3, 3);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(pump, 7, 7);
    p.setBrush(Qt::blue);
    p.drawPolygon(QPolygon({pump + QPoint(-4, 4), pump + QPoint(0, -5), pump + QPoint(4, 4)}));
    p.restore();
}
