/*
 * Places a picture in its control's area and draws it scaled to the device, then lets the base
 * class print its part, which also happens when there is no picture.
 */
#include "QRImage.h"

#include <QPainter>

TQRImage::TQRImage(TQRBand* band) : TQRPrintable(band) {}

QRect QRPictureTarget(const TQRPrintContext& ctx, const QRect& area, const QSize& pictureSize, bool stretch,
                      bool center)
{
    if (stretch)
        return area;
    // The picture's size on a 96-dpi screen, in tenths of a millimetre, on the device.
    const int width = int(std::lround(pictureSize.width() / QRScreenDpi * QRMm10PerInch * ctx.XFactor()));
    const int height = int(std::lround(pictureSize.height() / QRScreenDpi * QRMm10PerInch * ctx.YFactor()));
    QRect target(area.topLeft(), QSize(width, height));
    // A picture larger than the area gets a negative shift and overhangs both sides equally: 140
    // wide in 100 moves by -20.
    if (center)
        target.translate((area.width() - width) / 2, (area.height() - height) / 2);
    return target;
}

void TQRImage::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    if (!picture_.isNull()) {
        const QRect target = QRPictureTarget(ctx, PrintRect(ctx, ofsX, ofsY), picture_.size(), stretch_, center_);
        ctx.Canvas->drawImage(target, picture_);
    }
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
