#pragma once
// Draws the outline of B4 data as exact Bezier segments.
#include "curvekinds/CharDataDiagFun.h"

class TB4HDiagFun : public TCharDataDiagFun {
    Q_OBJECT
public:
    explicit TB4HDiagFun(TComponent* owner = nullptr);
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};
