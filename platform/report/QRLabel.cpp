/*
 * Prints a label's text: PrintedText supplies it, OnPrint may change it, and PrintText draws it
 * before the base class prints its part.
 */
#include "QRLabel.h"

#include <QPainter>

TQRLabel::TQRLabel(TQRBand* band, const QString& caption) : TQRPrintable(band), caption_(caption) {}

QString TQRLabel::PrintedText(const TQRPrintContext&) const { return caption_; }

void TQRLabel::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    QString value = PrintedText(ctx);
    if (OnPrint)
        OnPrint(value);
    PrintText(ctx, ofsX, ofsY, value, Qt::TextDontClip | Qt::AlignTop);
    TQRPrintable::Print(ctx, ofsX, ofsY);
}

void TQRLabel::PrintText(TQRPrintContext& ctx, int ofsX, int ofsY, const QString& text, int flags)
{
    QPainter& p = *ctx.Canvas;
    p.save();
    p.setFont(ctx.DeviceFont(Font()));
    p.setPen(textColor_);
    // Only the horizontal part of the alignment is used; the vertical part comes from the caller's
    // flags.
    p.drawText(PrintRect(ctx, ofsX, ofsY), int(alignment_ & Qt::AlignHorizontal_Mask) | flags, text);
    p.restore();
}
