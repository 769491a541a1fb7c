/*
 * Converts the marker's world position to device pixels and fills a disc there. Derived markers
 * can reuse the two conversions and DrawDisc and replace only the painting.
 */
#include "overlays/PntDiagFun.h"

#include "SpecDrawData.h"

TPntDiagFun::TPntDiagFun(TComponent* owner) : TDiagFunDrawer(owner) {}

QPoint TPntDiagFun::DevPoint(const TSpecDrawData& drawData) const
{
    int x = 0, y = 0;
    drawData.WorldToDev(X, Y, x, y);
    return {x, y};
}

QPoint TPntDiagFun::DevFoot(const TSpecDrawData& drawData) const
{
    int x = 0, y = 0;
    drawData.WorldToDev(X, 0, x, y);
    return {x, y};
}

void DrawDisc(QPainter& canvas, QPoint c, int r) { canvas.drawEllipse(c, r, r); }

void TPntDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    // The filling takes the pen's colour to match the outline; the brush stays set on the canvas
    // afterwards.
    canvas.setBrush(QBrush(canvas.pen().color(), Qt::SolidPattern));
    DrawDisc(canvas, DevPoint(drawData), 3);
}
