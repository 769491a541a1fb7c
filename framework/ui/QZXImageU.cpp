/*
 * Prints a picture on a report band, letting QRPictureTarget choose the rectangle from the stretch
 * and centre settings, and then runs the base class's Print. The setters end in PictureChanged,
 * which fits the control to the picture when auto-size is on and works out opaque_.
 */
#include "QZXImageU.h"

#include "QRImage.h"

#include <QPainter>

namespace {
constexpr int InitialSize = 105;
}

TQZXImage::TQZXImage(TQRBand* band) : TQRPrintable(band) { SetBounds(0, 0, InitialSize, InitialSize); }

void TQZXImage::SetAutoSize(bool value)
{
    autoSize_ = value;
    PictureChanged();
}

void TQZXImage::SetCenter(bool value)
{
    if (center_ == value)
        return;
    center_ = value;
    PictureChanged();
}

void TQZXImage::SetStretch(bool value)
{
    if (stretch_ == value)
        return;
    stretch_ = value;
    PictureChanged();
}

void TQZXImage::SetPicture(const TPicture& picture)
{
    picture_ = picture;
    PictureChanged();
}

void TQZXImage::PictureChanged()
{
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) {
        SetWidth(picture_.Width());
        SetHeight(picture_.Height());
    }
    // Compared after the resizing above: with auto-size on, a 200 by 150 bitmap is measured
    // against its own size. Pictures of other kinds do not count as opaque.
    opaque_ = picture_.Kind() == TPicture::pkBitmap && picture_.Width() >= Width() && picture_.Height() >= Height();
}

void TQZXImage::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    if (!picture_.Empty()) {
        const QRect target = QRPictureTarget(ctx, PrintRect(ctx, ofsX, ofsY), picture_.Image().size(), stretch_, center_);
        QPainter& p = *ctx.Canvas;
        p.save();
        p.drawImage(target, picture_.Image());
        p.restore();
    }
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
