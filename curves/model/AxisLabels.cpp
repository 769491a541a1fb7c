#include "AxisLabels.h"

#include "CanvasRoutines.h"
#include "SpecDrawData.h"

#include <cmath>

namespace {

// Texts closer than this read as one.
constexpr double kGap = 3;

double Shift(double low, double high, double boundLow, double boundHigh)
{
    if (high - low > boundHigh - boundLow || low < boundLow)
        return boundLow - low;
    return high > boundHigh ? boundHigh - high : 0;
}

bool Crowded(const QRectF& a, const QRectF& b)
{
    return a.adjusted(-kGap, 0, kGap, 0).intersects(b);
}

} // namespace

std::vector<TAxisLabel> FitAxisLabels(std::vector<TAxisLabel> labels, const QRectF& bounds)
{
    for (TAxisLabel& label : labels) {
        QRectF& r = label.Rect;
        r.translate(Shift(r.left(), r.right(), bounds.left(), bounds.right()),
                    Shift(r.top(), r.bottom(), bounds.top(), bounds.bottom()));
    }
    for (size_t step = 1; step < labels.size(); ++step) {
        bool apart = true;
        for (size_t i = 0; apart && i + step < labels.size(); i += step)
            apart = !Crowded(labels[i].Rect, labels[i + step].Rect);
        if (!apart)
            continue;
        std::vector<TAxisLabel> kept;
        for (size_t i = 0; i < labels.size(); i += step)
            kept.push_back(labels[i]);
        return kept;
    }
    if (labels.size() > 1)
        labels.resize(1);
    return labels;
}

void DrawAxisLabels(TSpecDrawData& dd, const QStringList& texts, const std::vector<TRealPointRec>& at, int hAlign,
                    int vAlign)
{
    if (!dd.Canvas || !dd.Canvas->isActive())
        return;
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
    double left = 0, top = 0, right = 0, bottom = 0;
    dd.WorldToDevF(0, 100, left, top);
    dd.WorldToDevF(100, 0, right, bottom);
    for (const TAxisLabel& label : FitAxisLabels(std::move(labels), QRectF(QPointF(left, top), QPointF(right, bottom)).normalized()))
        CanvasTextOut(canvas, int(std::nearbyint(label.Rect.left())), int(std::nearbyint(label.Rect.top())), label.Text, 0);
}
