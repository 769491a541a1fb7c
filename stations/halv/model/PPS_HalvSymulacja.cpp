/*
 * Feeds the shared wet-well simulation with the Halv task's levels, pump state and pictures.
 * Values are read from the task at each call, so an edited level shows without being copied here.
 */
#include "PPS_HalvSymulacja.h"

#include "PPS_HalvZad.h"

#include <algorithm>

TPPS_HalvSymulacja::TPPS_HalvSymulacja(TPPS_HalvZad& task) : TTwinWetWell(task)
{
    sim_.UpdateScales();
}

// The scales are refreshed before the run starts, because the task may have changed since the
// constructor set them.
void TPPS_HalvSymulacja::Start()
{
    sim_.UpdateScales();
    sim_.Start();
}

double TPPS_HalvSymulacja::LevelAxisTop() const
{
    // The clamp keeps the index inside the array: a pump count of 0 uses HMax1. Two pumps with
    // HMax2 1.2 and HAlarm 0.2 give a top of 1.4.
    const double tops[] = {task_.HMax1, task_.HMax2, task_.HMax3};
    return tops[std::clamp<int>(task_.Li_Pomp, 1, 3) - 1] + task_.HAlarm;
}

std::vector<double> TPPS_HalvSymulacja::MoreStartLevels() const
{
    return {task_.HMax2, task_.HMax3};
}

std::vector<TPumpPlace> TPPS_HalvSymulacja::PumpPlaces(const QRect& box) const
{
    return PumpsBelowHmin(box, task_.GetHmin(), LevelAxisTop(), std::clamp<int>(task_.Li_Pomp, 1, 3));
}

QString TPPS_HalvSymulacja::TankPictureName(bool full) const
{
    const QString& t = task_.TypZbStr;
    if (t.startsWith(QLatin1String("Bet")))
        return full ? QStringLiteral("ZbHalvBetPel.wmf") : QStringLiteral("ZbHalvBetPus.wmf");
    if (t.startsWith(QLatin1String("Pol")))
        return full ? QStringLiteral("ZbDorvBpel.wmf") : QStringLiteral("ZbDorvBpus.wmf");
    if (t.startsWith(QLatin1String("PEl")))
        return full ? QStringLiteral("ZBHalvPElsPel.wmf") : QStringLiteral("ZBHalvPElsPus.wmf");
    return full ? QStringLiteral("ZbDorvPpel.wmf") : QStringLiteral("ZbDorvPpus.wmf");
}

double TPPS_HalvSymulacja::Hmin() const
{
    return task_.GetHmin();
}

double TPPS_HalvSymulacja::Hmax() const
{
    return task_.HMax1;
}

int TPPS_HalvSymulacja::StateCode() const
{
    return task_.Pumps().StateCode();
}

void TPPS_HalvSymulacja::ResetControl()
{
    task_.ResetPumps();
}
