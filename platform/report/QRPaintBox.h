#pragma once
// A box whose content the owner paints when it prints: the print handler
// gets the box's area on the device and the page's canvas.
#include "QRPrintable.h"

#include <functional>

class TQRPaintBox : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQRPaintBox(TQRBand* band);

    // Paints into area (device pixels); dpi gives the device's scale.
    std::function<void(const QRect& area, QPainter& canvas, double dpi)> OnPrint;

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;
};
