#pragma once
// A base pump curve given by formulas, for the set curves without a pump
// database: H = 50 - 0.02 Q^2 [m], P = 2 + 0.1 Q [kW], NPSH = 1 + 0.001 Q^2
// over Q 0..40 m3/h (H 50 m at no flow, 18 m at 40 m3/h).
#include "curvekinds/FuncCharData.h"

class TParabolaPump : public TFuncCharData {
public:
    TParabolaPump()
    {
        SetQRange(0, 40);
        SetHRange(18, 50);
        SetPMax(6);
        SetNPSHMax(2.6);
    }
    double GetH(double q) const override { return 50 - 0.02 * q * q; }
    double GetP(double q) const override { return PowerOverride >= 0 ? PowerOverride : 2 + 0.1 * q; }
    double GetNPSH(double q) const override { return 1 + 0.001 * q * q; }

    double PowerOverride = -1;  // a constant power when set
};
