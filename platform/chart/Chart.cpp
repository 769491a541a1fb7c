/*
 * Draws a chart whose axes are worked out afresh from the series on each painting. Paint finds the
 * extent of the finite points, rounds it to scale steps, lays out the plot around the texts, and
 * then draws the grid, the scale texts and the series through one mapping from values to pixels.
 * The screen and the SVG export share that path, and both leave the axis ranges and the plot frame
 * of the last painting in the chart. The chart owns its series, and callers fill them through
 * plain pointers.
 */
#include "Chart.h"

#include "AxisLabelFit.h"
#include "ChartExport.h"
#include "ScaleStep.h"
#include "SysUtils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Room for one scale text along each axis [px].
constexpr double kPxPerXTick = 80;
constexpr double kPxPerYTick = 40;
// Serves as the gap between the plot and its scale texts; no tick marks are drawn.
constexpr double kTickLen = 4;
constexpr double kPad = 6;

// One axis after rounding: its ends, the distance between scale values and the decimals of their
// texts. The mapping divides by Max - Min, so the two must differ.
struct TTicks {
    double Min = 0, Max = 1, Step = 1;
    int Decimals = 0;
};

// Round ends and step covering low..high in about count parts.
TTicks RoundAxis(double low, double high, double lengthPx, double pxPerTick)
{
    TTicks t;
    // At least two parts are asked for, even when the chart is so small that the length comes out
    // tiny or negative.
    const int count = std::max(2, int(lengthPx / pxPerTick));
    t.Step = CalcScaleStep(count, t.Decimals, high - low);
    // Without a usable step the range itself becomes one step, which gives scale values at its two
    // ends.
    if (!(t.Step > 0) || !std::isfinite(t.Step)) {
        t.Min = low;
        t.Max = high;
        t.Step = high - low;
        return t;
    }
    // The ends move outwards to whole steps: 3..47 with step 10 becomes 0..50. The 1e-9 absorbs
    // rounding errors: 0.3 / 0.1 comes out just under 3, and a bare floor would start the axis a
    // step too early, at 0.2.
    t.Min = std::floor(low / t.Step + 1e-9) * t.Step;
    t.Max = std::ceil(high / t.Step - 1e-9) * t.Step;
    return t;
}

QString TickText(double v, int decimals)
{
    return FixedFloat(v, decimals);
}

std::vector<double> TickValues(const TTicks& t)
{
    std::vector<double> v;
    // Rounded rather than truncated, so a quotient such as 4.9999 still counts as 5 steps and the
    // last value is kept.
    const int n = int(std::llround((t.Max - t.Min) / t.Step));
    // 0..50 with step 10 gives n = 5 and six values. Multiplying by i avoids the error that
    // repeated adding would build up. From 1000 steps on the list stays empty.
    for (int i = 0; i <= n && n < 1000; ++i)
        v.push_back(t.Min + i * t.Step);
    return v;
}

// The extent and the three painters share this test, so a point left out of the scale is not drawn
// either.
bool Finite(const TChartPoint& pt) { return std::isfinite(pt.X) && std::isfinite(pt.Y) && std::isfinite(pt.Radius); }

// Extent of the series' finite points in X and Y; bubbles count with their
// radius.
void Extent(const std::vector<std::unique_ptr<TChartSeries>>& series, double& x0, double& x1, double& y0, double& y1)
{
    // The ends start inverted; if they are still inverted after the loop, there was no finite
    // point and the range becomes 0..1.
    x0 = y0 = HUGE_VAL;
    x1 = y1 = -HUGE_VAL;
    for (const auto& s : series) {
        for (const TChartPoint& pt : s->Points()) {
            if (!Finite(pt))
                continue; // a failed calculation's point is not drawn
            x0 = std::min(x0, pt.X);
            x1 = std::max(x1, pt.X);
            y0 = std::min(y0, pt.Y - pt.Radius);
            y1 = std::max(y1, pt.Y + pt.Radius);
        }
    }
    if (x0 > x1)
        x0 = 0, x1 = 1;
    if (y0 > y1)
        y0 = 0, y1 = 1;
    // A single value has no width to divide by, so it gets one unit on each side: 5 becomes 4..6.
    if (x1 - x0 <= 0)
        x0 -= 1, x1 += 1;
    if (y1 - y0 <= 0)
        y0 -= 1, y1 += 1;
}

// Plot coordinates of a chart's axes.
struct TMap {
    QRectF Chart, Plot;
    TTicks X, Y;
    QPointF operator()(double x, double y) const
    {
        // Y is subtracted from the bottom because painter coordinates grow downwards.
        return {Plot.left() + (x - X.Min) / (X.Max - X.Min) * Plot.width(),
                Plot.bottom() - (y - Y.Min) / (Y.Max - Y.Min) * Plot.height()};
    }
    // For lengths, not positions: Min is not subtracted.
    double YPixels(double dy) const { return dy / (Y.Max - Y.Min) * Plot.height(); }
};

// A line broken where a point is undefined.
void PaintLine(QPainter& p, const TMap& m, const TChartSeries& s)
{
    p.setPen(QPen(s.Color, s.Width));
    QPolygonF line;
    for (const TChartPoint& pt : s.Points()) {
        if (Finite(pt)) {
            line << m(pt.X, pt.Y);
            continue;
        }
        // Draws the stretch gathered so far and starts a new one. A lone point between two
        // undefined ones leaves no trace, as a polyline needs two points.
        p.drawPolyline(line);
        line.clear();
    }
    p.drawPolyline(line);
}

void PaintArea(QPainter& p, const TMap& m, const TChartSeries& s)
{
    std::vector<TChartPoint> pts;
    // Undefined points are dropped here, so an area joins their neighbours where a line would
    // break.
    std::copy_if(s.Points().begin(), s.Points().end(), std::back_inserter(pts), Finite);
    if (pts.empty())
        return;
    QPolygonF outline;
    for (size_t i = 0; i < pts.size(); ++i) {
        outline << m(pts[i].X, pts[i].Y);
        // Adds the corner of the step: (0, 2) and (1, 5) give (0, 2), (1, 2), (1, 5). The last
        // point has no next X to hold its Y up to.
        if (s.Stairs && i + 1 < pts.size())
            outline << m(pts[i + 1].X, pts[i].Y);
    }
    QPolygonF area = outline;
    // Closes the shape down to the bottom of the plot, which need not be Y = 0.
    area << QPointF(outline.back().x(), m.Plot.bottom()) << QPointF(outline.front().x(), m.Plot.bottom());
    // The fill has no pen and the outline is drawn separately, so the sides and the base get no
    // black line.
    p.setPen(Qt::NoPen);
    p.setBrush(s.Color);
    p.drawPolygon(area);
    p.setPen(QPen(Qt::black, s.Width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(outline);
}

void PaintBubbles(QPainter& p, const TMap& m, const TChartSeries& s)
{
    const QFontMetricsF fm(p.font());
    for (const TChartPoint& pt : s.Points()) {
        if (!Finite(pt))
            continue;
        const QPointF c = m(pt.X, pt.Y);
        // The radius is scaled by the left axis in both directions, so bubbles stay round; very
        // small ones are kept visible at 2 px.
        const double r = std::max(2.0, m.YPixels(pt.Radius));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(pt.Color.isValid() ? pt.Color : s.Color);
        p.drawEllipse(c, r, r);
        if (!s.MarksVisible || pt.Label.isEmpty())
            continue;
        // A mark may rise above the plot but keeps clear of the left scale.
        QRectF box(0, 0, fm.horizontalAdvance(pt.Label) + 6, fm.height() + 2);
        // Puts the bottom of the box 4 px above the circle.
        box.moveCenter(QPointF(c.x(), c.y() - r - box.height() / 2 - 4));
        box.moveLeft(std::clamp(box.left(), m.Plot.left() + 2, m.Chart.right() - box.width()));
        box.moveTop(std::max(box.top(), m.Chart.top()));
        p.save();
        // Paint clips the series to the plot, which would cut off a mark rising above it; the
        // restore below brings the clip back for the next bubble.
        p.setClipping(false);
        p.setBrush(QColor(255, 255, 225));
        p.drawRect(box);
        p.drawText(box, Qt::AlignCenter, pt.Label);
        p.restore();
    }
}

} // namespace

TChartSeries::TChartSeries(QString name, TChartSeriesKind kind, QColor color)
    : Name(std::move(name)), Kind(kind), Color(color)
{
}

void TChartSeries::AddXY(double x, double y, QColor color)
{
    TChartPoint pt{x, y, 0, {}, color};
    if (Kind == TChartSeriesKind::Bubble) {
        points_.push_back(pt);
        return;
    }
    // The binary search needs points_ sorted by X, so don't mix AddBubble, which appends whatever
    // the kind, with AddXY on a line or area.
    const auto at = std::upper_bound(points_.begin(), points_.end(), x,
                                     [](double v, const TChartPoint& p) { return v < p.X; });
    points_.insert(at, pt);
}

void TChartSeries::AddBubble(double x, double y, double radius, const QString& label, QColor color)
{
    points_.push_back({x, y, radius, label, color});
}

TChart::TChart(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 200);
}

TChart::~TChart() = default;

// The returned pointer stays valid when more series are added, because the vector moves the
// unique_ptrs and not the series.
TChartSeries* TChart::AddSeries(const QString& name, TChartSeriesKind kind, QColor color)
{
    series_.push_back(std::make_unique<TChartSeries>(name, kind, color));
    return series_.back().get();
}

TChartSeries* TChart::FindSeries(const QString& name) const
{
    // Where names repeat, the series added first is found.
    for (const auto& s : series_)
        if (s->Name == name)
            return s.get();
    return nullptr;
}

void TChart::ClearSeries()
{
    // Empties the series but keeps the objects, so pointers from AddSeries still work. The repaint
    // is only scheduled, so points added before control returns to the event loop appear in it.
    for (const auto& s : series_)
        s->Clear();
    update();
}

void TChart::Paint(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(rect.topLeft(), rect.bottomLeft());
    back.setColorAt(0, GradientStart);
    back.setColorAt(1, GradientEnd);
    p.fillRect(rect, back);

    const QFont normal = p.font();
    QFont titleFont = normal;
    titleFont.setBold(true);
    const QFontMetricsF fm(p.font());
    // A title wider than the chart goes on to further lines.
    const QRectF titleText = QFontMetricsF(titleFont).boundingRect(rect.adjusted(kPad, 0, -kPad, 0),
                                                                   Qt::AlignHCenter | Qt::TextWordWrap, Title);
    const double titleH = Title.isEmpty() ? kPad : titleText.height() + 2 * kPad;
    // Room for two lines of text, the scale and the axis title, with padding.
    const double bottomH = 2 * fm.height() + 2 * kPad;

    double x0, x1, y0, y1;
    Extent(series_, x0, x1, y0, y1);
    TMap m;
    // The left axis goes first: its widest text sets the left edge of the plot, and the plot's
    // width is needed to round the bottom axis.
    m.Y = RoundAxis(y0, y1, rect.height() - titleH - bottomH, kPxPerYTick);
    double labelW = 0;
    for (double v : TickValues(m.Y))
        labelW = std::max(labelW, fm.horizontalAdvance(TickText(v, m.Y.Decimals)));
    const double leftW = fm.height() + labelW + kTickLen + 2 * kPad;
    m.Chart = rect;
    // The 3 * kPad at the right gives room to the last scale text, which is centred on its grid
    // line and so reaches past the plot.
    m.Plot = QRectF(rect.left() + leftW, rect.top() + titleH, rect.width() - leftW - 3 * kPad,
                    rect.height() - titleH - bottomH);
    m.X = RoundAxis(x0, x1, m.Plot.width(), kPxPerXTick);
    plotFrame_ = m.Plot;
    LeftAxis.Min = m.Y.Min, LeftAxis.Max = m.Y.Max;
    BottomAxis.Min = m.X.Min, BottomAxis.Max = m.X.Max;

    p.setFont(titleFont);
    p.setPen(Qt::black);
    p.drawText(QRectF(rect.left() + kPad, rect.top(), rect.width() - 2 * kPad, titleH),
               Qt::AlignCenter | Qt::TextWordWrap, Title);
    p.setFont(normal);

    // Grid, axes and their scale texts, thinned where they would touch.
    std::vector<TAxisLabel> xs, ys;
    p.setPen(QPen(QColor(190, 190, 190), 0, Qt::DotLine));
    for (double v : TickValues(m.X)) {
        const double x = m(v, 0).x();
        p.drawLine(QPointF(x, m.Plot.top()), QPointF(x, m.Plot.bottom()));
        const QString t = TickText(v, m.X.Decimals);
        const double w = fm.horizontalAdvance(t);
        xs.push_back({t, QRectF(x - w / 2, m.Plot.bottom() + kTickLen + 1, w, fm.height())});
    }
    for (double v : TickValues(m.Y)) {
        const double y = m(0, v).y();
        p.drawLine(QPointF(m.Plot.left(), y), QPointF(m.Plot.right(), y));
        const QString t = TickText(v, m.Y.Decimals);
        const double w = fm.horizontalAdvance(t);
        ys.push_back({t, QRectF(m.Plot.left() - kTickLen - 2 - w, y - fm.height() / 2, w, fm.height())});
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(m.Plot.bottomLeft(), m.Plot.bottomRight());
    p.drawLine(m.Plot.bottomLeft(), m.Plot.topLeft());
    for (const TAxisLabel& l : FitAxisLabels(xs, QRectF(rect.left(), m.Plot.bottom(), rect.width(), fm.height() * 2)))
        p.drawText(l.Rect, Qt::AlignCenter, l.Text);
    // Thinning works along X: turn the left scale's rectangles on their side.
    std::vector<TAxisLabel> upright;
    // Top becomes left and height becomes width; the height of 1 is a filler.
    for (const TAxisLabel& l : ys)
        upright.push_back({l.Text, QRectF(l.Rect.top(), 0, l.Rect.height(), 1)});
    const std::vector<TAxisLabel> keptY = FitAxisLabels(upright, QRectF(rect.top(), 0, rect.height(), 1));
    // Finds each kept label's original by its text and moves it by as much as the thinning shifted
    // it: a top of 95 kept at 97 is drawn 2 px lower.
    for (const TAxisLabel& k : keptY)
        for (const TAxisLabel& l : ys)
            if (l.Text == k.Text)
                p.drawText(l.Rect.translated(0, k.Rect.left() - l.Rect.top()), Qt::AlignRight | Qt::AlignVCenter,
                           l.Text);

    p.drawText(QRectF(m.Plot.left(), rect.bottom() - fm.height() - kPad, m.Plot.width(), fm.height()),
               Qt::AlignCenter, BottomAxis.Title);
    p.save();
    // After the turn local x runs up the page and local y to the right, so a box from minus half
    // to plus half the plot's height centres the title on the plot.
    p.translate(rect.left() + kPad, m.Plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-m.Plot.height() / 2, 0, m.Plot.height(), fm.height()), Qt::AlignCenter, LeftAxis.Title);
    p.restore();

    // Keeps lines and areas inside the plot until the final restore. Series are painted in the
    // order of adding, later ones on top.
    p.setClipRect(m.Plot);
    for (const auto& s : series_) {
        switch (s->Kind) {
        case TChartSeriesKind::FastLine:
        case TChartSeriesKind::Line: PaintLine(p, m, *s); break;
        case TChartSeriesKind::Area: PaintArea(p, m, *s); break;
        case TChartSeriesKind::Bubble: PaintBubbles(p, m, *s); break;
        }
    }
    p.restore();
}

QSize TChart::ExportSize() const
{
    return size().expandedTo(QSize(400, 300));
}

QByteArray TChart::ToSvg()
{
    const QSize size = ExportSize();
    // Painting for export also overwrites the plot frame and axis ranges, so until the next screen
    // painting they describe the exported size.
    return ChartToSvg(size, [this, size](QPainter& p) { Paint(p, QRectF(QPointF(0, 0), size)); });
}

void TChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p, rect());
}
