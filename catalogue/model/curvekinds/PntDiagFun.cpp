#include "curvekinds/PntDiagFun.h"

#include "SpecDrawData.h"

#include <QPainter>

namespace {
// Fixed in pixels, so the disc keeps its size at every zoom while its centre follows the scale.
constexpr int kRadius = 3; // [px]
}

TPntDiagFun::TPntDiagFun(TComponent* owner) : TDiagFunDrawer(owner) {}

void TPntDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    QPainter* canvas = drawData.Canvas;
    if (!canvas)
        return;
    int x = 0, y = 0;
    drawData.WorldToDev(X, Y, x, y);
    // Keeps the brush change from later drawing on this canvas.
    canvas->save();
    canvas->setBrush(QBrush(canvas->pen().color(), Qt::SolidPattern));
    canvas->drawEllipse(QPoint(x, y), kRadius, kRadius);
    canvas->restore();
}
