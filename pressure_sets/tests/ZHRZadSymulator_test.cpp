// The simulator of a day, stepped headless: the recorded steps and the end
// of the day, starting again and resuming, the speed of the timer and the
// manual inputs.
#include "TestSets.h"
#include "ZHRSzafa.h"
#include "ZHRZadSymulator.h"

#include <gtest/gtest.h>

namespace {

// A flat day (Hs 5, Ht 40, Hw 35) and one set chosen for the simulation.
class ZHRSym : public ::testing::Test {
protected:
    void Choose(int n, bool kaskada)
    {
        SetFlatDay(task, 20, 5, 40);
        set = AddTestSet(task, &base, n, kaskada);
        if (kaskada)
            task.Szafa()->ComputeSetpoints(set);
        task.SetSymPompa(set);
    }
    // Steps until the simulation stops; the number of calls.
    int RunDay()
    {
        int calls = 0;
        while (task.GetPodStan() == zhrsSymulacja && calls < 1000) {
            sim().Step();
            ++calls;
        }
        return calls;
    }
    TZHRZadSymulator& sim() { return *task.Symulator(); }

    TParabolaPump base;
    TZHRZad task;
    TTestSet* set = nullptr;
};

} // namespace

TEST_F(ZHRSym, ADayEndsOnThe289thStepWith290Snapshots)
{
    Choose(3, true);
    sim().Start();
    EXPECT_EQ(task.GetPodStan(), zhrsSymulacja);
    EXPECT_EQ(RunDay(), 289);
    EXPECT_EQ(task.GetPodStan(), zhrsSymulStop);
    EXPECT_FALSE(sim().Running());
    ASSERT_EQ(sim().Snapshots.size(), 290u);
    EXPECT_EQ(sim().Snapshots[0].Time, 0);
    EXPECT_NEAR(sim().Snapshots[1].Time, 5.0 / 60, 1e-12);
    EXPECT_GT(sim().Snapshots.back().Time, 24);
    EXPECT_LT(sim().Snapshots[288].Time, 24);
}

TEST_F(ZHRSym, FirstStepTakesTheSmallestAcceptedCount)
{
    Choose(3, true);
    sim().Start();
    sim().Step();
    const TZHRZadSymSnapshot& first = sim().Snapshots[0];
    // One pump on 35 (Q/20)^2 gives 21.57 m3/h at 40.7 m, inside 1.0 .. 1.5.
    EXPECT_EQ(first.Count, 1);
    EXPECT_NEAR(first.Q, std::sqrt(50 / 0.1075), 0.01);
    EXPECT_NEAR(first.Ptr, 5 + first.H, 1e-9);
    EXPECT_DOUBLE_EQ(first.Qw, 20);
    EXPECT_DOUBLE_EQ(first.Hw, 35);
    EXPECT_EQ(first.Speed, 0);
    EXPECT_NEAR(first.P, 2 + 0.1 * first.Q, 1e-9);
}

TEST_F(ZHRSym, ASecondStartDiscardsTheFirstDay)
{
    Choose(2, false);
    sim().Start();
    for (int i = 0; i < 5; ++i)
        sim().Step();
    ASSERT_EQ(sim().Snapshots.size(), 6u);
    const int generation = sim().Generation();
    sim().Start();
    EXPECT_TRUE(sim().Snapshots.empty());
    EXPECT_EQ(sim().Time, 0);
    EXPECT_GT(sim().Generation(), generation);
    sim().Step();
    EXPECT_EQ(sim().Snapshots.size(), 2u);
}

TEST_F(ZHRSym, ResumingPastTheDayRunsOneStep)
{
    Choose(2, true);
    sim().Start();
    RunDay();
    sim().Resume();
    EXPECT_EQ(task.GetPodStan(), zhrsSymulacja);
    EXPECT_EQ(RunDay(), 1);
    EXPECT_EQ(sim().Snapshots.size(), 291u);
    // Beyond 24 h the inputs are those of hour 24.
    EXPECT_DOUBLE_EQ(sim().Snapshots.back().Qw, task.Qs(24));
}

TEST_F(ZHRSym, SpeedFactorSetsTheTimer)
{
    Choose(2, false);
    EXPECT_DOUBLE_EQ(sim().GetSpeedFactor(), 0.5);
    const struct {
        double factor;
        int interval;
    } cases[] = {{0, 500000}, {1, 50}, {0.5, 100}, {0.25, 200}};
    for (const auto& c : cases) {
        sim().SetSpeedFactor(c.factor);
        EXPECT_EQ(sim().Timer->interval(), c.interval) << c.factor;
    }
}

TEST_F(ZHRSym, ManualCascadeKeepsTheDischargePressureOnTheProfile)
{
    Choose(2, true);
    sim().Start();
    sim().SetManualQw(25);   // not in manual mode: ignored
    EXPECT_DOUBLE_EQ(sim().CurQw(), 20);
    sim().SetManual(true);
    EXPECT_DOUBLE_EQ(sim().ManualPkt, 40);
    sim().SetManualQw(25);
    sim().SetManualPks(8);
    sim().SetManualPkt(60);
    EXPECT_DOUBLE_EQ(sim().CurQw(), 25);
    EXPECT_DOUBLE_EQ(sim().CurPks(), 8);
    EXPECT_DOUBLE_EQ(sim().CurPkt(), 40);
    sim().Step();
    EXPECT_DOUBLE_EQ(sim().Snapshots.back().Pkt, 40);
}

TEST_F(ZHRSym, ManualSpeedSetTakesATypedDischargePressure)
{
    Choose(2, false);
    sim().Start();
    sim().SetManual(true);
    sim().SetManualPkt(45);
    sim().Step();
    const TZHRZadSymSnapshot& s = sim().Snapshots.back();
    EXPECT_DOUBLE_EQ(s.Pkt, 45);
    EXPECT_DOUBLE_EQ(s.Hw, 40);
    // A speed-controlled set works at the duty point.
    EXPECT_DOUBLE_EQ(s.H, 40);
    EXPECT_DOUBLE_EQ(s.Ptr, 5 + 40);
    EXPECT_GT(s.Speed, 0);
    EXPECT_LE(s.Speed, 1);
    ASSERT_TRUE(s.Eta);
    EXPECT_NEAR(*s.Eta, 20.0 / 3600 * 40 * 9.81 / s.P, 1e-9);
}
