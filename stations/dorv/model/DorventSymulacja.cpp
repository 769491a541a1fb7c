#include "DorventSymulacja.h"

#include "PPS_DorvZad.h"

#include <cmath>

TDorventSymulacja::TDorventSymulacja(TPPS_DorvZad& task) : task_(task), sim_(*this, kSamples, kStep)
{
    sim_.UpdateScales();
}

double TDorventSymulacja::Qs() const { return task_.Qs; }
double TDorventSymulacja::Hmin() const { return task_.HMin1; }
double TDorventSymulacja::Hmax() const { return task_.HMax1; }
std::optional<double> TDorventSymulacja::Hmin2() const { return task_.HMin2; }
std::optional<double> TDorventSymulacja::Hmax2() const { return task_.HMax2; }
double TDorventSymulacja::Hal() const { return task_.GetHal(); }
int TDorventSymulacja::PumpCount() const { return task_.Li_Pomp; }
double TDorventSymulacja::TankDiameter() const { return task_.GetDzb(); }
double TDorventSymulacja::ControlStep(double level) { return task_.PumpedFlowAtLevel(level); }
int TDorventSymulacja::StateCode() const { return task_.Switching().StateCode(); }
void TDorventSymulacja::ResetControl() { task_.Switching().Reset(); }

std::vector<TPumpPlace> TDorventSymulacja::PumpPlaces(const QRect& box) const
{
    const double h = std::max(task_.GetHal(), 1e-9);
    const int bottom = box.bottom() - int(std::lround(box.height() * task_.HMin1 / h / 2));
    std::vector<TPumpPlace> places;
    const int n = std::max(task_.Li_Pomp, 1);
    for (int i = 0; i < n; ++i)
        places.push_back({box.left() + int(std::lround((i + 1.0) / (n + 1) * 0.8 * box.width() + 0.1 * box.width())),
                          bottom});
    return places;
}

QString TDorventSymulacja::TankPictureName(bool full) const
{
    if (task_.TypZbStr.startsWith(QLatin1String("Bet")))
        return full ? QStringLiteral("ZbDorvBetPel.wmf") : QStringLiteral("ZbDorvBetPus.wmf");
    if (task_.TypZbStr.startsWith(QLatin1String("Pol")))
        return full ? QStringLiteral("ZbDorvBpel.wmf") : QStringLiteral("ZbDorvBpus.wmf");
    return full ? QStringLiteral("ZbDorvPpel.wmf") : QStringLiteral("ZbDorvPpus.wmf");
}

int TDorventSymulacja::DelayMs(int position)
{
    const int delay = 100 - position;
    return position < 10 ? 10 * delay : delay;
}
