// Combined curves of pump groups: parallel and series sums, a constant head
// added, copies, and members that have nothing in common.
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "Exception.h"
#include "curvekinds/LPktCharData.h"
#include "curvekinds/LaczSzCharData.h"
#include "curvekinds/LpktFiz.h"
#include "ZxMath.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The flow at a head comes from a bisection: a few thousandths of m3/h.
constexpr double kQTol = 2e-3;
// For values that follow from a formula at known flows or heads, without the bisection.
constexpr double kTol = 1e-9;

// Straight H = h0 + slope*Q and P = 1 + 0.1*Q between q0 and q1.
std::unique_ptr<TLPktCharData> Line(double q0, double q1, double h0, double slope)
{
    // Three points on one straight line, joined by the "LZ" method, reproduce that line between
    // them. Points count from 1 while the array counts from 0.
    auto c = std::make_unique<TLPktCharData>();
    c->CreatePoints(3);
    c->Points()->SetMethod(QStringLiteral("LZ"));
    const double qs[] = {q0, (q0 + q1) / 2, q1};
    for (int i = 1; i <= 3; ++i) {
        c->Points()->SetQ(i, qs[i - 1]);
        c->Points()->SetH(i, h0 + slope * qs[i - 1]);
        c->Points()->SetP(i, 1 + 0.1 * qs[i - 1]);
        c->Points()->SetNPSH(i, 2);
    }
    // Comes after the loop because the range is taken from the points filled there.
    c->SetRangeFromPoints();
    return c;
}

// A loss of Q/10 m at Q m3/h, from the flow in m3/s the elements see.
class TLinearLossElem : public TElemConstDH {
public:
    // Q * 3600 / 10 = Q * 360. At 20 m3/h the element sees 0.005556 m3/s and answers 2 m.
    double dH(TCieczPlyw* flow) override { return flow->GetQ() * 360; }
};

// Raises on the first loss asked of it. The unnamed namespace keeps it apart from the class of the
// same name in the pipeline tests, which has another base.
class TFailingElem : public TElemConstDH {
public:
    double dH(TCieczPlyw*) override { throw Exception(QStringLiteral("awaria")); }
};

} // namespace

TEST(LaczSzCharData, TwoEqualCurvesInParallelDoubleFlowAndPowerAtEqualHead)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(0, 40, 30, -0.25);
    const std::vector<TFuncCharData*> members{a.get(), b.get()};
    TLaczSzCharData sum;
    sum.SumParallel(members);
    ASSERT_TRUE(sum.IsSumValid());
    const TLpktFiz* pts = sum.Points();
    ASSERT_EQ(pts->GetCount(), 15);
    EXPECT_EQ(pts->GetMethod(), "SZ");
    // The sum is sampled at fifteen equal steps of head, and the flows are then sought at each.
    // For i = 15 the head is 20, each pump gives 40 m3/h and a power of 5, so the sum holds 80 and
    // 10. NPSH is not summed and stays 0.
    for (int i = 1; i <= 15; ++i) {
        const double h = 30 - 10.0 * (i - 1) / 14; // from shut-off down to H(QMax)
        const double q = (30 - h) / 0.25;
        EXPECT_NEAR(pts->GetH(i), h, kTol) << i;
        EXPECT_NEAR(pts->GetQ(i), 2 * q, kQTol) << i;
        EXPECT_NEAR(pts->GetP(i), 2 * (1 + 0.1 * q), kQTol) << i;
        EXPECT_EQ(pts->GetNPSH(i), 0);
    }
    EXPECT_NEAR(sum.GetQMin(), 0, kQTol);
    EXPECT_NEAR(sum.GetQMax(), 80, kQTol);
    EXPECT_DOUBLE_EQ(sum.GetHMin(), 20);
    EXPECT_DOUBLE_EQ(sum.GetHMax(), 30);
    EXPECT_NEAR(sum.GetPMax(), 10, kQTol);
    // Each pump carries 20 m3/h here, so the head is 30 - 0.25 * 20 = 25. The looser limit allows
    // for the searched flows under the spline.
    EXPECT_NEAR(sum.GetH(40), 25, 1e-3);
}

TEST(LaczSzCharData, ParallelAllowedRangeIsWhereEveryMemberRunsInItsOwn)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(0, 40, 32, -0.35);
    const std::vector<TFuncCharData*> members{a.get(), b.get()};
    TLaczSzCharData sum;
    sum.SumParallel(members);
    ASSERT_TRUE(sum.IsSumValid());
    // Heads 30 (shut-off of a) down to 20 (a at QMax).
    EXPECT_DOUBLE_EQ(sum.GetHMax(), 30);
    EXPECT_DOUBLE_EQ(sum.GetHMin(), 20);
    // At head 30 the first pump is at 0 and the second at (32 - 30) / 0.35 = 5.71. At head 20 the
    // first is at 40 and the second at 12 / 0.35 = 34.29, together 74.29.
    EXPECT_NEAR(sum.GetWorkQMin(), 2 / 0.35, 5e-3);
    EXPECT_NEAR(sum.GetWorkQMax(), 40 + 12 / 0.35, 5e-3);
}

TEST(LaczSzCharData, SeriesAddsHeadsOverTheCommonFlows)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(10, 50, 20, -0.2);
    const std::vector<TFuncCharData*> members{a.get(), b.get()};
    TLaczSzCharData sum;
    sum.SumSeries(members);
    ASSERT_TRUE(sum.IsSumValid());
    const TLpktFiz* pts = sum.Points();
    ASSERT_EQ(pts->GetCount(), 15);
    for (int i = 1; i <= 15; ++i) {
        // The ranges 0 to 40 and 10 to 50 share 10 to 40, cut into fourteen steps of 30 / 14. The
        // heads add up to 50 - 0.45 * q, which runs from 45.5 down to 32.
        const double q = 10 + 30.0 * (i - 1) / 14;
        EXPECT_NEAR(pts->GetQ(i), q, kTol);
        EXPECT_NEAR(pts->GetH(i), 50 - 0.45 * q, kTol);
        EXPECT_NEAR(pts->GetP(i), 2 + 0.2 * q, kTol);
    }
    EXPECT_DOUBLE_EQ(sum.GetQMin(), 10);
    EXPECT_DOUBLE_EQ(sum.GetQMax(), 40);
    EXPECT_NEAR(sum.GetHMax(), 45.5, kTol);
    EXPECT_NEAR(sum.GetHMin(), 32, kTol);
    EXPECT_DOUBLE_EQ(sum.GetWorkQMin(), 10);
    EXPECT_DOUBLE_EQ(sum.GetWorkQMax(), 40);
    EXPECT_NEAR(sum.GetH(25), 38.75, 1e-9);
}

TEST(LaczSzCharData, ParallelOfOneCurveIsTheSeriesCopy)
{
    auto a = Line(5, 40, 30, -0.25);
    const std::vector<TFuncCharData*> one{a.get()};
    TLaczSzCharData parallel, series;
    parallel.SumParallel(one);
    series.SumSeries(one);
    ASSERT_TRUE(parallel.IsSumValid());
    ASSERT_EQ(parallel.Points()->GetCount(), 15);
    for (int i = 1; i <= 15; ++i) {
        // Near-exact equality is possible only if a single member is sampled by flow in both sums;
        // a search by head would leave differences of thousandths.
        EXPECT_DOUBLE_EQ(parallel.Points()->GetQ(i), series.Points()->GetQ(i));
        EXPECT_DOUBLE_EQ(parallel.Points()->GetH(i), series.Points()->GetH(i));
    }
    EXPECT_DOUBLE_EQ(parallel.GetQMin(), 5);
    EXPECT_DOUBLE_EQ(parallel.GetQMax(), 40);
}

TEST(LaczSzCharData, MembersWithNothingInCommonGiveNoValidSum)
{
    auto high = Line(0, 40, 30, -0.25), low = Line(0, 40, 10, -0.125);
    const std::vector<TFuncCharData*> heads{high.get(), low.get()};
    TLaczSzCharData parallel;
    parallel.SumParallel(heads);
    EXPECT_FALSE(parallel.IsSumValid());
    // A failed parallel sum has no points at all, whereas the failed series sums below keep
    // fifteen. IsSumValid() is therefore the test to use, not the pointer.
    EXPECT_EQ(parallel.Points(), nullptr);
    EXPECT_EQ(parallel.GetH(10), 0);

    // Flow ranges apart, and ranges that only touch: the latter leave fifteen
    // points at one flow, where the spline cannot be prepared.
    const struct {
        double leftTo, rightFrom;
    } ranges[] = {{10, 20}, {20, 20}};
    // In the first pair the common range would run backwards, from 20 to 10; in the second it
    // shrinks to the single flow 20.
    for (const auto& r : ranges) {
        auto left = Line(0, r.leftTo, 30, -0.25), right = Line(r.rightFrom, r.rightFrom + 20, 30, -0.25);
        const std::vector<TFuncCharData*> flows{left.get(), right.get()};
        TLaczSzCharData series;
        series.SumSeries(flows);
        EXPECT_FALSE(series.IsSumValid()) << r.leftTo;
        ASSERT_NE(series.Points(), nullptr);
        EXPECT_EQ(series.Points()->GetCount(), 15);
        if (r.leftTo == r.rightFrom) // answers no NaN at any flow
            for (double q : {0.0, 20.0, 30.0})
                EXPECT_THROW(series.GetH(q), EZeroDivide) << q;
    }

    TLaczSzCharData none;
    // An empty group is accepted without an exception and simply gives no valid sum.
    none.SumParallel({});
    none.SumSeries({});
    EXPECT_FALSE(none.IsSumValid());
}

TEST(LaczSzCharData, AddConstHShiftsEveryHeadAndTheRange)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(10, 50, 20, -0.2);
    const std::vector<TFuncCharData*> members{a.get(), b.get()};
    TLaczSzCharData sum;
    sum.SumSeries(members);
    std::vector<double> before;
    for (int i = 1; i <= 15; ++i)
        before.push_back(sum.Points()->GetH(i));
    sum.AddConstH(-2);
    for (int i = 1; i <= 15; ++i)
        EXPECT_NEAR(sum.Points()->GetH(i), before[i - 1] - 2, kTol);
    EXPECT_NEAR(sum.GetHMax(), 43.5, kTol);
    EXPECT_NEAR(sum.GetHMin(), 30, kTol);
    // Read between the ends through the spline: 38.75 - 2 = 36.75. The shift must reach the
    // evaluated curve and not just the stored points.
    EXPECT_NEAR(sum.GetH(25), 36.75, 1e-9);
}

TEST(LaczSzCharData, CopyTakesTheAllowedRangeAndRefusesOtherClasses)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(10, 50, 20, -0.2);
    const std::vector<TFuncCharData*> members{a.get(), b.get()};
    TLaczSzCharData sum, copy;
    sum.SumSeries(members);
    sum.CopyTo(&copy);
    EXPECT_DOUBLE_EQ(copy.GetWorkQMin(), 10);
    EXPECT_DOUBLE_EQ(copy.GetWorkQMax(), 40);
    EXPECT_NEAR(copy.GetH(25), 38.75, 1e-9);
    TSZCharData plain;
    // The target must be a combined curve itself; a plain spline curve is refused.
    EXPECT_THROW(sum.CopyTo(&plain), EConvertError);
}

TEST(LaczSzCharData, SubtractLossesLowersHeadsByTheLossAtEachFlow)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(10, 50, 20, -0.2);
    const std::vector<TFuncCharData*> members{a.get(), b.get()};
    TLaczSzCharData sum;
    sum.SumSeries(members);
    TElemList pipes;
    pipes.Add(new TLinearLossElem);
    TCieczConst water;
    // The flows and powers stay, and only the heads drop: 50 - 0.45 * q - 0.1 * q. That gives 44.5
    // at 10, 39 at 20 and 28 at 40.
    sum.SubtractLosses(&pipes, &water);
    for (int i = 1; i <= 15; ++i) {
        const double q = sum.Points()->GetQ(i);
        EXPECT_NEAR(q, 10 + 30.0 * (i - 1) / 14, kTol);
        EXPECT_NEAR(sum.Points()->GetH(i), 50 - 0.45 * q - q / 10, 1e-9);
        EXPECT_NEAR(sum.Points()->GetP(i), 2 + 0.2 * q, kTol);
    }
    EXPECT_NEAR(sum.GetHMax(), 44.5, kTol);
    EXPECT_NEAR(sum.GetHMin(), 28, kTol);
    EXPECT_DOUBLE_EQ(sum.GetQMin(), 10);
    EXPECT_NEAR(sum.GetH(20), 39, 1e-9);
    // The flow object used to ask the elements for their losses must not stay behind as a child of
    // the curve. The liquid belongs to the caller and must come back without an owner, since it
    // lives on the stack here.
    EXPECT_EQ(sum.findChildren<TCieczPlyw*>().size(), 0);
    EXPECT_EQ(water.Owner(), nullptr);

    TLaczSzCharData empty;
    // Without points there is nothing to lower, so the call returns and the curve stays empty.
    empty.SubtractLosses(&pipes, &water);
    EXPECT_EQ(empty.Points(), nullptr);
}

TEST(LaczSzCharData, FailingLossPropagatesAndFreesTheTemporaryFlow)
{
    auto a = Line(0, 40, 30, -0.25);
    const std::vector<TFuncCharData*> one{a.get()};
    TLaczSzCharData sum;
    sum.SumSeries(one);
    TElemList pipes;
    pipes.Add(new TFailingElem);
    TCieczConst water;
    EXPECT_THROW(sum.SubtractLosses(&pipes, &water), Exception);
    // The temporary flow has to go on the exception path too, or each failed call would leave one
    // more child on the curve.
    EXPECT_EQ(sum.findChildren<TCieczPlyw*>().size(), 0);
    // A null liquid must also end in an exception, again with no flow left behind.
    EXPECT_THROW(sum.SubtractLosses(&pipes, nullptr), Exception);
    EXPECT_EQ(sum.findChildren<TCieczPlyw*>().size(), 0);
}
