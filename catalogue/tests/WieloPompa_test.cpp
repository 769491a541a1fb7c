// Sets of identical pumps in parallel and series: the scaled curves, the
// stored ranges, the working point and the family drawers.
#include "DiagFunction.h"
#include "IPumpCharSel.h"
#include "curvekinds/LPktCharData.h"
#include "PumpModelFixture.h"
#include "SpecDrawData.h"
#include "curvekinds/WPFuncDiag.h"
#include "pump/WieloPompa.h"
#include "pump/WieloPompaFuncCharData.h"
#include "ZxMath.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;   // plain arithmetic on point tables

// A pump with the point-table curves H 30/28/20, P 2/3/4, NPSH 1/2/3 at
// Q 0/10/20 m3/h (linear between points).
class TCurvePump : public TPompa {
public:
    // With functionData false the pump carries plain TPompCharData, from which a set can build no
    // curves.
    explicit TCurvePump(bool functionData = true)
    {
        if (!functionData) {
            SetCharDataOwned(new TPompCharData(this));
            return;
        }
        // The numbers follow as runs of three: flows, heads, powers, NPSH. The record lives only
        // until the end of this constructor, so the data must have read all it needs by then.
        auto record = MakeCurveRecord("LZ", 3, 0, 20, {0, 10, 20, 30, 28, 20, 2, 3, 4, 1, 2, 3});
        auto* data = new TLPktCharData(this);
        data->LoadFromDataSet(record.get());
        SetCharDataOwned(data);
    }
    // Gives null for a pump made without function data; the fixture's pump has it, so the tests
    // use the result unchecked.
    TFuncCharData* Curves() const { return qobject_cast<TFuncCharData*>(GetCharData()); }
};

// A system curve without static head, c*q^2, so a single number c fixes the point it passes
// through.
class TLineSel : public IPumpCharSel {
public:
    explicit TLineSel(double c) : c_(c) {}
    double GetSystemH(double q) override { return c_ * q * q; }

private:
    double c_;
};

// Holds one counted reference for the length of a scope, so the selector is let go through Release
// and not by delete. It must not be copied: the copy would release a reference it never took.
struct TSelHolder {
    explicit TSelHolder(IPumpCharSel* s) : sel(s) { sel->AddRef(); }
    ~TSelHolder() { sel->Release(); }
    IPumpCharSel* sel;
};

class WieloPompaTest : public ::testing::Test {
protected:
    // Works only with a pump that has function data, since the result is dereferenced at once; for
    // others GetWPCharData returns null.
    TWieloPompaFuncCharData& Set(int np, int ns)
    {
        set_.SetPompa(&single_);
        set_.SetParallelCount(np);
        set_.SetSeriesCount(ns);
        return *set_.GetWPCharData();
    }
    // Declared before set_, which refers to it, so that it outlives the set.
    TCurvePump single_;
    TWieloPompa set_;
};

TEST_F(WieloPompaTest, TwoInParallelShareTheFlow)
{
    const TWieloPompaFuncCharData& d = Set(2, 1);
    const TFuncCharData& b = *single_.Curves();
    EXPECT_NEAR(d.GetH(20), 28, kTol);              // H1(10)
    EXPECT_NEAR(d.GetH(10), 29, kTol);              // H1(5)
    EXPECT_NEAR(d.GetP(20), 6, kTol);               // 2 * P1(10)
    EXPECT_NEAR(d.GetNPSH(20), 2, kTol);            // NPSH1(10)
    // 1000 * 9.81 * (20 / 3600) * 28 / 6000 W: the efficiency of one pump at 10 m3/h
    EXPECT_NEAR(d.GetETA(20), 0.254333, 1e-6);
    EXPECT_NEAR(d.GetETA(20), b.GetETA(10), kTol);
    EXPECT_EQ(d.GetQMin(), 2 * b.GetQMin());
    EXPECT_EQ(d.GetQMax(), 40);
    // Side by side, the pumps work at the same head and NPSH, so these limits stay as they are,
    // while flow and power limits double.
    EXPECT_EQ(d.GetHMin(), b.GetHMin());
    EXPECT_EQ(d.GetHMax(), b.GetHMax());
    EXPECT_EQ(d.GetPMax(), 2 * b.GetPMax());
    EXPECT_EQ(d.GetNPSHMax(), b.GetNPSHMax());
}

TEST_F(WieloPompaTest, ThreeInSeriesAddTheirHeads)
{
    const TWieloPompaFuncCharData& d = Set(1, 3);
    const TFuncCharData& b = *single_.Curves();
    // Each pump in the row passes the whole 10 m3/h: heads add to 3 * 28, powers to 3 * 3, and
    // NPSH stays that of one pump.
    EXPECT_NEAR(d.GetH(10), 84, kTol);
    EXPECT_NEAR(d.GetP(10), 9, kTol);
    EXPECT_NEAR(d.GetNPSH(10), 2, kTol);
    // Head and power both grow threefold, so their ratio does not change.
    EXPECT_NEAR(d.GetETA(10), b.GetETA(10), kTol);
    EXPECT_EQ(d.GetQMax(), b.GetQMax());
    EXPECT_EQ(d.GetHMax(), 3 * b.GetHMax());
    EXPECT_EQ(d.GetHRangeMax(), 3 * b.GetHRangeMax());
    EXPECT_EQ(d.GetPMax(), 3 * b.GetPMax());
}

TEST_F(WieloPompaTest, MemberValuesForAnyCounts)
{
    const TWieloPompaFuncCharData& d = Set(3, 2);
    // The counts passed in decide, not those of the set: three in series are asked for here,
    // though the set has two.
    EXPECT_NEAR(d.HAt(2, 3, 20), 84, kTol);   // 3 * H1(10)
    EXPECT_NEAR(d.PAt(2, 3, 20), 18, kTol);   // 2 * 3 * P1(10)
    // Takes no series count, because NPSH depends only on the flow through one pump, here 10 / 2.
    EXPECT_NEAR(d.NPSHAt(2, 10), 1.5, kTol);  // NPSH1(5)
    EXPECT_NEAR(d.ETAAt(1, 10), single_.Curves()->GetETA(10), kTol);
    EXPECT_NEAR(d.GetH(30), 56, kTol);        // the full set: 2 * H1(10)
}

// No pump in parallel shares the flow among none: a division by zero, not
// an infinite flow handed to the single pump's curve.
TEST_F(WieloPompaTest, NoPumpInParallelRaisesZeroDivide)
{
    // Setting the count to 0 is itself accepted; the error comes when a value is asked for.
    const TWieloPompaFuncCharData& d = Set(0, 1);
    EXPECT_THROW(d.GetH(10), EZeroDivide);
    EXPECT_THROW(d.GetP(10), EZeroDivide);
    EXPECT_THROW(d.GetNPSH(10), EZeroDivide);
    EXPECT_THROW(d.ETAAt(0, 10), EZeroDivide);
}

TEST_F(WieloPompaTest, ChangingTheCountsRescalesTheRangesAtOnce)
{
    // The reference is taken once and read after each setter, so the set must rescale this same
    // object and not replace it.
    const TWieloPompaFuncCharData& d = Set(1, 1);
    set_.SetParallelCount(4);
    EXPECT_EQ(d.GetQMax(), 80);
    EXPECT_EQ(d.GetPMax(), 4 * single_.Curves()->GetPMax());
    set_.SetSeriesCount(2);
    EXPECT_EQ(d.GetHMax(), 2 * single_.Curves()->GetHMax());
    // 4 in parallel times 2 in series makes 8 pumps.
    EXPECT_EQ(d.GetPMax(), 8 * single_.Curves()->GetPMax());
}

TEST_F(WieloPompaTest, WorkPointOfTheSet)
{
    Set(2, 1);
    // System curve through (20 m3/h, 28 m): the set's head there is H1(10) = 28.
    TSelHolder s(new TLineSel(28.0 / 400));
    double q = 0, h = 0;
    ASSERT_TRUE(set_.FindWorkPoint(s.sel, q, h));
    EXPECT_NEAR(q, 20, 0.01);
    EXPECT_NEAR(h, 28, 0.01);
}

TEST_F(WieloPompaTest, NominalDataStartsEmpty)
{
    Set(2, 2);
    EXPECT_EQ(set_.GetQn(), 0);
    EXPECT_EQ(set_.GetHn(), 0);
    set_.SetQn(12);
    EXPECT_EQ(set_.GetQn(), 12);   // its own copy, not the single pump's
}

TEST(WieloPompaNoCurves, SetOfAPumpWithoutFunctionDataHasNoCurves)
{
    TCurvePump plain(false);
    TPompa none;
    // Three ways to have no curves: data of another kind, a pump left as constructed, and no pump.
    // The casts give the list one common pointer type.
    for (TPompa* pump : {static_cast<TPompa*>(&plain), &none, static_cast<TPompa*>(nullptr)}) {
        TWieloPompa set;
        // The count is set before the pump, the other way round than in the fixture, so it has to
        // work while the set is still empty.
        set.SetParallelCount(2);
        set.SetPompa(pump);
        EXPECT_EQ(set.GetWPCharData(), nullptr);
        EXPECT_EQ(set.GetCharData(), nullptr);
        TSelHolder s(new TLineSel(0.1));
        double q = -1, h = -1;
        EXPECT_FALSE(set.FindWorkPoint(s.sel, q, h));
    }
}

TEST_F(WieloPompaTest, DrawersByCurveKind)
{
    TWieloPompaFuncCharData& d = Set(2, 3);
    TDiagFunction h, p, npsh, eta, other;
    auto* hd = qobject_cast<THWPFuncDiag*>(d.CreateDiagFun("H", &h));
    ASSERT_NE(hd, nullptr);
    EXPECT_EQ(h.Drawer(), hd);
    EXPECT_EQ(hd->Owner(), &h);
    EXPECT_EQ(hd->GetWPCharData(), &d);
    EXPECT_TRUE(hd->Thick());
    EXPECT_FALSE(hd->LabelFlag());
    // The axis may end above the largest head, but must not cut the curve off.
    EXPECT_GE(h.GetMaxYR(), d.GetHRangeMax());
    auto* pd = qobject_cast<TPWPFuncDiag*>(d.CreateDiagFun("P", &p));
    ASSERT_NE(pd, nullptr);
    EXPECT_TRUE(pd->Thick());
    EXPECT_GE(p.GetMaxYR(), d.GetPMax());
    auto* nd = qobject_cast<TNPSHWPFuncDiag*>(d.CreateDiagFun("NPSH", &npsh));
    ASSERT_NE(nd, nullptr);
    EXPECT_FALSE(nd->Thick());
    auto* ed = qobject_cast<TETAWPFuncDiag*>(d.CreateDiagFun("ETA", &eta));
    ASSERT_NE(ed, nullptr);
    // Efficiency is a fraction, so its axis ends at 1 whatever the pump.
    EXPECT_EQ(eta.GetMaxYR(), 1.0);
    // An unknown kind gives null and leaves the function without a drawer.
    EXPECT_EQ(d.CreateDiagFun("Q", &other), nullptr);
    EXPECT_EQ(other.Drawer(), nullptr);
}

// Drawers that note each member curve they draw: counts, thick flag, Q range.
struct TMember {
    int p, s;
    bool thick;
    double qMax;
    // Compares all four fields, qMax exactly; the expected ranges are whole multiples of 20.
    bool operator==(const TMember&) const = default;
};

// Stands in for a real drawer: it records the state at each request for a value and then lets Base
// answer, so the drawing itself runs as usual.
template <class Base>
class TNotingDrawer : public Base {
public:
    using Base::Base;
    double GetValue(double q) override
    {
        const TMember m{this->MemberParallel(), this->MemberSeries(), this->Thick(), this->GetQMax()};
        // A curve asks for many values, so a member is noted only when it differs from the last
        // one; the list then holds one entry per curve, in drawing order.
        if (members.empty() || !(members.back() == m))
            members.push_back(m);
        return Base::GetValue(q);
    }
    std::vector<TMember> members;
};

template <class Drawer>
std::vector<TMember> DrawnMembers(TWieloPompaFuncCharData& data, bool thick, int parallelFrom = 1)
{
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    TSpecDrawData dd;
    dd.Canvas = &painter;
    // Flows 0..80 leave room for the widest member drawn, three pumps in parallel up to Q 60.
    dd.SetMapping(TRealRect{0, 100, 80, 0}, QRect(0, 0, 99, 99));
    TDiagFunction fn;
    auto* drawer = new TNotingDrawer<Drawer>(&fn);
    fn.SetDrawer(drawer);
    // The drawer is wired up by hand, because CreateDiagFun would make an ordinary one that notes
    // nothing.
    drawer->SetWPCharData(&data);
    drawer->SetThick(thick);
    drawer->SetParallelFrom(parallelFrom);
    drawer->DrawFunction(dd, false);
    EXPECT_EQ(drawer->Thick(), thick);   // restored after the family
    // Returned as a copy, made before fn goes out of scope.
    return drawer->members;
}

TEST_F(WieloPompaTest, EfficiencyFamilyDrawsOneCurvePerNumberInParallel)
{
    TWieloPompaFuncCharData& d = Set(3, 2);
    // The series count stays at 1, as it does not change the efficiency. Only the last curve, with
    // all three in parallel, is thick, and the flow range grows by 20 per pump.
    const std::vector<TMember> expected{{1, 1, false, 20}, {2, 1, false, 40}, {3, 1, true, 60}};
    EXPECT_EQ(DrawnMembers<TETAWPFuncDiag>(d, true), expected);
    EXPECT_EQ(DrawnMembers<TNPSHWPFuncDiag>(d, false).size(), 3u);
    // Starting at 4 in a set of 3 leaves no curve to draw.
    EXPECT_TRUE(DrawnMembers<TETAWPFuncDiag>(d, true, 4).empty());
}

TEST_F(WieloPompaTest, HeadFamilyDrawsSixCurvesOnlyTheFullSetThick)
{
    TWieloPompaFuncCharData& d = Set(3, 2);
    // The parallel count runs fastest, the series count outside it. Only the series count of the
    // full set allows a thick line.
    const std::vector<TMember> expected{{1, 1, false, 20}, {2, 1, false, 40}, {3, 1, false, 60},
                                        {1, 2, false, 20}, {2, 2, false, 40}, {3, 2, true, 60}};
    EXPECT_EQ(DrawnMembers<THWPFuncDiag>(d, true), expected);
    // From 3 in parallel on, one curve remains for each series count: (3, 1) and (3, 2).
    EXPECT_EQ(DrawnMembers<TPWPFuncDiag>(d, true, 3).size(), 2u);
}

} // namespace
