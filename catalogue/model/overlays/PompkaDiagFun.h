#pragma once
// A pump symbol at the point: a white disc with a blue triangle in it.
#include "overlays/PntDiagFun.h"

class TPompkaDiagFun : public TPntDiagFun {
    Q_OBJECT
public:
    using TPntDiagFun::TPntDiagFun;
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};
