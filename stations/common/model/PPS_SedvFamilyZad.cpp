/*
 * Designs the pumping station as a chain of levels running down from the inflow, and keeps that
 * chain in step with the chosen pump and the tank. Automatic design sizes the retention height
 * from flow and allowed starts, works out the levels, builds the tank for them and then fits the
 * levels to the tank as built. Choosing a pump, recalculating and loading all lead into this path,
 * while a hand-made design keeps its own drop and only has its levels or tank settled. Derived
 * classes supply the tables, the results and the tank.
 */
#include "PPS_SedvFamilyZad.h"

#include "curvekinds/FuncCharData.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "makers/Producent.h"
#include "opor.h"
#include "PropertySnapshot.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "StartsMath.h"
#include "StationRoutines.h"
#include "StationSizing.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>

TPPS_SedvFamilyZad::TPPS_SedvFamilyZad(TComponent* AOwner, const QString& katalogName, const QString& maker)
    : TPP_Zad(AOwner), katalog_(std::make_unique<TIniFile>(GetProducerFilePath(katalogName, maker))), maker_(maker)
{
    WeightDelta = 0.5;
    WeightEta = 0.5;
    Qs = 1.0;
    Li_Pomp = 2;
    Ro_ciecz = 1020;
    K_energii = 0.3;
    AutomatycznyDoborZbiornika = true;
    SetQMaxTol(1.5);
    SetHMaxTol(1.5);
    SetQMinTol(1.0);
    SetHMinTol(1.0);
}

TPPS_SedvFamilyZad::~TPPS_SedvFamilyZad() = default;

QStringList TPPS_SedvFamilyZad::InflowAngleProps() const
{
    return {QStringLiteral("KatNapl_1"), QStringLiteral("KatNapl_2")};
}

QStringList TPPS_SedvFamilyZad::KeptZeroProps() const
{
    return InflowAngleProps()
           + QStringList{QStringLiteral("H2"), QStringLiteral("HzbMax"), QStringLiteral("Qs"),
                         QStringLiteral("Ro_ciecz"), QStringLiteral("K_energii"), QStringLiteral("QMaxTol"),
                         QStringLiteral("HMaxTol"), QStringLiteral("QMinTol"), QStringLiteral("HMinTol")};
}

bool TPPS_SedvFamilyZad::Loading() const
{
    return ComponentState() & (csLoading | csReading);
}

bool TPPS_SedvFamilyZad::AcceptProducent(TProducent* producent)
{
    return producent && producent->GetIdent() == maker_;
}

void TPPS_SedvFamilyZad::SetNumerWybranejPompy(qint32 value)
{
    // During loading only the number is stored; the results and the tank are worked out in Loaded,
    // once the other properties are in.
    if (Loading()) {
        TPP_Zad::SetNumerWybranejPompy(value);
        return;
    }
    // Held by the pump: the list may be ordered anew by the scores of the
    // duty point the choice moves.
    TPompa* before = GetSelectedPompa();
    const double hMinDB = HMinDB;
    BeginUpdate();
    try {
        // Declared inside the try block, so its destructor has already run when the handler puts
        // back the pump and HMinDB.
        TPropertySnapshot guard(this);
        TPP_Zad::SetNumerWybranejPompy(value);
        CalcWyniki();
        // The pump's least level moves the bottom: the tank settles to it.
        if (AutomatycznyDoborZbiornika)
            AutoDesign(false);
        else
            FitLevelsToZbiornik();
    } catch (...) {
        // Calls the ancestor's setter directly to avoid starting this calculation again. The index
        // is looked up anew because the list may have been reordered; -1 means no pump was chosen.
        TStdZadSzukPomp::SetNumerWybranejPompy(before ? PumpList.IndexOf(before) : -1);
        HMinDB = hMinDB;
        try {
            CalcWyniki(); // the results of the pump still chosen
        } catch (const Exception&) {
            // They failed before as well: the first failure is the one to tell.
        }
        EndUpdate();
        throw;
    }
    EndUpdate();
    Changed();
}

void TPPS_SedvFamilyZad::Recalc()
{
    // The design comes first so that the base recalculation works with the new levels.
    if (AutomatycznyDoborZbiornika)
        AutoDesign(true);
    TPP_Zad::Recalc();
}

void TPPS_SedvFamilyZad::Loaded()
{
    TPP_Zad::Loaded();
    CalcWyniki();
    if (AutomatycznyDoborZbiornika)
        AutoDesign(false);
    else
        // The hand-made design keeps its levels; the tank of its type is
        // built for them as they are.
        BuildTankOfType();
    PlaceOpenings();
}

void TPPS_SedvFamilyZad::AutoDesign(bool clearSearch)
{
    TPropertySnapshot guard(this);
    Li_Pomp = 2;
    if (clearSearch)
        ClearResults();
    if (TPompa* pump = GetSelectedPompa()) {
        TakeTankOfPump(*pump);
        // The retention volume is the flow over the allowed starts, divided by 4 for a single pump
        // and by 8 otherwise. With 40 m3/h, 10 starts and two pumps it is 0.5 m3; over 1 m2 that
        // makes HRet 0.5 m, unless HRetMin is larger.
        const double v = OnePumpFlow() / GetLwDop(pump->GetPn()) / (Li_Pomp == 1 ? 4 : 8);
        HRet = std::max(SedvFamily::HRetMin, v / CircleArea(GetDZbiornika()));
    } else {
        DesignFlows();
        TypZbStr = TankForInflow();
        // The power estimate below depends on the duty head, so the heads are set from the present
        // levels first and again once HRet and Hmin are known.
        CalcLevels();
        const double v = Qs / GetLwDop(GetMoc_szac()) / 4;
        HRet = std::max(SedvFamily::HRetMin, v / CircleArea(GetDZbiornika()));
        SetHmin(GetHMinZalecane());
    }
    Halarm = SedvFamily::HAlarmAuto;
    // The discharge pipe is only ever lowered here, to stay at least the frost depth below ground.
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - FrostDepth());
    // No drop is needed when the discharge lies at least H_rurTN above the inflow; otherwise the
    // drop puts the alarm level exactly H_rurTN below the discharge.
    Hdop = Rz_tlocz - Rz_dopl >= GetH_rurTN() ? 0 : Rz_dopl - Rz_tlocz + GetH_rurTN();
    CalcLevels();
    // Needs the Hzb just calculated; the fit afterwards takes up any difference between that
    // height and the tank as built.
    RebuildZbiornik();
    FitLevelsToZbiornik();
}

void TPPS_SedvFamilyZad::ChooseZbiornik(const QString& typ)
{
    TypZbStr = typ;
    // Starts from the drop set by hand, since Hdop may still carry the adjustment made for the
    // previous tank.
    Hdop = HdopRecz;
    CalcLevelOrdinates();
    RebuildZbiornik();
    FitLevelsToZbiornik();
}

void TPPS_SedvFamilyZad::SetHdopByHand(double hdop)
{
    Hdop = HdopRecz = hdop;
    FitLevelsToZbiornik();
}

void TPPS_SedvFamilyZad::CalcLevelOrdinates()
{
    // Each level hangs from the one above, so the order matters. Inflow 100, Hdop 0.2, Halarm 0.1,
    // HRet 0.5 and Hmin 0.4 give 99.8, 99.7, 99.2 and a bottom at 98.8; with ground 102, H2 0.2
    // and a 0.15 slab Hzb is 3.55.
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - Halarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = GetGruboscDna() + Rz_terenu + H2 - Rz_dna;
}

void TPPS_SedvFamilyZad::CalcLevels()
{
    CalcLevelOrdinates();
    const double hg = Rz_kolt - Rz_min;
    SetDutyHeads(hg, GetHPzt() + hg + GetHst() + ExtraLoss());
    if (GetSelectedPompa())
        CalcWyniki();
}

void TPPS_SedvFamilyZad::FitHdopToHzb()
{
    // The level chain solved for Hdop: in the example of CalcLevelOrdinates, a tank built 3.8 high
    // instead of 3.55 raises Hdop from 0.2 to 0.45. The ordinates are stale until the chain is
    // calculated again.
    Hdop = Hzb - (GetGruboscDna() + Rz_terenu - Rz_dopl + H2 + GetHmin() + HRet + Halarm);
}

double TPPS_SedvFamilyZad::GetH_rurTN() const
{
    return SedvFamily::HRurTN;
}

double TPPS_SedvFamilyZad::GetMoc_szac()
{
    const TPompa* pump = GetSelectedPompa();
    return std::max(1.0, pump ? pump->GetPn() : MocSzacBezPompy(GetQw(), GetHw(), Ro_ciecz));
}

double TPPS_SedvFamilyZad::GetHMinZalecane()
{
    if (GetSelectedPompa() && HMinDB > 0)
        return HMinDB;
    return HMinZalecaneDlaMocy(GetMoc_szac());
}

double TPPS_SedvFamilyZad::PumpDimension(const char* field, double def)
{
    const TPompa* pump = GetSelectedPompa();
    return pump && pump->GetDB() ? GetFieldFloat(pump->GetDB()->GetG(), QLatin1String(field), def) : def;
}

bool TPPS_SedvFamilyZad::ReadHminOfPump()
{
    // Cleared before anything else, or GetHMinZalecane would return the previous pump's level when
    // this one has no PARN3.
    HMinDB = -1;
    const double parn3 = PumpDimension("PARN3", -1);
    if (parn3 <= 0) {
        SetHmin(GetHMinZalecane());
        return false;
    }
    SetHmin(parn3 / 1000);
    HMinDB = GetHmin();
    return true;
}

TDutyRecord TPPS_SedvFamilyZad::DutyRecordAt(TPompa* pump, int n, double etaM, QString* komunikat)
{
    double q = 0, h = 0;
    const auto* curve = qobject_cast<TFuncCharData*>(pump->GetCharData());
    if (!curve || !pump->FindWorkPoint(GetCharSel(), q, h)) {
        // Q stays at -1 in this record, so found() reports that there is no duty point.
        TDutyRecord none;
        none.n = n;
        return none;
    }
    return CalcDutyRecord(n, q, h, curve->GetP(q), etaM, Ro_ciecz, K_energii, komunikat);
}

TSedvFamilyLevels TPPS_SedvFamilyZad::Levels() const
{
    return {Hzb, GetHmin(), HRet, Halarm};
}

TSedvFamilyPipes TPPS_SedvFamilyZad::Pipes() const
{
    TSedvFamilyPipes pipes;
    pipes.h1 = GetHDoplywu1();
    pipes.h2 = GetHDoplywu2();
    pipes.ht = GetHTlocznego();
    pipes.d1 = GetDnDoplywu1();
    pipes.d2 = GetDnDoplywu2();
    pipes.dt = GetDnTlocznego();
    pipes.kat1 = KatNapl_1;
    pipes.kat2 = KatNapl_2;
    pipes.doplyw2 = CzyDopl2;
    return pipes;
}

double TPPS_SedvFamilyZad::GetVRet() const
{
    return CircleArea(GetDZbiornika()) * HRet;
}

double TPPS_SedvFamilyZad::GetVAlarm() const
{
    return CircleArea(GetDZbiornika()) * Halarm;
}

double TPPS_SedvFamilyZad::GetCzasNapelniania() const
{
    return FillTime(GetVRet(), Qs);
}

double TPPS_SedvFamilyZad::GetLwDop(double p) const
{
    return AllowedStartsStepped(p);
}

double TPPS_SedvFamilyZad::GetHPzt() const
{
    // Pressure in MPa turned into metres of the pumped liquid: 0.1 at a density of 1020 gives
    // about 10 m.
    return CheckedDivide(Pzt * 1e6, 9.81 * Ro_ciecz);
}

double TPPS_SedvFamilyZad::HeightAboveBottom(double ordinate) const
{
    return std::max(0.0, GetGruboscDna() + ordinate - Rz_dna);
}

double TPPS_SedvFamilyZad::GetHDoplywu1() const
{
    return HeightAboveBottom(Rz_dopl);
}

double TPPS_SedvFamilyZad::GetHDoplywu2() const
{
    return HeightAboveBottom(Rz_dopl2);
}

double TPPS_SedvFamilyZad::GetHTlocznego() const
{
    return HeightAboveBottom(Rz_tlocz);
}

bool SedvFamily::IsRingTank(const QString& typ)
{
    // The match is case-sensitive, and any other type is handled as a shell, which is rebuilt to
    // the levels instead of the levels being fitted to it.
    return typ.startsWith(QLatin1String("ZelBB")) || typ.startsWith(QLatin1String("ZelBS"));
}
