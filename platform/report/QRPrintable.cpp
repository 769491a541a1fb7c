/*
 * Turns a control's design-pixel bounds and font into those of the device being painted, and draws
 * the frame lines that are switched on.
 */
#include "QRPrintable.h"

#include "QRBand.h"
#include "QuickRep.h"

#include <QPainter>
#include <cmath>

QFont TQRPrintContext::DeviceFont(const QFont& designFont) const
{
    QFont f(designFont);
    // A font set in pixels has no point size, so pixels are looked at first. 10 points are 13.33
    // design pixels, and 83 device pixels at 600 dpi.
    const double px = designFont.pixelSize() > 0 ? designFont.pixelSize() : designFont.pointSizeF() * QRScreenDpi / 72.0;
    f.setPixelSize(std::max(1, int(std::lround(px * Dpi / QRScreenDpi))));
    return f;
}

TQRPrintable::TQRPrintable(TQRBand* band) : QObject(band) {}

TQRBand* TQRPrintable::Band() const { return static_cast<TQRBand*>(parent()); }

QFont TQRPrintable::Font() const
{
    if (!parentFont_ || !Band() || !Band()->Report())
        return font_;
    return Band()->Report()->Font();
}

void TQRPrintable::SetFont(const QFont& font)
{
    font_ = font;
    parentFont_ = false;
}

QRect TQRPrintable::PrintRect(const TQRPrintContext& ctx, int ofsX, int ofsY) const
{
    // Both edges are converted, not the width, so that neighbours meet without gap or overlap: at
    // 600 dpi a control from 1 to 2 covers 6 to 12 and the next begins at 13.
    const int left = ctx.XPos(Left() + ofsX), top = ctx.YPos(Top() + ofsY);
    const int right = ctx.XPos(Left() + Width() + ofsX), bottom = ctx.YPos(Top() + Height() + ofsY);
    // QRect's corner points are inclusive, hence the 1 taken off.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TQRPrintable::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    if (!frame_.Any())
        return;
    const QRect r = PrintRect(ctx, ofsX, ofsY);
    QPainter& p = *ctx.Canvas;
    p.save();
    p.setPen(QPen(frame_.Color, std::max(1, ctx.XPos(frame_.Width))));
    const QPoint tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    if (frame_.DrawLeft)
        p.drawLine(tl, bl);
    if (frame_.DrawTop)
        p.drawLine(tl, tr);
    if (frame_.DrawRight)
        p.drawLine(tr, br);
    if (frame_.DrawBottom)
        p.drawLine(bl, br);
    p.restore();
}
