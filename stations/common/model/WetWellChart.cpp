/*
 * Lays out and paints the strip charts of a simulation and its tank picture. LayoutWetWellCharts
 * has to run first: it stores in the simulation the chart rectangles that the painting and the
 * time axis build on. PaintWetWellCharts then draws everything stored so far, while
 * PaintWetWellSample adds a single step and WetWellSampleRect gives the strip that step touches,
 * so that a running chart can grow without a full repaint. The painters only read the simulation.
 */
#include "WetWellChart.h"
#include "SysUtils.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QString kInflowZero = QStringLiteral("Qs 0%");

// Rounds to the nearest pixel, halves away from zero (12.5 gives 13). Lines, labels and rectangles
// all round here, so equal values land on the same pixel.
int R(double v)
{
    return int(std::lround(v));
}

// The trailing space keeps right-aligned numbers off the chart's edge. The layout measures this
// same text, so the gap is part of the column's width.
QString Fixed2(double v)
{
    return FixedFloat(v, 2) + QLatin1Char(' ');
}

// Right-aligned text ending at x, its top at y.
void TextRight(QPainter& p, int x, int y, const QString& text)
{
    // drawText takes the baseline, so the font's ascent is added to turn a top into one.
    const int w = p.fontMetrics().horizontalAdvance(text);
    p.drawText(x - w, y + p.fontMetrics().ascent(), text);
}

void TextCentre(QPainter& p, int x, int y, const QString& text)
{
    const int w = p.fontMetrics().horizontalAdvance(text);
    p.drawText(x - w / 2, y + p.fontMetrics().ascent(), text);
}

// One vertical line per 600 s through the charts, labelled in minutes under the level chart: i = 3
// stands at 1800 s and reads 30.
void PaintGrid(QPainter& p, const TWetWellSim& s)
{
    p.setPen(QPen(QColor(Qt::gray), 1));
    const int levelBottom = s.LevelChartRect.bottom() + 1;
    for (int i = 1; i <= 6; ++i) {
        const int x = R(s.TimeToX(i * 600));
        // At i = 6 the line falls on the end of the axis, one pixel past the rectangles; the
        // inflow chart goes without it.
        if (i < 6)
            p.drawLine(x, s.InflowChartRect.top(), x, s.InflowChartRect.bottom());
        p.drawLine(x, s.LevelChartRect.top(), x, s.LevelChartRect.bottom());
        p.drawLine(x, s.PumpChartRect.top(), x, s.PumpChartRect.bottom());
        TextCentre(p, x, levelBottom, QString::number(i * 10));
    }
    // 3300 s is halfway between the labels 50 and 60, which leaves the unit room of its own.
    TextCentre(p, R(s.TimeToX(3300)), levelBottom + 2, QStringLiteral("[min]"));
}

struct TLevelLabel {
    int top;
    QString text;
};

// The level labels in the column left of the level chart, from below the
// column's caption (whose bottom is first) down: one text per level, moved
// just enough to clear the one above, and the lowest kept above last.
void PaintLevelLabels(QPainter& p, int right, std::vector<TLevelLabel> labels, int first, int last)
{
    const int h = p.fontMetrics().height();
    // The sort has to come first: unique drops only neighbours, and both passes below rely on tops
    // that run downwards.
    std::sort(labels.begin(), labels.end(), [](const TLevelLabel& a, const TLevelLabel& b) { return a.top < b.top; });
    // Two switches at one level share their line and its text.
    labels.erase(std::unique(labels.begin(), labels.end(),
                             [](const TLevelLabel& a, const TLevelLabel& b) { return a.text == b.text; }),
                 labels.end());
    // Downward pass: each label starts no higher than the end of the one above. With a text height
    // of 12 and first = 20, tops 15, 25 and 60 become 20, 32 and 60.
    int below = first;
    for (TLevelLabel& l : labels)
        below = (l.top = std::max(l.top, below)) + h;
    // Upward pass from the lowest label: with last = 70 the 60 above becomes 58, and 32 and 20
    // stay. It runs second, so in a column too short for all labels the lower limit wins over
    // first.
    int above = last;
    for (auto l = labels.rbegin(); l != labels.rend(); ++l)
        above = l->top = std::min(l->top, above - h);
    for (const TLevelLabel& l : labels)
        TextRight(p, right, l.top, l.text);
}

// Draws the lines that are switched on, each with its label left of the charts. Inflow labels are
// painted at once; level labels are collected first, because their final places depend on one
// another.
void PaintReferenceLines(QPainter& p, const TWetWellSim& s, const TWetWellChartOptions& o)
{
    const int hh = p.fontMetrics().height() / 2, x0 = R(s.TimeToX(0)), x1 = R(s.TimeToX(3600));
    const TWetWellStation& st = s.Station();
    p.setPen(Qt::black);
    TextRight(p, x0 - 1, R(s.InflowToY(0)) - hh - 1, kInflowZero);
    const auto inflowLine = [&](const TWetWellChartOptions::TSeries& line, double q, const char* label) {
        if (!line.on)
            return;
        const int y = R(s.InflowToY(q));
        p.setPen(QPen(line.color, 2));
        p.drawLine(x0 - 1, y, x1 - 1, y);
        p.setPen(Qt::black);
        TextRight(p, x0 - 1, y - hh, QString::fromLatin1(label));
    };
    inflowLine(o.qs100, st.Qs(), "100%");
    // The inflow axis runs from 0 to twice Qs, so this line marks the top of its scale.
    inflowLine(o.qs200, 2 * st.Qs(), "200%");
    const int captionTop = s.LevelChartRect.top() - hh + 10;
    TextRight(p, x0 - 1, captionTop, QStringLiteral("[m]"));
    std::vector<TLevelLabel> labels;
    const auto levelLine = [&](const TWetWellChartOptions::TSeries& line, double h) {
        if (!line.on)
            return;
        // The line stands at the scaled level but its label gives the true one: at a scale of 0.8
        // a level of 2.5 m is drawn at 2.0 on the axis and still reads 2.5.
        const int y = R(s.LevelToY(st.LevelScale() * h));
        p.setPen(QPen(line.color, st.LevelLineWidth()));
        p.drawLine(x0, y, x1, y);
        labels.push_back({y - hh, Fixed2(h)});
    };
    levelLine(o.alarm, st.Hal());
    levelLine(o.min, st.Hmin());
    levelLine(o.max, st.Hmax());
    // Tests whether the station has the level, not its value, so a level of 0 is drawn too.
    if (st.Hmin2())
        levelLine(o.min2, *st.Hmin2());
    const std::vector<double> more = st.MoreStartLevels();
    // The options hold two series for further START levels; the bound on k keeps the index inside
    // that array.
    for (size_t k = 0; k < more.size() && k < 2; ++k)
        levelLine(o.moreStarts[k], more[k]);
    if (o.bottom.on) {
        p.setPen(QPen(o.bottom.color, 3));
        p.drawLine(x0, R(s.LevelToY(0)), x1, R(s.LevelToY(0)));
    }
    // The zero label stands even when the bottom line is switched off.
    labels.push_back({R(s.LevelToY(0)) - hh, Fixed2(0)});
    p.setPen(Qt::black);
    PaintLevelLabels(p, x0 - 1, labels, captionTop + p.fontMetrics().height(),
                     s.LevelChartRect.bottom() + 1 + hh);
}

void PaintPumpLabels(QPainter& p, const TWetWellSim& s)
{
    const int hh = p.fontMetrics().height() / 2, x0 = R(s.TimeToX(0)), x1 = R(s.TimeToX(3600));
    const int pumps = s.Station().PumpCount();
    p.setPen(Qt::black);
    TextRight(p, x0 - 2, R(s.PumpRowToY(0.5)) - hh + 1, QStringLiteral("P1"));
    // Row k covers k to k + 1 on the pump axis, so a name belongs at k + 0.5 and the line at k
    // parts the row from the one before. The first row needs no such line.
    for (int k = 1; k < pumps; ++k) {
        TextRight(p, x0 - 2, R(s.PumpRowToY(k + 0.5)) - hh - 2, QStringLiteral("P%1").arg(k + 1));
        p.drawLine(x0, R(s.PumpRowToY(k)), x1, R(s.PumpRowToY(k)));
    }
}

// The pump rows of one step from xb to xa, for the running pumps of code.
void PaintPumpRuns(QPainter& p, const TWetWellSim& s, const QColor& color, int code, int xb, int xa)
{
    const bool bars = s.Station().PumpRunsAsBars();
    p.setPen(QPen(color, 0));
    p.setBrush(color);
    for (int k = 0; k < s.Station().PumpCount(); ++k) {
        // Bit k stands for pump k + 1: code 5 means that pumps 1 and 3 run.
        const bool running = code & (1 << k);
        if (running && bars)
            p.drawRect(QRect(QPoint(xb, R(s.PumpRowToY(k + 0.5))), QPoint(xa, R(s.PumpRowToY(k)))));
        else if (bars)
            p.drawLine(xb, R(s.PumpRowToY(k)), xa, R(s.PumpRowToY(k)));
        else if (running)
            p.drawLine(xb, R(s.PumpRowToY(k + 0.5)), xa, R(s.PumpRowToY(k + 0.5)));
    }
    p.setBrush(Qt::NoBrush);
}

} // namespace

// Sample a must be at least 1 and below StoredSamples(): at 0 the index a - 1 would wrap round to
// a huge value. With a step of 10 s, a = 3 draws the stretch from 20 to 30 s.
void PaintWetWellSample(QPainter& p, const TWetWellSim& s, const TWetWellChartOptions& o, int a)
{
    const int xa = R(s.TimeToX(a * s.TimeStep)), xb = R(s.TimeToX((a - 1) * s.TimeStep));
    const size_t i = size_t(a), j = size_t(a - 1);
    // A value past its chart's scale (a level rising without a duty point)
    // runs along the chart's edge, never across the charts beside it.
    const auto in = [](const QRect& chart, double y) { return std::clamp(R(y), chart.top(), chart.bottom()); };
    if (o.inflow.on) {
        p.setPen(QPen(o.inflow.color, 2));
        p.drawLine(xa, in(s.InflowChartRect, s.InflowToY(s.InflowSamples[i])), xb,
                   in(s.InflowChartRect, s.InflowToY(s.InflowSamples[j])));
    }
    // The newer sample's pump state fills the whole stretch; states are not interpolated as inflow
    // and level are.
    if (o.pumps.on)
        PaintPumpRuns(p, s, o.pumps.color, int(s.StateSamples[i]), xb, xa);
    if (o.level.on) {
        const double scale = s.Station().LevelScale();
        p.setPen(QPen(o.level.color, 2));
        p.drawLine(xa, in(s.LevelChartRect, s.LevelToY(scale * s.LevelSamples[i])), xb,
                   in(s.LevelChartRect, s.LevelToY(scale * s.LevelSamples[j])));
    }
}

// Takes its x from the same rounding as PaintWetWellSample, so the strip matches the columns drawn
// there, over the height of all three charts.
QRect WetWellSampleRect(const TWetWellSim& s, int a)
{
    const int xa = R(s.TimeToX(a * s.TimeStep)), xb = R(s.TimeToX((a - 1) * s.TimeStep));
    const QRect charts = s.PumpChartRect.united(s.InflowChartRect).united(s.LevelChartRect);
    // pens up to 2 wide reach a pixel past the ends
    return QRect(QPoint(std::min(xa, xb) - 2, charts.top() - 2), QPoint(std::max(xa, xb) + 2, charts.bottom() + 2));
}

void LayoutWetWellCharts(TWetWellSim& sim, const QRect& client, const QFontMetrics& fm)
{
    const TWetWellStation& st = sim.Station();
    int left = client.left();
    std::vector<double> labels = st.SwitchLevels();
    labels.insert(labels.end(), {st.Hal(), st.Qs()});
    for (double v : labels)
        left = std::max(left, fm.horizontalAdvance(Fixed2(v)));
    // The inflow chart's own caption stands there too, whatever the inflow.
    left = std::max(left, fm.horizontalAdvance(kInflowZero));
    // Keeps one text line and two pixels free under the level chart for the minute labels.
    const double bottom = client.bottom() + 1 - (fm.height() + 2);
    // The last minute label is centred on the right end of the axis and needs this margin for its
    // outer half.
    const int right = client.right() + 1 - fm.height();
    const auto rect = [&](double top, double bot) { return QRect(QPoint(left + 1, R(top)), QPoint(right - 1, R(bot) - 1)); };
    // The charts share the height as 15, 25 and 60 percent, each drawn in by 5 at both ends. For
    // bottom = 400 they run from 5 to 55, 65 to 155 and 165 to 395.
    sim.PumpChartRect = rect(5, 0.15 * bottom - 5);
    sim.InflowChartRect = rect(0.15 * bottom + 5, 0.4 * bottom - 5);
    sim.LevelChartRect = rect(0.4 * bottom + 5, bottom - 5);
}

void PaintWetWellCharts(QPainter& p, const TWetWellSim& sim, const TWetWellChartOptions& o)
{
    for (const QRect& r : {sim.PumpChartRect, sim.InflowChartRect, sim.LevelChartRect})
        p.fillRect(r, Qt::white);
    // The order sets what covers what: grid, then reference lines, then the traces on top.
    PaintGrid(p, sim);
    PaintReferenceLines(p, sim, o);
    PaintPumpLabels(p, sim);
    // Starts at 1 because each sample is joined to the one before; a single sample draws nothing.
    for (int a = 1; a < sim.StoredSamples(); ++a)
        PaintWetWellSample(p, sim, o, a);
}

int WetWellWaterY(const TWetWellSim& sim, const QRect& box)
{
    // The result may be one past the box's last row, which means no water at all.
    return std::clamp(R(sim.LevelToY(sim.Station().LevelScale() * sim.Level)), box.top(), box.bottom() + 1);
}

void PaintWetWellTank(QPainter& p, const QRect& box, const TWetWellSim& sim, const TWetWellTankPictures& pictures,
                      const std::vector<TPumpPlace>& places)
{
    p.fillRect(box, pictures.background);
    const TWetWellStation& st = sim.Station();
    const int a = WetWellWaterY(sim, box);
    const auto band = [&](const QImage& img, int y1, int y2) {
        if (img.isNull() || y2 <= y1)
            return;
        // Scaled to the whole box before the band is cut out, so that the empty and the full
        // picture meet without a shift at the water line.
        const QImage scaled = img.scaled(box.size());
        p.drawImage(QRect(box.left(), y1, box.width(), y2 - y1), scaled,
                    QRect(0, y1 - box.top(), box.width(), y2 - y1));
    };
    // Row a itself belongs to the water; when the tank is quite full or empty, one band has no
    // height and is skipped.
    band(pictures.empty, box.top(), a);
    band(pictures.full, a, box.bottom() + 1);
    // Without a picture of the full tank in the data folder the water is a
    // plain band.
    if (pictures.full.isNull() && a <= box.bottom())
        p.fillRect(QRect(box.left(), a, box.width(), box.bottom() + 1 - a), kWaterColour);
    p.setPen(st.TankLinePen());
    for (double h : st.TankLineLevels()) {
        const int y = R(sim.LevelToY(st.LevelScale() * h));
        p.drawLine(box.left(), y, box.right(), y);
    }
    const int code = st.StateCode();
    for (size_t k = 0; k < places.size(); ++k) {
        const QImage& img = (code & (1 << k)) ? pictures.running : pictures.stopped;
        if (img.isNull())
            continue;
        const int pw = img.width(), ph = img.height();
        // Centred on the place's x and standing on its bottom, at the picture's own size.
        p.drawImage(QRect(places[k].x - pw / 2, places[k].bottom - ph, pw, ph), img);
    }
}
