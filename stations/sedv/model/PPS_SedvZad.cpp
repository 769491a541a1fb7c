#include "PPS_SedvZad.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "PropertySnapshot.h"
#include "opor.h"
#include "Settings.h"
#include "StartsMath.h"
#include "StationRoutines.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

const TClassRegistration<TPPS_SedvZad> registerSedvZad;

const char* const kSedrin = "SEDRN";

} // namespace

TPPS_SedvZad::TPPS_SedvZad(TComponent* AOwner)
    : TPP_Zad(AOwner), katalog_(std::make_unique<TIniFile>(GetProducerFilePath(QStringLiteral("SedvZbior.ini"), QLatin1String(kSedrin))))
{
    WeightDelta = 0.5;
    WeightEta = 0.5;
    Qs = 1.0;
    TypZbStr = QStringLiteral("ZelBB1000");
    try {
        BuildZbiornikBet(TypZbStr, 1.0);
    } catch (const ESedvZbiornikError&) {
        // Without the catalogue the task still opens; the design reports it.
        tank_ = std::make_unique<TPPS_SedvZbiornik>(katalog_.get());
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

TPPS_SedvZad::~TPPS_SedvZad() = default;

QStringList TPPS_SedvZad::KeptZeroProps() const
{
    return {QStringLiteral("KatNapl_1"), QStringLiteral("KatNapl_2"), QStringLiteral("H2"),
            QStringLiteral("HzbMax"), QStringLiteral("Qs"), QStringLiteral("Ro_ciecz"),
            QStringLiteral("K_energii"), QStringLiteral("QMaxTol"), QStringLiteral("HMaxTol"),
            QStringLiteral("QMinTol"), QStringLiteral("HMinTol")};
}

bool TPPS_SedvZad::Loading() const
{
    return ComponentState() & (csLoading | csReading);
}

bool TPPS_SedvZad::AcceptProducent(TProducent* producent)
{
    return producent && producent->GetIdent() == QLatin1String(kSedrin);
}

bool TPPS_SedvZad::TestPumpType(TDBPompy* db)
{
    const TDataSet* a = db->GetA();
    static const QStringList kSeries{QStringLiteral("KSA"), QStringLiteral("KSB"), QStringLiteral("KSC")};
    return kSeries.contains(GetFieldStr(a, QStringLiteral("ID1"), {}).trimmed())
           && GetFieldStr(a, QStringLiteral("ID6"), {}).trimmed() == QLatin1String("Zaczep");
}

void TPPS_SedvZad::SetNumerWybranejPompy(qint32 value)
{
    TPP_Zad::SetNumerWybranejPompy(value);
    if (Loading())
        return;
    CalcWyniki();
    if (AutomatycznyDoborZbiornika)
        AutoDesign(false);
}

void TPPS_SedvZad::Recalc()
{
    if (AutomatycznyDoborZbiornika)
        AutoDesign(true);
    TPP_Zad::Recalc();
}

void TPPS_SedvZad::Loaded()
{
    TPP_Zad::Loaded();
    CalcWyniki();
    if (AutomatycznyDoborZbiornika) {
        AutoDesign(false);
    } else {
        // The hand-made design keeps its levels; the tank of its type is
        // built for them without fitting the levels to whole rings.
        BuildTankOfType();
    }
    PlaceOpenings();
    tank_->BuildDrawing();
}

void TPPS_SedvZad::AutoDesign(bool clearSearch)
{
    TPropertySnapshot guard(this);
    Li_Pomp = 2;
    if (clearSearch)
        ClearResults();
    if (TPompa* pump = GetSelectedPompa()) {
        TypZbStr = FindZbiornikForPump(pump, Li_Pomp);
        if (TypZbStr.isEmpty())
            throw ESedvZbiornikError(
                QStringLiteral("Pompa \"%1\" nie ma zbiornika w tabeli modeli pomp Sedv.").arg(pump->GetNazwa()));
        const double z = GetLwDop(pump->GetPn());
        const double v = wyniki_.one.Q / z / (Li_Pomp == 1 ? 4 : 8);
        HRet = std::max(SedvRules::HRetMin, v / CircleArea(GetDZbiornika()));
    } else {
        Qwp = Qs;
        SetQw(std::max(CzyBezpieczny ? Qs : 0.8 * Qs, SedvMinQPompy));
        TypZbStr = SedvRules::TankForInflow(Qwp, Qs);
        CalcLevels();
        const double v = Qs / GetLwDop(GetMoc_szac()) / 4;
        HRet = std::max(SedvRules::HRetMin, v / CircleArea(GetDZbiornika()));
        SetHmin(GetHMinZalecane());
    }
    Halarm = SedvRules::HAlarmAuto;
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - SedvHZamarzania);
    Hdop = Rz_tlocz - Rz_dopl >= GetH_rurTN() ? 0 : Rz_dopl - Rz_tlocz + GetH_rurTN();
    CalcLevels();
    RebuildZbiornik();
    CalcLevels();
}

void TPPS_SedvZad::CalcLevels()
{
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - Halarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = GetGruboscDna() + Rz_terenu + H2 - Rz_dna;
    SetHg(Rz_kolt - Rz_min);
    SetHw(GetHPzt() + GetHg() + GetHst());
    if (GetSelectedPompa())
        CalcWyniki();
}

double TPPS_SedvZad::GetMoc_szac()
{
    const TPompa* pump = GetSelectedPompa();
    const double p = pump ? pump->GetPn() : SedvRules::MocSzacBezPompy(GetQw(), GetHw(), Ro_ciecz);
    return std::max(1.0, p);
}

double TPPS_SedvZad::GetHMinZalecane()
{
    if (GetSelectedPompa() && HMinDB > 0)
        return HMinDB;
    return SedvRules::HMinZalecane(GetMoc_szac());
}

QString TPPS_SedvZad::FindZbiornikForPump(const TPompa* pump, int count) const
{
    return SedvRules::FindZbiornikForPump(pump->GetNazwa(), count);
}

double TPPS_SedvZad::GetVRet() const
{
    return CircleArea(GetDZbiornika()) * HRet;
}

double TPPS_SedvZad::GetVAlarm() const
{
    return CircleArea(GetDZbiornika()) * Halarm;
}

double TPPS_SedvZad::GetCzasNapelniania() const
{
    return FillTime(GetVRet(), Qs);
}

double TPPS_SedvZad::GetLwDop(double p) const
{
    return AllowedStartsStepped(p);
}

double TPPS_SedvZad::GetHPzt() const
{
    return CheckedDivide(Pzt * 1e6, 9.81 * Ro_ciecz);
}

double TPPS_SedvZad::GetGruboscDna() const
{
    return tank_ && tank_->Dno ? tank_->Dno->G / 1000 : 0;
}

double TPPS_SedvZad::GetHDoplywu1() const
{
    return std::max(0.0, GetGruboscDna() + Rz_dopl - Rz_dna);
}

double TPPS_SedvZad::GetHDoplywu2() const
{
    return std::max(0.0, GetGruboscDna() + Rz_dopl2 - Rz_dna);
}

double TPPS_SedvZad::GetHTlocznego() const
{
    return std::max(0.0, GetGruboscDna() + Rz_tlocz - Rz_dna);
}

double TPPS_SedvZad::GetLiczbaWlaczen(double q) const
{
    return wyniki_.LiczbaWlaczen(Li_Pomp, q, GetVRet(), GetVAlarm());
}

double TPPS_SedvZad::ControlStep(double level)
{
    return control_.Step(level, Li_Pomp, GetHmax(), GetHal(), GetHmin(), wyniki_.one.Qc, wyniki_.two.Qc);
}
