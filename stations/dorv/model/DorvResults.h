#pragma once
// The results of the Dorv station's chosen pump for one, two and three
// pumps in parallel: duty records, riser values, band times and starts per
// hour; the starts of the eight control variants at any inflow; and the
// switching of the pumps by the START/STOP level pairs. -1 marks a value
// that does not apply ("brak").
#include "DutyRecord.h"

#include <array>

struct TDorvRiser {
    double Q = -1, V = 0, H = 0; // m3/h, m/s, m
};

struct TDorvWyniki {
    std::array<TDutyRecord, 3> pump; // n = 1, 2, 3
    std::array<TDorvRiser, 3> pion;
    double TNap1V = -1, TNap1V1 = -1, TOpr1V = -1, TOpr1V1 = -1, TOpr1V2 = -1;
    double TNap2 = -1, TOpr2 = -1, TOpr2V1 = -1, TNap3 = -1, TOpr3 = -1;
    double ZMax1V = -1, ZMax1V1 = -1, ZMax1V2 = -1, Z1 = -1;
    double Z2V = -1, Z2V1 = -1, Z2V2 = -1, ZMax2a = -1, ZMax2b = -1, QZ2 = -1, Z2 = -1;
    double Z3V = -1, Z3V1 = -1, Z3V2 = -1, ZMax3a = -1, ZMax3b = -1, QZ3 = -1, Z3 = -1;

    double Qp(int n) const { return pump[size_t(n - 1)].Q; }
    // The pumping time [h] of n pumps (1..3) that the window and the reports show.
    double PumpingHours(int n) const { return n == 1 ? TOpr1V : n == 2 ? TOpr2 : TOpr3; }
    double Qc(int n) const { return pump[size_t(n - 1)].Qc; }
};

// Band volumes [m3] and inflow [m3/h]: V between Hmin and HMax2, V1 between
// HMin1 and HMax1, V2 between HMin2 and HMax2, VA the alarm band.
struct TDorvBands {
    double V = 0, V1 = 0, V2 = 0, VA = 0, Qs = 0;
};

// Times and starts of pump count n (1..3) from the duty records in w.
// Divisions by a zero band raise EZeroDivide.
void CalcDorvTimesAndStarts(TDorvWyniki& w, int n, const TDorvBands& b);
// Count n (1..3) without a duty point: its duty record, riser values, times
// and starts back to "brak", whatever an earlier calculation left there.
void ClearDorvCount(TDorvWyniki& w, int n);
// The riser values of count n: flow Qp, velocity in a riser of dw [m] and
// its loss with coefficient wsp; 0 for dw <= 0.
void CalcDorvRiser(TDorvWyniki& w, int n, double dw, double wsp);
// The highest starts per hour for inflows up to Qs of n pumps (0 for other n).
double DorvMaxStarts(const TDorvWyniki& w, int n, double qs);
// Starts per hour of control variant 1..8 at inflow x [m3/h].
double DorvStartsPerHour(const TDorvWyniki& w, const TDorvBands& b, int variant, double x);

// START/STOP levels above the bottom [m].
struct TDorvLevels {
    double HMin1 = 0, HMin2 = 0, HMax1 = 0, HMax2 = 0;
};

// The pumps of a running station: which run and which started last.
class TDorvSwitching {
public:
    // Switches the pumps at level h and returns the station flow:
    // 0 or qc[n - 1] for n pumps running.
    double PumpedFlowAtLevel(double h, int liPomp, const TDorvLevels& l, const std::array<double, 3>& qc);
    void Reset() { running = {}, lastFlow = 0; }
    int RunningCount() const;
    int StateCode() const { return int(running[0]) + 2 * int(running[1]) + 4 * int(running[2]); }

    std::array<bool, 3> running{};
    int OstatniaPompa = 2; // the pump started last: pump 1 starts first
    double lastFlow = 0;

private:
    void Start(int pump) { running[size_t(pump - 1)] = true; }
    void Stop(int pump) { running[size_t(pump - 1)] = false; }
    void TwoPumps(double h, const TDorvLevels& l);
    void ThreePumps(double h, const TDorvLevels& l);
};
