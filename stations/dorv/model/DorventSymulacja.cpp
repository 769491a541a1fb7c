/*
 * Feeds the wet-well simulation from the design task: levels, pump state and tank type are read
 * from the task on each call, so changes there show without copying.
 */
#include "DorventSymulacja.h"

#include "PPS_DorvZad.h"

#include <cmath>

TDorventSymulacja::TDorventSymulacja(TPPS_DorvZad& task) : TTwinWetWell(task)
{
    sim_.UpdateScales();
}

double TDorventSymulacja::Hmin() const { return task_.HMin1; }
double TDorventSymulacja::Hmax() const { return task_.HMax1; }
std::optional<double> TDorventSymulacja::Hmin2() const { return task_.HMin2; }
std::vector<double> TDorventSymulacja::MoreStartLevels() const { return {task_.HMax2}; }
int TDorventSymulacja::StateCode() const { return task_.Switching().StateCode(); }
// Stops the pumps and clears the last flow, but OstatniaPompa keeps its value, so the memory of
// the last started pump survives a reset.
void TDorventSymulacja::ResetControl() { task_.Switching().Reset(); }

std::vector<TPumpPlace> TDorventSymulacja::PumpPlaces(const QRect& box) const
{
    // At least one pump place is asked for, even when Li_Pomp is 0.
    return PumpsBelowHmin(box, task_.HMin1, task_.GetHal(), std::max(task_.Li_Pomp, 1));
}

QString TDorventSymulacja::TankPictureName(bool full) const
{
    if (task_.TypZbStr.startsWith(QLatin1String("Bet")))
        return full ? QStringLiteral("ZbDorvBetPel.wmf") : QStringLiteral("ZbDorvBetPus.wmf");
    if (task_.TypZbStr.startsWith(QLatin1String("Pol")))
        return full ? QStringLiteral("ZbDorvBpel.wmf") : QStringLiteral("ZbDorvBpus.wmf");
    // Codes with neither prefix end here, "Kes" tanks as well as "Lam" ones.
    return full ? QStringLiteral("ZbDorvPpel.wmf") : QStringLiteral("ZbDorvPpus.wmf");
}

int TDorventSymulacja::DelayMs(int position)
{
    return SpeedBarDelayMs(position);
}
