#pragma once
// A point marker of a curve diagram: a circle at (X, Y) with two ticks
// pointing to the axes (the nominal point of the pump card, the fit point
// of its conversions page).
#include "DiagFunDrawer.h"

class TPntNominalFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TPntNominalFun(TComponent* owner = nullptr);

    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

    double X = 0; // flow [m3/h]
    double Y = 0; // head [m]
};
