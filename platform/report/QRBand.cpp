/*
 * Paints one band: the background first, then the enabled controls, then the frame over them.
 * Positions stay in design pixels until the context's XPos and YPos turn them into device pixels.
 * The controls are simply the band's QObject children, so a control's parent decides where it
 * prints.
 */
#include "QRBand.h"

#include "QRPrintable.h"
#include "QuickRep.h"

#include <QPainter>

TQRBand::TQRBand(TQuickRep* report, TQRBandType type, int height) : QObject(report), type_(type), height_(height) {}

TQuickRep* TQRBand::Report() const { return static_cast<TQuickRep*>(parent()); }

QList<TQRPrintable*> TQRBand::Controls() const
{
    QList<TQRPrintable*> controls;
    for (QObject* child : children())
        if (auto* control = qobject_cast<TQRPrintable*>(child))
            controls << control;
    return controls;
}

void TQRBand::Print(TQRPrintContext& ctx, int ofsX, int ofsY, int width)
{
    QPainter& p = *ctx.Canvas;
    // White counts as no background, so nothing is painted for it.
    if (color_ != Qt::white && color_.alpha() > 0) {
        // Both corners are converted rather than the size, and QRect includes its last pixel,
        // hence the -1: bands that adjoin in design pixels meet without gap or overlap.
        const QRect area(QPoint(ctx.XPos(ofsX), ctx.YPos(ofsY)),
                         QPoint(ctx.XPos(ofsX + width) - 1, ctx.YPos(ofsY + height_) - 1));
        p.fillRect(area, color_);
    }
    for (TQRPrintable* control : Controls())
        if (control->Enabled())
            control->Print(ctx, ofsX, ofsY);
    PrintFrame(ctx, ofsX, ofsY, width);
}

void TQRBand::PrintFrame(TQRPrintContext& ctx, int ofsX, int ofsY, int width) const
{
    if (!frame_.Any())
        return;
    const int w = frameWidth_ > 0 ? frameWidth_ : width;
    QPainter& p = *ctx.Canvas;
    p.save();
    // A frame too thin for the device still gets one pixel.
    p.setPen(QPen(frame_.Color, std::max(1, ctx.XPos(frame_.Width))));
    // A line along the middle of a box one design pixel thick, as a line
    // control draws it.
    const auto line = [&](int left, int top, int boxWidth, int boxHeight) {
        const QRect r(QPoint(ctx.XPos(left + ofsX), ctx.YPos(top + ofsY)),
                      QPoint(ctx.XPos(left + boxWidth + ofsX) - 1, ctx.YPos(top + boxHeight + ofsY) - 1));
        if (boxHeight == 1)
            p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        else
            p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    };
    if (frame_.DrawTop)
        line(0, 0, w, 1);
    // In a band 20 high the bottom line takes the box from 19 to 20, inside the band.
    if (frame_.DrawBottom)
        line(0, height_ - 1, w, 1);
    if (frame_.DrawLeft)
        line(0, 0, 1, height_);
    if (frame_.DrawRight)
        line(w - 1, 0, 1, height_);
    p.restore();
}
