#pragma once
// A suction line under a pump symbol: a thick red line from just below the
// point down to the flow axis.
#include "overlays/PntDiagFun.h"

class TLiniaDiagFun : public TPntDiagFun {
    Q_OBJECT
public:
    using TPntDiagFun::TPntDiagFun;
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};
