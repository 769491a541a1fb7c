#pragma once
// Starts per hour of a wet well: the cycle of filling and emptying bands,
// the search for the inflow with the most starts, and the allowed starts of
// a motor. Volumes in m3, flows in m3/h, times in hours.
#include <functional>
#include <initializer_list>

// Starts per hour of one cycle made of the given band times [h]: 1/sum;
// -1 when a band never fills or never empties (a time of -1), or when the
// bands have no height (no time at all): there is no cycle to count.
double CycleStarts(std::initializer_list<double> times);
// Starts per hour at inflow x of a cycle that fills a band of volume a and
// empties one of volume b with the net outflow q - x; 0 when the bands
// have no height: nothing fills, nothing is pumped.
double CycleStartsAt(double a, double b, double q, double x);
// A share of a pump's starts; -1 (no count) stays -1.
double ShareOfStarts(double starts, double share);

// Time to fill a volume at an inflow: V/Qs; -1 without an inflow (the
// volume never fills).
double FillTime(double volume, double inflow);
// Time to pump a volume down while the inflow goes on: V/(Qc - Qs); -1 when
// the pumps cannot lower the level (Qc <= Qs).
double PumpingTime(double volume, double pumped, double inflow);
// The largest starts per hour of one pump on its own: Q/(4V); -1 for a
// band of no height: there is no cycle in it to count.
double PeakStarts(double pumped, double volume);

struct TWorstInflow {
    double starts = 0; // 1/h
    double inflow = 0; // m3/h
};
// The inflow of the most starts on 99 points strictly between from and to;
// a later point replaces the best only when strictly greater.
TWorstInflow FindWorstInflow(double from, double to, const std::function<double(double)>& startsAt);

// Allowed starts per hour of a motor of power P [kW]: 15 up to 5 kW, 10 up
// to 10 kW, 8 above.
double AllowedStartsStepped(double powerKW);

// What the highest starts of a twin station (Halv, Dorv) are chosen from:
// the station flows of one and two pumps, the peak and cycle starts of one
// pump, and of two and three the peaks of the band below and above, the
// inflow above which the upper peak counts, and the cycle starts.
struct TTwinStarts {
    double qc1 = -1, qc2 = -1;
    double zMax1 = -1, z1 = -1;
    double zMax2a = -1, zMax2b = -1, qz2 = -1, z2 = -1;
    double zMax3a = -1, zMax3b = -1, qz3 = -1, z3 = -1;
};
// The highest starts per hour for inflows up to qs of n pumps (0 for n
// outside 1..3): from half the flow of one pump less (of two for three
// pumps) the larger peak, else the cycle's starts.
double TwinMaxStarts(const TTwinStarts& s, int n, double qs);
