// The results of the Pelv task's chosen pump: one, two and three pumps in
// parallel at the design flow, with the riser and the starts per hour.
#include "PPS_PelvZad.h"

#include "PropertySnapshot.h"
#include "StartsMath.h"

TDutyRecord TPPS_PelvZad::DutyRecordOf(TPompa* pump, int n, double etaM, QString* komunikat)
{
    SetQw(Qwp / n);
    SetHw(GetHPzt() + GetHg() + GetHst() + GetPionLossN(n));
    return DutyRecordAt(pump, n, etaM, komunikat);
}

void TPPS_PelvZad::CalcWyniki()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump)
        return;
    // The results reach the task only when all are worked out.
    TPropertySnapshot guard(this);
    TPelvWyniki w = wyniki_;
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
    w.Komunikat.clear();
    for (int n = 1; n <= 3; ++n) {
        const size_t i = size_t(n - 1);
        const TDutyRecord rec = DutyRecordOf(pump, n, etaM, &w.Komunikat);
        if (!rec.found()) {
            w.duty[i].Q = -1;
            continue;
        }
        w.duty[i] = rec;
        w.CzP[i] = PumpingTime(vRet, rec.Qc, Qs);
        w.Qpio[i] = rec.Q;
        w.Vpio[i] = RiserVelocity(rec.Q);
        w.Hpio[i] = GetPionLoss(w.Vpio[i]);
        if (n == 2)
            w.CzP2Al = PumpingTime(vRet + vAl, rec.Qc, Qs);
        if (n == 3)
            w.CzP3Al = PumpingTime(vRet + vAl, rec.Qc, Qs);
    }
    w.CalcStarts(vRet, vAl, Qs);
    AutomatycznyDoborZbiornika = keptAuto;
    SetQw(keptQw);
    SetHw(keptHw);
    wyniki_ = std::move(w);
}
