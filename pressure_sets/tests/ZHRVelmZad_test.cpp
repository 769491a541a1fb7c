// The Velm pressure set: the flow guard, the least suction head, and the
// cabinet that switches single pumps in rotation, for cascade and
// speed-controlled sets, over a simulated day too.
#include "TestSets.h"
#include "ZHRVelmZad.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Fixture for the Velm cabinet tests. PerPumpSet builds a set, marks its running pumps and makes
// it the one the cabinet switches; the tests then write SwitchTime or ActiveCount and check which
// pump Rotate or SpeedSwitch picks.
class ZHRVelm : public ::testing::Test {
protected:
    // A set of the task in per-pump mode with the given pumps running.
    TTestSet* PerPumpSet(int n, bool kaskada, const QList<int>& running)
    {
        TTestSet* set = AddTestSet(task, &base, n, kaskada);
        // Leaving count mode marks the first ActiveCount pumps running, so the count must be zero
        // first; otherwise pumps not listed in running would start too.
        set->Data()->ActiveCount = 0;
        set->Data()->SetCountMode(false);
        // SetActive moves ActiveCount by one per pump, so the count ends equal to the length of
        // running if no pump is listed twice.
        for (int k : running)
            set->Data()->SetActive(k, true);
        szafa().Sygnal->SetPump(set);
        // Indexed by pump number 1..n, hence n + 1 entries with slot 0 unused.
        szafa().SwitchTime = QVector<double>(n + 1, 0);
        return set;
    }
    // The cast is unchecked and relies on the Velm task having a TZHRVelmSzafa as its cabinet.
    TZHRVelmSzafa& szafa() { return *static_cast<TZHRVelmSzafa*>(task.Szafa()); }

    // Declared before task so that it is destroyed after it: the task's sets are built on this
    // pump's address.
    TParabolaPump base;
    TZHRVelmZad task;
};

} // namespace

TEST_F(ZHRVelm, ATypedZeroFlowReadsAsATinyFlow)
{
    task.GetQs()->SetItem(4, 0);
    task.GetQs()->SetItem(5, 12);
    EXPECT_DOUBLE_EQ(task.Qs(4), 0.00001);
    EXPECT_DOUBLE_EQ(task.Qs(5), 12);
    EXPECT_TRUE(task.Modified());
    EXPECT_EQ(task.MakerKey(), QStringLiteral("VELMR"));
}

TEST_F(ZHRVelm, SearchNeedsTwoMetresOfSuctionHead)
{
    const struct {
        double pks;
        bool refused;
    } cases[] = {{1.99, true}, {2.00, false}, {5, false}};
    for (const auto& c : cases) {
        SetFlatDay(task, 10, 5, 40);
        // Only one entry drops below the flat 5 m, so MinHs has to look at the whole day. Exactly
        // 2.00 is still accepted.
        task.GetPks()->SetItem(9, c.pks);
        EXPECT_NEAR(task.MinHs(), std::min(c.pks, 5.0), 1e-12);
        const QString why = task.SearchRefusal();
        EXPECT_EQ(!why.isEmpty(), c.refused) << c.pks;
        if (c.refused)
            EXPECT_TRUE(why.startsWith(QStringLiteral("Wysokość napływu miniejsza od 2 m")));
    }
}

TEST_F(ZHRVelm, SwitchingOnTakesThePumpStoppedLongestLowerNumberOnTies)
{
    TTestSet* set = PerPumpSet(3, true, {2});
    szafa().SwitchTime[1] = 3.0;
    szafa().SwitchTime[3] = 1.5;
    // At 4 h pump 1 has stood for 1 h and pump 3 for 2.5 h, so pump 3 starts and its switch time
    // becomes 4.
    EXPECT_EQ(szafa().Rotate(true, 4), 3);
    EXPECT_DOUBLE_EQ(szafa().SwitchTime[3], 4);
    EXPECT_EQ(set->Data()->ActiveCount, 2);
    // Ties: pumps 1 and 2 both switched at 0 h.
    TTestSet* tied = PerPumpSet(3, true, {3});
    EXPECT_EQ(szafa().Rotate(true, 1), 1);
    // Pump 3 last switched at 0 h and pump 1 at 1 h, so pump 3 stops. At 5 h pump 2, idle since 0
    // h, goes ahead of pump 3, idle since 2 h.
    EXPECT_EQ(szafa().Rotate(false, 2), 3);   // running longest
    EXPECT_EQ(szafa().Rotate(true, 5), 2);
    EXPECT_EQ(tied->Data()->ActiveCount, 2);
}

TEST_F(ZHRVelm, SpeedSetStartsTheLongestStoppedPumpOnTheConverter)
{
    TTestSet* set = PerPumpSet(4, false, {1, 2});
    auto* data = static_cast<TZHRRegulCharData*>(set->Data());
    szafa().SwitchTime = {0, 1.0, 2.0, 0.5, 0.25};
    data->ActiveCount = 2;
    szafa().SpeedSwitch(0);
    EXPECT_EQ(szafa().Target, 2);
    EXPECT_EQ(data->RegPump, 2);
    // The working point now wants 3 pumps: pump 4 was stopped longest.
    data->ActiveCount = 3;
    // ActiveCount is here the wanted count, while the per-pump marks still show two running;
    // SpeedSwitch brings the marks into line with it.
    szafa().SpeedSwitch(3);
    EXPECT_EQ(data->ActiveCount, 3);
    EXPECT_TRUE(data->IsActive(4));
    EXPECT_EQ(data->RegPump, 4);
    // Back to 2: pump 1 has run longest; the converter pump stays.
    data->ActiveCount = 2;
    szafa().SpeedSwitch(4);
    EXPECT_FALSE(data->IsActive(1));
    EXPECT_TRUE(data->IsActive(2));
    EXPECT_TRUE(data->IsActive(4));
    EXPECT_EQ(data->RegPump, 4);
    EXPECT_EQ(szafa().Target, 2);
}

TEST_F(ZHRVelm, SevenPumpsTakeTurns)
{
    TTestSet* set = PerPumpSet(7, true, {});
    QList<int> on;
    for (int i = 1; i <= 7; ++i)
        on << szafa().Rotate(true, i);
    EXPECT_EQ(on, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(szafa().Rotate(true, 8), 0);   // none left to start
    QList<int> off;
    for (int i = 0; i < 3; ++i)
        off << szafa().Rotate(false, 9 + i);
    EXPECT_EQ(off, (QList<int>{1, 2, 3}));
    // Pumps 1, 2 and 3 stopped at 9, 10 and 11 h, so pump 1 is due again; 7 - 3 + 1 leaves 5
    // running.
    EXPECT_EQ(szafa().Rotate(true, 12), 1);
    EXPECT_EQ(set->Data()->ActiveCount, 5);
}

TEST_F(ZHRVelm, ChoosingASetStopsItsPumpsAndResetsTheSimulation)
{
    SetFlatDay(task, 20, 5, 40);
    TTestSet* first = AddTestSet(task, &base, 3, true);
    TTestSet* second = AddTestSet(task, &base, 3, false);
    task.Szafa()->ComputeSetpoints(first);
    task.SetSymPompa(first);
    task.Symulator()->Start();
    EXPECT_EQ(task.Symulator()->Snapshots.size(), 2u);   // one step at once
    EXPECT_FALSE(first->Data()->GetCountMode());
    task.SetSymPompa(second);
    EXPECT_EQ(first->Data()->ActiveCount, 0);
    EXPECT_TRUE(task.Symulator()->Snapshots.empty());
    EXPECT_FALSE(task.Symulator()->Running());
}

TEST_F(ZHRVelm, SimulatedSpeedSetRotatesItsPumpsOverTheDay)
{
    // Demand that needs two pumps by day and one by night.
    SetFlatDay(task, 10, 5, 45);
    // The duty head is 40 m, where one base pump (50 - 0.02 Q^2) gives about 22 m3/h: enough for
    // 10, not for 40.
    for (int i = 7; i <= 20; ++i)
        task.GetQs()->SetItem(i, 40);
    TTestSet* set = AddTestSet(task, &base, 3, false);
    // Without this the working point could not change the pump count as demand changes.
    set->Data()->AdjustCount = true;
    task.SetSymPompa(set);
    task.Symulator()->Start();
    QSet<int> converterPumps;
    while (task.GetPodStan() == zhrsSymulacja) {
        task.Symulator()->Step();
        converterPumps << static_cast<TZHRRegulCharData*>(set->Data())->RegPump;
        int running = 0;
        for (int k = 1; k <= 3; ++k)
            running += set->Data()->IsActive(k);
        // The count and the per-pump marks must agree after each step.
        ASSERT_EQ(running, set->Data()->ActiveCount);
    }
    EXPECT_EQ(task.Symulator()->Snapshots.size(), 290u);
    EXPECT_GE(converterPumps.size(), 2);
}

TEST_F(ZHRVelm, IndicatorsDoNotDependOnAnEarlierSimulation)
{
    SetFlatDay(task, 20, 5, 40);
    for (int i = 8; i <= 18; ++i)
        task.GetQs()->SetItem(i, 45);
    TTestSet* set = AddTestSet(task, &base, 3, true);
    task.Szafa()->ComputeSetpoints(set);
    task.Szafa()->ComputeIndicators(set);
    const double before = ZHRWorkParam(set)->EnergPmp;
    task.SetSymPompa(set);
    task.Symulator()->Start();
    // Stops partway through the day, leaving the set with running pumps and a count that the next
    // indicator pass must not start from.
    for (int i = 0; i < 100; ++i)
        task.Symulator()->Step();
    task.Szafa()->ComputeIndicators(set);
    EXPECT_DOUBLE_EQ(ZHRWorkParam(set)->EnergPmp, before);
    EXPECT_FALSE(set->Data()->GetCountMode());   // the simulation's pumps stay
}
