// The Kvz task's pumps: the maker's pump filter and the siphon test, the
// duty points of one to three pumps with their times, energy and starts,
// the starts per hour at any inflow, the foundation slab against uplift
// and the station's type code.
#include "PPS_KvzZad.h"

#include "curvekinds/FuncCharData.h"
#include "databases/DBPompy.h"
#include "makers/Producent.h"
#include "opor.h"
#include "PropertySnapshot.h"
#include "pump/Pompa.h"
#include "StartsMath.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

constexpr double kG = 9.81;
constexpr double kWaterWeight = 9810; // N/m3

// Velocity [m/s] of q [m3/h] in a pipe of inner diameter d [m], as the
// report prints it; 0 without one.
double PipeVelocityOf(double q, double d)
{
    return FlowVelocity(q / 3600, d);
}

QString FieldText(TDataSet* row, const char* field)
{
    return GetFieldStr(row, QLatin1String(field), {}).trimmed();
}

} // namespace

// ---- pump filter ----

bool TPPS_KvzZad::AcceptProducent(TProducent* producent)
{
    return TPP_Zad::AcceptProducent(producent) && producent && producent->GetIdent() == QLatin1String("KESTR");
}

bool TPPS_KvzZad::TestPumpType(TDBPompy* db)
{
    TDataSet* a = db->GetA();
    QString reason;
    if (FieldText(a, "ID5") != QLatin1String("Z"))
        reason = QStringLiteral("Pompa nie ma zaczepu");
    else if (Rozdrabniacz && FieldText(a, "ID1") != QLatin1String("HX-R"))
        reason = QStringLiteral("Pompa nie ma rozdrabniacza");
    else if (!Rozdrabniacz && FieldText(a, "ID1") != QLatin1String("HX"))
        reason = QStringLiteral("Nieodpowiedni typ pompy");
    if (reason.isEmpty())
        return true;
    SetRejectReason(rkFiltr, reason);
    return false;
}

bool TPPS_KvzZad::AcceptPompa(TPompa* pompa)
{
    // A row of a pump class the program does not know comes without a pump:
    // the base refuses it under its own reason.
    if (CzyLewar && pompa) {
        const auto* curve = qobject_cast<TFuncCharData*>(pompa->GetCharData());
        const double needed = std::max(0.1 * GetHw(), 2.0) + SiphonExtraHead() + GetHg();
        if (!curve || !(needed < curve->GetHMax())) {
            NoteReject(rkWysokosc);
            return false;
        }
    }
    return TPP_Zad::AcceptPompa(pompa);
}

// ---- duty points ----

void TPPS_KvzZad::CalcDutyPoints()
{
    if (!GetSelectedPompa())
        return;
    // Qw, Hw, Hg, the riser count and the automatic switches come back
    // however the calculation ends; the results reach the task only when
    // all three sets are worked out.
    TPropertySnapshot kept(this);
    const double keptHg = GetHg();
    SetQw(Qwp);
    AutomatycznyDoborZbiornika = false;
    SterAutomat = false;
    std::array<TKvzDuty, 3> duty;
    std::array<TSiphonDuty, 3> siphon;
    for (int n = 1; n <= 3; ++n) {
        const size_t i = size_t(n - 1);
        SetPionLiczba(1);
        if (FindDuty(n, keptHg, duty[i]))
            CalcDutyFields(n, duty[i], n > 1 ? &duty[i - 1] : nullptr);
        siphon[i] = FindSiphonDuty(n, keptHg);
    }
    kept.Restore();
    std::tie(Duty1, Duty2, Duty3) = std::tie(duty[0], duty[1], duty[2]);
    std::tie(Siphon1, Siphon2, Siphon3) = std::tie(siphon[0], siphon[1], siphon[2]);
}

bool TPPS_KvzZad::FindDuty(int n, double keptHg, TKvzDuty& duty)
{
    TPompa* pump = GetSelectedPompa();
    SetHg(keptHg);
    SetHw(n * n * GetHst() + GetHg() + RiserLossAt(GetQw()));
    const auto* curve = qobject_cast<TFuncCharData*>(pump->GetCharData());
    double q = 0, h = 0;
    if (!curve || !pump->FindWorkPoint(GetCharSel(), q, h)) {
        duty.Pump.Q = -1;
        return false;
    }
    // A motor without its data leaves the electric values at -1.
    duty.Pump = CalcDutyRecord(n, q, h, curve->GetP(q), GetMotorEta(), Ro_ciecz, K_energii, nullptr);
    return true;
}

TSiphonDuty TPPS_KvzZad::FindSiphonDuty(int n, double keptHg)
{
    TPompa* pump = GetSelectedPompa();
    SetHg(keptHg);
    SetHw(SiphonExtraHead() + GetHg() + n * n * LossUpTo(DoLewara) + RiserLossAt(GetQw()));
    SetHg(SiphonExtraHead() + GetHg());
    TSiphonDuty siphon;
    if (!pump->FindWorkPoint(GetCharSel(), siphon.Flow, siphon.Head))
        siphon = TSiphonDuty();
    return siphon;
}

void TPPS_KvzZad::CalcDutyFields(int n, TKvzDuty& duty, const TKvzDuty* lower)
{
    const double flow = duty.Flow(), qc = duty.TotalFlow();
    duty.FlowForDisplay = flow;
    duty.PipeVelocity = PipeVelocityOf(CzyJednaRu ? qc : qc / 2, DischargePipeD());
    duty.RiserVelocity = PipeVelocityOf(flow, GetPionDw());
    duty.RiserLoss = GetPionWsp() * duty.RiserVelocity * duty.RiserVelocity / 2 / kG;
    CalcStarts(n, duty, lower);
}

void TPPS_KvzZad::CalcStarts(int n, TKvzDuty& duty, const TKvzDuty* lower)
{
    const double qc = duty.TotalFlow(), v = RetentionVolume(), va = AlarmVolume();
    const double tf = FillTime();
    // A rain-water station of one or two pumps works on its switch bands.
    const bool bands = !IsSewage() && n < 3;
    const double low = bands ? SwitchVolume1() : v;
    const double high = bands ? SwitchVolume2() : va;
    duty.MaxStarts = PeakStarts(qc, low);
    if (n == 1) {
        duty.PumpingTime = PumpingTime(v, qc, Qs);
        duty.MaxStartsInflow = duty.Flow() / 2;
        duty.StartsAtQs = duty.PumpingTime > 0 ? CycleStarts({tf, duty.PumpingTime}) : -1;
        return;
    }
    // Two pumps follow one; three follow the pair, two thirds of its cycles per pump.
    const double lowerFlow = n == 2 ? lower->Flow() : lower->TotalFlow();
    const double share = n == 2 ? 0.5 : 2.0 / 3;
    duty.PumpingTime = PumpingTime(low, qc, Qs);
    duty.PumpingTimeAlarm = PumpingTime(low + high, qc, Qs);
    duty.MaxStartsInflow = qc / 2;
    duty.LowerMaxStarts = lower->MaxStarts * share;
    const double lowerCycle = CycleStarts({tf, lower->PumpingTime});
    duty.LowerStartsAtQs = Qs < lowerFlow && lowerCycle > 0 ? share * lowerCycle : -1;
    if (Qs < lowerFlow)
        duty.StartsAtQs = duty.LowerStartsAtQs;
    else
        duty.StartsAtQs =
            Qs < qc ? CycleStarts({tf, ::FillTime(va, Qs - lowerFlow), duty.PumpingTimeAlarm}) : -1;
    duty.AlarmStartsAtQs = CycleStarts({tf, ::FillTime(va, Qs), duty.PumpingTimeAlarm});
    std::tie(duty.SearchMaxStartsInflow, duty.SearchMaxStarts) = FindMaxStarts(v, va, lowerFlow, qc);
    duty.MaxStartsAlarm = PeakStarts(qc, v + va);
}

std::pair<double, double> TPPS_KvzZad::FindMaxStarts(double v, double va, double ql, double qu) const
{
    const TWorstInflow worst = FindWorstInflow(ql, qu, [=](double f) {
        return CycleStarts({CheckedDivide(v, f), CheckedDivide(va, f - ql), CheckedDivide(v + va, qu - f)});
    });
    return {worst.inflow, worst.starts};
}

// ---- starts ----

double TPPS_KvzZad::StartsAtInflow(double q) const
{
    // The cycle of one pump, and of the upper pump while the lower ones
    // run, filling the bands a, b... and emptying them at the set's flow.
    const auto single = [q](double vol, double qp) { return q < qp ? 1 / (vol / q + vol / (qp - q)) : 0.0; };
    const double q1 = Duty1.Flow(), qc2 = Duty2.TotalFlow(), qc3 = Duty3.TotalFlow();
    const double v = RetentionVolume(), va = AlarmVolume();
    if (IsSewage()) {
        switch (Li_Pomp) {
        case 1:
            return single(v, q1);
        case 2:
            if (q < q1)
                return single(v, q1) / 2;
            return q < qc2 ? 1 / (v / q + va / (q - q1) + (v + va) / (qc2 - q)) : 0;
        case 3:
            if (q < qc2)
                return 2.0 / 3 * single(v, qc2);
            return q < qc3 ? 1 / (v / q + va / (q - qc2) + (v + va) / (qc3 - q)) : 0;
        default:
            return 0;
        }
    }
    const double v1 = SwitchVolume1(), v2 = SwitchVolume2(), v3 = SwitchVolume3();
    const auto pair = [&] { return 1 / (v1 / q + v2 / (q - q1) + (v1 + v2) / (qc2 - q)); };
    switch (Li_Pomp) {
    case 1:
        return single(v1, q1);
    case 2:
        if (q < q1)
            return single(v1, q1) / 2;
        return q < qc2 ? pair() : 0;
    case 3:
        if (q < q1)
            return single(v1, q1) / 3;
        if (q < qc2)
            return 2.0 / 3 * pair();
        return q < qc3 ? 1 / (v1 / q + v2 / (q - Duty1.TotalFlow()) + v3 / (q - qc2) + (v1 + v2 + v3) / (qc3 - q))
                       : 0;
    default:
        return 0;
    }
}

double TPPS_KvzZad::MaxStarts() const
{
    TTwinStarts s;
    s.qc1 = Duty1.TotalFlow();
    s.zMax1 = Duty1.MaxStarts;
    s.z1 = Duty1.StartsAtQs;
    s.qc2 = Duty2.TotalFlow();
    s.zMax2a = Duty1.MaxStarts / 2;
    s.zMax2b = Duty2.SearchMaxStarts;
    s.qz2 = Duty2.SearchMaxStartsInflow;
    s.z2 = Duty2.StartsAtQs;
    s.zMax3a = Duty2.MaxStarts * 2 / 3;
    s.zMax3b = Duty3.SearchMaxStarts;
    s.qz3 = Duty3.SearchMaxStartsInflow;
    s.z3 = Duty3.StartsAtQs;
    // A rain-water station is judged by its first pump; other counts give 0.
    return TwinMaxStarts(s, IsSewage() ? Li_Pomp : 1, Qs);
}

double TPPS_KvzZad::PermittedStarts() const
{
    const TPompa* pump = GetSelectedPompa();
    return pump ? 7 + 70.2 / (pump->GetPn() + 6.94) : 0;
}

// ---- foundation and code ----

void TPPS_KvzZad::CalcFoundation()
{
    const double d = GetDzb();
    FundBok = d + 1.0;
    const double hw = std::max(0.0, Rz_wg - Rz_dna);
    const double uplift = M_PI * d * d / 4 * hw * kWaterWeight - kG * Masa_Zb;
    FundGrub = CheckedDivide(uplift, FundBok * FundBok * (kG * Ro_bet - kWaterWeight));
    if (FundGrub < MinGrubFund)
        FundGrub = MinGrubFund;
    FundMasa = FundBok * FundBok * FundGrub * Ro_bet;
}

QString TPPS_KvzZad::GetStationCode() const
{
    QString pumpCode;
    if (const TPompa* pump = GetSelectedPompa(); pump && pump->GetDB())
        pumpCode = FieldText(pump->GetDB()->GetA(), "ID7");
    if (pumpCode.isEmpty())
        pumpCode = QStringLiteral("??");
    // Halves go to the even neighbour.
    const auto tenths = [](double x) { return qint64(std::nearbyint(x * 10)); };
    return QStringLiteral("%1%2x%3-%4-%5x%6")
        .arg(IsSewage() ? QStringLiteral("QZK-") : QStringLiteral("QZJ-"))
        .arg(Li_Pomp)
        .arg(TypPioStr.mid(4, 2), pumpCode)
        .arg(tenths(GetDzb()))
        .arg(tenths(Hzb));
}
