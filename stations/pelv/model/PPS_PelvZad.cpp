#include "PPS_PelvZad.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "PathResolver.h"
#include "PropertySnapshot.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "StartsMath.h"
#include "StationSizing.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

const TClassRegistration<TPPS_PelvZad> registerPelvZad;

const char* const kPelvon = "PELVON";

QString KatalogPath()
{
    const QString name = QStringLiteral("PelvZbior.ini");
    if (const TProducent* maker = Producenci.FindProducent(QLatin1String(kPelvon))) {
        const QString path = ResolvePath(maker->GetDir(), name);
        if (QFileInfo::exists(path))
            return path;
    }
    return ResolvePath(ProgramDir, name);
}

double CircleArea(double d)
{
    return M_PI * d * d / 4;
}

} // namespace

TPPS_PelvZad::TPPS_PelvZad(TComponent* AOwner)
    : TPP_Zad(AOwner), katalog_(std::make_unique<TIniFile>(KatalogPath()))
{
    WeightDelta = 0.5;
    WeightEta = 0.5;
    Qs = 1.0;
    TypZbStr = QStringLiteral("Stal1200");
    try {
        BuildZbiornikBet(TypZbStr, 1.2);
    } catch (const EPelvZbiornikError&) {
        // Without the catalogue the task still opens; the design reports it.
        tank_ = std::make_unique<TPPS_PelvZbiornik>(katalog_.get());
    }
    Li_Pomp = 2;
    Ro_ciecz = 1020;
    K_energii = 0.3;
    AutomatycznyDoborZbiornika = true;
    SetQMaxTol(1.5);
    SetHMaxTol(1.5);
    SetQMinTol(1.0);
    SetHMinTol(1.0);
}

TPPS_PelvZad::~TPPS_PelvZad() = default;

QStringList TPPS_PelvZad::KeptZeroProps() const
{
    return {QStringLiteral("KatNapl_1"), QStringLiteral("KatNapl_2"), QStringLiteral("KatNapl_3"),
            QStringLiteral("H2"), QStringLiteral("HzbMax"), QStringLiteral("Qs"), QStringLiteral("Ro_ciecz"),
            QStringLiteral("K_energii"), QStringLiteral("QMaxTol"), QStringLiteral("HMaxTol"),
            QStringLiteral("QMinTol"), QStringLiteral("HMinTol")};
}

bool TPPS_PelvZad::Loading() const
{
    return ComponentState() & (csLoading | csReading);
}

bool TPPS_PelvZad::AcceptProducent(TProducent* producent)
{
    return producent && producent->GetIdent() == QLatin1String(kPelvon);
}

bool TPPS_PelvZad::TestPumpType(TDBPompy* db)
{
    return GetFieldStr(db->GetA(), QStringLiteral("ID7"), {}).trimmed() == QLatin1String("Zaczep");
}

void TPPS_PelvZad::SetNumerWybranejPompy(qint32 value)
{
    BeginUpdate();
    try {
        TPP_Zad::SetNumerWybranejPompy(value);
        if (!Loading()) {
            CalcWyniki();
            if (AutomatycznyDoborZbiornika)
                AutoDesign(false);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    if (!Loading())
        Changed();
}

void TPPS_PelvZad::Recalc()
{
    if (AutomatycznyDoborZbiornika)
        AutoDesign(true);
    TPP_Zad::Recalc();
}

void TPPS_PelvZad::Loaded()
{
    TPP_Zad::Loaded();
    CalcWyniki();
    if (AutomatycznyDoborZbiornika)
        AutoDesign(false);
    else
        // The hand-made design keeps its levels; the shell of its type is
        // built for them as they are.
        BuildZbiornikPelv(TypZbStr, GetDZbiornika());
    PlaceOpenings();
    tank_->BuildDrawing();
}

double TPPS_PelvZad::GetQMinPompy()
{
    return Li_Pomp == 1 || CzyBezpieczny ? Qs : Qs / 2;
}

double TPPS_PelvZad::GetParallelPumps()
{
    return Li_Pomp == 1 || CzyBezpieczny ? 1.0 : 2.0;
}

void TPPS_PelvZad::AutoDesign(bool clearSearch)
{
    TPropertySnapshot guard(this);
    Li_Pomp = 2;
    if (clearSearch)
        ClearResults();
    if (TPompa* pump = GetSelectedPompa()) {
        // A pump model without tanks keeps the tank there is.
        const QString typ = FindZbiornikForPump(pump, Li_Pomp);
        if (!typ.isEmpty())
            TypZbStr = typ;
        const double v = wyniki_.Qr(1) / GetLwDop(pump->GetPn()) / (Li_Pomp == 1 ? 4 : 8);
        HRet = std::max(PelvRules::HRetMin, v / CircleArea(GetDZbiornika()));
    } else {
        PionPos = PelvRules::PionPosForQs(Qs);
        Qwp = CzyBezpieczny ? 1.2 * Qs : Qs;
        SetQw(std::max(CzyBezpieczny ? 1.2 * Qs : 0.8 * Qwp, PelvMinQPompy));
        TypZbStr = PelvRules::TankForInflow(Qwp, Qs);
        CalcLevels();
        const double v = Qs / GetLwDop(GetMoc_szac()) / 4;
        HRet = std::max(PelvRules::HRetMin, v / CircleArea(GetDZbiornika()));
        SetHmin(GetHMinZalecane());
    }
    Halarm = PelvRules::HAlarmAuto;
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - PelvHZamarzania);
    Hdop = Rz_tlocz - Rz_dopl >= GetH_rurTN() ? 0 : Rz_dopl - Rz_tlocz + GetH_rurTN();
    CalcLevels();
    RebuildZbiornik();
    CalcLevels();
}

void TPPS_PelvZad::CalcLevelOrdinates()
{
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - Halarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = GetGruboscDna() + Rz_terenu + H2 - Rz_dna;
}

void TPPS_PelvZad::CalcLevels()
{
    CalcLevelOrdinates();
    SetHg(Rz_kolt - Rz_min);
    SetHw(GetHPzt() + GetHg() + GetHst() + GetPionLossN(GetPionLiczba()));
    if (GetSelectedPompa())
        CalcWyniki();
}

qint32 TPPS_PelvZad::GetPionLiczba()
{
    pionLiczba_ = Li_Pomp < 3 ? 1 : 2;
    return pionLiczba_;
}

double TPPS_PelvZad::RiserVelocity(double q) const
{
    const double d = GetPionDw();
    return d == 0 ? 0 : (q / 3600) / CircleArea(d);
}

double TPPS_PelvZad::GetPionV(int n) const
{
    return RiserVelocity(CheckedDivide(Qwp, n));
}

double TPPS_PelvZad::GetPionLoss(double v) const
{
    return v * v * GetPionWsp() / 2 / 9.81;
}

double TPPS_PelvZad::GetMoc_szac()
{
    const TPompa* pump = GetSelectedPompa();
    return std::max(1.0, pump ? pump->GetPn() : MocSzacBezPompy(GetQw(), GetHw(), Ro_ciecz));
}

double TPPS_PelvZad::GetHMinZalecane()
{
    if (GetSelectedPompa() && HMinDB > 0)
        return HMinDB;
    return HMinZalecaneDlaMocy(GetMoc_szac());
}

QString TPPS_PelvZad::FindZbiornikForPump(const TPompa* pump, int count) const
{
    return PelvRules::FindZbiornikForPump(pump->GetNazwa(), count);
}

bool TPPS_PelvZad::IsZbiornikOK()
{
    const TPompa* pump = GetSelectedPompa();
    if (!pump)
        return true;
    std::array<QString, 2> tanks;
    if (!PelvRules::TanksForPump(pump->GetNazwa(), Li_Pomp, tanks))
        throw EPelvZbiornikError(QStringLiteral("Do pompy nie przypisano zbiornika"));
    const double dMin = std::max(PelvRules::TankDiameter(tanks[0]), PelvRules::TankDiameter(tanks[1]));
    return GetDZbiornika() >= dMin;
}

double TPPS_PelvZad::GetVRet() const
{
    return CircleArea(GetDZbiornika()) * HRet;
}

double TPPS_PelvZad::GetVAlarm() const
{
    return CircleArea(GetDZbiornika()) * Halarm;
}

double TPPS_PelvZad::GetCzasNapelniania() const
{
    return FillTime(GetVRet(), Qs);
}

double TPPS_PelvZad::GetLwDop(double p) const
{
    return AllowedStartsStepped(p);
}

double TPPS_PelvZad::GetHPzt() const
{
    return CheckedDivide(Pzt * 1e6, 9.81 * Ro_ciecz);
}

double TPPS_PelvZad::GetGruboscDna() const
{
    return tank_ && tank_->Dno ? tank_->Dno->G / 1000 : 0;
}

double TPPS_PelvZad::GetHDoplywu1() const
{
    return std::max(0.0, GetGruboscDna() + Rz_dopl - Rz_dna);
}

double TPPS_PelvZad::GetHDoplywu2() const
{
    return std::max(0.0, GetGruboscDna() + Rz_dopl2 - Rz_dna);
}

double TPPS_PelvZad::GetHTlocznego() const
{
    return std::max(0.0, GetGruboscDna() + Rz_tlocz - Rz_dna);
}

double TPPS_PelvZad::GetLiczbaWlaczen(int variant, double q) const
{
    return wyniki_.LiczbaWlaczen(variant, q, GetVRet(), GetVAlarm());
}

double TPPS_PelvZad::ControlStep(double level)
{
    return control_.Step(level, Li_Pomp, {GetHmax(), GetHal(), GetHmin()},
                         {wyniki_.Qc(1), wyniki_.Qc(2), wyniki_.Qc(3)});
}
