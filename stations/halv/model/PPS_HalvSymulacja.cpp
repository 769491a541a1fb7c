#include "PPS_HalvSymulacja.h"

#include "PPS_HalvZad.h"

#include <algorithm>
#include <cmath>

TPPS_HalvSymulacja::TPPS_HalvSymulacja(TPPS_HalvZad& task) : task_(task), sim_(*this, kSamples, kStep)
{
    sim_.UpdateScales();
}

void TPPS_HalvSymulacja::Start()
{
    sim_.UpdateScales();
    sim_.Start();
}

double TPPS_HalvSymulacja::LevelAxisTop() const
{
    const double tops[] = {task_.HMax1, task_.HMax2, task_.HMax3};
    return tops[std::clamp<int>(task_.Li_Pomp, 1, 3) - 1] + task_.HAlarm;
}

std::vector<double> TPPS_HalvSymulacja::MoreStartLevels() const
{
    return {task_.HMax2, task_.HMax3};
}

std::vector<TPumpPlace> TPPS_HalvSymulacja::PumpPlaces(const QRect& box) const
{
    const double top = std::max(LevelAxisTop(), 1e-9);
    const int bottom = box.bottom() - int(std::lround(box.height() * task_.GetHmin() / top / 2));
    std::vector<TPumpPlace> places;
    const int n = std::clamp(task_.Li_Pomp, 1, 3);
    for (int i = 0; i < n; ++i)
        places.push_back({box.left() + int(std::lround((i + 1.0) / (n + 1) * 0.8 * box.width() + 0.1 * box.width())),
                          bottom});
    return places;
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

double TPPS_HalvSymulacja::Qs() const
{
    return task_.Qs;
}

double TPPS_HalvSymulacja::Hmin() const
{
    return task_.GetHmin();
}

double TPPS_HalvSymulacja::Hmax() const
{
    return task_.HMax1;
}

double TPPS_HalvSymulacja::Hal() const
{
    return task_.GetHal();
}

int TPPS_HalvSymulacja::PumpCount() const
{
    return task_.Li_Pomp;
}

double TPPS_HalvSymulacja::TankDiameter() const
{
    return task_.GetDzb();
}

double TPPS_HalvSymulacja::ControlStep(double level)
{
    return task_.PumpedFlowAtLevel(level);
}

int TPPS_HalvSymulacja::StateCode() const
{
    return task_.Pumps().StateCode();
}

void TPPS_HalvSymulacja::ResetControl()
{
    task_.ResetPumps();
}
