/*
 * Paints the pump symbol in fixed pixel sizes, so it does not scale with the diagram.
 */
#include "overlays/PompkaDiagFun.h"

#include "SpecDrawData.h"

#include <QPolygon>

void TPompkaDiagFun::DrawFunction(TSpecDrawData& drawData, bool)
{
    if (!drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    const QPoint c = DevPoint(drawData);
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
    DrawDisc(canvas, c, 7);
    canvas.setBrush(Qt::blue);
    // The corners lie at most 6 pixels from the centre, inside the disc of radius 7.
    canvas.drawPolygon(QPolygon({c + QPoint(-5, 2), c + QPoint(5, 2), c + QPoint(0, -6)}));
}
