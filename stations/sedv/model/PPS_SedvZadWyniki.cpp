// The results of the Sedv task's chosen pump: one pump and two in
// parallel at the design flow, with their starts per hour.
#include "PPS_SedvZad.h"

#include "PropertySnapshot.h"

TDutyRecord TPPS_SedvZad::DutyRecordOf(TPompa* pump, int n, double qw, double etaM)
{
    SetQw(qw);
    return DutyRecordAt(pump, n, etaM, &wyniki_.Komunikat);
}

void TPPS_SedvZad::CalcWyniki()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump)
        return;
    TPropertySnapshot guard(this);
    const double keptQw = GetQw();
    const double etaM = GetMotorEta();
    const double vRet = GetVRet(), vAlarm = GetVAlarm();
    wyniki_.Komunikat.clear();
    const TDutyRecord one = DutyRecordOf(pump, 1, Qwp, etaM);
    if (one.found()) {
        wyniki_.one = one;
        wyniki_.CalcOnePumpStarts(vRet, Qs);
    } else {
        wyniki_.one.Q = -1;
    }
    const TDutyRecord two = DutyRecordOf(pump, 2, Qwp / 2, etaM);
    if (two.found()) {
        wyniki_.two = two;
        wyniki_.CalcTwoPumpStarts(vRet, vAlarm, Qs);
    } else {
        wyniki_.two.Q = -1;
    }
    ReadHminOfPump();
    SetQw(keptQw);
}
