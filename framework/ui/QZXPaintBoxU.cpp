/*
 * Prints a report area by calling the owner's OnPrint handler, if set, and then the base class's
 * Print in either case.
 */
#include "QZXPaintBoxU.h"

#include <QPainter>

namespace {
// Restores the canvas state however the handler leaves.
class TCanvasGuard {
public:
    explicit TCanvasGuard(QPainter& p) : p_(p) { p_.save(); }
    ~TCanvasGuard() { p_.restore(); }
    TCanvasGuard(const TCanvasGuard&) = delete;
    TCanvasGuard& operator=(const TCanvasGuard&) = delete;

private:
    QPainter& p_;
};
}

TQZXPaintBox::TQZXPaintBox(TQRBand* band) : TQRPrintable(band) {}

void TQZXPaintBox::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    if (OnPrint) {
        const QRect area = PrintRect(ctx, ofsX, ofsY);
        // Saved before the clip is set, so that leaving the block removes the clip as well.
        const TCanvasGuard guard(*ctx.Canvas);
        ctx.Canvas->setClipRect(area);
        OnPrint(area, *ctx.Canvas);
    }
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
