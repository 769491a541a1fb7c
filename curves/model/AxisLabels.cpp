#include "AxisLabels.h"

#include "CanvasRoutines.h"
#include "SpecDrawData.h"

#include <algorithm>
#include <cmath>

namespace {

// Smallest font the scale texts shrink to [px]; below it they are not read.
constexpr int kMinScaleFontPx = 7;

// Texts that end at frame X column: a font too large for the room between
// the diagram's left edge and the column shrinks, so that the texts do not
// run across the grid's frame.
void FitFontToRoom(TSpecDrawData& dd, const QStringList& texts, double column)
{
    QPainter& canvas = *dd.Canvas;
    double left = 0, right = 0, y = 0;
    dd.WorldToDevF(0, 0, left, y);
    dd.WorldToDevF(column, 0, right, y);
    const double room = right - left - 2;
    double widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, double(CanvasTextWidth(canvas, t)));
    QFont font = canvas.font();
    if (widest <= room || room <= 0 || font.pixelSize() <= kMinScaleFontPx)
        return;
    font.setPixelSize(std::max(kMinScaleFontPx, int(font.pixelSize() * room / widest)));
    canvas.setFont(font);
}

// The texts at their points in the canvas' font, aligned as DrawAxisLabels
// says; points outside the clip or off the device are left out.
std::vector<TAxisLabel> PlacedLabels(TSpecDrawData& dd, const QStringList& texts, const std::vector<TRealPointRec>& at,
                                     int hAlign, int vAlign)
{
    QPainter& canvas = *dd.Canvas;
    std::vector<TAxisLabel> labels;
    for (qsizetype k = 0; k < texts.size() && size_t(k) < at.size(); ++k) {
        const TRealPointRec& p = at[size_t(k)];
        double x = 0, y = 0;
        if ((dd.Clip && !dd.PointInClip(p.X, p.Y)))
            continue;
        dd.WorldToDevF(p.X, p.Y, x, y);
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        const double w = CanvasTextWidth(canvas, texts[k]), h = CanvasTextHeight(canvas, texts[k]);
        x -= hAlign == 1 ? w : (hAlign == 2 || hAlign == 3) ? w / 2 : 0;
        y -= vAlign == 1 ? h : vAlign == 2 ? h / 2 : 0;
        labels.push_back({texts[k], QRectF(x, y, w, h)});
    }
    return labels;
}

// The labels fitted into bounds, without those that meet a taken rectangle.
std::vector<TAxisLabel> FitClear(const std::vector<TAxisLabel>& placed, const QRectF& bounds,
                                 const std::vector<QRectF>& taken)
{
    std::vector<TAxisLabel> shown = FitAxisLabels(placed, bounds);
    std::erase_if(shown, [&](const TAxisLabel& label) {
        return std::any_of(taken.cbegin(), taken.cend(), [&](const QRectF& t) { return t.intersects(label.Rect); });
    });
    return shown;
}

// One pixel off the canvas' font; false when it is as small as is read.
bool ShrinkFont(QPainter& canvas)
{
    QFont font = canvas.font();
    if (font.pixelSize() <= kMinScaleFontPx)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    canvas.setFont(font);
    return true;
}

} // namespace

std::vector<QRectF> DrawAxisLabels(TSpecDrawData& dd, const QStringList& texts, const std::vector<TRealPointRec>& at,
                                   int hAlign, int vAlign, const std::vector<QRectF>& taken)
{
    if (!dd.Canvas || !dd.Canvas->isActive())
        return {};
    QPainter& canvas = *dd.Canvas;
    canvas.save();
    if (hAlign == 1 && !at.empty())
        FitFontToRoom(dd, texts, at.front().X);
    double left = 0, top = 0, right = 0, bottom = 0;
    dd.WorldToDevF(0, 100, left, top);
    dd.WorldToDevF(100, 0, right, bottom);
    const QRectF bounds = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    std::vector<TAxisLabel> placed = PlacedLabels(dd, texts, at, hAlign, vAlign);
    const size_t wanted = std::min<size_t>(3, placed.size());
    std::vector<TAxisLabel> shown = FitClear(placed, bounds, taken);
    // Thinned below three, a scale is not read: a smaller font keeps more.
    while (shown.size() < wanted && ShrinkFont(canvas))
        shown = FitClear(PlacedLabels(dd, texts, at, hAlign, vAlign), bounds, taken);
    std::vector<QRectF> written;
    for (const TAxisLabel& label : shown) {
        CanvasTextOut(canvas, int(std::nearbyint(label.Rect.left())), int(std::nearbyint(label.Rect.top())), label.Text, 0);
        written.push_back(label.Rect);
    }
    canvas.restore();
    return written;
}

bool ScaleSpan(int cells, bool firstDescr, bool lastDescr, int& first, int& last)
{
    if (cells <= 0)
        return false;
    const bool fewInner = cells < 4;
    first = firstDescr || fewInner ? 0 : 1;
    last = lastDescr || fewInner ? cells : cells - 1;
    return first <= last;
}

namespace {

// Parts nearer than this count as one place (rounding of the step).
constexpr double kPartSlack = 1e-9;

// The whole steps of stepPart in the range; true in last when the last one
// ends on the range's end.
int WholeSteps(double stepPart, bool& endsOnEnd)
{
    const int steps = int(std::floor(1 / stepPart + kPartSlack));
    endsOnEnd = std::fabs(steps * stepPart - 1) < kPartSlack * steps;
    return steps;
}

} // namespace

std::vector<double> GridLineParts(int cells, double stepPart)
{
    std::vector<double> parts;
    if (stepPart <= 0) {
        for (int i = 1; i < cells; ++i)
            parts.push_back(double(i) / cells);
        return parts;
    }
    bool endsOnEnd = false;
    const int steps = WholeSteps(stepPart, endsOnEnd);
    for (int i = 1; i <= steps; ++i)
        if (i < steps || !endsOnEnd)
            parts.push_back(i * stepPart);
    return parts;
}

std::vector<double> ScaleParts(int cells, double stepPart, bool firstDescr, bool lastDescr)
{
    bool endsOnEnd = true;
    const int lines = stepPart > 0 ? WholeSteps(stepPart, endsOnEnd) : cells;
    const double part = stepPart > 0 ? stepPart : 1.0 / std::max(cells, 1);
    int first = 0, last = 0;
    std::vector<double> parts;
    if (ScaleSpan(lines, firstDescr, lastDescr || !endsOnEnd, first, last))
        for (int i = first; i <= last; ++i)
            parts.push_back(i * part);
    return parts;
}

double RoundStepInside(int count, double range)
{
    const double raw = range / std::max(count, 1);
    if (!std::isfinite(raw) || raw <= 0)
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double mantissa = raw / power;
    double factor = 1;
    for (double candidate : {2.0, 4.0, 5.0, 8.0})
        if (candidate <= mantissa * (1 + kPartSlack))
            factor = candidate;
    return factor * power;
}

QStringList ReadableScale(const QStringList& texts)
{
    for (qsizetype k = 1; k < texts.size(); ++k)
        if (texts[k] == texts[k - 1])
            return {};
    return texts;
}
