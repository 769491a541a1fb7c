// The results of the Sedv task's chosen pump: one pump and two in
// parallel at the design flow, with their starts per hour.
#include "PPS_SedvZad.h"

#include "curvekinds/FuncCharData.h"
#include "databases/DBPompy.h"
#include "pump/Pompa.h"
#include "PropertySnapshot.h"
#include "Zx_DB.h"

bool TPPS_SedvZad::DutyPoint(TPompa* pump, double qw, double& q, double& h)
{
    SetQw(qw);
    return pump->FindWorkPoint(GetCharSel(), q, h);
}

TDutyRecord TPPS_SedvZad::DutyRecordOf(TPompa* pump, int n, double qw, double etaM)
{
    double q = 0, h = 0;
    const auto* curve = qobject_cast<TFuncCharData*>(pump->GetCharData());
    if (!curve || !DutyPoint(pump, qw, q, h)) {
        TDutyRecord none;
        none.n = n;
        return none;
    }
    return CalcDutyRecord(n, q, h, curve->GetP(q), etaM, Ro_ciecz, K_energii, &wyniki_.Komunikat);
}

void TPPS_SedvZad::ReadHminOfPump(TPompa* pump)
{
    HMinDB = -1;
    const double parn3 = pump->GetDB() ? GetFieldFloat(pump->GetDB()->GetG(), QStringLiteral("PARN3"), -1) : -1;
    if (parn3 > 0) {
        SetHmin(parn3 / 1000);
        HMinDB = GetHmin();
    } else {
        SetHmin(GetHMinZalecane());
    }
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
    ReadHminOfPump(pump);
    SetQw(keptQw);
}
