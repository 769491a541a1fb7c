/*
 * Turns pump counts, levels and inflows into vertical pixels: each mapping hands its axis ends and
 * chart rectangle to LinMap(), which does not clamp.
 */
#include "PPS_SymU.h"

#include "SysUtils.h"

#include <cmath>

namespace {

// The rectangle's bottom edge as the charts give it: top + height.
int BottomEdge(const QRect& r)
{
    // QRect::bottom() would be one less than this sum.
    return r.y() + r.height();
}

} // namespace

double LinMap(double x, double a, double b, double c, double d)
{
    constexpr double kMinSpan = 1e-10;
    // With a from 0 to b = 4, c = 100 and d = 300, x = 1 gives 150.
    const double span = std::abs(b - a) <= kMinSpan ? kMinSpan : b - a;
    return c + (d - c) * (x - a) / span;
}

double TPPS_Sym::PumpRowToY(double value) const
{
    return LinMap(value, PumpRowTop, PumpRowBottom, PumpChartRect.top(), BottomEdge(PumpChartRect));
}

double TPPS_Sym::LevelToY(double level) const
{
    return LinMap(level, LevelTop, LevelBottom, LevelChartRect.top(), BottomEdge(LevelChartRect));
}

int TPPS_Sym::LevelToYRound(double level) const
{
    return int(Round(LevelToY(level)));
}

double TPPS_Sym::InflowToY(double inflow) const
{
    return LinMap(inflow, InflowTop, InflowBottom, InflowChartRect.top(), BottomEdge(InflowChartRect));
}
