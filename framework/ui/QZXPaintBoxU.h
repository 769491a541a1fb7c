#pragma once
// A report area painted by its owner through OnPrint (diagrams, drawings).
#include "QRPrintable.h"

#include <functional>

// The area on the printer canvas in device pixels and the canvas to draw on.
using TQZXPrintEvent = std::function<void(const QRect& ARect, QPainter& ACnv)>;

class TQZXPaintBox : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQZXPaintBox(TQRBand* band);

    TQZXPrintEvent OnPrint;

    // The handler draws clipped to the area; the canvas gets its pen, brush
    // and font back afterwards, also when the handler fails.
    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;
};
