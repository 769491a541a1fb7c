// The results of the Pelv task's chosen pump: one, two and three pumps in
// parallel at the design flow, with the riser and the starts per hour.
#include "PPS_PelvZad.h"

#include "PropertySnapshot.h"
#include "StartsMath.h"

TDutyRecord TPPS_PelvZad::DutyRecordOf(TPompa* pump, int n, double etaM)
{
    SetQw(Qwp / n);
    SetHw(GetHPzt() + GetHg() + GetHst() + GetPionLossN(n));
    return DutyRecordAt(pump, n, etaM, &wyniki_.Komunikat);
}

void TPPS_PelvZad::CalcWyniki()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump)
        return;
    TPropertySnapshot guard(this);
    if (ReadHminOfPump()) {
        // A pump with its sizes gives the riser of its outlet.
        const double parn2 = PumpDimension("PARN2", -1);
        if (AutomatycznyDoborZbiornika && parn2 >= 0)
            PionPos = PelvRules::PionPosForDn(parn2);
    }
    CalcLevelOrdinates();
    const double keptQw = GetQw(), keptHw = GetHw();
    const bool keptAuto = AutomatycznyDoborZbiornika;
    AutomatycznyDoborZbiornika = false;
    const double etaM = GetMotorEta();
    const double vRet = GetVRet(), vAl = GetVAlarm();
    wyniki_.Komunikat.clear();
    for (int n = 1; n <= 3; ++n) {
        const size_t i = size_t(n - 1);
        const TDutyRecord rec = DutyRecordOf(pump, n, etaM);
        if (!rec.found()) {
            wyniki_.duty[i].Q = -1;
            continue;
        }
        wyniki_.duty[i] = rec;
        wyniki_.CzP[i] = PumpingTime(vRet, rec.Qc, Qs);
        wyniki_.Qpio[i] = rec.Q;
        wyniki_.Vpio[i] = RiserVelocity(rec.Q);
        wyniki_.Hpio[i] = GetPionLoss(wyniki_.Vpio[i]);
        if (n == 2)
            wyniki_.CzP2Al = PumpingTime(vRet + vAl, rec.Qc, Qs);
        if (n == 3)
            wyniki_.CzP3Al = PumpingTime(vRet + vAl, rec.Qc, Qs);
    }
    wyniki_.CalcStarts(vRet, vAl, Qs);
    AutomatycznyDoborZbiornika = keptAuto;
    SetQw(keptQw);
    SetHw(keptHw);
}
