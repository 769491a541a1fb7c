// The Pelv station's rules without a task: tank and riser sizing, the pump
// model table, the starts per hour of the operating variants and of the
// station, and the switching of one to three pumps.
#include "PelvRules.h"
#include "PumpControl.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// Results with the duty flows of one, two and three pumps given.
TPelvWyniki WithFlows(double qr1, double qr2, double qr3)
{
    TPelvWyniki w;
    const double qr[3] = {qr1, qr2, qr3};
    for (int n = 1; n <= 3; ++n) {
        w.duty[size_t(n - 1)].Q = qr[n - 1];
        w.duty[size_t(n - 1)].Qc = n * qr[n - 1];
    }
    return w;
}

} // namespace

TEST(PelvRules, TankOfTheAutomaticDesignByInflow)
{
    const struct {
        double qwp, qs;
        const char* tank;
    } cases[] = {
        {54, 45, "Stal1400"},   // safe algorithm: Qwp = 1.2 Qs reaches 50
        {45, 45, "Stal1200"},   // optimal: Qwp = Qs stays below
        {80, 80, "Stal1600"},
        {150, 150, "Stal2000"},
        {200, 200, "Stal2500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PelvRules::TankForInflow(c.qwp, c.qs), c.tank) << c.qwp;
}

TEST(PelvRules, RiserSizeByInflowAndByPumpOutlet)
{
    const struct {
        double qs;
        int pos;
    } byQs[] = {{7.9, 1}, {7.91, 2}, {12, 2}, {18.7, 3}, {29.5, 4}, {29.6, 5}};
    for (const auto& c : byQs)
        EXPECT_EQ(PelvRules::PionPosForQs(c.qs), c.pos) << c.qs;
    const struct {
        double dn;
        int pos;
    } byDn[] = {{0, 6}, {50, 1}, {65, 2}, {80, 3}, {100, 4}, {125, 5}};
    for (const auto& c : byDn)
        EXPECT_EQ(PelvRules::PionPosForDn(c.dn), c.pos) << c.dn;
    EXPECT_DOUBLE_EQ(PelvRules::PionDiameter(3), 0.08);
    EXPECT_EQ(PelvRules::PionDiameter(PelvRules::NoRiser), 0);
}

TEST(PelvRules, PumpModelTableGivesTheSteelTankPerPumpCount)
{
    EXPECT_EQ(PelvRules::FindZbiornikForPump("PVS 80-200/2", 1), "Stal1400");
    EXPECT_EQ(PelvRules::FindZbiornikForPump("PVS 80-200/2", 3), "Stal1800");
    EXPECT_EQ(PelvRules::FindZbiornikForPump("PVR 50-200", 2), "Stal1400");
    EXPECT_EQ(PelvRules::FindZbiornikForPump("PVR 80-200", 2), "");   // no model row
    EXPECT_EQ(PelvRules::FindZbiornikForPump("PVS 80-200/2", 4), "");
    EXPECT_EQ(PelvRules::TankName("Stal1400"), "Stal D= 1.4 [m]");
    EXPECT_DOUBLE_EQ(PelvRules::TankDiameter("ZelBB1000"), 3.333);
}

TEST(PelvRules, StartsOfTheOperatingVariants)
{
    const TPelvWyniki w = WithFlows(20, 18, 15); // Qc: 20, 36, 45
    const double vRet = 0.5, vAl = 0.2;
    // Variant 4 peaks at Qc2/2 with Qc2/(4 VRet).
    EXPECT_NEAR(w.LiczbaWlaczen(4, 18, vRet, vAl), 36 / (4 * vRet), kTol);
    EXPECT_LT(w.LiczbaWlaczen(4, 17, vRet, vAl), w.LiczbaWlaczen(4, 18, vRet, vAl));
    // At and above the flow of its pumps a variant starts nothing.
    EXPECT_EQ(w.LiczbaWlaczen(1, 20, vRet, vAl), 0);
    EXPECT_EQ(w.LiczbaWlaczen(8, 45, vRet, vAl), 0);
    // Rotating variants: a share of the smaller configuration below its flow.
    EXPECT_NEAR(w.LiczbaWlaczen(3, 10, vRet, vAl), w.LiczbaWlaczen(1, 10, vRet, vAl) / 2, kTol);
    EXPECT_NEAR(w.LiczbaWlaczen(6, 10, vRet, vAl), w.LiczbaWlaczen(4, 10, vRet, vAl) * 2 / 3, kTol);
    const double q = 25; // between Qr1 and Qc2
    EXPECT_NEAR(w.LiczbaWlaczen(3, q, vRet, vAl), 1 / (vRet / q + vAl / (q - 20) + (vRet + vAl) / (36 - q)), kTol);
    EXPECT_EQ(w.LiczbaWlaczen(9, q, vRet, vAl), 0);
}

TEST(PelvRules, ThreePumpStationStartsFollowTheTwoPumpRuleOneCountUp)
{
    TPelvWyniki w = WithFlows(20, 18, 15);
    w.QLwMax2 = 18;
    w.LwOblRazem3 = 3;
    w.LwMax2_3 = 12;
    w.LwMaxAl3 = 14;
    w.QLwMaxAl3 = 40;
    EXPECT_EQ(w.LwPompowni(3, 10), 3);   // below the pair's peak inflow
    EXPECT_EQ(w.LwPompowni(3, 30), 12);  // the pair's share of its peak
    EXPECT_EQ(w.LwPompowni(3, 42), 14);  // past the worst inflow with the alarm zone
}

TEST(PumpControl, ThreePumpsRotateTheWorkingPair)
{
    TPumpControl c;
    const TPumpLevels levels{1.0, 1.2, 0.4};
    const std::array<double, 3> qc{20, 36, 45};
    std::vector<int> pairs;
    for (int cycle = 0; cycle < 4; ++cycle) {
        EXPECT_EQ(c.Step(1.05, 3, levels, qc), 36);
        pairs.push_back(c.StateCode());
        EXPECT_EQ(c.Step(0.3, 3, levels, qc), 0);
    }
    // 1+3, 2+3, 1+2, 1+3 after construction (pump 2 counts as started last).
    EXPECT_EQ(pairs, (std::vector<int>{5, 6, 3, 5}));
}

TEST(PumpControl, AlarmLevelStartsEveryPumpUntilTheStopLevel)
{
    const TPumpLevels levels{1.0, 1.2, 0.4};
    const std::array<double, 3> qc{20, 36, 45};
    const struct {
        int liPomp;
        double flowAtAlarm;
        int code;
    } cases[] = {{1, 20, 1}, {2, 36, 3}, {3, 45, 7}};
    for (const auto& c : cases) {
        TPumpControl control;
        control.Step(1.05, c.liPomp, levels, qc);
        EXPECT_EQ(control.Step(1.25, c.liPomp, levels, qc), c.flowAtAlarm) << c.liPomp;
        EXPECT_TRUE(control.alarm);
        EXPECT_EQ(control.StateCode(), c.code);
        EXPECT_EQ(control.Step(0.8, c.liPomp, levels, qc), c.flowAtAlarm); // keeps running
        EXPECT_FALSE(control.alarm);
        EXPECT_EQ(control.Step(0.3, c.liPomp, levels, qc), 0);
        EXPECT_EQ(control.StateCode(), 0);
    }
}

TEST(PumpControl, TwoPumpsAlternateStartingWithPumpOne)
{
    TPumpControl c;
    const TPumpLevels levels{1.0, 1.2, 0.4};
    std::vector<int> started;
    for (int cycle = 0; cycle < 3; ++cycle) {
        c.Step(1.05, 2, levels, {20, 36, 45});
        started.push_back(c.StateCode());
        c.Step(0.3, 2, levels, {20, 36, 45});
    }
    EXPECT_EQ(started, (std::vector<int>{1, 2, 1}));
}
