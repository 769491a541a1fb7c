#pragma once
// Markers drawn at a world point (X flow, Y head) of a diagram; this one is
// a disc of radius 3 in the pen colour. The other markers derive from it.
#include "DiagFunDrawer.h"

#include <QPainter>
#include <QPoint>

class TPntDiagFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TPntDiagFun(TComponent* owner = nullptr);

    void SetX(double value) { X = value; }
    void SetY(double value) { Y = value; }
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

    double X = 0, Y = 0;

protected:
    // The device point of (X, Y).
    QPoint DevPoint(const TSpecDrawData& drawData) const;
    // The device point of (X, 0): the foot of a line down from the point.
    QPoint DevFoot(const TSpecDrawData& drawData) const;
};

// A disc of radius r centred on c.
void DrawDisc(QPainter& canvas, QPoint c, int r);
