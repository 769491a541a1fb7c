/*
 * Estimates power from flow and head, then steps the minimum level up at 3, 5 and 11 kW.
 */
#include "StationSizing.h"

#include <algorithm>

double MocSzacBezPompy(double qw, double hw, double ro)
{
    return std::max(1.0, (qw / 3600) * hw * ro * 9.81 / 1000 / 0.5);
}

double HMinZalecaneDlaMocy(double mocSzac)
{
    if (mocSzac < 3)
        return 0.3;
    if (mocSzac < 5)
        return 0.4;
    return mocSzac < 11 ? 0.5 : 0.6;
}
