#include "PPS_HalvZad.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "HalvTables.h"
#include "hydraulics/ElemUnit.h"
#include "IniFile.h"
#include "PathResolver.h"
#include "PPS_HalvZbiornik.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "Reader.h"
#include "Settings.h"
#include "StdConfigs.h"
#include "SysUtils.h"
#include "Table.h"
#include "Writer.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

const TClassRegistration<TPPS_HalvZad> registerHalvZad;

const char* const kHalv = "HALV";
constexpr double kG = 9.81;

// Scoped update lock: released on every way out.
class TUpdateLock {
public:
    explicit TUpdateLock(TZadanie* z) : z_(z) { z_->BeginUpdate(); }
    ~TUpdateLock() { z_->EndUpdate(); }
    TUpdateLock(const TUpdateLock&) = delete;
    TUpdateLock& operator=(const TUpdateLock&) = delete;

private:
    TZadanie* z_;
};

bool ReadCheckOption()
{
    return JvwIni && JvwIni->ReadString(QStringLiteral("Zbiornik"), QStringLiteral("Sprawdzanie danych"), {})
                             .trimmed() == QLatin1String("1");
}

QString ElementTablePath()
{
    return ResolvePath(BaseDir, QStringLiteral("\\Halv\\E_Halv.dbf"));
}

} // namespace

TPPS_HalvZad::TPPS_HalvZad(TComponent* AOwner) : TPP_Zad(AOwner)
{
    TUpdateLock lock(this);
    SprawdzanieDanych = ReadCheckOption();
    TypZbStr = QStringLiteral("PE400");
    TypPioStr = QStringLiteral("Pion40");
    Li_Pomp = 1;
    AutomatycznyDoborZbiornika = true;
    Ro_ciecz = 1020;
    K_energii = 0.3;
    Qwp = GetMinQwp();
    SetQMaxTol(1.5);
    SetHMaxTol(1.5);
    SetQMinTol(0.5);
    SetHMinTol(0.5);
    WeightDelta = 0.5;
    WeightEta = 0.5;
    try {
        tank_ = new TPPS_HalvZbiornik(this, ElementTablePath());
    } catch (const Exception&) {
        // Without the element table the task still opens; a tank element
        // asked for later reports what is missing.
        tank_ = nullptr;
    }
}

TPPS_HalvZad::~TPPS_HalvZad() = default;

QStringList TPPS_HalvZad::KeptZeroProps() const
{
    return {QStringLiteral("HAlarm"), QStringLiteral("H2"), QStringLiteral("H_Zamar"), QStringLiteral("Ro_ciecz"),
            QStringLiteral("K_energii"), QStringLiteral("QMaxTol"), QStringLiteral("HMaxTol"),
            QStringLiteral("QMinTol"), QStringLiteral("HMinTol")};
}

bool TPPS_HalvZad::Loading() const
{
    return ComponentState() & (csLoading | csReading);
}

double TPPS_HalvZad::GetDzb() const
{
    return HalvTables::TankType(TypZbStr).dzb;
}

double TPPS_HalvZad::GetGr_dna() const
{
    return tank_ && tank_->StackedCount() > 0 && tank_->GetStacked(0) ? tank_->GetStacked(0)->G() / 1000 : 0;
}

QString TPPS_HalvZad::GetKodCieczy() const
{
    static const char* const kCodes[] = {"vor", "1kan", "2kan", "3kan", "roz"};
    return NrCieczy >= 1 && NrCieczy <= 5 ? QString::fromLatin1(kCodes[NrCieczy - 1]) : QString();
}

double TPPS_HalvZad::DimensionField(const QString& field, double fallback)
{
    TPompa* pump = GetSelectedPompa();
    if (!pump || !pump->GetDB())
        return fallback;
    try {
        return GetFieldFloat(pump->GetDB()->GetG(), field, fallback);
    } catch (const Exception&) {
        return fallback;
    }
}

double TPPS_HalvZad::GetHMinZal()
{
    const double parn3 = DimensionField(QStringLiteral("PARN3"), -1);
    return parn3 > 0 ? parn3 / 1000 : 0.25;
}

double TPPS_HalvZad::GetQwPompy() const
{
    if (Li_Pomp == 1 || Li_Pomp == 2)
        return Qwp;
    return Li_Pomp == 3 ? Qwp / 2 : 0;
}

void TPPS_HalvZad::CalcSwitchLevels()
{
    HMax1 = GetHmin() + HRet;
    HMax2 = HMax1 + 0.1;
    HMax3 = HMax2 + 0.1;
}

double TPPS_HalvZad::GetPionDw() const
{
    return HalvTables::PionDw(TypPioStr);
}

double TPPS_HalvZad::GetHstWew() const
{
    const double d = GetPionDw();
    if (d <= 0)
        return 0;
    const double v = CheckedDivide(Qwp, 3600 * PionLiczba * M_PI * d * d / 4);
    return v * v * GetPionWsp() / (2 * kG);
}

double TPPS_HalvZad::GetVAla() const
{
    const double d = GetDzb();
    return d * d * M_PI * HAlarm / 4;
}

double TPPS_HalvZad::GetVret1() const
{
    return VolumeFromLevel(HMax1) - VolumeFromLevel(GetHmin());
}

double TPPS_HalvZad::GetVret2() const
{
    return VolumeFromLevel(HMax2) - VolumeFromLevel(HMax1);
}

double TPPS_HalvZad::GetVret3() const
{
    return VolumeFromLevel(HMax3) - VolumeFromLevel(HMax2);
}

double TPPS_HalvZad::GetH2() const
{
    return TypZbStr.startsWith(QLatin1String("PE")) ? 0 : h2_;
}

double TPPS_HalvZad::GetPoz_doplywu1() const
{
    return std::max(0.0, GetGr_dna() + Rz_dopl - Rz_dna);
}

double TPPS_HalvZad::GetPoz_doplywu2() const
{
    return std::max(0.0, GetGr_dna() + Rz_dopl2 - Rz_dna);
}

double TPPS_HalvZad::GetPoz_tlocz() const
{
    return std::max(0.0, GetGr_dna() + Rz_tlocz - Rz_dna);
}

QString TPPS_HalvZad::GetNazwaZbiornika() const
{
    return QString::fromUtf8(HalvTables::TankType(TypZbStr).name);
}

double TPPS_HalvZad::GetStdTankHeight() const
{
    return HalvTables::TankType(TypZbStr).stdHeight;
}

double TPPS_HalvZad::VolumeFromLevel(double h) const
{
    return HalvTables::VolumeFromLevel(TypZbStr, GetDzb(), h);
}

double TPPS_HalvZad::LevelFromVolume(double v) const
{
    return HalvTables::LevelFromVolume(TypZbStr, GetDzb(), v);
}

double TPPS_HalvZad::GetDrd1() const
{
    return HalvTables::InflowDiameter(Drd1Item);
}

double TPPS_HalvZad::GetDrd2() const
{
    return HalvTables::InflowDiameter(Drd2Item);
}

double TPPS_HalvZad::GetDrd3() const
{
    return HalvTables::InflowDiameter(Drd3Item);
}

double TPPS_HalvZad::GetRz_pokrywy() const
{
    return TypZbStr.startsWith(QLatin1String("PE")) ? Rz_terenu : Rz_terenu + GetH2();
}

double TPPS_HalvZad::GetRz_posadowienia() const
{
    return TypZbStr.startsWith(QLatin1String("Lam")) ? Rz_dna : Rz_dna - GetGr_dna();
}

double TPPS_HalvZad::CalcRiserLoss(double q, double dMm)
{
    const double v = HalvTables::Velocity(q, dMm);
    return v * v * 4 / (2 * kG);
}

double TPPS_HalvZad::AllowedStartsPerHour(double pKW)
{
    return 140 / (pKW + 7) + 10;
}

double TPPS_HalvZad::GetAllowedStarts()
{
    const TPompa* pump = GetSelectedPompa();
    if (!pump)
        return 0;
    return i_maxPompy > 0 ? i_maxPompy : AllowedStartsPerHour(pump->GetPn());
}

double TPPS_HalvZad::GetMinQwp() const
{
    return Montaz == mSciekowa ? 3 : Montaz == mZKomora ? 5 : 2;
}

void TPPS_HalvZad::Update()
{
    if (AutomatycznyDoborZbiornika) {
        ClearResults();
        RecalcLevels();
        AutoDesign();
    } else {
        RecalcLevels();
        RebuildTank();
    }
}

void TPPS_HalvZad::RecalcLevels()
{
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - HAlarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = GetGr_dna() + GetH2() + Rz_terenu - Rz_dna;
    Hgt = Rz_kolt - Rz_min;
    Hgs = 0;
    CalcSwitchLevels();
    Hzt = Pzt * 1e6 / kG / Ro_ciecz;
    SetHg(Rz_kolt - Rz_max);
    SetHw(GetHst() + Hzt + GetHg() + GetHstWew());
    if (GetSelectedPompa())
        CalcResults();
}

// ---- automatic design ----

void TPPS_HalvZad::AutoDesign()
{
    switch (Montaz) {
    case mPrzydom:
        AutoDesignPrzydom();
        break;
    case mSciekowa:
        AutoDesignSciekowa(true);
        break;
    case mZKomora:
        AutoDesignSciekowa(false);
        break;
    case mBrak:
        break;
    }
}

double TPPS_HalvZad::DesignStarts()
{
    GetKopTlocz()->SetQ(Qwp / 3600);
    const double p = std::max(0.0, (GetHst() + Rz_kolt - Rz_dopl) * Ro_ciecz * kG + Pzt * 1e6);
    const double powerKW = Qwp / 3600 * p / 0.4 / 1000;
    return AllowedStartsPerHour(powerKW);
}

bool TPPS_HalvZad::PeHeightOk(double d, double minD) const
{
    return d - (GetHmin() + HRet + HAlarm) > 0 && d - minD > 0;
}

void TPPS_HalvZad::AutoDesignSciekowa(bool peAllowed)
{
    Qwp = std::max(Algorytm ? Qs : 1.2 * Qs, GetMinQwp());
    const double z = DesignStarts();
    const double v = Algorytm ? Qwp / z / 4 / 2 : Qwp / z / 4;
    Li_Pomp = 2;
    HAlarm = 0.2;
    const double depth = 2.5 - Rz_terenu + Rz_dopl;
    if (peAllowed && v < 0.4 && PeHeightOk(depth, 0.69))
        TypZbStr = QStringLiteral("PE1000");
    else
        TypZbStr = v < 0.4 ? QStringLiteral("Bet1000") : v < 0.6 ? QStringLiteral("Bet1200")
                 : v < 2   ? QStringLiteral("Bet1500") : v < 3.5 ? QStringLiteral("Bet2000")
                 : v < 6   ? QStringLiteral("Bet2500") : QStringLiteral("Bet3000");
    DesignTail(v);
}

void TPPS_HalvZad::DesignTail(double v)
{
    Hdop = 0;
    const double d = GetDzb();
    HRet = std::max(v * 4 / 3.14 / (d * d) * 1.1, 0.3);
    SetHmin(GetHMinZal());
    FinishDesign();
}

void TPPS_HalvZad::FinishDesign()
{
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - H_Zamar);
    Rz_dopl = std::min(Rz_dopl, Rz_terenu - H_Zamar - MinRoznicaTlocz);
    SetQw(GetQwPompy());
    TypPioStr = HalvTables::ChooseRiser(GetQw(), VMaxPion, VMaxPion200);
    RecalcLevels();
    BuildTank();
    RecalcLevels();
}

double TPPS_HalvZad::PeRetention(double v)
{
    const double hmin = GetHmin();
    return std::max((LevelFromVolume(VolumeFromLevel(hmin) + v) - hmin) * 1.1, 0.25);
}

void TPPS_HalvZad::AutoDesignPrzydom()
{
    Qwp = std::max(1.1 * Qs, GetMinQwp());
    const double z = DesignStarts();
    const double v1 = Qwp / z / 4, v2 = v1 / 2;
    SetHmin(GetHMinZal());
    Li_Pomp = 1;
    HAlarm = 0.1;
    Hdop = 0;
    const struct {
        const char* code;
        double vMax, minD;
    } kPe[] = {{"PE400", 0.15, 0.39}, {"PE600", 0.25, 0.69}, {"PE800", 0.35, 0.69}, {"PE1000", 0.45, 0.69}};
    const double depth = 2.5 - Rz_terenu + Rz_dopl;
    for (const auto& pe : kPe) {
        TypZbStr = QString::fromLatin1(pe.code);
        HRet = PeRetention(v1);
        const double d = TypZbStr == QLatin1String("PE400") ? 2.0 : depth;
        if (v1 < pe.vMax && PeHeightOk(d, pe.minD)) {
            FinishDesign();
            return;
        }
    }
    TypZbStr = QStringLiteral("PE1000");
    HRet = PeRetention(v2);
    Li_Pomp = 2;
    HAlarm = 0.2;
    if (!(v2 < 0.4 && PeHeightOk(depth, 0.69)))
        TypZbStr = v2 < 0.5 ? QStringLiteral("Bet1000") : v2 < 0.6 ? QStringLiteral("Bet1200")
                 : v2 < 2   ? QStringLiteral("Bet1500") : v2 < 3.5 ? QStringLiteral("Bet2000")
                 : v2 < 6   ? QStringLiteral("Bet2500") : QStringLiteral("Bet3000");
    FinishDesign();
}

// ---- pump search ----

bool TPPS_HalvZad::AcceptProducent(TProducent* producent)
{
    return TPP_Zad::AcceptProducent(producent) && producent && producent->GetIdent() == QLatin1String(kHalv);
}

bool TPPS_HalvZad::TestPumpType(TDBPompy* db)
{
    if (GetFieldStr(db->GetA(), QStringLiteral("ID5"), {}).trimmed() == QLatin1String("Z"))
        return true;
    SetRejectReason(QStringLiteral("Pompa nie ma zaczepu"));
    return false;
}

bool TPPS_HalvZad::TestRow(TDBPompy* db)
{
    if (!TPP_Zad::TestRow(db))
        return false;
    return !AutomatycznyDoborZbiornika
           || CheckStdConfig(GetFieldStr(db->GetA(), QStringLiteral("NAZWA"), {}).trimmed());
}

bool TPPS_HalvZad::AcceptPompa(TPompa* pompa)
{
    if (CzyLewar && pompa->GetCharData()) {
        const double hMax = pompa->GetCharData()->GetHMax();
        const double lewar = GetHLewar() + GetHg() + Hzt;
        if (lewar > hMax) {
            SetRejectReason(QStringLiteral("Maksymalna wysokość podnoszenia pompy ") + FormatFloat("0.00", hMax)
                            + QStringLiteral(" mniejsza niż wysokość lewara ") + FormatFloat("0.00", lewar));
            return false;
        }
    }
    return TPP_Zad::AcceptPompa(pompa);
}

double TPPS_HalvZad::GetQMinPompy()
{
    return Li_Pomp != 1 && Algorytm ? Qs / 2 : Qs;
}

double TPPS_HalvZad::GetParallelPumps()
{
    return Li_Pomp != 1 && Algorytm ? 2 : 1;
}

void TPPS_HalvZad::SetNumerWybranejPompy(qint32 value)
{
    TPP_Zad::SetNumerWybranejPompy(value);
    if (Loading() || !GetSelectedPompa())
        return;
    if (AutomatycznyDoborZbiornika) {
        const double oldHmin = GetHmin();
        SetHmin(GetHMinZal());
        Hdop += oldHmin - GetHmin();
        i_maxPompy = DimensionField(QStringLiteral("PARN2"), 0);
    }
    RecalcLevels();
}

// ---- task file ----

void TPPS_HalvZad::Loaded()
{
    TPP_Zad::Loaded();
    if (AutomatycznyDoborZbiornika) {
        AutoDesign();
    } else {
        if (tank_)
            tank_->SetTyp(TypZbStr);
        RebuildTank();
    }
}

void TPPS_HalvZad::DefineProperties(TFiler* filer)
{
    TPP_Zad::DefineProperties(filer);
    DefinePrzeplyw(filer, Przeplyw);
    filer->DefineProperty(
        QStringLiteral("Katy"),
        [this](TReader& r) {
            Kat1 = r.ReadInteger();
            Kat2 = r.ReadInteger();
        },
        [this](TWriter& w) {
            w.WriteInteger(Kat1);
            w.WriteInteger(Kat2);
        },
        true);
    const bool stack = !AutomatycznyDoborZbiornika && TypZbStr.startsWith(QLatin1String("Bet")) && tank_;
    filer->DefineProperty(
        QStringLiteral("ElemPompow"),
        [this](TReader& r) {
            const int n = r.ReadInteger();
            QStringList names;
            for (int i = 0; i < n; ++i)
                names << r.ReadString();
            if (!tank_)
                return;
            tank_->Clear();
            for (const QString& name : names)
                tank_->PushElementByName(name);
        },
        [this](TWriter& w) {
            w.WriteInteger(tank_->StackedCount());
            for (int i = 0; i < tank_->StackedCount(); ++i)
                w.WriteString(tank_->GetStacked(i) ? tank_->GetStacked(i)->Nazwa() : QString());
        },
        stack);
}

// ---- standard configurations and controllers ----

bool TPPS_HalvZad::CheckStdConfig(const QString& pumpName)
{
    const TStdConfigAnswer answer =
        FindStdConfig(QLatin1String(kHalv), {pumpName, Li_Pomp, TypZbStr, qRound(GetPionDw() * 1000)});
    if (!answer.reason.isEmpty())
        SetRejectReason(answer.reason);
    if (answer.found)
        StdConfigRow = answer.row;
    return answer.found;
}

TTable* TPPS_HalvZad::FilterStdConfigs(const QString& pumpName)
{
    QString reason;
    const QString path = StdConfigsPath(QLatin1String(kHalv), &reason);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        SetRejectReason(path.isEmpty() ? reason : QStringLiteral(" Brak pliku pompowni"));
        return nullptr;
    }
    if (!tanks_) {
        tanks_ = new TTable(this);
        tanks_->SetTableName(path);
    }
    QString name = pumpName;
    do {
        tanks_->Close();
        tanks_->SetFilterPredicate([name](TDataSet& ds) {
            return GetFieldStr(&ds, QStringLiteral("TYP_POMPY"), {}).trimmed() == name;
        });
        tanks_->SetFiltered(true);
        tanks_->Open();
        name.chop(1);
    } while (tanks_->IsEmpty() && name.size() > 2);
    return tanks_;
}

TTable* TPPS_HalvZad::FilterSterowniki(int pumps, int phases, double current)
{
    const QString path = ResolvePath(BaseDir, QStringLiteral("\\HALV\\S_halv.dbf"));
    if (!QFileInfo::exists(path))
        return nullptr;
    if (!sterowniki_) {
        sterowniki_ = new TTable(this);
        sterowniki_->SetTableName(path);
    }
    sterowniki_->Close();
    const QString n = QString::number(pumps), f = QString::number(phases);
    sterowniki_->SetFilterPredicate([n, f, current](TDataSet& ds) {
        return GetFieldStr(&ds, QStringLiteral("L_POMP"), {}).trimmed() == n
               && GetFieldStr(&ds, QStringLiteral("FAZY"), {}).trimmed() == f
               && GetFieldFloat(&ds, QStringLiteral("I_MAX"), 0) > current
               && GetFieldFloat(&ds, QStringLiteral("I_MIN"), 0) < current;
    });
    sterowniki_->SetFiltered(true);
    sterowniki_->Open();
    return sterowniki_;
}
