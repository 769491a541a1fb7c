// The Dorv wet-well simulation and starts chart without a data folder: an
// hour of 5 s steps, the switching through the task, the wait of the speed
// bar and the chart's allowed-starts line.
#include "DorventSymulacja.h"
#include "LiczbaWlaczen.h"
#include "PPS_DorvZad.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A station whose levels are set by hand: HMin1 0.3, HMin2 0.4, HMax1 0.7,
// HMax2 0.8, alarm at 0.95 in a tank of 1.2 m.
void Levels(TPPS_DorvZad& task, int pumps)
{
    // The tank type, pump count and heights are the inputs of CalcSwitchLevels, so they are set
    // before it is called.
    task.TypZbStr = "Lam1200";
    task.Li_Pomp = pumps;
    task.SetHmin(0.3);
    task.HRet = 0.5;
    task.HAlarm = 0.15;
    // The levels add up from the bottom: 0.3 + 0.5 gives the upper start level 0.8, and 0.8 + 0.15
    // the alarm at 0.95. Changing an input after this call would leave the levels stale.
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
    // Step returns false once the hour is full, which ends the loop; only the steps that returned
    // true are counted, 3600 s / 5 s = 720.
    while (sim.Step())
        ++steps;
    EXPECT_EQ(steps, 720);
    EXPECT_EQ(sim.State(), TWetWellSim::TState::Paused);
    EXPECT_EQ(sim.Hours(), 1);
    EXPECT_EQ(sim.ClockText(), "01:00");
    // The top is the alarm level, 0.95 m here, not the 1.2 m of the tank.
    EXPECT_NEAR(sim.LevelTop, task.GetHal(), 1e-12);
}

TEST(DorvSim, TwoPumpsStartPumpOneFirst)
{
    TPPS_DorvZad task;
    Levels(task, 2);
    TDorventSymulacja sym(task);
    sym.ResetControl();
    // 0.75 lies between HMax1 (0.7) and HMax2 (0.8), so just one of the two pumps may start.
    sym.ControlStep(0.75); // above HMax1
    EXPECT_EQ(sym.StateCode(), 1);
    EXPECT_EQ(task.Switching().OstatniaPompa, 1);
}

// The rows of the level chart where a line of colour lies across the middle of the time axis.
std::vector<int> RowsOf(const QImage& img, const TWetWellSim& sim, const QColor& colour)
{
    std::vector<int> rows;
    // 1800 s is half of the simulated hour; the position is rounded to a whole pixel column.
    const int x = int(std::lround(sim.TimeToX(1800)));
    for (int y = sim.LevelChartRect.top(); y <= sim.LevelChartRect.bottom(); ++y)
        if (img.pixelColor(x, y) == colour)
            rows.push_back(y);
    return rows;
}

TEST(DorvSim, LevelsAreDrawnAtTheirTrueHeightWithFourSwitchingLines)
{
    TPPS_DorvZad task;
    Levels(task, 2);
    TDorventSymulacja sym(task);
    EXPECT_DOUBLE_EQ(sym.LevelScale(), 1);
    EXPECT_DOUBLE_EQ(sym.Hmin(), task.HMin1);
    EXPECT_DOUBLE_EQ(sym.Hmax(), task.HMax1);
    EXPECT_DOUBLE_EQ(sym.Hmin2().value(), task.HMin2);
    EXPECT_EQ(sym.MoreStartLevels(), std::vector<double>{task.HMax2});

    TWetWellSim& sim = sym.Sim();
    QImage img(640, 480, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The layout comes before any painting or measuring: RowsOf and LevelToY depend on the chart
    // rectangle it sets.
    LayoutWetWellCharts(sim, img.rect(), QFontMetrics(p.font()));
    // Each line alone, in a colour of its own: it lies where its level is.
    using TSeries = TWetWellChartOptions::TSeries;
    // Each lambda picks one series out of the options made anew in every pass. The explicit
    // reference return type matters: without it the lambda would return a copy, and the line in
    // the options would stay off.
    const struct {
        std::function<TSeries&(TWetWellChartOptions&)> line;
        double level;
    } lines[] = {{[](TWetWellChartOptions& o) -> TSeries& { return o.min; }, task.HMin1},
                 {[](TWetWellChartOptions& o) -> TSeries& { return o.min2; }, task.HMin2},
                 {[](TWetWellChartOptions& o) -> TSeries& { return o.max; }, task.HMax1},
                 {[](TWetWellChartOptions& o) -> TSeries& { return o.moreStarts[0]; }, task.HMax2},
                 {[](TWetWellChartOptions& o) -> TSeries& { return o.alarm; }, task.GetHal()}};
    for (const auto& l : lines) {
        TWetWellChartOptions o;
        // Every series is switched off first, so that magenta pixels can come only from the one
        // switched on below.
        for (TSeries* off : {&o.qs100, &o.qs200, &o.alarm, &o.max, &o.min, &o.min2, &o.moreStarts[0],
                             &o.moreStarts[1], &o.bottom})
            off->on = false;
        l.line(o) = {true, QColor(255, 0, 255)};
        // Wipes the line of the previous pass, which would otherwise be found as a second row.
        img.fill(Qt::white);
        PaintWetWellCharts(p, sim, o);
        const std::vector<int> rows = RowsOf(img, sim, QColor(255, 0, 255));
        // Fatal on purpose, since rows[0] below needs a row to exist.
        ASSERT_EQ(rows.size(), 1u) << l.level;
        EXPECT_NEAR(rows[0], sim.LevelToY(l.level), 1) << l.level; // the true height, not 0.8 of it
    }
}

TEST(DorvSim, SpeedBarWait)
{
    // From 10 up the wait is 100 - position (10 gives 90 ms); below 10 it is 1000 - 10 * position
    // (9 gives 910 ms), hence the jump between 9 and 10.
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
        // The simulation is built once and sees this change, because it reads the tank type from
        // the task at each call.
        task.TypZbStr = QString::fromLatin1(c.typ);
        EXPECT_EQ(sym.TankPictureName(false), c.empty);
        EXPECT_EQ(sym.TankPictureName(true), c.full);
    }
}

TEST(DorvStartsChart, AllowedStartsOfA55kWPumpLieAt229)
{
    const TStartsAxes& a = TLiczbaWlaczen::Axes();
    // 70.2 / 12.44 + 3.79 is about 9.43 starts.
    const double max = 70.2 / (5.5 + 6.94) + 3.79;
    // The shift is in pixels and is added after the conversion; y grows downwards, so more starts
    // give a smaller row than the 400 of zero starts.
    EXPECT_EQ(std::lround(StartsChartY(max, a) + a.maxLineShift), 229);
    EXPECT_EQ(std::lround(StartsChartY(0, a)), 400);
    EXPECT_EQ(TLiczbaWlaczen::VariantCaptions().at(2), "1/2 pompa Vret2");
}

TEST(DorvStartsChart, WithoutAPumpOnlyTheGrid)
{
    TPPS_DorvZad task;
    task.Qs = 20;
    // The flow is set but the pump argument is empty: a flow alone must give neither curves nor
    // flow labels.
    const TStartsChartSpec spec = TLiczbaWlaczen::Spec(task, {});
    EXPECT_TRUE(spec.curves.empty());
    EXPECT_EQ(spec.maxStarts, 0);
    EXPECT_TRUE(spec.flowLabels.empty());
}

} // namespace
