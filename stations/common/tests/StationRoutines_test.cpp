// The shared station routines: extremes, lenient numbers, the change test
// of the edits, the angle test and the chart mapping.
#include "PPS_SymU.h"
#include "StationRoutines.h"
#include "StartsMath.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(StationRoutines, ExtremesOfEmptyListAreInfinite)
{
    EXPECT_EQ(MaxExtended({}), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(MinExtended({}), std::numeric_limits<double>::infinity());
    EXPECT_EQ(MaxExtended({1, 5, 3}), 5);
    EXPECT_EQ(MinExtended({1, 5, 3}), 1);
}

TEST(StationRoutines, StrToFloatZeroReadsTheUserSeparatorAndNeverRaises)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    EXPECT_DOUBLE_EQ(StrToFloatZero(" 12,5 "), 12.5);
    EXPECT_EQ(StrToFloatZero("abc"), 0);
    EXPECT_EQ(StrToFloatZero(""), 0);
    FormatSettings() = saved;
}

TEST(StationRoutines, CheckChangedComparesAtTheGivenDecimals)
{
    struct Case {
        bool before;
        double a, b;
        bool expected;
    };
    const Case cases[] = {
        {false, 1.000001, 1.000002, false},
        {false, 1.00001, 1.00002, true},
        {true, 1.0, 1.0, true},
    };
    for (const Case& c : cases) {
        bool changed = c.before;
        EXPECT_EQ(CheckChanged(5, changed, c.a, c.b), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(changed, c.expected);
    }
}

TEST(StationRoutines, IsAngleWithinMeasuresAcrossTheSeam)
{
    struct Case {
        double angle, centre;
        bool expected;
    };
    const Case cases[] = {
        {359, 1, true}, {356, 3, false}, {3, 358, true}, {3, 357, false}, {10, 15.5, false}, {10, 15, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAngleWithin(c.angle, c.centre, 5.5), c.expected) << c.angle << " " << c.centre;
}

TEST(StationRoutines, ProducerPictureFallsBackToTheProgramPictures)
{
    const QString saved = PicturesDir;
    PicturesDir = QStringLiteral("/program/bmp/");
    EXPECT_EQ(GetProducerImgPath("pompa.bmp", "NIEMA"), "/program/bmp/pompa.bmp");
    EXPECT_EQ(GetProducerImgPath("pompa.bmp", ""), "/program/bmp/pompa.bmp");
    PicturesDir = saved;
}

TEST(PPS_Sym, LinMapWithAnEmptySpanDividesByATinyStep)
{
    EXPECT_DOUBLE_EQ(LinMap(5, 0, 10, 100, 200), 150);
    EXPECT_NEAR(LinMap(1e-12, 2, 2, 10, 20), 10 + 10 * (1e-12 - 2) * 1e10, 1e-3);
    TPPS_Sym sym;
    sym.LevelTop = 2;
    sym.LevelBottom = 0;
    sym.LevelChartRect = QRect(0, 100, 50, 200); // rows 100 to 300
    EXPECT_DOUBLE_EQ(sym.LevelToY(2), 100);
    EXPECT_DOUBLE_EQ(sym.LevelToY(0), 300);
    EXPECT_EQ(sym.LevelToYRound(1), 200);
}

TEST(StartsMath, AllowedStartsStepWithMotorPower)
{
    const std::pair<double, double> cases[] = {{5.0, 15}, {5.01, 10}, {10.0, 10}, {10.01, 8}};
    for (const auto& [p, z] : cases)
        EXPECT_EQ(AllowedStartsStepped(p), z) << p;
}

TEST(StartsMath, WorstInflowKeepsTheFirstOfEqualPeaks)
{
    // A flat top from q = 5 on: the first point of it is kept.
    const TWorstInflow w = FindWorstInflow(0, 10, [](double q) { return std::min(q, 5.0); });
    EXPECT_NEAR(w.inflow, 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(w.starts, 5.0);
}

TEST(StartsMath, TimesOfTheCycle)
{
    EXPECT_DOUBLE_EQ(FillTime(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(PumpingTime(1, 6, 4), 0.5);
    EXPECT_EQ(PumpingTime(1, 4, 4), -1);
    EXPECT_DOUBLE_EQ(CycleStarts({0.25, 0.5}), 1 / 0.75);
}

// Guards the mend: a band of no height (a switch-on level on its switch-off
// level) divided by zero in its starts, and the station's whole duty was
// lost. It has no time, no cycle and no starts of its own, and a share of
// no count is no count.
TEST(StartsMath, ABandOfNoHeightHasNoTimeAndNoStartsOfItsOwnMended)
{
    EXPECT_EQ(FillTime(0, 4), 0);
    EXPECT_EQ(PumpingTime(0, 6, 4), 0);
    EXPECT_EQ(CycleStarts({FillTime(0, 4), PumpingTime(0, 6, 4)}), -1);
    EXPECT_EQ(PeakStarts(6, 0), -1);
    EXPECT_DOUBLE_EQ(PeakStarts(6, 0.5), 3);
    EXPECT_EQ(CycleStartsAt(0, 0, 6, 4), 0);
    EXPECT_DOUBLE_EQ(CycleStartsAt(1, 1, 6, 4), 1 / (1 / 4.0 + 1 / 2.0));
    EXPECT_EQ(ShareOfStarts(-1, 0.5), -1);
    EXPECT_DOUBLE_EQ(ShareOfStarts(3, 2.0 / 3), 2);
}

TEST(StartsMath, WithoutAnInflowNothingFillsAndNoCycleIsCountedMended)
{
    // A volume without inflow never fills: neither a time nor a cycle of
    // starts that would take its -1 into a sum.
    EXPECT_EQ(FillTime(1, 0), -1);
    EXPECT_EQ(FillTime(1, -2), -1);
    EXPECT_EQ(CycleStarts({FillTime(1, 0), 0.5}), -1);
    EXPECT_EQ(CycleStarts({0.25, PumpingTime(1, 4, 4)}), -1);
}
