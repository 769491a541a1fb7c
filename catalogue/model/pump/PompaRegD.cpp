/*
 * Registers the diameter-regulated pump under REG_D and supplies the rules its curve family needs
 * to move between trimmed diameters.
 */
#include "pump/PompaRegD.h"

#include "ClassRegistry.h"
#include "pump/RegTools.h"
#include "curvekinds/SZCharDataCopy.h"
#include "ZxMath.h"

#include <cmath>

namespace {

const TClassRegistration<TPompaRegD> PompaRegDRegistration;
const bool PompaRegDPumpRegistered = [] {
    RegisterPumpClass<TPompaRegD>(QStringLiteral("REG_D"));
    return true;
}();

} // namespace

TRegDCharData::TRegDCharData(TComponent* owner) : TRegCharData(owner) {}

bool TRegDCharData::CalcRegValue(double& r, double rm, double qm, double hm, double qd, double hd) const
{
    if (qm > 0) {
        // Flow follows the diameter squared: rm 200, qm 100 and qd 81 give sqrt(40000 * 0.81) =
        // 180.
        r = CheckedSqrt(rm * rm * CheckedDivide(qd, qm));
        return true;
    }
    // Without a measured flow there is no flow ratio, so the heads decide by the same square law.
    if (hm > 0) {
        r = CheckedSqrt(rm * rm * CheckedDivide(hd, hm));
        return true;
    }
    r = rm;
    return false;
}

double TRegDCharData::ScalePower(double p, double rFrom, double rTo) const
{
    // Going from 200 to 180 leaves 0.9^4 = 0.6561 of the power.
    return p * CheckedPower(CheckedDivide(rTo, rFrom), 4);
}

TQHRegFunc* TRegDCharData::CreateRegFunc(double q, double h) { return new TRegDFunct(this, q, h); }

void TRegDCharData::SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                                     double x) const
{
    // x is already the diameter; only the speed is interpolated.
    StoreCopyRegValues(copy, InterpolateLinear(x, a->GetD2(), b->GetD2(), a->GetN(), b->GetN()), x);
}

TPompaRegD::TPompaRegD(TComponent* owner) : TPompaReg(owner) {}
