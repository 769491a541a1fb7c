#include "AxisLabels.h"

#include "CanvasRoutines.h"
#include "SpecDrawData.h"

#include <cmath>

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
