/*
 * Decides between single- and three-phase supply and computes efficiency and input power from that
 * choice. The row versions read the fields, with 0 for a missing one, and pass them to the value
 * versions, so both follow the same rules.
 */
#include "motors/MotorPhase.h"

#include "DataSet.h"
#include "Field.h"
#include "ZxMath.h"

#include <cmath>

namespace {

double Number(const TDataSet* row, const char* field)
{
    const TField* f = row ? row->FindField(QLatin1String(field)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

QString Text(const TDataSet* row, const char* field)
{
    const TField* f = row ? row->FindField(QLatin1String(field)) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

// The voltage factor of the supply: sqrt(3) for three phases.
double PhaseFactor(bool threePhase) { return threePhase ? std::sqrt(3.0) : 1.0; }

} // namespace

bool IsThreePhaseMotor(const QString& kind, int phases, double volts)
{
    // This test comes first, so contradictory data count as three-phase: "E1F" with phases 3 gives
    // true.
    if (kind == u"E3F" || phases == 3)
        return true;
    if (kind == u"E1F" || phases == 1)
        return false;
    return volts >= ThreePhaseFromVolts;
}

bool IsThreePhaseMotorRow(const TDataSet* row)
{
    // Upper case is needed because the kind is compared case-sensitively; a missing FAZY gives 0,
    // which decides nothing.
    return IsThreePhaseMotor(Text(row, "OBJ_ID").toUpper(), int(Number(row, "FAZY")), Number(row, "NAP"));
}

double RatedEfficiency(double pzn, double volts, double amps, double cosFi, bool threePhase)
{
    try {
        // 5.5 kW at 400 V, 11 A and cos phi 0.85 on three phases: 5500 / 6478 = 0.85.
        return CheckedDivide(1000 * pzn, PhaseFactor(threePhase) * volts * amps * cosFi);
    } catch (const EMathError&) {
        return 0;
    }
}

double RatedEfficiencyOfRow(const TDataSet* row)
{
    return RatedEfficiency(Number(row, "M_PZN"), Number(row, "NAP"), Number(row, "PRAD"), Number(row, "COSF"),
                           IsThreePhaseMotorRow(row));
}

double InputPower(double volts, double amps, double cosFi, bool threePhase)
{
    return PhaseFactor(threePhase) * volts * amps * cosFi / 1000;
}
