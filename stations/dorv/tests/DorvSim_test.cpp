// The Dorv wet-well simulation and starts chart without a data folder: an
// hour of 5 s steps, the switching through the task, the wait of the speed
// bar and the chart's allowed-starts line.
#include "DorventSymulacja.h"
#include "LiczbaWlaczen.h"
#include "PPS_DorvZad.h"

#include <gtest/gtest.h>

namespace {

// A station whose levels are set by hand: HMin1 0.3, HMin2 0.4, HMax1 0.7,
// HMax2 0.8, alarm at 0.95 in a tank of 1.2 m.
void Levels(TPPS_DorvZad& task, int pumps)
{
    task.TypZbStr = "Lam1200";
    task.Li_Pomp = pumps;
    task.SetHmin(0.3);
    task.HRet = 0.5;
    task.HAlarm = 0.15;
    task.CalcSwitchLevels();
    task.Qs = 20;
}

TEST(DorvSim, AnHourIs720StepsAndThenPauses)
{
    TPPS_DorvZad task;
    Levels(task, 1);
    TDorventSymulacja sym(task);
    TWetWellSim& sim = sym.Sim();
    EXPECT_EQ(sim.Capacity(), 1001);
    EXPECT_DOUBLE_EQ(sim.TimeStep, 5);
    sim.Start();
    int steps = 0;
    while (sim.Step())
        ++steps;
    EXPECT_EQ(steps, 720);
    EXPECT_EQ(sim.State(), TWetWellSim::TState::Paused);
    EXPECT_EQ(sim.Hours(), 1);
    EXPECT_EQ(sim.ClockText(), "01:00");
    EXPECT_NEAR(sim.LevelTop, task.GetHal(), 1e-12);
}

TEST(DorvSim, TwoPumpsStartPumpOneFirst)
{
    TPPS_DorvZad task;
    Levels(task, 2);
    TDorventSymulacja sym(task);
    sym.ResetControl();
    sym.ControlStep(0.75); // above HMax1
    EXPECT_EQ(sym.StateCode(), 1);
    EXPECT_EQ(task.Switching().OstatniaPompa, 1);
}

TEST(DorvSim, SpeedBarWait)
{
    const struct {
        int position, ms;
    } cases[] = {{100, 0}, {10, 90}, {9, 910}, {5, 950}, {0, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(TDorventSymulacja::DelayMs(c.position), c.ms) << c.position;
}

TEST(DorvSim, TankPicturesByTankKind)
{
    TPPS_DorvZad task;
    TDorventSymulacja sym(task);
    const struct {
        const char *typ, *empty, *full;
    } cases[] = {{"Bet1500", "ZbDorvBetPus.wmf", "ZbDorvBetPel.wmf"},
                 {"Pol1200", "ZbDorvBpus.wmf", "ZbDorvBpel.wmf"},
                 {"Lam800", "ZbDorvPpus.wmf", "ZbDorvPpel.wmf"}};
    for (const auto& c : cases) {
        task.TypZbStr = QString::fromLatin1(c.typ);
        EXPECT_EQ(sym.TankPictureName(false), c.empty);
        EXPECT_EQ(sym.TankPictureName(true), c.full);
    }
}

TEST(DorvStartsChart, AllowedStartsOfA55kWPumpLieAt229)
{
    const TStartsAxes& a = TLiczbaWlaczen::Axes();
    const double max = 70.2 / (5.5 + 6.94) + 3.79;
    EXPECT_EQ(std::lround(StartsChartY(max, a) + a.maxLineShift), 229);
    EXPECT_EQ(std::lround(StartsChartY(0, a)), 400);
    EXPECT_EQ(TLiczbaWlaczen::VariantCaptions().at(2), "1/2 pompa Vret2");
}

TEST(DorvStartsChart, WithoutAPumpOnlyTheGrid)
{
    TPPS_DorvZad task;
    task.Qs = 20;
    const TStartsChartSpec spec = TLiczbaWlaczen::Spec(task, {});
    EXPECT_TRUE(spec.curves.empty());
    EXPECT_EQ(spec.maxStarts, 0);
    EXPECT_TRUE(spec.flowLabels.empty());
}

} // namespace
