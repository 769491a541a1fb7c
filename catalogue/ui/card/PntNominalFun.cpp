/*
 * Draws a marker at a point given in diagram values, converting it to device pixels and sizing
 * circle, ticks and pen with the frame, within limits.
 */
#include "card/PntNominalFun.h"

#include "SpecDrawData.h"

#include <QPainter>

namespace {

// A length of parts of the frame limited to minPixels .. maxMm.
int Pixels(const TSpecDrawData& drawData, double parts, double minPixels, double maxMm)
{
    TScalableDrawUnit unit;
    unit.SetDefaultVal(parts);
    unit.SetDefUnit(duPart);
    unit.SetMin(minPixels);
    unit.SetMinUnit(duPixel);
    unit.SetCheckMin(true);
    unit.SetMax(maxMm);
    unit.SetMaxUnit(duMM);
    unit.SetCheckMax(true);
    return drawData.UnitToPixels(unit);
}

} // namespace

TPntNominalFun::TPntNominalFun(TComponent* owner) : TDiagFunDrawer(owner) {}

void TPntNominalFun::DrawFunction(TSpecDrawData& drawData, bool mono)
{
    if (!GetIsOn() || !drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    int dx = 0, dy = 0;
    drawData.WorldToDev(X, Y, dx, dy);
    const int r = Pixels(drawData, 1, 2, 1.5);
    const int t = Pixels(drawData, 3.5, 3, 10);
    QPen pen(mono ? QColor(Qt::black) : GetColor());
    pen.setWidth(Pixels(drawData, 1, 1, 1.5));
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(QPoint(dx, dy), r, r);
    // The ticks start on the rim and not in the centre: with dx 100, dy 50, r 2 and t 10 they run
    // from y 52 down to 62 and from x 98 left to 88.
    canvas.drawLine(dx, dy + r, dx, dy + r + t);
    canvas.drawLine(dx - r, dy, dx - r - t, dy);
}
