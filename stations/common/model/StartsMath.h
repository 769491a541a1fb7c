#pragma once
// Starts per hour of a wet well: the cycle of filling and emptying bands,
// the search for the inflow with the most starts, and the allowed starts of
// a motor. Volumes in m3, flows in m3/h, times in hours.
#include <functional>
#include <initializer_list>

// Starts per hour of one cycle made of the given band times [h]: 1/sum.
double CycleStarts(std::initializer_list<double> times);

// Time to fill a volume at an inflow: V/Qs.
double FillTime(double volume, double inflow);
// Time to pump a volume down while the inflow goes on: V/(Qc - Qs); -1 when
// the pumps cannot lower the level (Qc <= Qs).
double PumpingTime(double volume, double pumped, double inflow);
// The largest starts per hour of one pump on its own: Q/(4V).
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
