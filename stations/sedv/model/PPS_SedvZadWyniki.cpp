// The results of the Sedv task's chosen pump: one pump and two in
// parallel at the design flow, with their starts per hour.
#include "PPS_SedvZad.h"

#include "PropertySnapshot.h"

TDutyRecord TPPS_SedvZad::DutyRecordOf(TPompa* pump, int n, double qw, double etaM, QString* komunikat)
{
    SetQw(qw);
    return DutyRecordAt(pump, n, etaM, komunikat);
}

void TPPS_SedvZad::CalcWyniki()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump)
        return;
    // The results reach the task only when all are worked out.
    TPropertySnapshot guard(this);
    TSedvWyniki w = wyniki_;
    const double keptQw = GetQw();
    const double etaM = GetMotorEta();
    const double vRet = GetVRet(), vAlarm = GetVAlarm();
    w.Komunikat.clear();
    const TDutyRecord one = DutyRecordOf(pump, 1, Qwp, etaM, &w.Komunikat);
    if (one.found()) {
        w.one = one;
        w.CalcOnePumpStarts(vRet, Qs);
    } else {
        w.one.Q = -1;
    }
    const TDutyRecord two = DutyRecordOf(pump, 2, Qwp / 2, etaM, &w.Komunikat);
    if (two.found()) {
        w.two = two;
        w.CalcTwoPumpStarts(vRet, vAlarm, Qs);
    } else {
        w.two.Q = -1;
    }
    ReadHminOfPump();
    SetQw(keptQw);
    wyniki_ = std::move(w);
}
