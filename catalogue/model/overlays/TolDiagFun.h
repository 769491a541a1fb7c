#pragma once
// The tolerance rectangle around a duty point (X, Y): flow from
// X * QMinTol to X * QMaxTol, head from Y * HMinTol to Y * HMaxTol.
#include "overlays/PntDiagFun.h"

class TTolDiagFun : public TPntDiagFun {
    Q_OBJECT
public:
    using TPntDiagFun::TPntDiagFun;

    void SetQMinTol(double value) { QMinTol = value; }
    void SetQMaxTol(double value) { QMaxTol = value; }
    void SetHMinTol(double value) { HMinTol = value; }
    void SetHMaxTol(double value) { HMaxTol = value; }
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

    double QMinTol = 0, QMaxTol = 0, HMinTol = 0, HMaxTol = 0;
};
