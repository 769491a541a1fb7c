/*
 * Paints a red dot and a line from its centre that ends short of the flow axis.
 */
#include "overlays/PodLiniaDiagFun.h"

#include "SpecDrawData.h"

void TPodLiniaDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    const QPoint c = DevPoint(drawData);
    // The dot needs the thin pen, as a 3 pixel outline would enlarge it.
    canvas.setPen(QPen(Qt::red, 1));
    canvas.setBrush(Qt::red);
    DrawDisc(canvas, c, 3);
    canvas.setPen(QPen(Qt::red, 3));
    canvas.drawLine(c, DevFoot(drawData) - QPoint(0, 7));
}
