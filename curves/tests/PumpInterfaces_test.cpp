// Reference counting of the pump/selector interfaces and the numeric
// helpers of the curve code: hydraulic power, segment search and point-table
// evaluation by method code.
#include "HydraulicHelpers.h"
#include "IPump.h"
#include "IPumpCharSel.h"
#include "ZxMath.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A selector that answers only its system curve and records its deletion.
class TFlatSel : public IPumpCharSel {
public:
    // The flag must outlive the object, because the destructor writes to it.
    explicit TFlatSel(bool* deleted) : deleted_(deleted) {}
    // The flow is ignored: the system curve is level at 5.
    double GetSystemH(double) override { return 5.0; }

protected:
    // Being protected, the destructor cannot be called from the tests; an object has to be created
    // with new and ends through Release.
    ~TFlatSel() override { *deleted_ = true; }

private:
    bool* deleted_;
};

TEST(TInterfaceTest, LastReleaseDeletesTheObject)
{
    bool deleted = false;
    IPumpCharSel* sel = new TFlatSel(&deleted);
    // The creator must take its own reference, as new alone leaves the count at 0.
    EXPECT_EQ(sel->AddRef(), 1); // a new object counts 0
    EXPECT_EQ(sel->AddRef(), 2);
    // Release returns the references still held, here 2 - 1 = 1, and the object stays alive.
    EXPECT_EQ(sel->Release(), 1);
    EXPECT_FALSE(deleted);
    // Gives up the last reference. From here sel dangles, so only the flag in the test's own frame
    // is read.
    TInterface::SafeRelease(sel);
    EXPECT_TRUE(deleted);
}

TEST(TInterfaceTest, SafeReleaseOfNullDoesNothing)
{
    EXPECT_NO_THROW(TInterface::SafeRelease(nullptr));
}

TEST(TInterfaceTest, OperationsLeftAbstractRaiseAndDrawerDefaultsToNone)
{
    bool deleted = false;
    IPumpCharSel* sel = new TFlatSel(&deleted);
    // Raises the count to 1, so that the single Release at the end deletes the object.
    sel->AddRef();
    EXPECT_DOUBLE_EQ(sel->GetSystemH(10), 5.0);
    // TFlatSel overrides only GetSystemH. It can still be created because the other operations
    // have bodies, and those raise when called.
    EXPECT_THROW(sel->GetInterfaceId(), EAbstractError);
    EXPECT_THROW(sel->GetAuxH(), EAbstractError);
    const QStringList keys{QStringLiteral("A")};
    EXPECT_THROW(sel->KluczOK(QStringLiteral("/A/B/"), &keys), EAbstractError);
    EXPECT_THROW(sel->CheckWorkPoint(nullptr, 1, 1), EAbstractError);
    // Unlike the operations above, this one returns null instead of raising, so a caller has to be
    // ready for null.
    EXPECT_EQ(sel->CreateDiagFun(nullptr), nullptr);
    sel->Release();
    EXPECT_TRUE(deleted);
}

TEST(HydraulicPowerTest, ShaftPowerAndEfficiency)
{
    // 36 m3/h = 0.01 m3/s; 0.01 * 10 m * 9.81 * 1000 kg/m3 = 981 W hydraulic,
    // / 0.5 efficiency = 1962 W.
    EXPECT_NEAR(HydraulicPower(36, 10, 0.5, 1000), 1.962, 1e-12);
    // The same formula with the shaft power in place of the efficiency:
    // 0.981 kW / 1.962 kW.
    EXPECT_NEAR(HydraulicPower(36, 10, 1.962, 1000), 0.5, 1e-12);
    // Density scales the power: 1200 kg/m3 gives 1.2 times as much.
    EXPECT_NEAR(HydraulicPower(36, 10, 0.5, 1200), 2.3544, 1e-12);
}

// The test is on magnitude, so a tiny negative value counts as zero too. Dividing 0.981 kW by
// -1e-201 would otherwise give about -1e201.
TEST(HydraulicPowerTest, NearZeroEfficiencyGivesZero)
{
    EXPECT_EQ(HydraulicPower(36, 10, 0.0, 1000), 0.0);
    EXPECT_EQ(HydraulicPower(36, 10, -1e-201, 1000), 0.0);
}

// expected is a segment number counted from 1: segment i joins values[i - 1] and values[i]. For
// {1, 2, 3, 4} and x = 2.5 it is 2, between 2 and 3.
struct SegmentCase {
    std::vector<double> values;
    bool ascending;
    bool fromEnd;
    double x;
    int expected;
};

// An x on an inner node belongs to the segment before it (2 gives 1), and an x beyond the table
// gets the nearest end segment (0.5 gives 1, 9 gives 3). For these tables the walk from either end
// finds the same segment.
TEST(SegmentSearchTest, Table)
{
    const std::vector<double> up{1, 2, 3, 4};
    const std::vector<double> down{4, 3, 2, 1};
    const SegmentCase cases[] = {
        {up, true, false, 0.5, 1}, {up, true, false, 2, 1},   {up, true, false, 2.5, 2},
        {up, true, false, 9, 3},   {up, true, true, 0.5, 1},  {up, true, true, 2, 1},
        {up, true, true, 2.5, 2},  {up, true, true, 9, 3},    {down, false, false, 3.5, 1},
        {down, false, false, 2.5, 2}, {down, false, false, 0, 3}, {down, false, true, 2.5, 2},
        {down, false, true, 5, 1}, {{1, 2}, true, false, 7, 1}, {{1, 2}, true, true, -7, 1},
        // Too short to walk: 1 from the start, count-1 from the end.
        {{1}, true, false, 0, 1},  {{1}, true, true, 0, 0},   {{}, true, true, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentSearch(c.values.data(), int(c.values.size()), c.ascending, c.fromEnd,
                                c.x),
                  c.expected)
            << "x=" << c.x << " asc=" << c.ascending << " end=" << c.fromEnd
            << " n=" << c.values.size();
}

TEST(InterpolateByMethodTest, LinearTableContinuesItsEndSegments)
{
    const double q[] = {0, 10, 20};
    const double h[] = {30, 28, 20};
    // Letter case does not matter, and both codes give the same values here.
    for (const char* code : {"LZ", "lz", "LR", "Lr"}) {
        const QString m = QString::fromLatin1(code);
        // Halfway between 30 and 28.
        EXPECT_DOUBLE_EQ(InterpolateByMethod(q, h, 3, m, 5), 29) << code;
        // The last segment falls 0.8 per unit of flow: 20 - 5 * 0.8 = 16.
        EXPECT_DOUBLE_EQ(InterpolateByMethod(q, h, 3, m, 25), 16) << code;
        // The first segment falls 0.2 per unit, so going back 10 gives 30 + 2 = 32.
        EXPECT_DOUBLE_EQ(InterpolateByMethod(q, h, 3, m, -10), 32) << code;
    }
}

TEST(InterpolateByMethodTest, SplineMatchesTheNumericsSpline)
{
    const std::vector<double> q{0, 10, 20, 30};
    const std::vector<double> h{30, 28, 20, 5};
    std::vector<double> d, m, a0, a1, a2, a3;
    // Order matters: this call fills d and m, from which the next one makes the segment
    // coefficients.
    SplineNodeDerivsDyn(q, h, d, m);
    SplineSegmentCoeffsDyn(q, h, d, m, a0, a1, a2, a3);
    // -5 and 36 lie outside the table, so the continuation beyond both ends is compared as well.
    for (double x : {-5.0, 0.0, 4.0, 10.0, 17.5, 30.0, 36.0}) {
        const double expected = SplineEvalDyn(q, a0, a1, a2, a3, x);
        EXPECT_NEAR(InterpolateByMethod(q.data(), h.data(), 4, QStringLiteral("sz"), x),
                    expected, 1e-9)
            << x;
    }
    // 20 is a node, where the spline must pass through the table's own value, also 20.
    EXPECT_NEAR(InterpolateByMethod(q.data(), h.data(), 4, QStringLiteral("SZ"), 20), 20, 1e-9);
}

TEST(InterpolateByMethodTest, ParabolaIgnoresTheFlows)
{
    // H(Q) = 30 + 0.1 Q - 0.03 Q^2: H(15) = 30 + 1.5 - 6.75.
    const double q[] = {0, 0, 0};
    // The second array holds coefficients in rising powers of Q, not heads. The flows are all 0,
    // so any use of them as nodes would show.
    const double c[] = {30, 0.1, -0.03};
    EXPECT_NEAR(InterpolateByMethod(q, c, 3, QStringLiteral("P3"), 15), 24.75, 1e-12);
    // 30 - 1 - 3 = 26; a negative flow is evaluated like any other.
    EXPECT_NEAR(InterpolateByMethod(q, c, 3, QStringLiteral("p3"), -10), 26.0, 1e-12);
}

TEST(InterpolateByMethodTest, UnknownCodeAndEmptyTableGiveZero)
{
    const double q[] = {0, 10};
    const double h[] = {30, 28};
    EXPECT_EQ(InterpolateByMethod(q, h, 2, QStringLiteral("B4"), 5), 0.0);
    EXPECT_EQ(InterpolateByMethod(q, h, 2, QString(), 5), 0.0);
    // The code is a known one here, so the 0 comes from the count alone.
    EXPECT_EQ(InterpolateByMethod(q, h, 0, QStringLiteral("LZ"), 5), 0.0);
}

TEST(InterpolateByMethodTest, ShortTablesNeverReadPastTheirArrays)
{
    // One point has no segment: its value holds everywhere. A parabola
    // table shorter than three coefficients takes the missing ones as 0.
    const double q[] = {10};
    const double h[] = {28};
    for (const char* code : {"LZ", "SZ"}) {
        EXPECT_EQ(InterpolateByMethod(q, h, 1, QString::fromLatin1(code), -3), 28) << code;
        EXPECT_EQ(InterpolateByMethod(q, h, 1, QString::fromLatin1(code), 50), 28) << code;
    }
    // With no square term the value is 30 + 0.5 * 4 = 32.
    const double c[] = {30, 0.5};
    EXPECT_DOUBLE_EQ(InterpolateByMethod(q, c, 2, QStringLiteral("P3"), 4), 32);
}

} // namespace
