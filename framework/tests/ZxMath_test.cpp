/*
 * Checks the numeric helpers against values worked out by hand: interpolation, cubic splines,
 * bisection, parabolas, axis scales, unit conversions, checked math functions and plain arrays. A
 * spline is built in a fixed order: node derivatives first, then segment coefficients from them,
 * and only then values or slopes. It exists for raw arrays and for vectors, and the tests hold
 * both to the same numbers. Input without a usable result is expected either to raise a math error
 * or to give a defined fallback, depending on the function.
 */
#include "ZxMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kTol = 1e-9;

TEST(ZxMathInterpolate, StraightLineIsExtendedBeyondItsEnds)
{
    // At 1.5 the line gives 10 + 0.5 * 10 = 15; at 3, outside the interval, the same slope gives
    // 10 + 2 * 10 = 30.
    EXPECT_NEAR(InterpolateLinear(1.5, 1, 2, 10, 20), 15, kTol);
    EXPECT_NEAR(InterpolateLinear(3, 1, 2, 10, 20), 30, kTol);
    EXPECT_NEAR(InterpolateLinear(0, 1, 2, 10, 20), 0, kTol);
}

TEST(ZxMathInterpolate, DegenerateIntervalGivesMeanSmallerLeftLargerRight)
{
    // Both ends of the interval lie at 2. Left of it the smaller y is expected and right of it the
    // larger, whichever comes first: x = 1 gives 10 for (10, 20) and for (20, 10).
    struct Case { double x, y1, y2, expected; };
    const Case cases[] = {
        {2, 10, 20, 15}, {1, 10, 20, 10}, {5, 10, 20, 20},
        {2, 20, 10, 15}, {1, 20, 10, 10}, {5, 20, 10, 20},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(InterpolateLinear(c.x, 2, 2, c.y1, c.y2), c.expected)
            << "x=" << c.x << " y1=" << c.y1 << " y2=" << c.y2;
}

TEST(ZxMathInterpolate, RoundGoesHalfToEven)
{
    // A tie goes to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    EXPECT_EQ(InterpolateLinearRound(0.25, 0, 1, 0, 10), 2);  // 2.5
    EXPECT_EQ(InterpolateLinearRound(0.35, 0, 1, 0, 10), 4);  // 3.5
    EXPECT_EQ(InterpolateLinearRound(0.5, 0, 1, 0, -10), -5);
}

TEST(ZxMathInterpolate, RoundOfUnrepresentableValueRaisesInsteadOfUndefinedCast)
{
    EXPECT_THROW(InterpolateLinearRound(1, 0, 1, 0, 1e30), EInvalidOp);
    EXPECT_THROW(InterpolateLinearRound(std::nan(""), 0, 1, 0, 1), EInvalidOp);
}

TEST(ZxMathSpline, CollinearPointsGiveTheStraightLine)
{
    // The points lie on y = 1 + 2x, so each slope d is 2 and each m is 0. Three nodes make two
    // segments, hence coefficient arrays one shorter than the node arrays.
    const double x[] = {0, 1, 3};
    const double y[] = {1, 3, 7};
    double d[3], m[3], a0[2], a1[2], a2[2], a3[2];
    SplineNodeDerivs(3, x, y, d, m);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m[i], 0, kTol);
        EXPECT_NEAR(d[i], 2, kTol);
    }
    SplineSegmentCoeffs(3, x, y, d, m, a0, a1, a2, a3);
    for (double xv : {-1.0, 0.5, 2.0, 5.0})
        EXPECT_NEAR(SplineEval(3, x, a0, a1, a2, a3, xv), 1 + 2 * xv, kTol);
}

TEST(ZxMathSpline, TwoPointsGiveTheChord)
{
    // The chord falls by 4 over a width of 2, so its slope is -2 and its value at 3 is 10 - 2 = 8.
    const std::vector<double> x{2, 4}, y{10, 6};
    std::vector<double> d, m, a0, a1, a2, a3;
    SplineNodeDerivsDyn(x, y, d, m);
    SplineSegmentCoeffsDyn(x, y, d, m, a0, a1, a2, a3);
    EXPECT_NEAR(SplineEvalDyn(x, a0, a1, a2, a3, 3), 8, kTol);
    EXPECT_NEAR(SplineSlopeDyn(x, a0, a1, a2, a3, 3), -2, kTol);
}

// Fixture over a curved table: both variants, interpolation at the nodes and
// the end cubics continued outside.
class ZxMathCurvedSpline : public ::testing::Test {
protected:
    void SetUp() override
    {
        SplineNodeDerivsDyn(x, y, d, m);
        SplineSegmentCoeffsDyn(x, y, d, m, a0, a1, a2, a3);
    }
    // Evaluates segment s by Horner's scheme. The coefficients apply to x itself, not to the
    // distance from the segment's left node.
    double Cubic(int s, double xv) const
    {
        return ((a3[s] * xv + a2[s]) * xv + a1[s]) * xv + a0[s];
    }
    // Five nodes give segments 0 to 3; the indices 3 and 4 used in the tests depend on this size.
    const std::vector<double> x{0, 10, 20, 30, 40};
    const std::vector<double> y{50, 48, 43, 35, 22};
    std::vector<double> d, m, a0, a1, a2, a3;
};

TEST_F(ZxMathCurvedSpline, PassesThroughEveryNode)
{
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(SplineEvalDyn(x, a0, a1, a2, a3, x[i]), y[i], 1e-9);
}

TEST_F(ZxMathCurvedSpline, EndCurvatureIsHalfTheNeighbouring)
{
    // A natural spline would have zero curvature at its ends; here each end takes half the value
    // of its neighbour, so changing this condition changes the shape of the whole curve.
    EXPECT_NEAR(m[0], 0.5 * m[1], 1e-12);
    EXPECT_NEAR(m[4], 0.5 * m[3], 1e-12);
}

TEST_F(ZxMathCurvedSpline, OutsideTheTableTheEndCubicsContinue)
{
    // -5 lies left of the first node and 55 right of the last, so segments 0 and 3 are used beyond
    // their own ranges, with no clamping to the end values.
    EXPECT_DOUBLE_EQ(SplineEvalDyn(x, a0, a1, a2, a3, -5), Cubic(0, -5));
    EXPECT_DOUBLE_EQ(SplineEvalDyn(x, a0, a1, a2, a3, 55), Cubic(3, 55));
}

TEST_F(ZxMathCurvedSpline, ArrayVariantComputesTheSameNumbers)
{
    double pd[5], pm[5], p0[4], p1[4], p2[4], p3[4];
    SplineNodeDerivs(5, x.data(), y.data(), pd, pm);
    SplineSegmentCoeffs(5, x.data(), y.data(), pd, pm, p0, p1, p2, p3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(p0[i], a0[i]);
        EXPECT_DOUBLE_EQ(p3[i], a3[i]);
    }
    EXPECT_DOUBLE_EQ(SplineEval(5, x.data(), p0, p1, p2, p3, 27), SplineEvalDyn(x, a0, a1, a2, a3, 27));
}

TEST_F(ZxMathCurvedSpline, SlopeMatchesNodeDerivatives)
{
    // Stepping back by 1e-9 stays in the segment that ends at node i, and the slope hardly changes
    // over that distance. The loop starts at 1 because no segment ends at node 0.
    for (size_t i = 1; i < x.size(); ++i)
        EXPECT_NEAR(SplineSlopeDyn(x, a0, a1, a2, a3, x[i] - 1e-9), d[i], 1e-6);
}

TEST(ZxMathSpline, FewerThanTwoNodesReadsNothingBeyondTheTable)
{
    const std::vector<double> x{1}, y{5};
    std::vector<double> d, m, a0, a1, a2, a3;
    SplineNodeDerivsDyn(x, y, d, m);
    SplineSegmentCoeffsDyn(x, y, d, m, a0, a1, a2, a3);
    // One node makes no segment, so the result is 0 and not the node's own y of 5; an empty table
    // gives 0 as well.
    EXPECT_EQ(SplineEvalDyn(x, a0, a1, a2, a3, 1), 0);
    EXPECT_EQ(SplineEvalDyn({}, {}, {}, {}, {}, 1), 0);
}

// A repeated abscissa (a measured point entered twice) leaves a segment of
// zero width: both variants raise instead of filling the curve with NaN.
TEST(ZxMathSpline, EqualAbscissaeRaiseZeroDivide)
{
    // The repeated abscissa lies in the middle, in a table of only two nodes, and at the end, so
    // the check has to cover every segment.
    const std::vector<std::vector<double>> tables = {{0, 10, 10, 20}, {5, 5}, {0, 10, 20, 20}};
    for (const std::vector<double>& x : tables) {
        const std::vector<double> y(x.size(), 1.0);
        std::vector<double> d, m;
        EXPECT_THROW(SplineNodeDerivsDyn(x, y, d, m), EZeroDivide) << x.size();
        std::vector<double> pd(x.size()), pm(x.size());
        EXPECT_THROW(SplineNodeDerivs(int(x.size()), x.data(), y.data(), pd.data(), pm.data()), EZeroDivide);
    }
}

double Identity(void*, double x) { return x; }

// obj must point to an int; SolveBisection hands its second argument through to the function,
// which lets the tests count evaluations.
double CountedSquare(void* obj, double x)
{
    ++*static_cast<int*>(obj);
    return x * x;
}

TEST(ZxMathBisection, TargetNotBracketedGivesTheCloserEnd)
{
    // Identity covers 0 to 10 on this interval. A target of 20 gives the upper end and -3 the
    // lower; x is written even though the result is false.
    double x = -1;
    EXPECT_FALSE(SolveBisection(Identity, nullptr, x, 0, 10, 20, 1e-6));
    EXPECT_EQ(x, 10);
    EXPECT_FALSE(SolveBisection(Identity, nullptr, x, 0, 10, -3, 1e-6));
    EXPECT_EQ(x, 0);
}

TEST(ZxMathBisection, TargetAtAnEndIsTakenWithoutIterating)
{
    int calls = 0;
    double x = -1;
    EXPECT_TRUE(SolveBisection(CountedSquare, &calls, x, 0, 10, 0, 1e-6));
    EXPECT_EQ(x, 0);
    // One evaluation for each end and none for a midpoint.
    EXPECT_EQ(calls, 2);
}

TEST(ZxMathBisection, FindsTheRootWithinTolerance)
{
    int calls = 0;
    double x = 0;
    EXPECT_TRUE(SolveBisection(CountedSquare, &calls, x, 0, 10, 2, 1e-9));
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);
}

double PowerLine(void*, double q) { return 2 + q / 10; }

// For the target 3 the first midpoint, 10, gives 2 + 1 = 3 exactly. For 2.5 it gives 3, which is
// too high, so the upper half is dropped and the next midpoint, 5, gives 2.5.
TEST(ZxMathBisection, ExactHitAtAMidpointIsTheAnswerNotTheUpperEnd)
{
    double x = 0;
    EXPECT_TRUE(SolveBisection(PowerLine, nullptr, x, 0, 20, 3, 1e-6)); // the first midpoint, 10, hits 3
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_TRUE(SolveBisection(PowerLine, nullptr, x, 0, 20, 2.5, 1e-6)); // reached at the second midpoint
    EXPECT_NEAR(x, 5, 1e-9);
}

TEST(ZxMathBisection, NonPositiveOrNaNToleranceDoesNotHang)
{
    for (double eps : {0.0, -1.0, std::nan("")}) {
        int calls = 0;
        double x = 0;
        EXPECT_TRUE(SolveBisection(CountedSquare, &calls, x, 0, 10, 2, eps));
        // The limit only proves that the halving ends. With a NaN tolerance nothing is promised
        // about x, so accuracy is checked just for 0 and -1.
        EXPECT_LT(calls, 2300);
        if (!std::isnan(eps))
            EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);
    }
}

TEST(ZxMathParabola, ThroughThreePoints)
{
    // The curve passes through (0, 3), (2, 1) and (4, 3): at 2 it gives 3 - 4 + 2 = 1, at 4 it
    // gives 3 - 8 + 8 = 3.
    double a0, a1, a2;
    // y = 3 - 2x + 0.5x^2
    Parabola3Points(a0, a1, a2, 0, 2, 4, 3, 1, 3);
    EXPECT_NEAR(a0, 3, kTol);
    EXPECT_NEAR(a1, -2, kTol);
    EXPECT_NEAR(a2, 0.5, kTol);
    EXPECT_TRUE(TryParabola3Points(a0, a1, a2, 0, 2, 4, 3, 1, 3));
    EXPECT_NEAR(a2, 0.5, kTol);
}

TEST(ZxMathParabola, TryWithEqualAbscissaeGivesFalseAndZeros)
{
    // Starting from 1 shows that a failed call overwrites the coefficients with zeros instead of
    // leaving them alone.
    double a0 = 1, a1 = 1, a2 = 1;
    EXPECT_FALSE(TryParabola3Points(a0, a1, a2, 1, 1, 3, 5, 6, 7));
    EXPECT_EQ(a0, 0);
    EXPECT_EQ(a1, 0);
    EXPECT_EQ(a2, 0);
    // Here the first and third abscissae are equal, so comparing neighbours alone would not be
    // enough.
    EXPECT_FALSE(TryParabola3Points(a0, a1, a2, 1, 2, 1, 5, 6, 7));
}

TEST(ZxMathParabola, EqualAbscissaeRaiseZeroDivide)
{
    double a0 = 0, a1 = 0, a2 = 0;
    EXPECT_THROW(Parabola3Points(a0, a1, a2, 1, 1, 3, 5, 6, 7), EZeroDivide);
    EXPECT_THROW(Parabola3Points(a0, a1, a2, 1, 2, 2, 5, 6, 7), EZeroDivide);
}

TEST(ZxMathScale, CalcScaleStepWorkedExamples)
{
    // In every row count times step reaches the range: 5 parts of 8 make 40 for a range of 37, and
    // 7 parts of 0.5 make 3.5 for 3. decimals is the number of places needed to print the step, 2
    // for 0.02.
    struct Case { int count; double range; double step; int decimals; };
    const Case cases[] = {
        {10, 0, 0.02, 2},   // a zero range counts as 0.1
        {10, 1, 0.2, 1},
        {10, 100, 10, 0},   // the truncated ln 10 keeps the exponent at 0
        {5, 37, 8, 0},
        {7, 3, 0.5, 1},
        {4, 1000, 400, 0},
        {10, 37, 4, 0},     // a diagram of 10 cells covering 37 ends at 40
    };
    for (const Case& c : cases) {
        int decimals = -1;
        EXPECT_NEAR(CalcScaleStep(c.count, decimals, c.range), c.step, 1e-12)
            << c.count << " parts of " << c.range;
        EXPECT_EQ(decimals, c.decimals) << c.count << " parts of " << c.range;
    }
}

TEST(ZxMathScale, CalcScaleStepWithoutFiniteLogarithmStaysDefined)
{
    // Neither zero parts nor a negative range has a usable logarithm. Only decimals is checked,
    // which must be set to 0; the returned step is left open.
    int decimals = -1;
    CalcScaleStep(0, decimals, 10);
    EXPECT_EQ(decimals, 0);
    decimals = -1;
    CalcScaleStep(10, decimals, -5);
    EXPECT_EQ(decimals, 0);
}

TEST(ZxMathScale, RoundToSignificant)
{
    EXPECT_NEAR(RoundToSignificant(2, 1234), 1200, kTol);
    EXPECT_NEAR(RoundToSignificant(3, 0.012345), 0.0123, 1e-15);
    EXPECT_EQ(RoundToSignificant(2, 0), 0);
    // 1250 is 12.5 hundreds, a tie that goes to the even 12.
    EXPECT_NEAR(RoundToSignificant(2, 1250), 1200, kTol); // half to even
    EXPECT_TRUE(std::isinf(RoundToSignificant(2, std::numeric_limits<double>::infinity())));
}

TEST(ZxMathScale, PowersAndLogarithms)
{
    EXPECT_EQ(Log10OrZero(0), 0);
    EXPECT_EQ(Log10OrZero(-5), 0);
    EXPECT_NEAR(Log10OrZero(1000), 3, kTol);
    EXPECT_DOUBLE_EQ(FloorPower10(1234), 1000);
    // The exponent is rounded down, not towards zero: log10 of 0.05 is about -1.3, which gives -2
    // and so 0.01. For 0 the result is 1, in line with a logarithm taken as 0.
    EXPECT_DOUBLE_EQ(FloorPower10(0.05), 0.01);
    EXPECT_DOUBLE_EQ(FloorPower10(0), 1);
}

TEST(ZxMathScale, DecimalDigit)
{
    // Position 0 is the units digit; positive positions count to the left and negative ones into
    // the decimals, so -1 picks the 5 of 1234.5.
    EXPECT_EQ(DecimalDigit(0, 1234.5), 4);
    EXPECT_EQ(DecimalDigit(1, 1234.5), 3);
    EXPECT_EQ(DecimalDigit(-1, 1234.5), 5);
    EXPECT_EQ(DecimalDigit(3, 1234.5), 1);
    EXPECT_THROW(DecimalDigit(0, std::nan("")), EInvalidOp);
    EXPECT_EQ(DecimalDigit(1000000000, 5), 0); // huge position: no endless power loop
}

TEST(ZxMathConversions, UnitsAndAngles)
{
    // One metre of head counts as 0.00981 MPa, so 10 m give 0.0981.
    EXPECT_NEAR(HeadToMPa(10), 0.0981, 1e-12);
    EXPECT_NEAR(MPaToHead(0.0981), 10, 1e-12);
    EXPECT_NEAR(M3hToM3s(36), 0.01, 1e-15);
    EXPECT_NEAR(DegreesToRadians(180), M_PI, 1e-15);
    EXPECT_NEAR(RadiansToDegrees(M_PI / 2), 90, 1e-12);
    EXPECT_EQ(IntMin(3, -2), -2);
    EXPECT_EQ(IntMax(3, -2), 3);
    EXPECT_EQ(FloatMin(2, 1), 1);
    EXPECT_EQ(FloatMin(1, 2), 1);
}

TEST(ZxMathDivide, CheckedDivideRaisesForNearZeroDivisor)
{
    try {
        // The limit for a zero divisor lies between 1e-201 and 1e-199: the first raises, the
        // second still divides.
        CheckedDivide(1, 1e-201);
        FAIL() << "no exception";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dzielenie przez zero"));
    }
    EXPECT_THROW(CheckedDivide(1, 0), EMathError);
    EXPECT_DOUBLE_EQ(CheckedDivide(1, 1e-199), 1e199);
    EXPECT_TRUE(IsNearZero(-1e-201));
    EXPECT_FALSE(IsNearZero(1e-199));
    EXPECT_TRUE(IsNearEqual(1, 1));
}

// Each checked function raises the platform's error class where its result
// has no finite value; all of them are math errors that callers catch.
TEST(ZxMathChecked, FunctionsWithoutAFiniteResultRaiseTheirMathError)
{
    // Says which error class a case must raise; the catch blocks below compare it with the one
    // that arrived.
    enum TKind { kZero, kInvalid, kOverflow };
    const struct {
        const char* name;
        std::function<double()> call;
        TKind kind;
    } cases[] = {
        {"sqrt(-1)", [] { return CheckedSqrt(-1); }, kInvalid},
        {"sqrt(nan)", [] { return CheckedSqrt(std::nan("")); }, kInvalid},
        {"(-8)^(1/3)", [] { return CheckedPower(-8, 1.0 / 3); }, kInvalid},
        {"0^-2", [] { return CheckedPower(0, -2); }, kZero},
        {"10^400", [] { return CheckedPower(10, 400); }, kOverflow},
        {"ln 0", [] { return CheckedLn(0); }, kZero},
        {"ln -1", [] { return CheckedLn(-1); }, kInvalid},
        {"log10 0", [] { return CheckedLog10(0); }, kZero},
        {"log10 -5", [] { return CheckedLog10(-5); }, kInvalid},
        {"exp 1000", [] { return CheckedExp(1000); }, kOverflow},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // ADD_FAILURE records the failure and goes on, so one function that does not raise
            // cannot hide the remaining cases.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EZeroDivide& e) {
            EXPECT_EQ(c.kind, kZero) << c.name;
            EXPECT_EQ(e.Message(), QStringLiteral("Dzielenie przez zero"));
        } catch (const EInvalidOp& e) {
            EXPECT_EQ(c.kind, kInvalid) << c.name;
            EXPECT_EQ(e.Message(), QStringLiteral("Niepoprawna operacja zmiennoprzecinkowa"));
        } catch (const EOverflow& e) {
            EXPECT_EQ(c.kind, kOverflow) << c.name;
            EXPECT_EQ(e.Message(), QStringLiteral("Nadmiar zmiennoprzecinkowy"));
        }
    }
    // Catching the base class must work too, for callers that do not care which error it was.
    EXPECT_THROW(CheckedSqrt(-1), EMathError);
    EXPECT_THROW(CheckedExp(1000), EMathError);
    // Where the value exists they are the plain functions.
    EXPECT_DOUBLE_EQ(CheckedSqrt(16), 4);
    EXPECT_DOUBLE_EQ(CheckedPower(-2, 3), -8);
    EXPECT_DOUBLE_EQ(CheckedPower(0, 0.5), 0);
    EXPECT_NEAR(CheckedLn(std::exp(2.0)), 2, kTol);
    EXPECT_NEAR(CheckedLog10(1000), 3, kTol);
    EXPECT_DOUBLE_EQ(CheckedExp(0), 1);
}

TEST(ZxMathArrays, DoubleArrayStartsZeroed)
{
    double* p = AllocDoubleArray(100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p[i], 0.0);
    // The free functions take the element count used for the allocation, and a null pointer is
    // accepted.
    FreeDoubleArray(p, 100);
    DisposeDoubleArray(nullptr);
    FreeDoubleArray(nullptr, 0);
    qint32* q = AllocIntArray(5);
    q[4] = 7;
    FreeIntArray(q, 5);
}

} // namespace
