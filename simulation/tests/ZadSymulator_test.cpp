// The time-step simulator: speed and interval, the window of simulated time,
// pausing and continuing, and a failing step.
#include "ZadSymulator.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts its steps; throws from the step given.
class TCountingSym : public TZadSymulator {
public:
    // Repeats InitSpeed because the base constructor ran before base_ was set and used its own
    // BaseInterval.
    explicit TCountingSym(int base = 50) : base_(base) { InitSpeed(); }

    int BaseInterval() const override { return base_; }
    // Steps directly without an event loop, so the timer started by Start never fires and the step
    // count is exact.
    void RunToStop()
    {
        Start();
        while (IsRunning())
            Step();
    }

    int Steps = 0;
    int FailAt = -1;
    int InitCalls = 0;

protected:
    void InitState() override { ++InitCalls; }
    void ComputeStep() override
    {
        // Tested before counting, so FailAt 3 lets three steps succeed and the fourth throw; the
        // default -1 never matches.
        if (Steps == FailAt)
            throw Exception(QStringLiteral("Błąd kroku"));
        ++Steps;
    }
    // Time has not advanced yet when this is called, so the record gets the start of its step.
    void StoreValues(TZadSymulValues& values) override { values.Time = Time; }

private:
    int base_;
};

QList<double> Times(const TZadSymulator& sym)
{
    QList<double> t;
    for (auto* n = sym.GetNodes().First(); n; n = sym.GetNodes().Next(n))
        t << n->Values->Time;
    return t;
}

} // namespace

TEST(ZadSymulator, SpeedSetsTheIntervalAndReadsBack)
{
    struct Case {
        double speed;
        int base;
        int interval;
        double back;
    };
    // Speed 0.00001 is raised to 0.0001, giving 50 / 0.0002 = 250000 ms. For 0.75 the 26 ms
    // interval reads back as 1 - 0.5 * 25 / 49, not as 0.75.
    const Case cases[] = {
        {0, 50, 0, 0},          {1.0, 50, 1, 1.0},     {0.5, 50, 50, 0.5},  {0.5, 75, 75, 0.5},
        {0.25, 50, 100, 0.25},  {0.00001, 50, 250000, 0.0001}, {0.75, 50, 26, 0.7448979591836735},
    };
    for (const Case& c : cases) {
        TCountingSym sym(c.base);
        sym.SetSpeed(c.speed);
        EXPECT_EQ(sym.GetInterval(), c.interval) << c.speed;
        EXPECT_NEAR(sym.GetSpeed(), c.back, 1e-12) << c.speed;
    }
}

TEST(ZadSymulator, NewSimulatorIsIdleAtMiddleSpeed)
{
    TCountingSym sym;
    EXPECT_FALSE(sym.IsRunning());
    EXPECT_EQ(sym.GetInterval(), 50);
    EXPECT_EQ(sym.GetStepSize(), 1.0);
    EXPECT_EQ(sym.GetEndTime(), 1.0);
    EXPECT_TRUE(sym.NotifyTask);
    EXPECT_EQ(sym.GetNodes().Count, 0);
}

TEST(ZadSymulator, SpeedZeroNeverTicks)
{
    TCountingSym sym;
    sym.SetSpeed(0);
    sym.Start();
    EXPECT_TRUE(sym.IsRunning());
    // Gives a wrongly started timer the chance to fire; the run counts as running although no tick
    // comes.
    QCoreApplication::processEvents();
    EXPECT_EQ(sym.Steps, 0);
}

TEST(ZadSymulator, HalfHourWindowOfTwoSecondStepsHas901Steps)
{
    TCountingSym sym;
    sym.SetStepSize(2);
    sym.SetEndTime(1800);
    sym.RunToStop();
    // Steps begin at 0, 2, ... 1800. The one at 1800 still runs because the window is complete
    // only once the time exceeds 1800, which leaves the clock at 1802.
    EXPECT_EQ(sym.Steps, 901);
    EXPECT_EQ(sym.GetNodes().Count, 901);
    EXPECT_EQ(Times(sym).front(), 0);
    EXPECT_EQ(Times(sym).back(), 1800);
    EXPECT_EQ(sym.GetTime(), 1802);
    EXPECT_EQ(sym.InitCalls, 1);
}

TEST(ZadSymulator, ContinueAfterStopKeepsTheHistory)
{
    TCountingSym sym;
    sym.SetStepSize(2);
    sym.SetEndTime(20);
    sym.Start();
    // Four steps reach time 8, well inside the window of 20, so Continue takes the pause path and
    // not the new-window one.
    for (int i = 0; i < 4; ++i)
        sym.Step();
    sym.Stop();
    EXPECT_FALSE(sym.IsRunning());
    sym.Continue();
    EXPECT_TRUE(sym.IsRunning());
    EXPECT_EQ(Times(sym), (QList<double>{0, 2, 4, 6}));
    EXPECT_EQ(sym.GetStartTime(), 0);
}

TEST(ZadSymulator, EveryLaterWindowStartsFromTheLastStep)
{
    TCountingSym sym;
    sym.SetStepSize(2);
    sym.SetEndTime(10);
    sym.RunToStop();
    EXPECT_EQ(Times(sym), (QList<double>{0, 2, 4, 6, 8, 10}));
    for (double start : {12.0, 24.0, 36.0}) {
        sym.Continue();
        EXPECT_EQ(sym.GetStartTime(), start);
        // Only the record of the last step is left, and it began one step before the new window.
        EXPECT_EQ(Times(sym), QList<double>{start - 2});
        while (sym.IsRunning())
            sym.Step();
        EXPECT_EQ(Times(sym).back(), start + 10);
        // The kept record plus six steps: the second window, from 12, records 12 to 22 and stops
        // at 24.
        EXPECT_EQ(sym.GetNodes().Count, 7);
        EXPECT_EQ(sym.GetTime(), start + 12);
    }
    // Continue never initialises the model again, so its state carries over from window to window.
    EXPECT_EQ(sym.InitCalls, 1);
}

TEST(ZadSymulator, FailingStepStopsTheTimerAndReportsOnce)
{
    TCountingSym sym;
    sym.SetEndTime(100);
    sym.FailAt = 3;
    QStringList reports;
    sym.OnRefresh = [&](TZadSymulator*, const QString& error) { reports << error; };
    sym.Start();
    while (sym.IsRunning())
        sym.Tick();
    EXPECT_FALSE(sym.IsRunning());
    // The failing step adds no node, and it replaces the empty report with its message.
    EXPECT_EQ(sym.GetNodes().Count, 3);
    EXPECT_EQ(reports, (QStringList{"", "", "", "Błąd kroku"}));
}

TEST(ZadSymulator, TimerRunsTheSteps)
{
    TCountingSym sym;
    sym.SetSpeed(1.0);
    sym.SetEndTime(4);
    QEventLoop loop;
    sym.OnRefresh = [&](TZadSymulator* s, const QString&) {
        // The refresh comes before Step checks the window, so the run still counts as running on
        // the last step and the time has to be tested too. Step then stops the run before the loop
        // returns.
        if (!s->IsRunning() || s->GetTime() > 4)
            loop.quit();
    };
    // Ends the wait after 5 s if the ticks never complete the window.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    sym.Start();
    loop.exec();
    EXPECT_FALSE(sym.IsRunning());
    // Steps of 1 s begin at 0, 1, 2, 3 and 4; the fifth takes the time to 5, past the end time of
    // 4.
    EXPECT_EQ(sym.Steps, 5);
}
