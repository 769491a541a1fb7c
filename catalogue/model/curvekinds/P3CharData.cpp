/*
 * Takes each range from eleven evenly spaced flows, both ends included: QMin 0 and QMax 100 give
 * 0, 10 and so on to 100, and a peak between two samples reads slightly low.
 */
#include "curvekinds/P3CharData.h"

#include <algorithm>

TP3CharData::TP3CharData(TComponent* owner) : TLPktCharData(owner) {}

double TP3CharData::SampledMax(double (TLPktCharData::*curve)(double) const) const
{
    double top = 0;
    for (int i = 0; i <= 10; ++i)
        top = std::max(top, (this->*curve)(GetQMin() + (GetQMax() - GetQMin()) * i / 10));
    return top;
}

void TP3CharData::CalcHRange() { SetHMax(SampledMax(&TLPktCharData::GetH)); }
void TP3CharData::CalcPMax() { SetPMax(SampledMax(&TLPktCharData::GetP)); }
void TP3CharData::CalcNPSHMax() { SetNPSHMax(SampledMax(&TLPktCharData::GetNPSH)); }
