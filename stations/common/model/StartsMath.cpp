#include "StartsMath.h"

#include "ZxMath.h"

double CycleStarts(std::initializer_list<double> times)
{
    double sum = 0;
    for (double t : times)
        sum += t;
    return CheckedDivide(1.0, sum);
}

double FillTime(double volume, double inflow)
{
    return CheckedDivide(volume, inflow);
}

double PumpingTime(double volume, double pumped, double inflow)
{
    return pumped > inflow ? volume / (pumped - inflow) : -1.0;
}

double PeakStarts(double pumped, double volume)
{
    return CheckedDivide(pumped, volume) / 4;
}

TWorstInflow FindWorstInflow(double from, double to, const std::function<double(double)>& startsAt)
{
    constexpr int kPoints = 99;
    TWorstInflow best;
    for (int i = 1; i <= kPoints; ++i) {
        const double q = from + i * (to - from) / 100;
        const double z = startsAt(q);
        if (z > best.starts)
            best = {z, q};
    }
    return best;
}

double AllowedStartsStepped(double powerKW)
{
    if (powerKW <= 5)
        return 15;
    return powerKW <= 10 ? 10 : 8;
}
