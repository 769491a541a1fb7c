/*
 * Gives the design task its default tank and supplies the Sedv answers to the steps of the family
 * base class: accepted pumps, design flows and the tank for a pump. Table lookups go to SedvRules,
 * starts per hour to wyniki_ and pump switching to control_, which keeps its state between steps.
 */
#include "PPS_SedvZad.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "pump/Pompa.h"
#include "Zx_DB.h"

#include <algorithm>

namespace {

const TClassRegistration<TPPS_SedvZad> registerSedvZad;

} // namespace

TPPS_SedvZad::TPPS_SedvZad(TComponent* AOwner)
    : TPPS_SedvFamilyZad(AOwner, QStringLiteral("SedvZbior.ini"), QStringLiteral("SEDRN"))
{
    TypZbStr = QStringLiteral("ZelBB1000");
    try {
        BuildZbiornikBet(TypZbStr, 1.0);
    } catch (const ESedvZbiornikError&) {
        // Without the catalogue the task still opens; the design reports it.
        tank_ = std::make_unique<TPPS_SedvZbiornik>(katalog_.get());
    }
}

TPPS_SedvZad::~TPPS_SedvZad() = default;

bool TPPS_SedvZad::TestPumpType(TDBPompy* db)
{
    const TDataSet* a = db->GetA();
    static const QStringList kSeries{QStringLiteral("KSA"), QStringLiteral("KSB"), QStringLiteral("KSC")};
    return kSeries.contains(GetFieldStr(a, QStringLiteral("ID1"), {}).trimmed())
           && GetFieldStr(a, QStringLiteral("ID6"), {}).trimmed() == QLatin1String("Zaczep");
}

void TPPS_SedvZad::Loaded()
{
    TPPS_SedvFamilyZad::Loaded();
    // Needs a non-null tank_, which the constructor provides even when the catalogue fails.
    tank_->BuildDrawing();
}

void TPPS_SedvZad::DesignFlows()
{
    Qwp = Qs;
    // Without CzyBezpieczny the pump is sought for 80 % of the inflow: Qs 50 gives 40, unless
    // SedvMinQPompy is higher.
    SetQw(std::max(CzyBezpieczny ? Qs : 0.8 * Qs, SedvMinQPompy));
}

void TPPS_SedvZad::TakeTankOfPump(const TPompa& pump)
{
    TypZbStr = FindZbiornikForPump(&pump, Li_Pomp);
    // The name comes back empty when no model in the table matches or Li_Pomp is neither 1 nor 2.
    if (TypZbStr.isEmpty())
        throw ESedvZbiornikError(
            QStringLiteral("Pompa \"%1\" nie ma zbiornika w tabeli modeli pomp Sedv.").arg(pump.GetNazwa()));
}

QString TPPS_SedvZad::FindZbiornikForPump(const TPompa* pump, int count) const
{
    return SedvRules::FindZbiornikForPump(pump->GetNazwa(), count);
}

double TPPS_SedvZad::GetGruboscDna() const
{
    // tank_ is still null while the constructor builds the first tank, so the thickness is 0 then.
    // G is in millimetres: 150 gives 0.15 m.
    return tank_ && tank_->Dno ? tank_->Dno->G / 1000 : 0;
}

double TPPS_SedvZad::GetLiczbaWlaczen(double q) const
{
    return wyniki_.LiczbaWlaczen(Li_Pomp, q, GetVRet(), GetVAlarm());
}

double TPPS_SedvZad::ControlStep(double level)
{
    return control_.Step(level, Li_Pomp, GetHmax(), GetHal(), GetHmin(), wyniki_.one.Qc, wyniki_.two.Qc);
}
