/*
 * Registers the speed-regulated pump under REG_N and supplies the affinity rules that carry its
 * curves from one speed to another.
 */
#include "pump/PompaRegN.h"

#include "ClassRegistry.h"
#include "pump/RegTools.h"
#include "curvekinds/SZCharDataCopy.h"
#include "ZxMath.h"

#include <cmath>

namespace {

const TClassRegistration<TPompaRegN> PompaRegNRegistration;
const bool PompaRegNPumpRegistered = [] {
    RegisterPumpClass<TPompaRegN>(QStringLiteral("REG_N"));
    return true;
}();

} // namespace

TRegNCharData::TRegNCharData(TComponent* owner) : TRegCharData(owner) {}

bool TRegNCharData::CalcRegValue(double& r, double rm, double qm, double hm, double qd, double hd) const
{
    if (qm > 0) {
        // Flow is proportional to speed: rm 1450, qm 100 and qd 80 give 1160.
        r = rm * CheckedDivide(qd, qm);
        return true;
    }
    if (hm > 0) {
        // Head follows the speed squared, hence the root: a head ratio of 0.64 gives 0.8 of rm.
        r = rm * CheckedSqrt(CheckedDivide(hd, hm));
        return true;
    }
    // With neither ratio to use, r stays at the curve's speed and the result is false.
    r = rm;
    return false;
}

double TRegNCharData::ScalePower(double p, double rFrom, double rTo) const
{
    // At 0.8 of the speed, 0.512 of the power remains.
    return p * CheckedPower(CheckedDivide(rTo, rFrom), 3);
}

TQHRegFunc* TRegNCharData::CreateRegFunc(double q, double h) { return new TRegNFunct(this, q, h); }

void TRegNCharData::SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                                     double x) const
{
    // x is the speed itself; the diameter is interpolated.
    StoreCopyRegValues(copy, x, InterpolateLinear(x, a->GetN(), b->GetN(), a->GetD2(), b->GetD2()));
}

TPompaRegN::TPompaRegN(TComponent* owner) : TPompaReg(owner) {}
