#pragma once
// A marker at one world point of a diagram (a duty point, the flow of a
// pipeline): a disc of radius 3 pixels in the pen colour. Attached to a
// curve (TDiagFunction::SetDrawer), it is drawn in that curve's scale.
#include "DiagFunDrawer.h"

class TPntDiagFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TPntDiagFun(TComponent* owner = nullptr);

    double X = 0; // world units of the diagram (a flow)
    double Y = 0; // world units of the curve (a head)
    void SetX(double value) { X = value; }
    void SetY(double value) { Y = value; }

    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};
