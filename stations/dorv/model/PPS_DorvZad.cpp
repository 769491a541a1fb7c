/*
 * Holds the design rules of the station task and answers the questions its base class asks about
 * tank, riser and pump. AutoDesign runs from an estimated motor power to allowed starts, retention
 * volume, tank type, band height, pipe levels and riser, and then builds the tank. TypZbStr and
 * TypPioStr are the shared keys: diameters, names and stubs are looked up from them on each call.
 * The four switch levels are stored instead, so they must be recalculated after Hmin or HRet
 * changes, before the band volumes are read.
 */
#include "PPS_DorvZad.h"

#include "ClassRegistry.h"
#include "DorvTables.h"
#include "PPS_DorvZbiornik.h"
#include "PropertySnapshot.h"
#include "Settings.h"
#include "StdConfigs.h"
#include "IniFile.h"
#include "databases/DBPompy.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "curvekinds/PompCharData.h"
#include "hydraulics/ElemUnit.h"
#include "Reader.h"
#include "Writer.h"
#include "Filer.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

const TClassRegistration<TPPS_DorvZad> registerDorvZad;

const char* const kDorvent = "DORVN";
constexpr double kPi314 = 3.14; // the design's volumes are worked with 3.14

} // namespace

TPPS_DorvZad::TPPS_DorvZad(TComponent* AOwner) : TPPS_TwinZad(AOwner)
{
    HAlarm = 0.15;
    H_Zamar = 1.2;
    MinRoznicaTlocz = 0.3;
    TypZbStr = QStringLiteral("Lam800");
    TypPioStr = QStringLiteral("Pion50");
    Qwp = 7.2;
    try {
        tank_ = new TPPS_DorvZbiornik(this, BaseDir + QStringLiteral("/DORVN/E_dorvn.dbf"));
    } catch (const Exception&) {
        // Without the element table the task still opens; a tank build
        // then names the missing element.
        tank_ = nullptr;
    }
}

TPPS_DorvZad::~TPPS_DorvZad() = default;

QStringList TPPS_DorvZad::KeptZeroProps() const
{
    // These four start at non-zero values (0.15, 1.2, 0.2 and 7.2), so a zero left out of a stored
    // task would come back as the starting value.
    return QStringList{QStringLiteral("HAlarm"), QStringLiteral("H_Zamar"), QStringLiteral("H2"), QStringLiteral("Qwp")}
           + TwinKeptZeroProps();
}

double TPPS_DorvZad::GetDzb() const
{
    return DorvTables::TankType(TypZbStr).dzb;
}

QString TPPS_DorvZad::GetKodCieczy() const
{
    return DorvTables::LiquidCode(NrCieczy);
}

double TPPS_DorvZad::GetHMinZal() const
{
    // PARN3 is in millimetres, and -1 stands for a missing value: 250 gives 0.25 m, a missing one
    // 0.3 m.
    const double parn3 = PumpDimension(QStringLiteral("PARN3"), -1);
    return parn3 < 0 ? 0.3 : parn3 / 1000;
}

void TPPS_DorvZad::CalcSwitchLevels()
{
    HMin1 = GetHmin();
    HMax2 = GetHmin() + HRet;
    HMax1 = HMax2 - 0.1;
    // A band up to 0.6 m puts HMin2 0.1 above Hmin; a higher one puts it 0.5 below HMax2. With
    // Hmin 0.3, HRet 0.4 gives HMin2 0.4 and HMax2 0.7, while HRet 1 gives 0.8 and 1.3.
    HMin2 = HMax2 - GetHmin() <= 0.6 ? GetHmin() + 0.1 : HMax2 - 0.5;
}

double TPPS_DorvZad::CircleVolume(double h) const
{
    const double d = GetDzb();
    return d * d * M_PI * h / 4;
}

double TPPS_DorvZad::GetVret() const { return CircleVolume(HRet); }
double TPPS_DorvZad::GetVret1() const { return CircleVolume(HMax1 - HMin1); }
double TPPS_DorvZad::GetVret2() const { return CircleVolume(HMax2 - HMin2); }

double TPPS_DorvZad::GetStdTankHeight() const
{
    return DorvTables::TankType(TypZbStr).stdHeight;
}

QString TPPS_DorvZad::GetNazwaZbiornika() const
{
    return QString::fromUtf8(DorvTables::TankType(TypZbStr).name);
}

QString TPPS_DorvZad::GetInflowCode(int index) const { return DorvTables::InflowCode(index); }
QString TPPS_DorvZad::GetOutletCode() const { return DorvTables::OutletCode(TypPioStr); }

double TPPS_DorvZad::InflowDiameter(int index) const { return DorvTables::InflowDiameter(index); }

TPPS_Zbiornik* TPPS_DorvZad::TankBase() const { return tank_; }
QString TPPS_DorvZad::MakerKey() const { return QLatin1String(kDorvent); }

double TPPS_DorvZad::TankHeightFromLevels() const
{
    // Cover level less Rz_dna, plus the bottom: ground 100, H2 0.2, Rz_dna 96 and Gr_dna 0.15 give
    // 4.35 m.
    return GetGr_dna() + Rz_terenu + H2 - Rz_dna;
}

double TPPS_DorvZad::GetPionDw() const
{
    return DorvTables::RiserDiameter(TypPioStr);
}


double TPPS_DorvZad::CalcRiserLoss(double q, double dMm) const { return DorvTables::RiserLoss(q, dMm); }
double TPPS_DorvZad::CalcVelocity(double q, double dMm) const { return DorvTables::Velocity(q, dMm); }
double TPPS_DorvZad::AllowedStartsPerHour(double pKW) const { return DorvTables::AllowedStartsPerHour(pKW); }

double TPPS_DorvZad::GetAllowedStarts() const
{
    const TPompa* pump = GetSelectedPompa();
    return pump ? AllowedStartsPerHour(pump->GetPn()) : 0;
}

QString TPPS_DorvZad::RiserForFlow(double qw) const
{
    // Velocity rises as the pipe narrows, so the first hit is the widest of these sizes that still
    // flows faster than VMaxPion200. Pion50 is the untested last resort.
    for (int d : {150, 100, 80, 65})
        if (CalcVelocity(qw, d) > VMaxPion200)
            return QStringLiteral("Pion%1").arg(d);
    return QStringLiteral("Pion50");
}

void TPPS_DorvZad::AutoDesign()
{
    TPropertySnapshot guard(this);
    const double p = std::max(0.0, (GetHst() + Rz_kolt - Rz_dopl) * Ro_ciecz * 9.81 + Pzt * 1e6);
    // The allowed starts follow the power estimated at the design flow.
    // Qwp := q (at least 7.2); the volume for the allowed starts of the
    // power estimated at it, shared by `share` bands.
    const auto volumeAt = [&](double q, double share) {
        // Writes the task's Qwp as a side effect, so the last call decides the design flow. At 7.2
        // m3/h and p = 100000 the power is 0.5 kW, z about 13.2 and the volume for 4 shares about
        // 0.136 m3.
        Qwp = std::max(q, 7.2);
        const double z = AllowedStartsPerHour(Qwp / 3600 * p / 0.4 / 1000);
        return Qwp / z / share;
    };
    double v = volumeAt((Algorytm ? 1.1 : 1.2) * Qs, 4);
    if (v < (Algorytm ? 0.283 : 0.05)) {
        SetPumpCount(1);
        TypZb = 3;
        TypZbStr = DorvTables::OnePumpTank(CzyTeren);
    } else {
        // Replaces both the volume and Qwp of the first estimate, now without the 1.1 margin,
        // before the tank is picked.
        if (Algorytm)
            v = volumeAt(Qs, 8);
        SetPumpCount(2);
        TypZbStr = DorvTables::TwoPumpTank(v, Algorytm, CzyTeren);
    }
    Hdop = 0;
    HAlarm = 0.15;
    // Needs the tank type chosen above, since GetDzb reads it. It is the height of v in that tank
    // plus 10 %: 0.136 m3 in 0.8 m gives about 0.298, which one pump rounds up to 0.3.
    const double hRet = v * 4 / kPi314 / (GetDzb() * GetDzb()) * 1.1;
    HRet = Li_Pomp == 1 ? std::max(hRet, 0.3) : std::max(hRet + 0.15, 0.4);
    SetHmin(GetHMinZal());
    Rz_tlocz = std::min(Rz_tlocz, Rz_terenu - H_Zamar);
    Rz_dopl = std::min(Rz_dopl, Rz_terenu - H_Zamar - MinRoznicaTlocz);
    // Cannot push the outlet above its frost limit, because the inflow was capped MinRoznicaTlocz
    // lower: with ground 100, 1.2 and 0.3, the inflow is at most 98.5 and the raised outlet at
    // most 98.8.
    if (Rz_tlocz - MinRoznicaTlocz < Rz_dopl)
        Rz_tlocz = Rz_dopl + MinRoznicaTlocz;
    SetQw(GetQwPompy());
    TypPioStr = RiserForFlow(GetQw());
    RecalcLevels();
    BuildTank();
    RecalcLevels();
}

void TPPS_DorvZad::TakeDesignOfPump()
{
    if (!AutomatycznyDoborZbiornika)
        return;
    const double parn2 = PumpDimension(QStringLiteral("PARN2"), -1);
    if (parn2 > 0)
        TypPioStr = QStringLiteral("Pion%1").arg(qRound(parn2));
    const double parn3 = PumpDimension(QStringLiteral("PARN3"), -1);
    // Zero is accepted here, unlike for PARN2, as only a negative value means missing.
    if (parn3 >= 0)
        SetHmin(parn3 / 1000);
    // The pump's minimum level moves the levels, the tank height and Hw.
    RecalcLevels();
}

bool TPPS_DorvZad::AcceptProducent(TProducent* producent)
{
    return TPP_Zad::AcceptProducent(producent) && producent->GetIdent() == QLatin1String(kDorvent);
}

bool TPPS_DorvZad::TestHydraulics(TDBPompy* db)
{
    const TDataSet* a = db->GetA();
    const QString kod = GetKodCieczy();
    const QString id1 = GetFieldStr(a, QStringLiteral("ID1"), {}).trimmed();
    const QString id2 = GetFieldStr(a, QStringLiteral("ID2"), {}).trimmed();
    // For "-S", ID1 must contain "PZM-S", or be exactly "D" with "D-S" inside ID2.
    if (id1.contains(QStringLiteral("PZM") + kod) || (id1 == u"D" && id2.contains(QStringLiteral("D") + kod)))
        return true;
    SetRejectReason(QStringLiteral("Nieodpowiedni typ hydrauliki do wybranej cieczy"));
    return false;
}

bool TPPS_DorvZad::RiserDiffersFromOutlet() const
{
    // The pump's outlet is PARN2 of its dimension record.
    return qRound(GetPionDw() * 1000) != qRound(PumpDimension(QStringLiteral("PARN2"), -1));
}

bool TPPS_DorvZad::TooSmallForTwoPumps() const
{
    static const QStringList kOnePumpTanks{QStringLiteral("Lam800"), QStringLiteral("Pol800"),
                                           QStringLiteral("Pol1000"), QStringLiteral("Bet1000")};
    return kOnePumpTanks.contains(TypZbStr);
}

bool TPPS_DorvZad::AskCorrection(const QString& text)
{
    // With no question handler set the correction counts as accepted, so the task also works
    // without a window.
    return !AskQuestion || AskQuestion(text);
}
