#pragma once
// The results of the Halv station's chosen pump for one, two and three
// pumps in parallel: duty records, riser values, band times and starts.
// -1 marks a value that does not apply ("brak").
#include "DutyRecord.h"

#include <array>

struct THalvRiser {
    double Q = -1, V = 0, H = 0; // m3/h, m/s, m
};

struct THalvWyniki {
    std::array<TDutyRecord, 3> pump;  // n = 1, 2, 3: Qp, Hp, P2p, P1p, EtaP, EtaA, Qc, P1c, Ej, Kj
    std::array<THalvRiser, 3> pion;
    double TNap1 = -1, TNap1b = -1, TOpr1 = -1, TOpr1V2 = -1;
    double TNap2 = -1, TOpr2 = -1, TOpr2V1 = -1;
    double TNap3 = -1, TOpr3 = -1, TOpr3V2 = -1;
    double ZMax1 = -1, ZMax1V2 = -1, Z1 = -1;
    double Z2V1a = -1, Z2V1b = -1, Z2V2 = -1, ZMax2a = -1, ZMax2b = -1, QZ2 = -1, Z2 = -1;
    double Z3V1a = -1, Z3V1b = -1, Z3V2 = -1, ZMax3a = -1, ZMax3b = -1, QZ3 = -1, Z3 = -1;

    double Qp(int n) const { return pump[size_t(n - 1)].Q; }
    // The pumping time [h] of n pumps (1..3) that the window and the report show.
    double PumpingHours(int n) const { return n == 1 ? TOpr1 : n == 2 ? TOpr2 : TOpr3; }
    double Qc(int n) const { return pump[size_t(n - 1)].Qc; }
};

// Band volumes [m3] and inflow [m3/h] the times and starts are worked from.
struct THalvBands {
    double V1 = 0, V2 = 0, V3 = 0, VA = 0, Qs = 0;
};

// Times and starts of pump count n (1..3) from the duty records already in w.
void CalcHalvTimesAndStarts(THalvWyniki& w, int n, const THalvBands& b);
// Count n (1..3) without a duty point: its duty record, riser values, times
// and starts back to "brak", whatever an earlier calculation left there.
void ClearHalvCount(THalvWyniki& w, int n);
// The highest starts per hour for inflows up to Qs of a station of n pumps.
double HalvMaxStarts(const THalvWyniki& w, int n, double qs);
// Starts per hour of control variant 1..8 at inflow x [m3/h]; 0 where the
// pumps of the variant cannot take it.
double HalvStartsPerHour(const THalvWyniki& w, const THalvBands& b, int variant, double x);
