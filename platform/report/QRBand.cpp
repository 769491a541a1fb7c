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
    if (color_ != Qt::white && color_.alpha() > 0) {
        const QRect area(QPoint(ctx.XPos(ofsX), ctx.YPos(ofsY)),
                         QPoint(ctx.XPos(ofsX + width) - 1, ctx.YPos(ofsY + height_) - 1));
        p.fillRect(area, color_);
    }
    for (TQRPrintable* control : Controls())
        if (control->Enabled())
            control->Print(ctx, ofsX, ofsY);
}
