/*
 * Holds the Halv station task: its tank and riser types, the switching levels, the automatic
 * design and the access to the maker's tables. Update drives it. In automatic mode the inflow
 * gives a design flow, the flow an estimated power and allowed starts, those a retention volume,
 * and the volume a tank type and height; FinishDesign then sets the pipe levels and riser and
 * builds the tank. In manual mode the user's choices stay and only the levels and the tank are
 * worked again.
 */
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

QString ElementTablePath()
{
    return ResolvePath(BaseDir, QStringLiteral("\\Halv\\E_Halv.dbf"));
}

} // namespace

TPPS_HalvZad::TPPS_HalvZad(TComponent* AOwner) : TPPS_TwinZad(AOwner)
{
    TypZbStr = QStringLiteral("PE400");
    TypPioStr = QStringLiteral("Pion40");
    Qwp = GetMinQwp();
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
    return QStringList{QStringLiteral("HAlarm"), QStringLiteral("H2"), QStringLiteral("H_Zamar")}
           + TwinKeptZeroProps();
}

bool TPPS_HalvZad::Loading() const
{
    return ComponentState() & (csLoading | csReading);
}

double TPPS_HalvZad::GetDzb() const
{
    return HalvTables::TankType(TypZbStr).dzb;
}

// NrCieczy counts from 1, so 2 gives "1kan"; a number outside 1..5 gives an empty code.
QString TPPS_HalvZad::GetKodCieczy() const
{
    static const char* const kCodes[] = {"vor", "1kan", "2kan", "3kan", "roz"};
    return NrCieczy >= 1 && NrCieczy <= 5 ? QString::fromLatin1(kCodes[NrCieczy - 1]) : QString();
}

// PARN3 is in millimetres: 300 gives 0.3 m. Without a positive value the minimum is 0.25 m.
double TPPS_HalvZad::GetHMinZal() const
{
    const double parn3 = PumpDimension(QStringLiteral("PARN3"), -1);
    return parn3 > 0 ? parn3 / 1000 : 0.25;
}

// The second and third START levels follow the first in fixed steps of 0.1 m: Hmin 0.25 and HRet
// 0.3 give 0.55, 0.65 and 0.75.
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

// Taken as a difference of two volumes, not area times height, because the PE tables are not
// linear. The HMax levels must be up to date first.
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

// For PE tanks the stored h2_ is hidden, not erased, so it counts again once another type is
// chosen.
double TPPS_HalvZad::GetH2() const
{
    return TypZbStr.startsWith(QLatin1String("PE")) ? 0 : h2_;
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

double TPPS_HalvZad::GetRz_pokrywy() const
{
    return TypZbStr.startsWith(QLatin1String("PE")) ? Rz_terenu : Rz_terenu + GetH2();
}

// Four velocity heads, whatever the riser's length: at 1 m/s the loss is 4 / 19.62 = 0.20 m.
double TPPS_HalvZad::CalcRiserLoss(double q, double dMm)
{
    const double v = HalvTables::Velocity(q, dMm);
    return v * v * 4 / (2 * kG);
}

// Falls as the power grows: 30 starts at 0 kW, 20 at 7 kW, and towards 10 for large motors.
double TPPS_HalvZad::AllowedStartsPerHour(double pKW)
{
    return 140 / (pKW + 7) + 10;
}

double TPPS_HalvZad::GetAllowedStarts()
{
    const TPompa* pump = GetSelectedPompa();
    if (!pump)
        return 0;
    // A limit given for the pump goes before the formula; TakeDesignOfPump leaves 0 here when the
    // pump has none.
    return i_maxPompy > 0 ? i_maxPompy : AllowedStartsPerHour(pump->GetPn());
}

double TPPS_HalvZad::InflowDiameter(int index) const
{
    return HalvTables::InflowDiameter(index);
}

// Null when the constructor could not open the element table, so callers must check it.
TPPS_Zbiornik* TPPS_HalvZad::TankBase() const
{
    return tank_;
}

QString TPPS_HalvZad::MakerKey() const
{
    return QLatin1String(kHalv);
}

double TPPS_HalvZad::TankHeightFromLevels() const
{
    return GetGr_dna() + GetH2() + Rz_terenu - Rz_dna;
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

// Estimates the power before a pump is chosen, so Qwp must already be set. The pressure is in Pa
// and cannot go below 0; the hydraulic power is divided by 0.4. For 10 m3/h at 100000 Pa that is
// 0.69 kW and about 28 starts.
double TPPS_HalvZad::DesignStarts()
{
    GetKopTlocz()->SetQ(Qwp / 3600);
    const double p = std::max(0.0, (GetHst() + Rz_kolt - Rz_dopl) * Ro_ciecz * kG + Pzt * 1e6);
    const double powerKW = Qwp / 3600 * p / 0.4 / 1000;
    return AllowedStartsPerHour(powerKW);
}

// Reads Hmin, HRet and HAlarm as they stand at the call. Both tests are strict: a depth equal to
// either limit is refused.
bool TPPS_HalvZad::PeHeightOk(double d, double minD) const
{
    return d - (GetHmin() + HRet + HAlarm) > 0 && d - minD > 0;
}

void TPPS_HalvZad::AutoDesignSciekowa(bool peAllowed)
{
    Qwp = std::max(Algorytm ? Qs : 1.2 * Qs, GetMinQwp());
    const double z = DesignStarts();
    // The smallest volume that keeps to z starts is Q / (4 z), halved under Algorytm. With Qs 20
    // and z 25 that gives 20 / 25 / 4 / 2 = 0.1 m3, or 24 / 25 / 4 = 0.24 m3 without it.
    const double v = Algorytm ? Qwp / z / 4 / 2 : Qwp / z / 4;
    SetPumpCount(2);
    HAlarm = 0.2;
    // The height left below the inflow in a 2.5 m tank: ground at 100 and inflow at 98.8 leave 1.3
    // m.
    const double depth = 2.5 - Rz_terenu + Rz_dopl;
    if (peAllowed && v < 0.4 && PeHeightOk(depth, 0.69))
        TypZbStr = QStringLiteral("PE1000");
    else
        TypZbStr = v < 0.4 ? QStringLiteral("Bet1000") : v < 0.6 ? QStringLiteral("Bet1200")
                 : v < 2   ? QStringLiteral("Bet1500") : v < 3.5 ? QStringLiteral("Bet2000")
                 : v < 6   ? QStringLiteral("Bet2500") : QStringLiteral("Bet3000");
    DesignTail(v);
}

// The tank type must be chosen first, since the height depends on its diameter. A volume of 0.5 m3
// in 1.2 m gives 0.44 m, with a tenth added 0.49 m; the result is at least 0.3 m.
void TPPS_HalvZad::DesignTail(double v)
{
    Hdop = 0;
    const double d = GetDzb();
    HRet = std::max(v * 4 / 3.14 / (d * d) * 1.1, 0.3);
    SetHmin(GetHMinZal());
    FinishDesign();
}

// Pipes are only ever lowered here: the discharge to H_Zamar below ground, the inflow a further
// MinRoznicaTlocz. Qw is set before the riser because the riser is chosen by it, and the levels
// are worked again once the tank is built.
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

// Adds v on top of what the tank holds at Hmin, so the type and Hmin must be set first. PE600 with
// Hmin 0.25 and v 0.15: 0.07 + 0.15 = 0.22 m3 lies at 0.56 m, so 0.31 m, times 1.1 = 0.34 m.
double TPPS_HalvZad::PeRetention(double v)
{
    const double hmin = GetHmin();
    return std::max((LevelFromVolume(VolumeFromLevel(hmin) + v) - hmin) * 1.1, 0.25);
}

// Tries one pump in the PE tanks from the smallest up and stops at the first that fits. If none
// does, it goes to two pumps with half the volume, in PE1000 or else in concrete. Hmin and HAlarm
// are set before the loop because the height test reads them.
void TPPS_HalvZad::AutoDesignPrzydom()
{
    Qwp = std::max(1.1 * Qs, GetMinQwp());
    const double z = DesignStarts();
    const double v1 = Qwp / z / 4, v2 = v1 / 2;
    SetHmin(GetHMinZal());
    SetPumpCount(1);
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
        // PE400 is tested against a fixed 2.0 m, the others against the height below the inflow.
        const double d = TypZbStr == QLatin1String("PE400") ? 2.0 : depth;
        if (v1 < pe.vMax && PeHeightOk(d, pe.minD)) {
            FinishDesign();
            return;
        }
    }
    TypZbStr = QStringLiteral("PE1000");
    HRet = PeRetention(v2);
    SetPumpCount(2);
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

void TPPS_HalvZad::TakeDesignOfPump()
{
    // While a file is being read its own levels must stand, so nothing is taken from the pump.
    if (Loading())
        return;
    if (AutomatycznyDoborZbiornika) {
        const double oldHmin = GetHmin();
        SetHmin(GetHMinZal());
        // Hdop takes up the change so that Hmin + Hdop stays the same: Hmin from 0.25 to 0.30
        // turns an Hdop of 0.10 into 0.05.
        Hdop += oldHmin - GetHmin();
        i_maxPompy = PumpDimension(QStringLiteral("PARN2"), 0);
    }
    RecalcLevels();
}

// ---- standard configurations and controllers ----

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
    // Drops the last letter until a row matches; the shortest name reached by cutting has three
    // letters, so ABCDE tries ABCDE, ABCD and ABC. The table may still come back empty.
    do {
        tanks_->Close();
        // The name is captured by copy, so the chop below does not alter the filter of the open
        // table.
        tanks_->SetFilterPredicate([name](TDataSet& ds) {
            return GetFieldStr(&ds, QStringLiteral("TYP_POMPY"), {}).trimmed() == name;
        });
        tanks_->SetFiltered(true);
        tanks_->Open();
        name.chop(1);
    } while (tanks_->IsEmpty() && name.size() > 2);
    return tanks_;
}

// Null means the file is missing; an open but empty table means no controller fits. The current
// must lie strictly between I_MIN and I_MAX. One table serves all calls, so a new call replaces
// the rows of the last one.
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
