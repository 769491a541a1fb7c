// Times and starts of the Halv station for one to three pumps, the starts
// of the chart variants and the rotation of the pumps.
#include "HalvResults.h"
#include "PumpControl.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

THalvWyniki Duties(double qp1, double qp2, double qp3)
{
    THalvWyniki w;
    const double q[] = {qp1, qp2, qp3};
    for (int n = 1; n <= 3; ++n) {
        w.pump[size_t(n - 1)].Q = q[n - 1];
        w.pump[size_t(n - 1)].Qc = n * q[n - 1];
    }
    return w;
}

THalvWyniki Calc(const THalvBands& b)
{
    THalvWyniki w = Duties(20, 16, 13);
    for (int n = 1; n <= 3; ++n)
        CalcHalvTimesAndStarts(w, n, b);
    return w;
}

} // namespace

TEST(HalvResults, OnePumpCycle)
{
    const THalvWyniki w = Calc({0.5, 0.1, 0.1, 0.2, 10});
    EXPECT_NEAR(w.TNap1, 0.05, 1e-12);
    EXPECT_NEAR(w.TOpr1, 0.05, 1e-12);
    EXPECT_NEAR(w.Z1, 10, 1e-9);
    EXPECT_NEAR(w.ZMax1, 20 / (4 * 0.5), 1e-12);
    // At Qs = Qc1/2 exactly the maximum is ZMax1 (the test is >=).
    EXPECT_NEAR(HalvMaxStarts(w, 1, 10), w.ZMax1, 1e-12);
    EXPECT_NEAR(w.QZ2, 20 / 2.0 + 16, 1e-12);
    EXPECT_NEAR(w.ZMax3a, w.Z2V1b * 2 / 3, 1e-12);
}

TEST(HalvResults, BandsThatCannotFillOrEmptyAreBrakNeverSummed)
{
    // No inflow: nothing fills, so no cycle either.
    THalvWyniki w = Calc({0.5, 0.1, 0.1, 0.2, 0});
    EXPECT_EQ(w.TNap1, -1);
    EXPECT_EQ(w.TNap2, -1);
    EXPECT_EQ(w.Z1, -1);
    EXPECT_EQ(w.Z2, -1);
    EXPECT_EQ(w.Z3, -1);
    // An inflow the pump cannot take: no emptying time and no starts.
    w = Calc({0.5, 0.1, 0.1, 0.2, 25});
    EXPECT_EQ(w.TOpr1, -1);
    EXPECT_EQ(w.TOpr1V2, -1);
    EXPECT_EQ(w.Z1, -1);
    // The inflow equal to one pump's flow never fills the second band.
    w = Calc({0.5, 0.1, 0.1, 0.2, 20});
    EXPECT_EQ(w.TNap2, -1);
    EXPECT_EQ(w.Z2, -1);
}

TEST(HalvResults, StartsPerHourOfTheVariants)
{
    const THalvBands b{0.5, 0.1, 0.1, 0.2, 10};
    const THalvWyniki w = Calc(b);
    EXPECT_NEAR(HalvStartsPerHour(w, b, 1, 10), w.ZMax1, 1e-12);
    EXPECT_EQ(HalvStartsPerHour(w, b, 1, 20), 0);
    EXPECT_NEAR(HalvStartsPerHour(w, b, 2, 10), w.ZMax1 / 2, 1e-12);
    EXPECT_NEAR(HalvStartsPerHour(w, b, 3, 10), w.ZMax1 / 3, 1e-12);
    EXPECT_NEAR(HalvStartsPerHour(w, b, 3, 25), HalvStartsPerHour(w, b, 2, 25) * 2 / 3, 1e-12);
    EXPECT_NEAR(HalvStartsPerHour(w, b, 4, 16), 32 / (4 * 0.5), 1e-12);
    EXPECT_NEAR(HalvStartsPerHour(w, b, 8, 19.5), 39 / (4 * 0.7), 1e-12);
    for (int variant : {4, 5, 6})
        EXPECT_EQ(HalvStartsPerHour(w, b, variant, 39), 0) << variant;
    EXPECT_GT(HalvStartsPerHour(w, b, 6, 35), 0);
    EXPECT_EQ(HalvStartsPerHour(w, b, 9, 10), 0);
}

TEST(HalvPumpRotation, ThreePumpsTakeTurnsFromPumpThree)
{
    TPumpControl r;
    QList<int> started;
    for (int cycle = 0; cycle < 4; ++cycle) {
        r.StartNext(3);
        started << r.lastStarted;
        r.StopAll();
    }
    EXPECT_EQ(started, (QList<int>{3, 1, 2, 3}));
}

TEST(HalvPumpRotation, TwoPumpsStartPumpOneFirstAndAllTogether)
{
    TPumpControl r;
    r.StartNext(2);
    EXPECT_EQ(r.lastStarted, 1);
    r.StartAll(2);
    EXPECT_EQ(r.RunningCount(), 2);
    EXPECT_EQ(r.lastStarted, 2);
    r.Reset();
    EXPECT_EQ(r.RunningCount(), 0);
    EXPECT_EQ(r.lastStarted, 2);
}
