/*
 * Turns pump flows and band volumes into filling and pumping times, starts per hour and riser
 * losses for one to three pumps, and holds the level switching that the simulation steps through.
 * The results build on each other in a shared TDorvWyniki: the two-pump figures read the one-pump
 * ones, and the three-pump figures read both. The switching keeps its state between calls, so its
 * answer depends on earlier levels too.
 */
#include "DorvResults.h"

#include "StartsMath.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Filling time V/Qs; -1 without inflow.
double Fill(double v, double qs)
{
    return qs > 0 ? FillTime(v, qs) : -1;
}

// Emptying time; -1 when the pumps cannot lower the level.
double Empty(double v, double qc, double qs)
{
    return PumpingTime(v, qc, qs);
}

double Peak(double qc, double v)
{
    return PeakStarts(qc, v);
}

void OnePump(TDorvWyniki& w, const TDorvBands& b)
{
    const double qc1 = w.Qc(1);
    w.TNap1V = Fill(b.V, b.Qs);
    w.TNap1V1 = Fill(b.V1, b.Qs);
    w.TOpr1V = Empty(b.V, qc1, b.Qs);
    w.TOpr1V1 = Empty(b.V1, qc1, b.Qs);
    w.TOpr1V2 = Empty(b.V2, qc1, b.Qs);
    w.ZMax1V = Peak(qc1, b.V);
    w.ZMax1V1 = Peak(qc1, b.V1);
    w.ZMax1V2 = Peak(qc1, b.V2);
    // The pumping time is tested first, so a pump that cannot empty the band gives -1 instead of a
    // cycle.
    w.Z1 = w.TOpr1V <= 0 ? -1 : CycleStarts({w.TNap1V, w.TOpr1V});
}

void TwoPumps(TDorvWyniki& w, const TDorvBands& b)
{
    const double qp1 = w.Qp(1), qc2 = w.Qc(2);
    w.TNap2 = b.Qs > 0 ? CheckedDivide(b.V2, b.Qs - qp1) : -1;
    w.TOpr2 = Empty(b.V2, qc2, b.Qs);
    w.TOpr2V1 = Empty(b.V1, qc2, b.Qs);
    w.Z2V = Peak(qc2, b.V);
    w.Z2V1 = Peak(qc2, b.V1);
    w.Z2V2 = Peak(qc2, b.V2);
    w.ZMax2a = ShareOfStarts(w.ZMax1V1, 1.0 / 2);
    w.ZMax2b = Peak(qc2 - qp1, b.V2);
    w.QZ2 = qp1 / 2 + w.Qp(2);
    // With qp1 = 10 and qc2 = 18, an inflow of 6 is one pump's work, shared by two in turn, so
    // each gets half the cycles; 12 cycles the second pump within V2; 18 or more cannot be pumped
    // down and gives -1.
    if (b.Qs < qp1)
        w.Z2 = ShareOfStarts(CycleStarts({w.TNap1V1, w.TOpr1V1}), 1.0 / 2);
    else if (b.Qs < qc2)
        w.Z2 = CycleStarts({w.TNap2, w.TOpr2});
    else
        w.Z2 = -1;
}

void ThreePumps(TDorvWyniki& w, const TDorvBands& b)
{
    const double qc2 = w.Qc(2), qc3 = w.Qc(3);
    w.TNap3 = b.Qs > 0 ? CheckedDivide(b.V2, b.Qs - qc2) : -1;
    w.TOpr3 = Empty(b.V2, qc3, b.Qs);
    w.Z3V = Peak(qc3, b.V);
    w.Z3V1 = Peak(qc3, b.V1);
    w.Z3V2 = Peak(qc3, b.V2);
    w.ZMax3a = ShareOfStarts(w.Z2V1, 2.0 / 3);
    w.ZMax3b = Peak(qc3 - qc2, b.V2);
    w.QZ3 = qc3 / 2 + w.Qp(2);
    // Below qc2 a pair does the work and each pump belongs to two of three successive pairs, hence
    // the 2/3 share.
    if (b.Qs < qc2)
        w.Z3 = ShareOfStarts(CycleStarts({w.TNap1V1, w.TOpr2V1}), 2.0 / 3);
    else if (b.Qs < qc3)
        w.Z3 = CycleStarts({w.TNap3, w.TOpr3});
    else
        w.Z3 = -1;
}

} // namespace

// Call for 1, then 2, then 3: a higher count reads fields the lower ones have filled.
void CalcDorvTimesAndStarts(TDorvWyniki& w, int n, const TDorvBands& b)
{
    if (n == 1)
        OnePump(w, b);
    else if (n == 2)
        TwoPumps(w, b);
    else if (n == 3)
        ThreePumps(w, b);
}

// Each list matches the fields its calculation above writes; a field added there belongs here too,
// or it keeps its old value.
void ClearDorvCount(TDorvWyniki& w, int n)
{
    if (n == 1)
        ClearCount(w, 1, {&w.TNap1V, &w.TNap1V1, &w.TOpr1V, &w.TOpr1V1, &w.TOpr1V2,
                          &w.ZMax1V, &w.ZMax1V1, &w.ZMax1V2, &w.Z1});
    else if (n == 2)
        ClearCount(w, 2, {&w.TNap2, &w.TOpr2, &w.TOpr2V1, &w.Z2V, &w.Z2V1,
                          &w.Z2V2, &w.ZMax2a, &w.ZMax2b, &w.QZ2, &w.Z2});
    else if (n == 3)
        ClearCount(w, 3, {&w.TNap3, &w.TOpr3, &w.Z3V, &w.Z3V1, &w.Z3V2, &w.ZMax3a, &w.ZMax3b, &w.QZ3, &w.Z3});
}

void CalcDorvRiser(TDorvWyniki& w, int n, double dw, double wsp)
{
    TDorvRiser& r = w.pion[size_t(n - 1)];
    r.Q = w.Qp(n);
    // The 3600 turns an hourly flow into one per second: Q = 36 and dw = 0.1 give about 1.27 m/s,
    // and with wsp = 2 a loss of about 0.165 m.
    r.V = dw > 0 ? r.Q / (3600 * M_PI * dw * dw / 4) : 0;
    r.H = dw > 0 ? wsp * r.V * r.V / (2 * 9.81) : 0;
}

double DorvMaxStarts(const TDorvWyniki& w, int n, double qs)
{
    return TwinMaxStarts({.qc1 = w.Qc(1), .qc2 = w.Qc(2), .zMax1 = w.ZMax1V, .z1 = w.Z1,
                          .zMax2a = w.ZMax2a, .zMax2b = w.ZMax2b, .qz2 = w.QZ2, .z2 = w.Z2,
                          .zMax3a = w.ZMax3a, .zMax3b = w.ZMax3b, .qz3 = w.QZ3, .z3 = w.Z3},
                         n, qs);
}

double DorvStartsPerHour(const TDorvWyniki& w, const TDorvBands& b, int variant, double x)
{
    const double qp1 = w.Qp(1), qc2 = w.Qc(2), qc3 = w.Qc(3);
    const double va = b.VA + b.V;
    switch (variant) {
    case 1:
        return x < qp1 ? CycleStartsAt(b.V, b.V, qp1, x) : 0;
    case 2:
        return x < qp1 ? CycleStartsAt(va, va, qp1, x) : 0;
    case 3:
        if (x < qp1)
            return CycleStartsAt(b.V1, b.V1, qp1, x) / 2;
        // Above qp1 the first pump runs on, so only the surplus cycles: qp1 = 10, qc2 = 18 and x =
        // 12 count as a flow of 8 against an inflow of 2.
        return x < qc2 ? CycleStartsAt(b.V2, b.V2, qc2 - qp1, x - qp1) : 0;
    case 4:
        return x < qc2 ? CycleStartsAt(b.V, b.V, qc2, x) : 0;
    case 5:
        return x < qc2 ? CycleStartsAt(va, va, qc2, x) : 0;
    case 6:
        if (x < qc2)
            return CycleStartsAt(b.V1, b.V1, qc2, x) * 2 / 3;
        return x < qc3 ? CycleStartsAt(b.V2, b.V2, qc3 - qc2, x - qc2) : 0;
    case 7:
        return x < qc3 ? CycleStartsAt(b.V, b.V, qc3, x) : 0;
    case 8:
        return x < qc3 ? CycleStartsAt(va, va, qc3, x) : 0;
    default:
        return 0;
    }
}

int TDorvSwitching::RunningCount() const
{
    return int(std::count(running.begin(), running.end(), true));
}

void TDorvSwitching::TwoPumps(double h, const TDorvLevels& l)
{
    if (h > l.HMax1 && RunningCount() == 0) {
        // The number outlives the stop, so successive cycles alternate between pumps 1 and 2.
        OstatniaPompa = OstatniaPompa == 1 ? 2 : 1;
        Start(OstatniaPompa);
    }
    if (h > l.HMax2) {
        Start(1);
        Start(2);
    }
    // Of a fully running station the pump not started last stops first.
    if (h < l.HMin2 && RunningCount() == 2)
        Stop(OstatniaPompa == 1 ? 2 : 1);
}

void TDorvSwitching::ThreePumps(double h, const TDorvLevels& l)
{
    if (h > l.HMax1 && RunningCount() == 0) {
        // A pair starts in rotation; the pump named last is the new last.
        static const int kPairs[3][3] = {{2, 3, 3}, {1, 3, 1}, {1, 2, 2}};
        // OstatniaPompa must be 1 to 3 here, as it indexes the table. Starting from 3 the pairs
        // run 1+2, 1+3, 2+3 and then repeat.
        const int* pair = kPairs[OstatniaPompa - 1];
        Start(pair[0]);
        Start(pair[1]);
        OstatniaPompa = pair[2];
    }
    if (h > l.HMax2)
        for (int p = 1; p <= 3; ++p)
            if (!running[size_t(p - 1)]) {
                Start(p);
                // The joining pump becomes the last one: after pair 1+2, pump 3 joins, and below
                // HMin2 pump 1 stops.
                OstatniaPompa = p;
            }
    if (h < l.HMin2 && RunningCount() == 3)
        Stop(OstatniaPompa == 1 ? 2 : OstatniaPompa == 2 ? 3 : 1);
}

double TDorvSwitching::PumpedFlowAtLevel(double h, int liPomp, const TDorvLevels& l, const std::array<double, 3>& qc)
{
    if (liPomp == 1) {
        if (h > l.HMax2)
            Start(1);
    } else if (liPomp == 2) {
        TwoPumps(h, l);
    } else if (liPomp == 3) {
        ThreePumps(h, l);
    }
    // Checked after the starts, so the lowest level overrides them; OstatniaPompa is kept for the
    // rotation.
    if (h < l.HMin1)
        running = {};
    const int n = RunningCount();
    // The flow depends on how many pumps run, not which: two running give qc[1].
    lastFlow = n == 0 ? 0 : qc[size_t(n - 1)];
    return lastFlow;
}
