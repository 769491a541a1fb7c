// The control cabinet: the pressure switch, the set-points of cascade sets
// and the daily indicators of every set, over flat days worked out by hand.
#include "TestSets.h"
#include "ZHRSzafa.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 0.01;

} // namespace

TEST(ZHRSzafa, SpeedSetHasNoSetpointsButFiveIndicators)
{
    TParabolaPump base;
    TZHRZad task;
    SetFlatDay(task, 20, 5, 45);   // Hw 40 m, feasible all day
    TTestSet* set = AddTestSet(task, &base, 2, false);
    task.Szafa()->ComputeAllSetpoints({});
    task.Szafa()->ComputeAllIndicators({});
    EXPECT_EQ(task.GetPodStan(), zhrsPoliczone);
    EXPECT_EQ(set->Nastawy->Pd, 0);
    EXPECT_EQ(set->Nastawy->Pg, 0);
    const TZHRZadWorkParam* wp = ZHRWorkParam(set);
    ASSERT_NE(wp, nullptr);
    EXPECT_NEAR(wp->Uchyb, 0, 1e-9);   // the working point is the duty point
    EXPECT_NEAR(wp->EnergHydr, 24 * 20.0 / 3600 * 40 * 9810 / 1000, 1e-9);
    EXPECT_GT(wp->EnergPmp, wp->EnergHydr);
    EXPECT_NEAR(wp->JednZuzEnerg, wp->EnergPmp / (24 * 20), 1e-9);
    EXPECT_NEAR(wp->EtaSrednia, wp->EnergHydr / wp->EnergPmp, 1e-9);
}

TEST(ZHRSzafa, FlatDayGivesPdTheDischargeHeadAndPgOnePumpsPressure)
{
    TParabolaPump base;
    TZHRZad task;
    SetFlatDay(task, 20, 5, 40);   // Hs 5, Ht 40, Hw 35
    TTestSet* set = AddTestSet(task, &base, 2, true);
    task.Szafa()->ComputeAllSetpoints({});
    // One pump on the parabola 35 (Q/20)^2: 50 - 0.02 Q^2 = 0.0875 Q^2.
    const double q = std::sqrt(50 / 0.1075);
    EXPECT_NEAR(set->Nastawy->Pd, 40, 1e-9);
    EXPECT_NEAR(set->Nastawy->Pg, 5 + 50 - 0.02 * q * q, kTol);
    EXPECT_EQ(set->Data()->ActiveCount, 2);   // the pass gives the count back
    EXPECT_FALSE(set->Data()->FixedCount);
}

TEST(ZHRSzafa, SetpointsNeverPlanMorePumpsThanTheSetHas)
{
    TParabolaPump base;
    TZHRZad task;
    SetFlatDay(task, 30, 0, 49);   // one pump's point lies far below Pd
    TTestSet* set = AddTestSet(task, &base, 1, true);
    task.Szafa()->ComputeSetpoints(set);
    EXPECT_EQ(set->Data()->ActiveCount, 1);
    EXPECT_NEAR(set->Nastawy->Pd, 49, 1e-9);
    EXPECT_LT(set->Nastawy->Pg, 49);
}

TEST(ZHRSzafa, ConstantPowerIntegratesToADay)
{
    TParabolaPump base;
    base.PowerOverride = 3;
    TZHRZad task;
    SetFlatDay(task, 20, 5, 40);
    TTestSet* set = AddTestSet(task, &base, 1, true);
    task.Szafa()->ComputeIndicators(set);
    ASSERT_NE(ZHRWorkParam(set), nullptr);
    EXPECT_NEAR(ZHRWorkParam(set)->EnergPmp, 24 * 3.0, 1e-9);
}

TEST(ZHRSzafa, PressureSwitchAddsBelowPdAndRemovesAbovePg)
{
    TParabolaPump base;
    TZHRZad task;
    TTestSet* set = AddTestSet(task, &base, 3, true);
    set->Nastawy->Pd = 30;
    set->Nastawy->Pg = 45;
    TZHRZadSygnal* signal = task.Szafa()->Sygnal;
    signal->SetPump(set);
    const struct {
        int count;
        double value;
        int after;
    } cases[] = {
        {1, 29, 2}, {3, 29, 3},   // below Pd: one more, never above N
        {2, 40, 2},               // between: nothing
        {2, 46, 1}, {1, 46, 1},   // above Pg: one fewer, never below 1
    };
    for (const auto& c : cases) {
        set->Data()->ActiveCount = c.count;
        signal->Value = c.value;
        task.Szafa()->Switch(0);
        EXPECT_EQ(set->Data()->ActiveCount, c.after) << c.count << " " << c.value;
    }
}

TEST(ZHRSzafa, ADayWithoutVolumeLeavesTheSetWithoutIndicatorsAndThePassEnds)
{
    TParabolaPump base;
    TZHRZad task;
    SetFlatDay(task, 0, 5, 40);
    TTestSet* dry = AddTestSet(task, &base, 2, true);
    TTestSet* other = AddTestSet(task, &base, 2, false);
    task.Szafa()->ComputeAllIndicators({});
    EXPECT_EQ(ZHRWorkParam(dry), nullptr);
    EXPECT_EQ(ZHRWorkParam(other), nullptr);
    EXPECT_EQ(task.GetPodStan(), zhrsPoliczone);
}

TEST(ZHRSzafa, PassesReportProgressOverTheFoundSets)
{
    TParabolaPump base;
    TZHRZad task;
    SetFlatDay(task, 20, 5, 45);
    AddTestSet(task, &base, 2, false);
    AddTestSet(task, &base, 2, true);
    QList<QPair<int, int>> steps;
    task.Szafa()->ComputeAllIndicators([&](int k, int max) { steps << qMakePair(k, max); });
    EXPECT_EQ(steps, (QList<QPair<int, int>>{{0, 1}, {1, 1}}));
}
