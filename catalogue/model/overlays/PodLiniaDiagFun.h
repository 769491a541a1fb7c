#pragma once
// A red dot at the point with a thick line from it down towards the flow
// axis, stopping 7 pixels above it.
#include "overlays/PntDiagFun.h"

class TPodLiniaDiagFun : public TPntDiagFun {
    Q_OBJECT
public:
    using TPntDiagFun::TPntDiagFun;
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};
