/*
 * Adds a figure, a pen and a brush to the printable base, which supplies the bounds and the frame.
 * The figure is given at construction; the setters only store values, which take effect at the
 * next Print.
 */
#pragma once
// A rectangle, a line or an ellipse filling the control.
#include "QRPrintable.h"

#include <QBrush>

enum TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine, qrsCircle };

class TQRShape : public TQRPrintable {
    Q_OBJECT
public:
    TQRShape(TQRBand* band, TQRShapeType shape);

    TQRShapeType Shape() const { return shape_; }
    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& color) { penColor_ = color; }
    int PenWidth() const { return penWidth_; }   // design pixels
    void SetPenWidth(int width) { penWidth_ = width; }
    QBrush Brush() const { return brush_; }
    void SetBrush(const QBrush& brush) { brush_ = brush; }

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;

private:
    TQRShapeType shape_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    // The inside stays unpainted until a brush is set, so whatever was printed earlier beneath the
    // shape shows through.
    QBrush brush_ = Qt::NoBrush;
};
