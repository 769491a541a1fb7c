// The Dorv station's rules without a data folder: tank catalogue, risers,
// switch levels, allowed starts, ring choice, results and the switching of
// one to three pumps.
#include "ConcreteRings.h"
#include "DorvResults.h"
#include "DorvTables.h"
#include "PPS_DorvZad.h"

#include "SysUtils.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

TEST(DorvTables, TankTypes)
{
    // Bet3000 and an unknown code share the fallback entry "Brak" with its 3.333 and 6, so a
    // caller gets an entry for a code outside the catalogue, not an exception.
    const struct {
        const char* code;
        double dzb, height;
        const char* name;
    } cases[] = {{"Kes850", 0.85, 6, "K, D= 850"},
                 {"Lam800", 0.8, 5, "P, D= 800"},
                 {"Pol1200", 1.2, 6, "B, D=1200"},
                 {"Bet2500", 2.5, 10, "Bet, D=2500"},
                 {"Bet3000", 3.333, 6, "Brak"},
                 {"XYZ", 3.333, 6, "Brak"}};
    for (const auto& c : cases) {
        const DorvTables::TTankType& t = DorvTables::TankType(QString::fromLatin1(c.code));
        EXPECT_NEAR(t.dzb, c.dzb, kTol) << c.code;
        EXPECT_NEAR(t.stdHeight, c.height, kTol) << c.code;
        EXPECT_STREQ(t.name, c.name) << c.code;
    }
}

TEST(DorvTables, RisersAndStubs)
{
    // The digits of the code are millimetres, the result is metres.
    EXPECT_NEAR(DorvTables::RiserDiameter("Pion125"), 0.125, kTol);
    EXPECT_NEAR(DorvTables::RiserDiameter("Pion200"), 0.2, kTol);
    EXPECT_NEAR(DorvTables::RiserDiameter("Pion65"), 0.065, kTol);
    // Without an exception FAIL reports the missing refusal; with one, the message has to quote
    // the code as it was given.
    try {
        DorvTables::RiserDiameter("Pion40");
        FAIL() << "an unknown riser must not be taken as 50 mm";
    } catch (const EDorvError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nieznany typ pionu tłocznego \"Pion40\""));
    }
    EXPECT_EQ(DorvTables::OutletCode("Pion80"), "80_P");
    EXPECT_EQ(DorvTables::OutletCode("Pion50"), "50_P");
    EXPECT_EQ(DorvTables::InflowCode(0), "110_L");
    EXPECT_EQ(DorvTables::InflowCode(7), "630_L");
    // Unlike an unknown riser, an index past the last code of 7 gives an empty string and no
    // exception.
    EXPECT_EQ(DorvTables::InflowCode(8), "");
    EXPECT_NEAR(DorvTables::InflowDiameter(4), 0.315, kTol);
    EXPECT_EQ(DorvTables::LiquidCode(3), "-K");
    EXPECT_EQ(DorvTables::LiquidCode(0), "");
}

TEST(DorvTables, AllowedStartsOfA55kWMotor)
{
    // 70.2 / (5.5 + 6.94) + 3.79 = 9.4331, the formula that the sample data test applies to a
    // chosen pump.
    EXPECT_NEAR(DorvTables::AllowedStartsPerHour(5.5), 9.4331, 1e-4);
}

TEST(ConcreteRings, RingChoice)
{
    // The height is in metres, the rings in millimetres. Bet1000 at 0.75 takes 600 + 200 = 800,
    // the height or a little more, and at 2.3 exactly 2300. Bet3000 stays below: 1.2 gives 1100
    // and 0.55 gives no ring. A type without concrete rings gives an empty list.
    const struct {
        const char* code;
        double a;
        QList<int> rings;
    } cases[] = {{"Bet1000", 0.75, {600, 200}},
                 {"Bet1000", 2.3, {1000, 1000, 300}},
                 {"Bet1000", 0, {}},
                 {"Bet2500", 5.0, {2400, 1900, 1000}},
                 {"Bet3000", 1.2, {550, 550}},
                 {"Bet3000", 0.55, {}},
                 {"Lam800", 1.0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ConcreteRings(QString::fromLatin1(c.code), c.a), c.rings) << c.code << " " << c.a;
    EXPECT_EQ(ConcretePartsOf("Bet1200").bottom, "Dno 1200/2133");
    EXPECT_EQ(ConcretePartsOf("Bet1200").ringPrefix, "Krag 1200/");
}

TEST(DorvZad, DefaultsAndSwitchLevels)
{
    TPPS_DorvZad task;
    EXPECT_EQ(task.TypZbStr, "Lam800");
    EXPECT_EQ(task.TypPioStr, "Pion50");
    EXPECT_NEAR(task.Qwp, 7.2, kTol);
    EXPECT_EQ(task.Switching().OstatniaPompa, 2);
    task.SetHmin(0.3);
    task.HRet = 0.5;
    task.CalcSwitchLevels();
    EXPECT_NEAR(task.HMin1, 0.3, kTol);
    EXPECT_NEAR(task.HMax2, 0.8, kTol);
    EXPECT_NEAR(task.HMin2, 0.4, kTol); // Hmin + 0.1
    EXPECT_NEAR(task.HMax1, 0.7, kTol); // Hmin + 0.4
    // With the longer retention HMax2 rises to 0.3 + 0.7 = 1.0, so HMin2 is held 0.5 below it, at
    // 0.5, instead of at Hmin + 0.1 = 0.4.
    task.HRet = 0.7;
    task.CalcSwitchLevels();
    EXPECT_NEAR(task.HMin2, task.HMax2 - 0.5, kTol);
}

TEST(DorvZad, VolumesFollowTheDiameter)
{
    TPPS_DorvZad task;
    task.TypZbStr = "Kes850";
    EXPECT_NEAR(task.GetDzb(), 0.85, kTol);
    EXPECT_EQ(task.GetNazwaZbiornika(), "K, D= 850");
    task.HRet = 1;
    task.HAlarm = 0.15;
    // Both volumes are the circle of the tank's diameter times a height: 0.5675 m2 times 1 m here.
    EXPECT_NEAR(task.GetVret(), 0.85 * 0.85 * M_PI / 4, kTol);
    EXPECT_NEAR(task.GetVAla(), 0.15 * 0.85 * 0.85 * M_PI / 4, kTol);
}

TEST(DorvZad, UnknownRiserIsReported)
{
    TPPS_DorvZad task;
    // Assigning the code raises nothing; the exception comes when GetHstWew needs the riser.
    task.TypPioStr = "Pion999";
    EXPECT_THROW(task.GetHstWew(), EDorvError);
}

// A station of Qp1 = 10, Qc2 = 18, Qc3 = 24 m3/h.
TDorvWyniki Records(double qs, const TDorvBands& b)
{
    // Qc is the flow of n pumps together, n times the flow of one of them: 10, 2 * 9 = 18, 3 * 8 =
    // 24.
    TDorvWyniki w;
    const double qp[] = {10, 9, 8};
    for (int n = 1; n <= 3; ++n) {
        w.pump[size_t(n - 1)].Q = qp[n - 1];
        w.pump[size_t(n - 1)].Qc = n * qp[n - 1];
    }
    // The qs argument replaces the Qs of the bands passed in, so a test can vary the inflow over
    // the same bands.
    TDorvBands bands = b;
    bands.Qs = qs;
    for (int n = 1; n <= 3; ++n)
        CalcDorvTimesAndStarts(w, n, bands);
    return w;
}

TEST(DorvResults, TimesAndStarts)
{
    const TDorvBands b{0.5, 0.4, 0.2, 0.1, 0};
    const TDorvWyniki w = Records(4, b);
    // Filling runs at Qs = 4, emptying at 10 - 4 = 6: 0.125 h and 0.0833 h, which makes Z1 4.8
    // starts an hour.
    EXPECT_NEAR(w.TNap1V, 0.5 / 4, kTol);
    EXPECT_NEAR(w.TOpr1V, 0.5 / 6, kTol);
    EXPECT_NEAR(w.Z1, 1 / (0.5 / 4 + 0.5 / 6), kTol);
    // The starts peak when the inflow is half the pumped flow, at Qc / (4 V): 10 / (4 * 0.5) = 5.
    // For two pumps taking turns the peak over the 0.4 band is halved.
    EXPECT_NEAR(w.ZMax1V, 10 / 2.0, kTol);
    EXPECT_NEAR(w.ZMax2a, 10 / 1.6 / 2, kTol);
    EXPECT_NEAR(w.QZ2, 5 + 9, kTol);
    // Two pumps share the starts of a cycle, hence the 2 in the divisor. With three, two start in
    // each cycle, so each pump takes two thirds of the cycles, and the band empties at 18 - 4 =
    // 14.
    EXPECT_NEAR(w.Z2, 1 / (2 * (0.4 / 4 + 0.4 / 6)), kTol);
    EXPECT_NEAR(w.Z3, 2 / (3 * (0.4 / 4 + 0.4 / 14)), kTol);

    // An inflow of 30 exceeds even the 24 of three pumps, so the tank never empties and -1 stands
    // for no value. With no inflow it never fills, which gives -1 as well.
    const TDorvWyniki full = Records(30, b);
    EXPECT_EQ(full.TOpr3, -1);
    EXPECT_EQ(full.Z3, -1);
    EXPECT_EQ(full.Z1, -1);
    const TDorvWyniki none = Records(0, b);
    EXPECT_EQ(none.TNap1V, -1);
}

// Guards the mend: a band of no height raised a division by zero.
TEST(DorvResults, ABandOfNoHeightHasNoStartsOfItsOwn)
{
    const TDorvWyniki w = Records(4, TDorvBands{0.5, 0, 0.2, 0.1, 4});
    EXPECT_EQ(w.ZMax1V1, -1);
    EXPECT_EQ(w.ZMax2a, -1);
    EXPECT_EQ(w.Z2V1, -1);
    EXPECT_EQ(w.ZMax3a, -1);
    EXPECT_GT(w.Z1, 0) << "the whole retention still cycles";
    // The records mark a missing value with -1, while this function answers 0.
    EXPECT_EQ(DorvStartsPerHour(w, TDorvBands{0.5, 0, 0.2, 0.1, 4}, 3, 1), 0);
}

TEST(DorvResults, MaxStartsAndVariants)
{
    const TDorvBands b{0.5, 0.4, 0.2, 0.1, 4};
    const TDorvWyniki w = Records(4, b);
    // At an inflow of 4, below half of Qc1, the maximum is the one at the inflow itself; from 5 on
    // it is the peak. A pump count of 4 gives 0.
    EXPECT_NEAR(DorvMaxStarts(w, 1, 4), w.Z1, kTol);
    EXPECT_NEAR(DorvMaxStarts(w, 1, 5), w.ZMax1V, kTol); // Qs = Qc1/2 exactly
    EXPECT_EQ(DorvMaxStarts(w, 4, 4), 0);
    // Variant 2 is variant 1 with the alarm volume added to the band, here 0.5 + 0.1 = 0.6.
    TDorvBands withAlarm = b;
    withAlarm.V = b.V + b.VA;
    for (double x : {1.0, 5.0, 9.0}) {
        EXPECT_NEAR(DorvStartsPerHour(w, b, 2, x), DorvStartsPerHour(w, withAlarm, 1, x), kTol);
        EXPECT_NEAR(DorvStartsPerHour(w, b, 1, x), 1 / (0.5 / x + 0.5 / (10 - x)), kTol);
    }
    EXPECT_NEAR(DorvStartsPerHour(w, b, 1, 5), 10 / (4 * 0.5), kTol);
    // Inflow equal to the pumped flow leaves nothing to empty the band with, so there is no cycle.
    EXPECT_EQ(DorvStartsPerHour(w, b, 1, 10), 0);
    // Between one and two pumps the band fills at 14 - 10 = 4 and empties at 18 - 14 = 4: 10
    // starts an hour.
    EXPECT_NEAR(DorvStartsPerHour(w, b, 3, 14), 1 / (0.2 / 4 + 0.2 / 4), kTol);
    EXPECT_EQ(DorvStartsPerHour(w, b, 9, 5), 0);
}

// Levels HMin1 0.3, HMin2 0.4, HMax1 0.7, HMax2 0.8.
const TDorvLevels kLevels{0.3, 0.4, 0.7, 0.8};
// Entry n - 1 is the flow of n pumps running together, not of the n-th pump.
const std::array<double, 3> kQc{10, 18, 24};

TEST(DorvSwitching, OnePumpStartsAtTheSecondMaximum)
{
    // The calls share one state and their order matters. At 0.75 the pump is still off, at 0.35 it
    // still runs: it starts above HMax2 and stops below HMin1, whatever HMax1 and HMin2 are.
    TDorvSwitching s;
    EXPECT_EQ(s.PumpedFlowAtLevel(0.75, 1, kLevels, kQc), 0);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.81, 1, kLevels, kQc), 10);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.35, 1, kLevels, kQc), 10);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.29, 1, kLevels, kQc), 0);
}

TEST(DorvSwitching, TwoPumpsStartPumpOneFirstAndTakeTurns)
{
    // The second maximum adds pump 2 but leaves OstatniaPompa at 1. Below HMin2 pump 2 stops
    // again, and after the full stop at 0.29 the next start goes to pump 2.
    TDorvSwitching s;
    EXPECT_EQ(s.PumpedFlowAtLevel(0.71, 2, kLevels, kQc), 10);
    EXPECT_TRUE(s.running[0]);
    EXPECT_EQ(s.OstatniaPompa, 1);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.81, 2, kLevels, kQc), 18);
    EXPECT_EQ(s.OstatniaPompa, 1);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.39, 2, kLevels, kQc), 10);
    EXPECT_TRUE(s.running[0]);
    EXPECT_FALSE(s.running[1]);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.29, 2, kLevels, kQc), 0);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.71, 2, kLevels, kQc), 10);
    EXPECT_TRUE(s.running[1]);
    EXPECT_EQ(s.StateCode(), 2);
}

TEST(DorvSwitching, ThreePumpsStartInPairs)
{
    // Two pumps start at the first maximum and the third joins at the second. StateCode adds 1, 2
    // and 4 for pumps 1, 2 and 3, so 1 + 4 means that pumps 1 and 3 run.
    TDorvSwitching s;
    EXPECT_EQ(s.PumpedFlowAtLevel(0.71, 3, kLevels, kQc), 18);
    EXPECT_EQ(s.StateCode(), 1 + 4);
    EXPECT_EQ(s.OstatniaPompa, 1);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.81, 3, kLevels, kQc), 24);
    EXPECT_EQ(s.OstatniaPompa, 2);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.39, 3, kLevels, kQc), 18); // OstatniaPompa 2 stops pump 3
    EXPECT_FALSE(s.running[2]);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.2, 3, kLevels, kQc), 0);
    EXPECT_EQ(s.PumpedFlowAtLevel(0.71, 3, kLevels, kQc), 18);
    EXPECT_EQ(s.StateCode(), 1 + 4);
    EXPECT_EQ(s.OstatniaPompa, 1);
}

} // namespace
