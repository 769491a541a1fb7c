/*
 * Works out pump starts per hour from volumes and flows. FillTime and PumpingTime give the parts
 * of a cycle, and CycleStarts inverts their sum. A result of -1 means that no cycle exists, and
 * CycleStarts and ShareOfStarts pass it on instead of computing with it.
 */
#include "StartsMath.h"

#include "ZxMath.h"

#include <algorithm>

double CycleStarts(std::initializer_list<double> times)
{
    double sum = 0;
    for (double t : times) {
        if (t < 0)
            return -1;
        sum += t;
    }
    return sum > 0 ? 1 / sum : -1;
}

double CycleStartsAt(double a, double b, double q, double x)
{
    return a + b > 0 ? 1 / (a / x + b / (q - x)) : 0;
}

double ShareOfStarts(double starts, double share)
{
    return starts < 0 ? -1 : starts * share;
}

double FillTime(double volume, double inflow)
{
    return inflow > 0 ? CheckedDivide(volume, inflow) : -1.0;
}

double PumpingTime(double volume, double pumped, double inflow)
{
    return pumped > inflow ? volume / (pumped - inflow) : -1.0;
}

double PeakStarts(double pumped, double volume)
{
    // A cycle is shortest when the inflow is half the pumped flow: filling and emptying then take
    // 2 * volume / pumped each. Pumping 40 from a volume of 2 gives 5 starts.
    return volume > 0 ? pumped / volume / 4 : -1;
}

TWorstInflow FindWorstInflow(double from, double to, const std::function<double(double)>& startsAt)
{
    constexpr int kPoints = 99;
    TWorstInflow best;
    for (int i = 1; i <= kPoints; ++i) {
        // The ends of the range are left out, as a fill or pumping time can grow without limit
        // there.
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

double TwinMaxStarts(const TTwinStarts& s, int n, double qs)
{
    switch (n) {
    case 1:
        return qs >= s.qc1 / 2 ? s.zMax1 : s.z1;
    case 2:
        return qs >= s.qc1 / 2 ? std::max(s.zMax2a, qs >= s.qz2 ? s.zMax2b : s.z2) : s.z2;
    case 3:
        return qs >= s.qc2 / 2 ? std::max(s.zMax3a, qs >= s.qz3 ? s.zMax3b : s.z3) : s.z3;
    default:
        return 0;
    }
}
