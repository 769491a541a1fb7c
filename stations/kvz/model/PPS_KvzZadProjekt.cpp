// The Kvz task's automatic design from the inflow and its level chain:
// riser, design flow, tank, retention, alarm and switch-off depths, the
// switch-on depths of the pumps, the heads of the pump search, the
// estimated motor power, the losses and the volumes of the wet well.
#include "PPS_KvzZad.h"

#include "hydraulics/KopZadU.h"
#include "KvzTables.h"
#include "PropertySnapshot.h"
#include "pump/Pompa.h"
#include "StartsMath.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kG = 9.81;

// Riser code of the design inflow q [m3/h].
int RiserCodeForInflow(double q)
{
    if (q <= 3.6)
        return 3;
    if (q <= 7.2)
        return 4;
    if (q <= 36)
        return 5;
    return q <= 56 ? 6 : q <= 126 ? 7 : 8;
}

// The least design flow of a station by its riser code [m3/h].
double SmallStationQwp(bool sewage, int riser)
{
    if (sewage)
        return riser == 3 ? 7.2 : riser == 4 ? 10.8 : 14.4;
    return riser == 3 ? 6.6 : riser == 4 ? 9.9 : 13.2;
}

double CrossSection(double d)
{
    return M_PI * d * d / 4;
}

} // namespace

void TPPS_KvzZad::AutoDesign()
{
    // A design that fails half-way leaves the task as it was: a search
    // after it looks for the pumps of the values the task held.
    TPropertySnapshot guard(this);
    const bool sewage = IsSewage();
    const double q = sewage ? Qs : Qs / 2;
    SetTypPio(RiserCodeForInflow(q));
    Qwp = sewage ? (Qs > 12 ? 1.2 * Qs : SmallStationQwp(true, TypPio))
                 : std::max(1.1 * Qs, SmallStationQwp(false, TypPio));
    Li_Pomp = 2;
    UpdateQw();
    CalcLevels();
    if (sewage && (!Rozdrabniacz || GetMoc_szac() > 3)) {
        SetTypPio(std::max(TypPio, 5));
        Qwp = Qs > 12 ? 1.2 * Qs : 14.4;
    }
    if (!CzyJednaRu && Qs < 25.92)
        Qwp = 28.8;
    UpdateQw();
    CalcLevels();
    SetHmin(GetHMinZalecane());
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - MinPrzykrycie);
    const struct {
        double below;
        bool smallMotor;
        int riser;
        const char* tank;
    } kTanks[] = {{12.1, true, 5, "Pol1200"}, {36.1, false, 5, "Pol1500"}, {56.1, false, 6, "Pol1600"},
                  {126.1, false, 7, "Pol2000"}, {INFINITY, false, 8, "Pol2500"}};
    for (const auto& t : kTanks)
        if (q < t.below && (!t.smallMotor || GetMoc_szac() <= 3)) {
            SetTypPio(t.riser);
            SetTankByIndex(KvzTables::TankIndex(QLatin1String(t.tank)));
            break;
        }
    Li_Pomp = 2;
    CalcHRet();
    Halarm = 0.2;
    if (Halarm + HRet < 0.6)
        Halarm = 0.6 - HRet;
    CalcLevels();
    SetHmin(GetHMinZalecane());
    CalcLevels();
    AssembleTank();
    CalcLevels();
}

void TPPS_KvzZad::CalcHRet()
{
    const double seconds = IsSewage() ? 90 : 45;
    const double h = (Qs * seconds / 3600) / CrossSection(GetDzb());
    // Up to the next 0.1 m; the guard keeps a whole tenth from rounding up.
    HRet = std::max(std::ceil(10 * h - 1e-9) / 10, MinHRet);
}

void TPPS_KvzZad::UpdateQw()
{
    if (IsSewage()) {
        if (Li_Pomp == 1 || Li_Pomp == 2)
            SetQw(Qwp);
        else if (Li_Pomp == 3)
            SetQw(Qwp / 2);
        return;
    }
    SetQw(Li_Pomp > 0 ? Qwp / Li_Pomp : Qwp);
}

void TPPS_KvzZad::CalcLevels()
{
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - Halarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = GetGr_dna() + Rz_terenu + H2 - Rz_dna;
    CalcSwitchLevels();
    SetHg(PressureHead() + Rz_kolt - Rz_min);
    SetHw(GetHst() + GetHg() + GetHstWew());
    if (GetSelectedPompa())
        CalcDutyPoints();
}

void TPPS_KvzZad::CalcSwitchLevels()
{
    const double top = GetHmin() + HRet;
    if (IsSewage() || Li_Pomp == 1) {
        HMax1 = HMax2 = HMax3 = top;
    } else if (Li_Pomp == 2) {
        HMax2 = top;
        HMax1 = HMax2 - HRet / 3;
        HMax3 = HMax2;
    } else if (Li_Pomp == 3) {
        HMax3 = top;
        HMax2 = HMax3 - HRet / 6;
        HMax1 = HMax2 - HRet / 3;
    }
}

double TPPS_KvzZad::PressureHead() const
{
    return CheckedDivide(Pzt * 1e6, kG * Ro_ciecz);
}

double TPPS_KvzZad::GetHst()
{
    if (GetQw() <= 0)
        return 0;
    const double q = FlowPerPipe();
    if (!IsKopTloczStored())
        return WspHst * q * q;
    const double loss = GetKopTlocz()->dHAtQ(q);
    WspHst = CheckedDivide(loss, q * q);
    return loss;
}

double TPPS_KvzZad::GetHMinZalecane() const
{
    if (const TPompa* pump = GetSelectedPompa()) {
        const QString name = pump->GetNazwa();
        if (name == QLatin1String("HX7-20K") || name == QLatin1String("HX7-25K") || name == QLatin1String("HX7-29K"))
            return 0.5;
    }
    const double p = GetMoc_szac();
    return p <= 3 ? 0.4 : p <= 11.5 ? 0.6 : 0.8;
}

double TPPS_KvzZad::GetMoc_szac() const
{
    const TPompa* pump = GetSelectedPompa();
    const double p = pump ? pump->GetPn() : kG * GetQw() / 3600 * GetHw() * Ro_ciecz / 500;
    return std::max(p, 1.0);
}

double TPPS_KvzZad::RiserVelocity()
{
    const double d = GetPionDw();
    return d > 0 ? CheckedDivide(Qwp, GetPionLiczba() * 3600 * CrossSection(d)) : 0;
}

double TPPS_KvzZad::RiserLoss()
{
    const double v = RiserVelocity();
    return v * v * GetPionWsp() / 2 / kG;
}

double TPPS_KvzZad::RiserLossAt(double q) const
{
    const double d = GetPionDw();
    if (d <= 0)
        return 0;
    const double v = q / (3600 * CrossSection(d));
    return v * v * GetPionWsp() / 2 / kG;
}

double TPPS_KvzZad::RetentionVolume() const
{
    return CrossSection(GetDzb()) * HRet;
}

double TPPS_KvzZad::AlarmVolume() const
{
    return CrossSection(GetDzb()) * Halarm;
}

double TPPS_KvzZad::SwitchVolume1() const
{
    return CrossSection(GetDzb()) * (HMax1 - GetHmin());
}

double TPPS_KvzZad::SwitchVolume2() const
{
    return CrossSection(GetDzb()) * (HMax2 - HMax1);
}

double TPPS_KvzZad::SwitchVolume3() const
{
    return CrossSection(GetDzb()) * (HMax3 - HMax2);
}

// -1 without an inflow.
double TPPS_KvzZad::FillTime() const
{
    return ::FillTime(RetentionVolume(), Qs);
}
