#include "overlays/LiniaDiagFun.h"

#include "SpecDrawData.h"

void TLiniaDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    canvas.setPen(QPen(QColor(255, 0, 0), 3));
    canvas.drawLine(DevPoint(drawData) + QPoint(0, 7), DevFoot(drawData));
}
