/*
 * Sets up the Pelv design task and supplies the rules in which it departs from its family: design
 * flows, the tank a pump needs, riser hydraulics and pump switching. DesignFlows turns the inflow
 * Qs into the riser size, Qwp and Qw; the riser velocity and loss then start from Qwp. The starts
 * per hour and ControlStep read wyniki_, so they follow the last results that CalcWyniki stored.
 */
#include "PPS_PelvZad.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "opor.h"
#include "pump/Pompa.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <algorithm>

namespace {

const TClassRegistration<TPPS_PelvZad> registerPelvZad;

} // namespace

TPPS_PelvZad::TPPS_PelvZad(TComponent* AOwner)
    : TPPS_SedvFamilyZad(AOwner, QStringLiteral("PelvZbior.ini"), QStringLiteral("PELVON"))
{
    HzbMax = 8.0;
    TypZbStr = QStringLiteral("Stal1200");
    // BuildZbiornikBet assigns tank_ only after the whole tank is built, so a failure here leaves
    // it null. The bare tank in the handler matters because Loaded and RebuildZbiornik use tank_
    // without a check.
    try {
        BuildZbiornikBet(TypZbStr, 1.2);
    } catch (const EPelvZbiornikError&) {
        // Without the catalogue the task still opens; the design reports it.
        tank_ = std::make_unique<TPPS_PelvZbiornik>(katalog_.get());
    }
}

TPPS_PelvZad::~TPPS_PelvZad() = default;

QStringList TPPS_PelvZad::InflowAngleProps() const
{
    return TPPS_SedvFamilyZad::InflowAngleProps() << QStringLiteral("KatNapl_3");
}

bool TPPS_PelvZad::TestPumpType(TDBPompy* db)
{
    return GetFieldStr(db->GetA(), QStringLiteral("ID7"), {}).trimmed() == QLatin1String("Zaczep");
}

void TPPS_PelvZad::Loaded()
{
    TPPS_SedvFamilyZad::Loaded();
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

void TPPS_PelvZad::DesignFlows()
{
    PionPos = PelvRules::PionPosForQs(Qs);
    Qwp = CzyBezpieczny ? 1.2 * Qs : Qs;
    // With Qs = 20 the safe design gives Qwp = 24 and Qw = 24, the other one Qwp = 20 and Qw = 16.
    // PelvMinQPompy is the floor for both.
    SetQw(std::max(CzyBezpieczny ? 1.2 * Qs : 0.8 * Qwp, PelvMinQPompy));
}

void TPPS_PelvZad::TakeTankOfPump(const TPompa& pump)
{
    const QString typ = FindZbiornikForPump(&pump, Li_Pomp);
    if (!typ.isEmpty())
        TypZbStr = typ;
}

qint32 TPPS_PelvZad::GetPionLiczba()
{
    pionLiczba_ = Li_Pomp < 3 ? 1 : 2;
    return pionLiczba_;
}

double TPPS_PelvZad::RiserVelocity(double q) const
{
    const double d = GetPionDw();
    // Flow is in m3/h and the diameter in metres, so the result is m/s. Without a riser the
    // diameter is 0 and the division must be skipped.
    return d == 0 ? 0 : (q / 3600) / CircleArea(d);
}

double TPPS_PelvZad::GetPionV(int n) const
{
    return RiserVelocity(CheckedDivide(Qwp, n));
}

double TPPS_PelvZad::GetPionLoss(double v) const
{
    // Velocity head times the loss factor: at 1 m/s and a factor of 4 the loss is about 0.20 m.
    return v * v * GetPionWsp() / 2 / 9.81;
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
    // The wider of the two materials' tanks decides: one PVS 65-250 has Pol1200 and Stal1400, so
    // even a polymer concrete tank needs 1.4 m.
    const double dMin = std::max(PelvRules::TankDiameter(tanks[0]), PelvRules::TankDiameter(tanks[1]));
    return GetDZbiornika() >= dMin;
}

double TPPS_PelvZad::GetGruboscDna() const
{
    return tank_ && tank_->Dno ? tank_->Dno->G / 1000 : 0;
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
