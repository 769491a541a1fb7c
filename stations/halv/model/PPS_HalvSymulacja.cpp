#include "PPS_HalvSymulacja.h"

#include "PPS_HalvZad.h"

#include <algorithm>

TPPS_HalvSymulacja::TPPS_HalvSymulacja(TPPS_HalvZad& task) : TTwinWetWell(task)
{
    UpdateScales();
}

void TPPS_HalvSymulacja::UpdateScales()
{
    sim_.UpdateScales();
    const double tops[] = {task_.HMax1, task_.HMax2, task_.HMax3};
    sim_.LevelTop = tops[std::clamp<int>(task_.Li_Pomp, 1, 3) - 1] + task_.HAlarm;
}

void TPPS_HalvSymulacja::Start()
{
    UpdateScales();
    sim_.Start();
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
