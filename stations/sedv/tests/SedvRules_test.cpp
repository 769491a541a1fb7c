// The Sedv design rules without a task: tank choice, pump models, sizing
// rules, the results and starts of one and two pumps, and the switching.
#include "SedvRules.h"
#include "StartsMath.h"

#include <gtest/gtest.h>

namespace {

// For results that should differ from the hand calculation only by rounding.
constexpr double kTol = 1e-9;

// One pump at 20 m3/h and two at 2 x 16 m3/h.
TSedvWyniki Sample(double vRet, double vAlarm, double qs)
{
    // Both records must be filled before the starts are calculated, since the starts depend on the
    // pumped flows. The arguments after the count are flow, head, shaft power, motor efficiency
    // and density, as the expected values below show.
    TSedvWyniki w;
    QString problem;
    w.one = CalcDutyRecord(1, 20, 10, 1.2, 0.8, 1000, 0.5, &problem);
    w.two = CalcDutyRecord(2, 16, 12, 1.1, 0.8, 1000, 0.5, &problem);
    w.CalcOnePumpStarts(vRet, qs);
    w.CalcTwoPumpStarts(vRet, vAlarm, qs);
    return w;
}

} // namespace

// Pairs just under and on a limit show that the limit belongs to the larger tank: 49.9 still gives
// ZelBB1200, 50 gives ZelBB1600.
TEST(SedvRules, TankByInflow)
{
    struct Case {
        double qwp, qs;
        const char* typ;
    };
    const Case cases[] = {{1, 1, "ZelBB1200"}, {49.9, 49.9, "ZelBB1200"}, {50, 50, "ZelBB1600"},
                          {199, 199, "ZelBB2000"}, {369.9, 369.9, "Stal2500"}, {370, 370, "Stal3000"}};
    for (const Case& c : cases)
        EXPECT_EQ(SedvRules::TankForInflow(c.qwp, c.qs), c.typ) << c.qs;
}

TEST(SedvRules, TankTypesAndPipes)
{
    EXPECT_DOUBLE_EQ(SedvRules::TankDiameter("ZelBB1600"), 1.6);
    EXPECT_EQ(SedvRules::TankName("Pol1500"), QStringLiteral("Polibet D= 1.5 [m]"));
    // An unknown code is not an error: it yields the fallback diameter and an empty name.
    EXPECT_DOUBLE_EQ(SedvRules::TankDiameter("Bet1000"), 3.333);
    EXPECT_TRUE(SedvRules::TankName("Bet1000").isEmpty());
    EXPECT_DOUBLE_EQ(SedvRules::DnDoplywu(7), 0.63);
    EXPECT_DOUBLE_EQ(SedvRules::DnDoplywu(8), 0);
    EXPECT_DOUBLE_EQ(SedvRules::DnTlocznego(0), 0.05);
    EXPECT_DOUBLE_EQ(SedvRules::DnTlocznego(-1), 0);
}

// The part after the model name, such as "/2", plays no role; the count chooses between the two
// halves of the row. A count of 3 and a name in lower case both give an empty string.
TEST(SedvRules, TankOfThePumpModel)
{
    EXPECT_EQ(SedvRules::FindZbiornikForPump("KSA 50-160/2", 1), "ZelBB1000");
    EXPECT_EQ(SedvRules::FindZbiornikForPump("KSA 50-160/2", 2), "ZelBB1200");
    EXPECT_EQ(SedvRules::FindZbiornikForPump("KSA 100-250/4", 2), "ZelBB2000");
    EXPECT_EQ(SedvRules::FindZbiornikForPump("ksa 50-160/2", 1), "");
    EXPECT_EQ(SedvRules::FindZbiornikForPump("KSA 50-160/2", 3), "");
}

TEST(SedvRules, SizingByPower)
{
    // The limit of 3.0 already belongs to the higher step, as 2.99 shows.
    EXPECT_DOUBLE_EQ(SedvRules::HMinZalecane(3.0), 0.4);
    EXPECT_DOUBLE_EQ(SedvRules::HMinZalecane(2.99), 0.3);
    EXPECT_DOUBLE_EQ(SedvRules::HMinZalecane(11), 0.6);
    // Such a small duty needs far less, so the result is the lower limit of 1.0. In the next case
    // 360 m3/h is 0.1 m3/s, at 10 m a hydraulic power of 9.81 kW, and the rule returns twice that.
    EXPECT_DOUBLE_EQ(SedvRules::MocSzacBezPompy(3.6, 5, 1020), 1.0);
    EXPECT_NEAR(SedvRules::MocSzacBezPompy(360, 10, 1000), 19.62, 1e-9);
}

// With 0.5 m3 of retention and an inflow of 4, filling takes 0.5 / 4 = 0.125 h and emptying 0.5 /
// (20 - 4) = 0.03125 h, a cycle of 0.15625 h or 6.4 starts per hour. The peak, at half the pump's
// flow, is 20 / (4 x 0.5) = 10.
TEST(SedvWyniki, DutyRecordsAndStartsOfOnePump)
{
    const TSedvWyniki w = Sample(0.5, 0.3, 4);
    EXPECT_NEAR(w.one.EtaP, 9.81 * (20.0 / 3600) * 10 * 1000 / 1.2 / 1000, kTol);
    EXPECT_NEAR(w.one.Pel, 1.5, kTol);
    EXPECT_NEAR(w.two.MocC, 2 * 1.1 / 0.8, kTol);
    EXPECT_NEAR(w.two.Qc, 32, kTol);
    EXPECT_NEAR(w.CzP1, 0.5 / 16, kTol);
    EXPECT_NEAR(w.LwMax1, 10, kTol);
    EXPECT_NEAR(w.LwObl1, 1 / (0.5 / 4 + 0.5 / 16), kTol);
    // One pump peaks at Qr1/2 with LwMax1 and stops at Qr1.
    EXPECT_NEAR(w.LiczbaWlaczen(1, 10, 0.5, 0.3), w.LwMax1, kTol);
    // An inflow equal to the pumped flow never lets the level fall, so the pump runs on without
    // starting again.
    EXPECT_EQ(w.LiczbaWlaczen(1, 20, 0.5, 0.3), 0);
    // Two pumps below Qr1 alternate: half the starts each.
    EXPECT_NEAR(w.LiczbaWlaczen(2, 4, 0.5, 0.3), w.LiczbaWlaczen(1, 4, 0.5, 0.3) / 2, kTol);
    EXPECT_NEAR(w.LwObl2, w.LwObl1 / 2, kTol);
}

// Above 20 one pump cannot keep up and below 32 two can, so the worst inflow with the alarm volume
// in play lies between them. The scan in steps of 0.5 confirms that no inflow there gives more
// starts than LwMaxAl; the slack of 1e-3 allows for an approximate maximum.
TEST(SedvWyniki, WorstInflowBetweenOneAndTwoPumps)
{
    const TSedvWyniki w = Sample(0.5, 0.3, 25);
    EXPECT_GT(w.QLwMaxAl, 20);
    EXPECT_LT(w.QLwMaxAl, 32);
    EXPECT_NEAR(w.LwMaxAl, w.LiczbaWlaczen(2, w.QLwMaxAl, 0.5, 0.3), kTol);
    for (double q = 20.5; q < 32; q += 0.5)
        EXPECT_LE(w.LiczbaWlaczen(2, q, 0.5, 0.3), w.LwMaxAl + 1e-3) << q;
    // Once qs has passed the worst inflow, both peaks lie within the range up to qs, so the larger
    // one counts: half of the one-pump peak, 10 / 2 = 5, or LwMaxAl.
    const TSedvWyniki high = Sample(0.5, 0.3, 31.9); // above the worst inflow
    ASSERT_GE(31.9, high.QLwMaxAl);
    EXPECT_NEAR(high.LwPompowni(2, 31.9), std::max(high.LwMax1 / 2, high.LwMaxAl), kTol);
}

// An efficiency of 0 would mean dividing by zero for the electric power, so Pel and EtaA stay at
// -1 and the reason is returned as text. EtaP needs only the shaft power and is still calculated.
TEST(SedvWyniki, MotorWithoutCurrentGivesNoElectricValues)
{
    QString problem;
    const TDutyRecord r = CalcDutyRecord(1, 20, 10, 1.2, 0, 1000, 0.5, &problem);
    EXPECT_EQ(r.Pel, -1);
    EXPECT_EQ(r.EtaA, -1);
    EXPECT_GT(r.EtaP, 0);
    EXPECT_EQ(problem, MotorEtaMissingText());
}

TEST(SedvControl, PumpsAlternateAndBothRunAboveTheAlarm)
{
    // One controller goes through the whole sequence, so the steps depend on each other and their
    // order matters. Pumps start above 1.0, stop below 0.4, and both run above the alarm level
    // 1.2.
    TSedvControl c;
    // The simulation keeps the pumped flow as the last one.
    const auto step = [&c](double level) { return c.Step(level, 2, 1.0, 1.2, 0.4, 20, 32); };
    // Between the stop and start levels nothing changes, and no pump is running yet.
    EXPECT_EQ(step(0.8), 0);
    EXPECT_EQ(step(1.05), 20);
    EXPECT_TRUE(c.running1);
    EXPECT_EQ(step(0.3), 0);
    // Same level as in the first start, but now it is pump 2's turn because pump 1 started last.
    EXPECT_EQ(step(1.05), 20);
    EXPECT_TRUE(c.running2);
    EXPECT_FALSE(c.running1);
    EXPECT_EQ(step(1.25), 32);
    EXPECT_TRUE(c.alarm);
    EXPECT_TRUE(c.running1 && c.running2);
    // The alarm ends below its level, yet both pumps go on at 32 until the stop level is reached.
    EXPECT_EQ(step(0.9), 32);
    EXPECT_FALSE(c.alarm);
    EXPECT_EQ(step(0.3), 0);
}
