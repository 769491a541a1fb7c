/*
 * Draws the chosen figure into the control's device rectangle, then lets the base draw the frame
 * over it.
 */
#include "QRShape.h"

#include <QPainter>

TQRShape::TQRShape(TQRBand* band, TQRShapeType shape) : TQRPrintable(band), shape_(shape) {}

void TQRShape::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    QPainter& p = *ctx.Canvas;
    const QRect r = PrintRect(ctx, ofsX, ofsY);
    p.save();
    // A thin pen is kept at one device pixel or more, so that it does not round to 0 at a low
    // resolution.
    p.setPen(QPen(penColor_, std::max(1, ctx.XPos(penWidth_))));
    p.setBrush(brush_);
    switch (shape_) {
    case qrsRectangle:
        p.drawRect(r);
        break;
    case qrsHorLine:
        // Lines run through the middle of the control, so its height moves them but does not
        // thicken them.
        p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        break;
    case qrsVertLine:
        p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
        break;
    case qrsCircle:
        p.drawEllipse(r);
        break;
    }
    p.restore();
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
