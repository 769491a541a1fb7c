/*
 * Moves each label inside the bounds first, then tries growing steps on the moved rectangles until
 * no two kept neighbours crowd each other.
 */
#include "AxisLabelFit.h"

#include <algorithm>

namespace {

// Texts closer than half their height, or than 3 px, read as one.
constexpr double kGapPerHeight = 0.5, kMinGap = 3;

// A span too long for the bounds is aligned at its low end: 0 to 120 within 10 to 100 moves by 10.
double Shift(double low, double high, double boundLow, double boundHigh)
{
    if (high - low > boundHigh - boundLow || low < boundLow)
        return boundLow - low;
    return high > boundHigh ? boundHigh - high : 0;
}

bool Crowded(const QRectF& a, const QRectF& b)
{
    // The smaller height counts: 12 and 10 give a gap of 5, while 4 would give 2 and is raised to
    // 3.
    const double gap = std::max(kMinGap, kGapPerHeight * std::min(a.height(), b.height()));
    return a.adjusted(-gap, 0, gap, 0).intersects(b);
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
    // Even the first and last labels crowd each other, so only the first stays.
    if (labels.size() > 1)
        labels.resize(1);
    return labels;
}
