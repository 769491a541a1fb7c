/*
 * Works out how long the wet-well bands take to fill and empty and how often the pumps start, for
 * one, two and three pumps in parallel. CalcHalvTimesAndStarts reads the duty flows already in
 * THalvWyniki and writes its results beside them; ClearHalvCount resets those same fields.
 * HalvStartsPerHour stands apart: it gives one point of a control variant's curve straight from
 * the flows and bands.
 */
#include "HalvResults.h"

#include "StartsMath.h"
#include "ZxMath.h"

namespace {

// A band that cannot fill (no inflow, or the running pumps take it all).
double FillTimeOrNone(double volume, double net)
{
    return net > 0 ? CheckedDivide(volume, net) : -1.0;
}

// 1 / sum of the times; "brak" when one of them is.
double StartsOfCycle(double share, double t1, double t2)
{
    return ShareOfStarts(CycleStarts({t1, t2}), share);
}

} // namespace

// Work the counts in rising order: count 2 reads ZMax1, TNap1b and TOpr1, and count 3 reads Z2V1b,
// TNap1b and TOpr2V1. An n other than 1 or 2 runs the three-pump branch.
void CalcHalvTimesAndStarts(THalvWyniki& w, int n, const THalvBands& b)
{
    const double qs = b.Qs;
    if (n == 1) {
        const double qc1 = w.Qc(1);
        w.TNap1 = w.TNap1b = FillTimeOrNone(b.V1, qs);
        w.TOpr1 = PumpingTime(b.V1, qc1, qs);
        w.TOpr1V2 = PumpingTime(b.V2, qc1, qs);
        w.ZMax1 = PeakStarts(qc1, b.V1);
        w.ZMax1V2 = PeakStarts(qc1, b.V2);
        w.Z1 = w.TOpr1 <= 0 ? -1 : StartsOfCycle(1, w.TNap1, w.TOpr1);
    } else if (n == 2) {
        const double qc2 = w.Qc(2), qp1 = w.Qp(1);
        w.TNap2 = FillTimeOrNone(b.V2, qs - qp1);
        w.TOpr2 = PumpingTime(b.V1 + b.V2, qc2, qs);
        w.TOpr2V1 = PumpingTime(b.V1, qc2, qs);
        w.Z2V1a = w.Z2V1b = PeakStarts(qc2, b.V1);
        w.Z2V2 = PeakStarts(qc2, b.V2);
        w.ZMax2a = ShareOfStarts(w.ZMax1, 1.0 / 2);
        w.ZMax2b = PeakStarts(qc2 - qp1, b.V2);
        // Midway between Qp(1) and Qc(2) when Qc(2) is twice Qp(2): Qp(1) 10 and Qp(2) 8 give 13,
        // halfway from 10 to 16.
        w.QZ2 = qp1 / 2 + w.Qp(2);
        // Below Qp(1) one pump copes, so the one-pump cycle counts at half share; from Qc(2) up
        // the inflow is not pumped down and Z2 is -1.
        if (qs < qp1)
            w.Z2 = StartsOfCycle(0.5, w.TNap1b, w.TOpr1);
        else
            w.Z2 = qs < qc2 ? StartsOfCycle(1, w.TNap2, w.TOpr2) : -1;
    } else {
        const double qc3 = w.Qc(3), qc2 = w.Qc(2);
        w.TNap3 = FillTimeOrNone(b.V2, qs - qc2);
        w.TOpr3 = PumpingTime(b.V1 + b.V2 + b.V3, qc3, qs);
        w.TOpr3V2 = PumpingTime(b.V2, qc3, qs);
        w.Z3V1a = w.Z3V1b = PeakStarts(qc3, b.V1);
        w.Z3V2 = PeakStarts(qc3, b.V2);
        w.ZMax3a = ShareOfStarts(w.Z2V1b, 2.0 / 3);
        w.ZMax3b = PeakStarts(qc3 - qc2, b.V2);
        w.QZ3 = qc3 / 2 + w.Qp(2);
        if (qs < qc2)
            w.Z3 = StartsOfCycle(2.0 / 3, w.TNap1b, w.TOpr2V1);
        else
            w.Z3 = qs < qc3 ? StartsOfCycle(1, w.TNap3, w.TOpr3V2) : -1;
    }
}

// The lists must hold the same fields that CalcHalvTimesAndStarts writes for the count, or an old
// value survives. An n outside 1..3 changes nothing.
void ClearHalvCount(THalvWyniki& w, int n)
{
    if (n == 1)
        ClearCount(w, 1, {&w.TNap1, &w.TNap1b, &w.TOpr1, &w.TOpr1V2, &w.ZMax1, &w.ZMax1V2, &w.Z1});
    else if (n == 2)
        ClearCount(w, 2, {&w.TNap2, &w.TOpr2, &w.TOpr2V1, &w.Z2V1a, &w.Z2V1b,
                          &w.Z2V2, &w.ZMax2a, &w.ZMax2b, &w.QZ2, &w.Z2});
    else if (n == 3)
        ClearCount(w, 3, {&w.TNap3, &w.TOpr3, &w.TOpr3V2, &w.Z3V1a, &w.Z3V1b,
                          &w.Z3V2, &w.ZMax3a, &w.ZMax3b, &w.QZ3, &w.Z3});
}

double HalvMaxStarts(const THalvWyniki& w, int n, double qs)
{
    return TwinMaxStarts({.qc1 = w.Qc(1), .qc2 = w.Qc(2), .zMax1 = w.ZMax1, .z1 = w.Z1,
                          .zMax2a = w.ZMax2a, .zMax2b = w.ZMax2b, .qz2 = w.QZ2, .z2 = w.Z2,
                          .zMax3a = w.ZMax3a, .zMax3b = w.ZMax3b, .qz3 = w.QZ3, .z3 = w.Z3},
                         n, qs);
}

double HalvStartsPerHour(const THalvWyniki& w, const THalvBands& b, int variant, double x)
{
    if (x <= 0)
        return 0;
    const double qp1 = w.Qp(1), qc2 = w.Qc(2), qc3 = w.Qc(3);
    const double v1 = b.V1, v2 = b.V2, v3 = b.V3, va = b.VA;
    // One cycle fills V1, fills V2 against one running pump, then empties both. With V1 1, V2 0.5,
    // Qp(1) 10, Qc(2) 20 and x 15 it lasts 0.067 + 0.1 + 0.3 = 0.467 h, or 2.14 starts per hour.
    const auto twoBands = [&] { return 1.0 / (v1 / x + v2 / (x - qp1) + (v1 + v2) / (qc2 - x)); };
    switch (variant) {
    case 1:
        return x < qp1 ? CycleStartsAt(v1, v1, qp1, x) : 0;
    case 2:
    case 3: {
        const double share = variant == 2 ? 1.0 / 2 : 1.0 / 3;
        if (x < qp1)
            return CycleStartsAt(v1, v1, qp1, x) * share;
        if (x < qc2)
            return variant == 2 ? twoBands() : twoBands() * 2 / 3;
        if (variant == 3 && x < qc3)
            return 1.0 / (v1 / x + v2 / (x - qp1) + v3 / (x - qc2) + (v1 + v2 + v3) / (qc3 - x));
        return 0;
    }
    case 4:
        return x < qc2 ? CycleStartsAt(v1, v1, qc2, x) : 0;
    case 5:
        return x < qc2 ? CycleStartsAt(va + v1, va + v1, qc2, x) : 0;
    case 6:
        // From Qc(2) up only the surplus x - Qc(2) fills V2, and the third pump's extra flow Qc(3)
        // - Qc(2) empties it.
        if (x < qc2)
            return CycleStartsAt(v1, v1, qc2, x) * 2 / 3;
        return x < qc3 ? CycleStartsAt(v2, v2, qc3 - qc2, x - qc2) : 0;
    case 7:
        return x < qc3 ? CycleStartsAt(v1, v1, qc3, x) : 0;
    case 8:
        return x < qc3 ? CycleStartsAt(va + v1, va + v1, qc3, x) : 0;
    default:
        return 0;
    }
}
