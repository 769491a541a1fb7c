// The Dorv task's results: one to three pumps at the design duty, their
// starts, the starts of the control variants and the switching of the pumps.
#include "PPS_DorvZad.h"

#include "curvekinds/FuncCharData.h"
#include "PropertySnapshot.h"
#include "pump/Pompa.h"

TDorvBands TPPS_DorvZad::Bands() const
{
    return {GetVret(), GetVret1(), GetVret2(), GetVAla(), Qs};
}

void TPPS_DorvZad::CalcCount(TPompa* pump, int n, double etaM)
{
    PionLiczba = 1;
    SetHw(n * n * GetHst() + Hzt + GetHg() + GetHstWew());
    double q = 0, h = 0;
    const auto* curve = qobject_cast<TFuncCharData*>(pump->GetCharData());
    if (!curve || !pump->FindWorkPoint(GetCharSel(), q, h)) {
        ClearDorvCount(wyniki_, n);
        return;
    }
    QString motorProblem;
    wyniki_.pump[size_t(n - 1)] = CalcDutyRecord(n, q, h, curve->GetP(q), etaM, Ro_ciecz, K_energii, &motorProblem);
    CalcDorvTimesAndStarts(wyniki_, n, Bands());
    CalcDorvRiser(wyniki_, n, GetPionDw(), GetPionWsp());
}

void TPPS_DorvZad::CalcResults()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump)
        return;
    // A failure leaves the task and every result as they were.
    TPropertySnapshot guard(this);
    const TDorvWyniki before = wyniki_;
    try {
        const double etaM = GetMotorEta();
        SetQw(Qwp);
        for (int n = 1; n <= 3; ++n)
            CalcCount(pump, n, etaM);
    } catch (...) {
        wyniki_ = before;
        throw;
    }
    guard.Restore();
}

double TPPS_DorvZad::StartsPerHour(int variant, double inflow) const
{
    return DorvStartsPerHour(wyniki_, Bands(), variant, inflow);
}

double TPPS_DorvZad::PumpedFlowAtLevel(double level)
{
    return switching_.PumpedFlowAtLevel(level, Li_Pomp, {HMin1, HMin2, HMax1, HMax2},
                                        {wyniki_.Qc(1), wyniki_.Qc(2), wyniki_.Qc(3)});
}
