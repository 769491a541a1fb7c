#pragma once
// The "P3" curve kind: one parabola a0 + a1*Q + a2*Q^2 per quantity,
// through three points of the record; valid for any Q. The ranges are the
// largest values at eleven flows across QMin..QMax.
#include "curvekinds/LPktCharData.h"

class TP3CharData : public TLPktCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TP3CharData(TComponent* owner = nullptr);

    // HMax only; HMin keeps its value.
    void CalcHRange() override;
    void CalcPMax() override;
    void CalcNPSHMax() override;

private:
    // The largest value of curve at the eleven flows, never below 0.
    double SampledMax(double (TLPktCharData::*curve)(double) const) const;
};
