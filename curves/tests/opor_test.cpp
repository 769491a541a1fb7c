// Friction formulas: pipe geometry, Reynolds number, the five friction laws
// at stated Re and relative roughness, and the water temperature formulas.
// Reference values were computed separately (Python, double precision):
// Colebrook and the smooth-pipe law by 200 rounds of fixed-point iteration,
// with the Swamee-Jain approximation as a rough cross-check.
#include "opor.h"

#include "ZxMath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Width of the last bracket of the lambda halving: 0.295 / 2^12.
constexpr double kHalvingGrid = 0.295 / 4096;
// The halving returns a midpoint within this of the true root.
constexpr double kHalvingTol = 1e-4;
// Result of the halving when the root lies outside [0.005, 0.3].
constexpr double kNoRootLambda = 0.3 - 0.295 / 4096; // 0.29992797...

template <class E, class F>
QString MessageOf(F call)
{
    try {
        call();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("(nothing raised)");
}

double PN(double Re, double d, double k)
{
    double egr = 0;
    return LambdaPN76(egr, Re, d, k, 1.0);
}

TEST(OporGeometryTest, AreaVelocityAndReynolds)
{
    // d = 0.1 m: A = pi * 0.01 / 4 = 7.853982e-3 m2; Q = 0.01 m3/s gives
    // v = 1.2732395 m/s; with water's 1e-6 m2/s Re = 0.1 * v / 1e-6.
    EXPECT_NEAR(CircleArea(0.1), 7.853981633974483e-3, 1e-15);
    EXPECT_NEAR(FlowVelocity(0.01, 0.1), 1.2732395447351628, 1e-12);
    EXPECT_NEAR(Reynolds(0.1, FlowVelocity(0.01, 0.1), 1e-6), 127323.95447351628, 1e-6);
    EXPECT_DOUBLE_EQ(DivideOrZero(3, 4), 0.75);
}

TEST(OporGeometryTest, ZeroDiameterAndZeroViscosity)
{
    EXPECT_EQ(DivideOrZero(3, 1e-201), 0.0);
    EXPECT_EQ(FlowVelocity(0.01, 0), 0.0);
    EXPECT_EQ(MessageOf<EZeroDivide>([] { Reynolds(0.1, 1.0, 0); }),
              QStringLiteral("Dzielenie przez zero"));
}

TEST(LambdaTest, LaminarRange)
{
    // Re = 1000: 64/Re = 0.064 beats Blasius 0.3164/1000^0.25 = 0.05626.
    EXPECT_NEAR(PN(1000, 0.1, 0.001), 0.064, 1e-15);
    EXPECT_NEAR(LambdaNikuradse(1000, 0.1, 0, 1.0), 0.064, 1e-15);
    // Nikuradse: with k > 0 the rough law wins even when laminar, d/k = 10:
    // 1/(2*1 + 1.138)^2 = 0.10155332.
    EXPECT_NEAR(LambdaNikuradse(1000, 0.1, 0.01, 1.0), 0.10155331894525912, 1e-12);
}

TEST(LambdaTest, NikuradseTurbulent)
{
    // k = 0 ignores the rough law: Blasius 0.3164/1e5^0.25 = 0.01779248.
    EXPECT_NEAR(LambdaNikuradse(1e5, 0.1, 0, 1.0), 0.017792479529022645, 1e-12);
    // A slightly rough pipe: d/k = 1000 gives 1/(6 + 1.138)^2 = 0.0196224,
    // more than Blasius, so it wins.
    EXPECT_NEAR(LambdaNikuradse(1e5, 0.1, 1e-4, 1.0), 1 / (7.138 * 7.138), 1e-12);
}

TEST(LambdaTest, ColebrookWithinTheHalvingTolerance)
{
    struct Case {
        double Re, d, k, expected; // expected: fixed-point iteration
    } cases[] = {
        {1e5, 0.1, 1e-5, 0.018511139999374964}, // Swamee-Jain 0.018452
        {1e5, 0.1, 1e-4, 0.022156424726500257}, // Swamee-Jain 0.022342
        {1e6, 0.2, 0, 0.011645040997991622},    // Swamee-Jain 0.011606
    };
    for (const auto& c : cases) {
        const double l = LambdaColebrook(c.Re, c.d, c.k, 1.0);
        EXPECT_NEAR(l, c.expected, kHalvingTol) << c.Re << " " << c.k / c.d;
        // A midpoint of the halving: 0.005 + an odd multiple of the grid.
        const double steps = (l - 0.005) / kHalvingGrid;
        EXPECT_NEAR(steps, std::round(steps), 1e-6);
        EXPECT_EQ(std::llround(steps) % 2, 1);
    }
}

TEST(LambdaTest, HalvingGivesTheUpperEndWhenTheRootIsOutside)
{
    // Re = 1e12 on a smooth pipe: the root 0.00236 lies below 0.005.
    EXPECT_NEAR(LambdaColebrook(1e12, 0.1, 0, 1.0), kNoRootLambda, 1e-15);
    // k/d = 10: the right-hand side is about 1.36 everywhere, far above 0.3.
    EXPECT_NEAR(LambdaColebrook(1e5, 0.1, 1.0, 1.0), kNoRootLambda, 1e-15);
}

TEST(LambdaTest, Altsul)
{
    // 0.11 * (0.001 + 68/1e5)^0.25 = 0.11 * 0.00168^0.25.
    EXPECT_NEAR(LambdaAltsul(1e5, 0.1, 1e-4, 1.0), 0.022269989157438864, 1e-12);
}

TEST(LambdaTest, Manning)
{
    // n = 0.013 held as k = 1.3e-5; d = 0.5 m:
    // 19.62 * 0.013^2 / (0.5^0.33333 * 0.0625^0.33333) = 0.0105268.
    EXPECT_NEAR(LambdaManning(1e5, 0.5, 1.3e-5, 1.0), 0.010526823708851546, 1e-12);
    // Re is not used, not even tested.
    EXPECT_NEAR(LambdaManning(0, 0.5, 1.3e-5, 1.0), 0.010526823708851546, 1e-12);
    EXPECT_EQ(MessageOf<EZeroDivide>([] { LambdaManning(1e5, 0, 1.3e-5, 1.0); }),
              QStringLiteral("Dzielenie przez zero w funkcji Manning"));
}

TEST(LambdaTest, PN76Ranges)
{
    // Transition: 0.0025 * 3000^0.3333 = 0.0360466.
    EXPECT_NEAR(PN(3000, 0.1, 0), 0.03604661789145875, 1e-12);
    // Re = 4000 itself takes the transition law.
    EXPECT_NEAR(PN(4000, 0.1, 0), 0.0025 * std::pow(4000.0, 0.3333), 1e-12);
    // Re = 1e5: Egr = (18*5 - 16.4)/1e5 = 7.36e-4.
    double egr = 0;
    const double smooth = LambdaPN76(egr, 1e5, 0.1, 0, 1.0);
    EXPECT_NEAR(egr, 7.36e-4, 1e-15);
    // Smooth pipe: 1/sqrt(l) = 2 log10(Re sqrt(l)/2.51), iterated 0.0179898.
    EXPECT_NEAR(smooth, 0.01798977308427384, kHalvingTol);
    // k/d = 0.001 > Egr: the Colebrook branch.
    EXPECT_NEAR(PN(1e5, 0.1, 1e-4), 0.022156424726500257, kHalvingTol);
    EXPECT_EQ(PN(1e5, 0.1, 1e-4), LambdaColebrook(1e5, 0.1, 1e-4, 1.0));
}

TEST(LambdaTest, PN76RoughnessEqualToTheLimitIsSmooth)
{
    double egr = 0;
    const double smooth = LambdaPN76(egr, 1e5, 1.0, 0, 1.0);
    // d = 1 m so that k/d is exactly k.
    EXPECT_EQ(PN(1e5, 1.0, egr), smooth);
    const double above = std::nextafter(egr, 1.0);
    EXPECT_EQ(PN(1e5, 1.0, above), LambdaColebrook(1e5, 1.0, above, 1.0));
    EXPECT_NE(PN(1e5, 1.0, above), smooth);
}

TEST(LambdaTest, NearZeroReOrDiameterIsACalculationError)
{
    const TLambdaFunc laws[] = {LambdaNikuradse, LambdaColebrook, LambdaAltsul,
                                [](double Re, double d, double k, double v) {
                                    double egr;
                                    return LambdaPN76(egr, Re, d, k, v);
                                }};
    for (TLambdaFunc law : laws) {
        EXPECT_EQ(MessageOf<EMathError>([law] { law(0, 0.1, 1e-4, 1.0); }),
                  QStringLiteral("BŁĄD OBLICZEŃ"));
        EXPECT_EQ(MessageOf<EMathError>([law] { law(1e5, 0, 1e-4, 1.0); }),
                  QStringLiteral("BŁĄD OBLICZEŃ"));
    }
}

TEST(LambdaTest, NegativeReynoldsRaisesMathErrorInsteadOfNaN)
{
    // Re^0.25 has no real value for a negative Re (a reversed flow).
    EXPECT_THROW(LambdaNikuradse(-1e5, 0.1, 0, 1.0), EMathError);
    EXPECT_THROW(LambdaAltsul(-1e5, 0.1, 0, 1.0), EMathError);
}

TEST(WaterTest, VapourPressureAndDensity)
{
    // 610.8 exp(17.174 - 4053.06/256 + 6e-5*20*sin(0.628)) = 2338.37 Pa
    // (steam tables: 2339 Pa).
    EXPECT_NEAR(PvWody(20), 2338.3690575098135, 1e-6);
    // 1000 / (1.0033 + 4.074e-6*9 - 1.01/314) = 999.880 kg/m3
    // (tables: 999.97).
    EXPECT_NEAR(RoWody(4), 999.8799089331507, 1e-9);
    EXPECT_EQ(MessageOf<EZeroDivide>([] { PvWody(-236); }),
              QStringLiteral("Dzielenie przez zero"));
}

} // namespace
