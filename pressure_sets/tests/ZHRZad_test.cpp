// The pressure-set task: hour quantities and their values between hours,
// the search envelope, the judgement of a set over the 24 hours, the
// cascade variants and the task file.
#include "TestSets.h"
#include "ZHRSzafa.h"

#include "hydraulics/KopZadU.h"
#include "ZxMath.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// With all hours alike, the smallest and largest hourly values coincide, so the envelope is one
// window of 0.99 to 1.9 times the duty point: 19.8 to 38 for the flow of 20, and 39.6 to 76 for
// the head of 45 - 5 = 40.
TEST(ZHRZad, EqualHoursGiveTheEnvelopeOfOneWindow)
{
    TZHRZad task;
    SetFlatDay(task, 20, 5, 45);
    task.Prepare();
    EXPECT_DOUBLE_EQ(task.QMinAll, 0.99 * 20);
    EXPECT_DOUBLE_EQ(task.QMaxAll, 1.9 * 20);
    EXPECT_DOUBLE_EQ(task.HMinAll, 0.99 * 40);
    EXPECT_DOUBLE_EQ(task.HMaxAll, 1.9 * 40);
}

TEST(ZHRZad, HourQuantitiesAddHeightsAndPipelineLosses)
{
    TZHRZad task;
    SetFlatDay(task, 20, 5, 45);
    task.SetHzs(-2);
    task.SetHzt(12);
    EXPECT_TRUE(task.Modified());
    EXPECT_DOUBLE_EQ(task.GetHs(3), 3);
    EXPECT_DOUBLE_EQ(task.GetHt(3), 57);
    // The heights shift each side before the difference is taken: suction 5 - 2 = 3, discharge 45
    // + 12 = 57, so 57 - 3 = 54. MaxPressure below stays at 45 because it leaves the height out.
    EXPECT_DOUBLE_EQ(task.GetHw(3), 54);
    EXPECT_DOUBLE_EQ(task.GetHw(0), task.GetHw(24));
    EXPECT_DOUBLE_EQ(task.MaxHead(), 57);
    EXPECT_DOUBLE_EQ(task.MaxPressure(), 45);
    EXPECT_DOUBLE_EQ(task.MaxQ(), 20);
}

TEST(ZHRZad, ValuesBetweenHoursRunFromHour24AtMidnight)
{
    TZHRZad task;
    for (int i = 1; i <= 24; ++i)
        task.GetQs()->SetItem(i, 10 * i);
    // Values between hours are linear: 7.25 gives 70 + 0.25 * 10 = 72.5, and 0.5 gives (240 + 10)
    // / 2 = 125.
    const struct {
        double t, q;
    } cases[] = {
        {0.0, 240},      // hour 0 reads hour 24
        {0.5, 125},      // mean of hours 24 and 1
        {1.0, 10},
        {7.25, 72.5},
        {24.0, 240},
        {24.5, 240},     // past the day: hour 24
    };
    for (const auto& c : cases)
        EXPECT_NEAR(task.GetQsAt(c.t), c.q, 1e-9) << c.t;
}

TEST(ZHRZad, EditingAnHourMarksTheTaskModified)
{
    TZHRZad task;
    // The flag must start clear, or the check after the edit would prove nothing.
    ASSERT_FALSE(task.Modified());
    task.GetPks()->SetItem(5, MPaToHead(0.3));
    EXPECT_TRUE(task.Modified());
    EXPECT_NEAR(task.Pks(5), 30.58, 0.01);
}

// Hw 40 m every hour: one base pump gives 22.36 m3/h at that head.
TEST(ZHRZad, SetsNeedingFewerThanAllPumpsButOneAreOversized)
{
    TParabolaPump base;
    // At 22.36 m3/h per pump, a flow of 20 needs one pump and 40 needs two, since two give 44.72.
    // A set of 3 passes only in the second case, with or without the cascade.
    const struct {
        double q;
        bool kaskada;
        bool accepted;
    } cases[] = {
        {20, false, false},   // one pump suffices: a set of 3 is oversized
        {40, false, true},    // two pumps needed
        {20, true, false},
        {40, true, true},
    };
    for (const auto& c : cases) {
        TZHRZad task;
        SetFlatDay(task, c.q, 0, 40);
        TTestSet set(&base, 3, c.kaskada);
        EXPECT_EQ(task.JudgePompa(&set), c.accepted) << c.q << " " << c.kaskada;
        EXPECT_TRUE(set.Data()->AdjustCount);
    }
}

TEST(ZHRZad, AJudgedSetKeepsTheValuesOfHour24)
{
    TParabolaPump base;
    TZHRZad task;
    SetFlatDay(task, 40, 0, 40);
    // Hour 24 differs from the others so that Qr shows which hour was judged last; 35 still needs
    // two pumps, so the set is accepted.
    task.GetQs()->SetItem(24, 35);
    task.UpdateDutyPoint(24);
    TTestSet set(&base, 3, false);
    ASSERT_TRUE(task.JudgePompa(&set));
    EXPECT_DOUBLE_EQ(set.Qr, 35);
    EXPECT_DOUBLE_EQ(set.Hr, 40);
}

TEST(ZHRZad, StageNamesReadBackAndAnUnknownOneIsBeforeTheCalculation)
{
    EXPECT_EQ(ZHRPodStanFromName(QStringLiteral("zhrsPoliczone")), zhrsPoliczone);
    EXPECT_EQ(ZHRPodStanFromName(QStringLiteral("zhrsSymulStop")), zhrsSymulStop);
    EXPECT_EQ(ZHRPodStanFromName(QStringLiteral("zhrsNieznany")), zhrsPrzedLicz);
    EXPECT_EQ(ZHRPodStanName(zhrsWynLicz), QStringLiteral("zhrsWynLicz"));
}

TEST(ZHRZad, TaskFileKeepsHeightsProfilesAndPipelines)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zestaw.tbz"));
    {
        // The inner scope destroys the saved task before the load, so the values checked below can
        // come only from the file.
        TZHRZad task;
        SetFlatDay(task, 12.5, 3, 47);
        task.GetQs()->SetItem(7, 30);
        task.SetHzs(1.5);
        task.SetHzt(8.25);
        task.SetHzMax(20);
        task.SaveToFile(file);
    }
    // The unique_ptr owns the loaded object; the cast pointer below only borrows it, and is null
    // if the file yields another task type.
    std::unique_ptr<TZadanie> read(TZadanie::LoadFromFile(file));
    auto* task = qobject_cast<TZHRZad*>(read.get());
    ASSERT_NE(task, nullptr);
    EXPECT_DOUBLE_EQ(task->GetHzs(), 1.5);
    EXPECT_DOUBLE_EQ(task->GetHzt(), 8.25);
    EXPECT_DOUBLE_EQ(task->GetHzMax(), 20);
    EXPECT_DOUBLE_EQ(task->Qs(7), 30);
    EXPECT_DOUBLE_EQ(task->Qs(8), 12.5);
    EXPECT_DOUBLE_EQ(task->Pkt(24), 47);
    ASSERT_NE(task->GetKopS(), nullptr);
    ASSERT_NE(task->GetKopT(), nullptr);
    EXPECT_EQ(task->GetKopS()->Name(), QStringLiteral("KopS"));
    EXPECT_EQ(task->GetKopT()->Name(), QStringLiteral("KopT"));
    EXPECT_EQ(task->GetPodStan(), zhrsPrzedLicz);
}
