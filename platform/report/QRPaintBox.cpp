/*
 * Hands the area, canvas and resolution to OnPrint between save and restore, so the handler's
 * painter settings end with it.
 */
#include "QRPaintBox.h"

#include <QPainter>

TQRPaintBox::TQRPaintBox(TQRBand* band) : TQRPrintable(band) {}

void TQRPaintBox::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    if (OnPrint) {
        QPainter& p = *ctx.Canvas;
        p.save();
        OnPrint(PrintRect(ctx, ofsX, ofsY), p, ctx.Dpi);
        p.restore();
    }
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
