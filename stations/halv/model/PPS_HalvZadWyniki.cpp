// The Halv task's results of one to three pumps, their starts per hour and
// the switching of the pumps in the simulation.
#include "PPS_HalvZad.h"

#include "curvekinds/FuncCharData.h"
#include "pump/Pompa.h"
#include "PropertySnapshot.h"
#include "ZxMath.h"

#include <cmath>

namespace {

constexpr double kG = 9.81;

} // namespace

// Finds the duty point of one, two and three pumps in turn by lending the task's Qw, Hw and
// PionLiczba to the work point search. Results gather in the copy w, so an exit midway leaves
// wyniki_ as it was.
void TPPS_HalvZad::CalcResults()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump)
        return;
    // A failure brings every published value back; the results are
    // committed only when all of them were worked out.
    TPropertySnapshot guard(this);
    const double keptQw = GetQw(), keptHw = GetHw(), keptPion = PionLiczba;
    THalvWyniki w = wyniki_;
    const THalvBands bands{GetVret1(), GetVret2(), GetVret3(), GetVAla(), Qs};
    const double etaM = GetMotorEta();
    const auto* curve = qobject_cast<TFuncCharData*>(pump->GetCharData());
    SetQw(Qwp);
    for (int n = 1; n <= 3; ++n) {
        PionLiczba = 1;
        // The pipeline loss grows with the square of the flow, and n pumps send n times one pump's
        // flow through it: 2 m for one pump counts as 18 m for three.
        SetHw(n * n * GetHst() + Hzt + GetHg() + GetHstWew());
        double q = 0, h = 0;
        TDutyRecord& rec = w.pump[size_t(n - 1)];
        if (!curve || !pump->FindWorkPoint(GetCharSel(), q, h)) {
            // A count without a work point is cleared, and the next count is still tried.
            ClearHalvCount(w, n);
            continue;
        }
        rec = CalcDutyRecord(n, q, h, curve->GetP(q), etaM, Ro_ciecz, K_energii, nullptr);
        CalcHalvTimesAndStarts(w, n, bands);
        THalvRiser& r = w.pion[size_t(n - 1)];
        const double d = GetPionDw();
        r.Q = q;
        // q is in m3/h and d in metres: 36 m3/h through 0.1 m gives about 1.27 m/s.
        r.V = d > 0 ? CheckedDivide(q, 3600 * M_PI * d * d / 4) : 0;
        r.H = d > 0 ? GetPionWsp() * r.V * r.V / (2 * kG) : 0;
    }
    SetQw(keptQw);
    SetHw(keptHw);
    PionLiczba = keptPion;
    guard.Dismiss();
    wyniki_ = w;
}

double TPPS_HalvZad::GetMaxStarts1() const
{
    return HalvMaxStarts(wyniki_, 1, Qs);
}

double TPPS_HalvZad::GetMaxStarts2() const
{
    return HalvMaxStarts(wyniki_, 2, Qs);
}

double TPPS_HalvZad::GetMaxStarts3() const
{
    return HalvMaxStarts(wyniki_, 3, Qs);
}

double TPPS_HalvZad::GetMaxStarts() const
{
    return HalvMaxStarts(wyniki_, Li_Pomp, Qs);
}

double TPPS_HalvZad::StartsPerHour(int variant, double inflow) const
{
    const THalvBands bands{GetVret1(), GetVret2(), GetVret3(), GetVAla(), Qs};
    return HalvStartsPerHour(wyniki_, bands, variant, inflow);
}

// The flows come from the last CalcResults, while pumps_ carries its state from call to call until
// ResetPumps.
double TPPS_HalvZad::PumpedFlowAtLevel(double level)
{
    return pumps_.StepStaged(level, Li_Pomp, {HMax1, HMax2, HMax3}, GetHmin(),
                             {wyniki_.Qc(1), wyniki_.Qc(2), wyniki_.Qc(3)});
}

void TPPS_HalvZad::ResetPumps()
{
    pumps_.Reset();
}
