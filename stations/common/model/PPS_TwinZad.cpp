/*
 * Derives the elevations, heads and flow shares of a station with up to three pumps, filters the
 * pumps of a search, and restores a task from its file. RecalcLevels() is the centre: it goes down
 * from the inflow elevation to the tank bottom, passes the duty heads to the base class and
 * recomputes the results if a pump is selected. The tank, the switch levels and the design come
 * from the derived task through virtual calls. Li_Pomp and PionLiczba must change together, since
 * the riser loss, and with it the duty head, depends on both.
 */
#include "PPS_TwinZad.h"

#include "curvekinds/PompCharData.h"
#include "databases/DBPompy.h"
#include "IniFile.h"
#include "pump/Pompa.h"
#include "Reader.h"
#include "Settings.h"
#include "StdConfigs.h"
#include "SysUtils.h"
#include "Writer.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kG = 9.81;

// JVW.INI [Zbiornik] "Sprawdzanie danych" = 1; off when it cannot be read.
bool ReadCheckOption()
{
    try {
        return JvwIni && JvwIni->ReadInteger(QStringLiteral("Zbiornik"), QStringLiteral("Sprawdzanie danych"), 0) == 1;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

TPPS_TwinZad::TPPS_TwinZad(TComponent* AOwner) : TPP_Zad(AOwner)
{
    // Setting the defaults signals no change; the lock is released on every way out.
    struct TLock {
        explicit TLock(TZadanie* task) : z(task) { z->BeginUpdate(); }
        ~TLock() { z->EndUpdate(); }
        TZadanie* z;
    } lock(this);
    SprawdzanieDanych = ReadCheckOption();
    Li_Pomp = 1;
    AutomatycznyDoborZbiornika = true;
    Ro_ciecz = 1020;
    K_energii = 0.3;
    SetQMaxTol(1.5);
    SetHMaxTol(1.5);
    SetQMinTol(0.5);
    SetHMinTol(0.5);
    WeightDelta = 0.5;
    WeightEta = 0.5;
}

QStringList TPPS_TwinZad::TwinKeptZeroProps()
{
    return {QStringLiteral("Ro_ciecz"), QStringLiteral("K_energii"), QStringLiteral("QMaxTol"),
            QStringLiteral("HMaxTol"),  QStringLiteral("QMinTol"),   QStringLiteral("HMinTol")};
}

double TPPS_TwinZad::GetGr_dna() const
{
    const TPPS_Zbiornik* tank = TankBase();
    // Millimetres to metres; a tank without a bottom part counts as thickness 0, so the readers
    // below still give a value.
    return tank && tank->StackedCount() > 0 && tank->GetStacked(0) ? tank->GetStacked(0)->G() / 1000 : 0;
}

double TPPS_TwinZad::GetQwPompy() const
{
    if (Li_Pomp == 1 || Li_Pomp == 2)
        return Qwp;
    return Li_Pomp == 3 ? Qwp / 2 : 0;
}

double TPPS_TwinZad::GetHstWew() const
{
    const double d = GetPionDw();
    if (d <= 0)
        return 0;
    // Qwp is in m3/h, hence 3600, and the flow is split over PionLiczba equal risers. With Qwp 36,
    // one riser and d = 0.1 the velocity is 0.01 / 0.00785 = 1.27 m/s and the loss about 0.33 m.
    const double v = CheckedDivide(Qwp, 3600 * PionLiczba * M_PI * d * d / 4);
    return v * v * GetPionWsp() / (2 * kG);
}

double TPPS_TwinZad::GetVAla() const
{
    const double d = GetDzb();
    return d * d * M_PI * HAlarm / 4;
}

// Elevations become heights above the tank's underside: the bottom thickness plus the height over
// the inner bottom, cut off at 0. Thickness 0.15, Rz_dopl 98 and Rz_dna 95 give 3.15.
double TPPS_TwinZad::GetPoz_doplywu1() const { return std::max(0.0, GetGr_dna() + Rz_dopl - Rz_dna); }
double TPPS_TwinZad::GetPoz_doplywu2() const { return std::max(0.0, GetGr_dna() + Rz_dopl2 - Rz_dna); }
double TPPS_TwinZad::GetPoz_tlocz() const { return std::max(0.0, GetGr_dna() + Rz_tlocz - Rz_dna); }

double TPPS_TwinZad::GetRz_posadowienia() const
{
    // For a type starting with "Lam" the bottom thickness is not subtracted.
    return TypZbStr.startsWith(QLatin1String("Lam")) ? Rz_dna : Rz_dna - GetGr_dna();
}

double TPPS_TwinZad::PumpDimension(const QString& field, double fallback) const
{
    const TPompa* pump = GetSelectedPompa();
    if (!pump || !pump->GetDB())
        return fallback;
    try {
        return GetFieldFloat(pump->GetDB()->GetG(), field, fallback);
    } catch (const Exception&) {
        return fallback;
    }
}

void TPPS_TwinZad::RecalcLevels()
{
    // Each level needs the one before it, so the order is fixed. Rz_dopl 100, Hdop 0.2, HAlarm
    // 0.1, HRet 0.5 and a minimum height of 0.4 give 99.8, 99.7, 99.2 and 98.8. The tank height,
    // the switch levels and the static head follow once these are set.
    Rz_alarm = Rz_dopl - Hdop;
    Rz_max = Rz_alarm - HAlarm;
    Rz_min = Rz_max - HRet;
    Rz_dna = Rz_min - GetHmin();
    Hzb = TankHeightFromLevels();
    Hgt = Rz_kolt - Rz_min;
    Hgs = 0;
    CalcSwitchLevels();
    // Pressure to metres of liquid: Pzt 0.1 at density 1020 gives 100000 / 9.81 / 1020, about 9.99
    // m.
    Hzt = Pzt * 1e6 / kG / Ro_ciecz;
    const double hg = Rz_kolt - StaticHeadLevel();
    SetDutyHeads(hg, GetHst() + Hzt + hg + GetHstWew());
    if (GetSelectedPompa())
        CalcResults();
}

void TPPS_TwinZad::SetNumerWybranejPompy(qint32 value)
{
    // The lock spans both the selection and the design taken from the pump, so Changed() comes
    // after the two are consistent. On an exception the lock is released and the error passed on
    // without that call.
    BeginUpdate();
    try {
        TPP_Zad::SetNumerWybranejPompy(value);
        if (GetSelectedPompa())
            TakeDesignOfPump();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    Changed();
}

// ---- pump search ----

bool TPPS_TwinZad::TestPumpType(TDBPompy* db)
{
    if (GetFieldStr(db->GetA(), QStringLiteral("ID5"), {}).trimmed() != QLatin1String("Z")) {
        SetRejectReason(QStringLiteral("Pompa nie ma zaczepu"));
        return false;
    }
    return TestHydraulics(db);
}

bool TPPS_TwinZad::TestRow(TDBPompy* db)
{
    if (!TPP_Zad::TestRow(db))
        return false;
    // The configuration is looked up after the base test has passed, and just for an automatically
    // designed tank; a hand-built one is not tied to the maker's table.
    return !AutomatycznyDoborZbiornika
           || CheckStdConfig(GetFieldStr(db->GetA(), QStringLiteral("NAZWA"), {}).trimmed());
}

bool TPPS_TwinZad::CheckStdConfig(const QString& pumpName)
{
    const TStdConfigAnswer answer =
        FindStdConfig(MakerKey(), {pumpName, Li_Pomp, TypZbStr, qRound(GetPionDw() * 1000)});
    // A missing table is counted apart from a table that has no matching row.
    if (!answer.found)
        NoteReject(answer.tableMissing ? rkKonfiguracja : rkZabudowa);
    if (!answer.reason.isEmpty())
        SetRejectReason(answer.reason);
    if (answer.found)
        StdConfigFound(answer.row);
    return answer.found;
}

bool TPPS_TwinZad::AcceptPompa(TPompa* pompa)
{
    // A row of a pump class the program does not know comes without a pump:
    // the base refuses it under its own reason.
    if (CzyLewar && pompa && pompa->GetCharData()) {
        const double hMax = pompa->GetCharData()->GetHMax();
        // The head to overcome is the rise from Rz_kolt to Rz_TloMax plus the static head and Hzt.
        // A pump whose maximum head equals it still passes on to the base test.
        const double lewar = GetHLewar() + GetHg() + Hzt;
        if (lewar > hMax) {
            SetRejectReason(rkWysokosc, QStringLiteral("Maksymalna wysokość podnoszenia pompy ")
                                            + FormatFloat("0.00", hMax) + QStringLiteral(" mniejsza niż wysokość lewara ")
                                            + FormatFloat("0.00", lewar));
            return false;
        }
    }
    return TPP_Zad::AcceptPompa(pompa);
}

double TPPS_TwinZad::GetQMinPompy()
{
    // Three pumps are divided by 2 here because GetParallelPumps() gives 1 for them. Qs 20 gives
    // 10 for three pumps, and for two pumps when Algorytm is set, otherwise 20.
    return Qs / (Li_Pomp == 3 ? 2 : GetParallelPumps());
}

void TPPS_TwinZad::SetPumpCount(int pumps)
{
    Li_Pomp = pumps;
    PionLiczba = RiserCount(pumps);
}

void TPPS_TwinZad::ChoosePumpCount(int pumps)
{
    // The count must be set first, as GetQwPompy() reads it: Qwp 60 gives a search flow of 30 for
    // three pumps and 60 for one or two.
    SetPumpCount(pumps);
    SetQw(GetQwPompy());
}

double TPPS_TwinZad::GetParallelPumps()
{
    return Li_Pomp == 2 && Algorytm ? 2 : 1;
}

// ---- task file ----

void TPPS_TwinZad::Loaded()
{
    // Kept before the steps below recompute the duty head, so that KeepSavedHead() can compare the
    // two at the end.
    const double savedHw = GetHw();
    TPP_Zad::Loaded();
    // The file does not keep the riser count: it follows the pump count as
    // the tank dialog sets it.
    PionLiczba = RiserCount(Li_Pomp);
    // The file keeps the design flow, not the discharge pipeline's: the
    // window takes its design flow back from the pipeline when it shows.
    if (IsKopTloczStored())
        GetKopTlocz()->SetQ(Qwp / 3600);
    if (AutomatycznyDoborZbiornika) {
        AutoDesign();
        // The file keeps no riser nor minimum level: a chosen pump gives
        // them over the automatic design again, as when it was chosen.
        if (GetSelectedPompa())
            TakeDesignOfPump();
    } else {
        if (TankBase())
            TankBase()->SetTyp(TypZbStr);
        RebuildTank();
    }
    KeepSavedHead(savedHw);
}

void TPPS_TwinZad::KeepSavedHead(double savedHw)
{
    // The tolerance is relative, with a floor of 1e-9 for heads below 1: a saved head of 20 may
    // differ by 2e-8.
    const auto saved = [this, savedHw] { return std::abs(GetHw() - savedHw) <= 1e-9 * std::max(1.0, savedHw); };
    if (PionLiczba == 1 || saved())
        return;
    // Tries a single riser, which has twice the velocity of two and so four times the loss, 0.4 m
    // instead of 0.1 m. If that does not reproduce the saved head either, the regular count is
    // restored and the levels are computed again.
    PionLiczba = 1;
    RecalcLevels();
    if (saved())
        return;
    PionLiczba = RiserCount(Li_Pomp);
    RecalcLevels();
}

void TPPS_TwinZad::DefineProperties(TFiler* filer)
{
    TPP_Zad::DefineProperties(filer);
    DefinePrzeplyw(filer, przeplyw_);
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
    // Decides whether the element list is stored: a hand-built "Bet" stack with a tank present.
    // The writer below relies on this when it uses the tank without a null check.
    const bool stack = !AutomatycznyDoborZbiornika && TypZbStr.startsWith(QLatin1String("Bet")) && TankBase();
    filer->DefineProperty(
        QStringLiteral("ElemPompow"),
        [this](TReader& r) {
            // The names are read to the end before the tank is looked at, so that the stream
            // stands at the next property even when there is no tank to fill.
            const int n = r.ReadInteger();
            QStringList names;
            for (int i = 0; i < n; ++i)
                names << r.ReadString();
            TPPS_Zbiornik* tank = TankBase();
            if (!tank)
                return;
            tank->Clear();
            for (const QString& name : names)
                tank->PushElementByName(name);
        },
        [this](TWriter& w) {
            const TPPS_Zbiornik* tank = TankBase();
            w.WriteInteger(tank->StackedCount());
            // An empty slot is written as an empty string, which keeps the number of names equal
            // to the count the reader loops over.
            for (int i = 0; i < tank->StackedCount(); ++i)
                w.WriteString(tank->GetStacked(i) ? tank->GetStacked(i)->Nazwa() : QString());
        },
        stack);
}
