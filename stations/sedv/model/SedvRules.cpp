/*
 * Picks tanks and pipe diameters from the Sedv tables, works out the starts per hour and switches
 * the pumps in the simulation. CalcOnePumpStarts() must run before CalcTwoPumpStarts(), which
 * builds on its results. A value of -1 marks a start count that could not be worked out.
 * TSedvControl carries running pumps, alarm and flow from one step to the next.
 */
#include "SedvRules.h"

#include "SedvTables.h"
#include "StartsMath.h"
#include "StationTables.h"

#include <algorithm>

using StationTables::ByIndex;
using StationTables::Str;

namespace SedvRules {

double TankDiameter(const QString& code)
{
    return StationTables::TankDiameterIn(SedvTables::kTankTypes, code);
}

QString TankName(const QString& code)
{
    return StationTables::TankNameIn(SedvTables::kTankTypes, code);
}

QString TankForInflow(double qwp, double qs)
{
    if (qwp < 50)
        return QStringLiteral("ZelBB1200");
    // The limits are exclusive: a qs of 120 already gives ZelBB2000.
    if (qs < 120)
        return QStringLiteral("ZelBB1600");
    if (qs < 200)
        return QStringLiteral("ZelBB2000");
    if (qs < 300)
        return QStringLiteral("Stal2400");
    return qs < 370 ? QStringLiteral("Stal2500") : QStringLiteral("Stal3000");
}

QString FindZbiornikForPump(const QString& pumpName, int count)
{
    if (count != 1 && count != 2)
        return {};
    // The first model whose name begins the pump's name wins, so a name that is the start of
    // another must stand after it in the table.
    for (const auto& m : SedvTables::kPumpModels)
        if (pumpName.startsWith(Str(m.name)))
            return Str(m.tanks[size_t(count == 1 ? SedvTables::kOnePumpZelBB : SedvTables::kTwoPumpsZelBB)]);
    return {};
}

double DnDoplywu(int index)
{
    return ByIndex(SedvTables::kInflowDiameters, index);
}

double DnTlocznego(int index)
{
    return ByIndex(SedvTables::kDischargeDiameters, index);
}

} // namespace SedvRules

void TSedvWyniki::CalcOnePumpStarts(double vRet, double qs)
{
    const double qr1 = one.Q;
    CzP1 = PumpingTime(vRet, one.Qc, qs);
    LwMax1 = PeakStarts(qr1, vRet);
    // Starts peak when filling and pumping down take equally long, at half the pump's flow: inflow
    // 20 for a pump of 40.
    QLwMax1 = qr1 / 2;
    LwObl1 = CzP1 > 0 ? CycleStarts({FillTime(vRet, qs), CzP1}) : -1;
}

void TSedvWyniki::CalcTwoPumpStarts(double vRet, double vAlarm, double qs)
{
    const double qr1 = one.Q, qc2 = two.Qc;
    CzP2 = PumpingTime(vRet, qc2, qs);
    CzP2Al = PumpingTime(vRet + vAlarm, qc2, qs);
    LwMax2Ret = PeakStarts(qc2, vRet);
    QLwMax2 = qc2 / 2;
    LwMax2Al = PeakStarts(qc2, vRet + vAlarm);
    // Values built on the one-pump duty need it; -1 never enters a sum.
    const bool oneFound = one.found() && LwObl1 > 0;
    // Two pumps take turns, so each makes half the starts: 10 for the station are 5 per pump.
    LwMax1_1 = one.found() ? LwMax1 / 2 : -1;
    LwObl1_1 = oneFound && qr1 > qs ? LwObl1 / 2 : -1;
    // If one pump copes with qs, the alarm volume is not used. Otherwise the level climbs through
    // it at qs - qr1 until both pumps run.
    if (oneFound && qr1 > qs)
        LwObl2 = LwObl1_1;
    else if (one.found() && qc2 > qs && CzP2Al > 0)
        LwObl2 = CycleStarts({FillTime(vAlarm, qs - qr1), FillTime(vRet, qs), CzP2Al});
    else
        LwObl2 = -1;
    LwOblAl = CzP2Al > 0 ? CycleStarts({FillTime(vAlarm, qs), FillTime(vRet, qs), CzP2Al}) : -1;
    LwMaxAl = QLwMaxAl = 0;
    // The search lies between the two flows, where all three divisors are positive. Below qr1 one
    // pump is enough; above qc2 even two cannot lower the level.
    if (one.found() && qc2 > qr1) {
        const TWorstInflow worst = FindWorstInflow(qr1, qc2, [&](double q) {
            return CycleStarts({vRet / q, vAlarm / (q - qr1), (vRet + vAlarm) / (qc2 - q)});
        });
        LwMaxAl = worst.starts;
        QLwMaxAl = worst.inflow;
    }
}

double TSedvWyniki::LiczbaWlaczen(int liPomp, double q, double vRet, double vAlarm) const
{
    const double qr1 = one.Q, qc2 = two.Qc;
    const auto alone = [&] { return CycleStarts({FillTime(vRet, q), FillTime(vRet, qr1 - q)}); };
    if (liPomp < 2)
        return q >= qr1 ? 0 : alone();
    if (q < qr1)
        return alone() / 2;
    if (q >= qc2)
        return 0;
    // With qr1 40, qc2 70 and q 50, the first volume fills at 50, the alarm volume at 10 against
    // the running pump, and both are emptied at 20.
    return CycleStarts({FillTime(vRet, q), FillTime(vAlarm, q - qr1), FillTime(vAlarm + vRet, qc2 - q)});
}

double TSedvWyniki::LwPompowni(int liPomp, double qs) const
{
    // Once qs reaches the inflow of the peak, the peak itself counts, since a smaller inflow can
    // bring it about.
    if (liPomp < 2)
        return qs >= QLwMax1 ? LwMax1 : LwObl1;
    if (qs < QLwMax1)
        return LwObl2;
    return std::max(LwMax1 / 2, qs >= QLwMaxAl ? LwMaxAl : LwObl2);
}

double TSedvControl::Step(double level, int liPomp, double hMax, double hAl, double hMin, double qc1, double qc2)
{
    double flow = lastFlow;
    if (liPomp < 2) {
        if (level > hMax) {
            running1 = true;
            flow = qc1;
        }
        if (level > hAl)
            alarm = true;
    } else {
        // The pumps alternate: after pump 1 comes 2, otherwise 1. Nothing starts here while one is
        // still running.
        if (level > hMax && !running1 && !running2) {
            const int pump = lastStarted == 1 ? 2 : 1;
            (pump == 1 ? running1 : running2) = true;
            lastStarted = pump;
            flow = qc1;
        }
        // Starts whichever pump is idle and notes it as the last started. If 1 was running, 2
        // joins it, and the next cycle begins with 1.
        if (level > hAl) {
            alarm = true;
            for (int pump : {1, 2}) {
                bool& running = pump == 1 ? running1 : running2;
                if (!running) {
                    running = true;
                    lastStarted = pump;
                }
            }
            flow = qc2;
        }
    }
    // Only the alarm flag drops here; the flow stays as it was until the level falls below hMin.
    if (level < hMax)
        alarm = false;
    if (level < hMin) {
        running1 = running2 = false;
        flow = 0;
    }
    // A started pump goes on pumping down to the stop level.
    lastFlow = flow;
    return flow;
}
