// The curves of a pressure set built from one base pump: the cascade count
// search, the speed-controlled duty point with its count and speed factor,
// the set curves and their drawn family.
#include "ParabolaPump.h"
#include "ZestCharData.h"
#include "ZHRDiagFun.h"
#include "ZHRPompa.h"

#include "CustomDiagram.h"
#include "DiagFunction.h"
#include "search/StdCharSelU.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

namespace {

constexpr double kTol = 1e-6;

// A duty point whose window alone judges a working point.
class TWindowSel : public TStdPumpCharSel {
public:
    TWindowSel(double qw, double hw)
    {
        QMinTol = HMinTol = 0.99;
        QMaxTol = HMaxTol = 1.9;
        SetDutyPoint(qw, hw, 0);
    }
    bool CheckWorkPoint(IPump*, double q, double h) override
    {
        return GetQMin() <= q && q <= GetQMax() && GetHMin() <= h && h <= GetHMax();
    }
};

struct TSelRef {
    TWindowSel* sel;
    TSelRef(double qw, double hw) : sel(new TWindowSel(qw, hw)) { sel->AddRef(); }
    ~TSelRef() { TInterface::SafeRelease(sel); }
};

template <class T>
struct TSet {
    TParabolaPump base;
    TZHRPompa pump;   // only its view: the data judge through it
    T data;

    explicit TSet(int n)
    {
        data.SetPompa(&pump);
        data.SetBaseCharData(&base);
        data.TotalCount = n;
        data.ActiveCount = n;
        data.UpdateRanges();
    }
};

} // namespace

TEST(ZestCharData, CascadeCurvesShareTheFlowEqually)
{
    TSet<TZHRKaskadaCharData> set(3);
    set.data.ActiveCount = 2;
    EXPECT_NEAR(set.data.GetH(40), 50 - 0.02 * 400, kTol);
    EXPECT_NEAR(set.data.GetP(40), 2 * (2 + 0.1 * 20), kTol);
    EXPECT_NEAR(set.data.GetNPSH(40), 1 + 0.001 * 400, kTol);
    EXPECT_NEAR(set.data.GetQMax(), 80, kTol);
    EXPECT_NEAR(set.data.GetPMax(), 18, kTol);   // base 6 kW times N
}

TEST(ZestCharData, CascadeSearchTakesTheFirstAcceptedCountBelowN)
{
    // The system parabola 0.1 Q^2 through (20, 40) meets one pump at 20.41 m3/h.
    const struct {
        int n;
        double qw, hw;
        bool found;
        int count;
    } cases[] = {
        {1, 20, 40, true, 1},    // one pump tried, and accepted
        {1, 60, 40, false, 1},   // one pump tried, refused
        {4, 45, 40, true, 2},    // 1 pump falls short of 0.99 Qw, 2 serve
        {3, 80, 30, false, 2},   // would need 3: the search stops at N - 1
    };
    for (const auto& c : cases) {
        TSet<TZHRKaskadaCharData> set(c.n);
        TSelRef ref(c.qw, c.hw);
        double q = -1, h = -1;
        EXPECT_EQ(set.data.FindWorkPoint(ref.sel, q, h), c.found) << c.n << " " << c.qw;
        EXPECT_EQ(set.data.ActiveCount, c.count) << c.n << " " << c.qw;
    }
}

TEST(ZestCharData, FixedCountIntersectsAtThePresentCount)
{
    TSet<TZHRKaskadaCharData> set(3);
    set.data.FixedCount = true;
    set.data.ActiveCount = 3;
    TSelRef ref(20, 40);
    double q = 0, h = 0;
    ASSERT_TRUE(set.data.FindWorkPoint(ref.sel, q, h));
    EXPECT_EQ(set.data.ActiveCount, 3);
    // 50 - 0.02 (q/3)^2 = 0.1 q^2
    EXPECT_NEAR(h, 0.1 * q * q, 0.01);
}

TEST(ZestCharData, SpeedControlChoosesItsCountOrRejectsAnOversizedSet)
{
    // One full-speed pump gives 22.36 m3/h at 40 m.
    const struct {
        int n;
        double qw;
        bool adjust;
        bool found;
        int count;
    } cases[] = {
        {1, 20, false, true, 1},   // N 1 plans with one pump
        {2, 5, false, true, 1},    // N 2 is never oversized
        {3, 20, false, false, 2},  // N - 2 = 1 pump would already do
        {3, 40, false, true, 2},   // it would not: accepted with N - 1
        {4, 40, true, true, 2},    // AdjustCount: ceil(40 / 22.36) pumps
        {3, 50, true, false, 2},   // N - 1 pumps cannot give 50 m3/h at 40 m
    };
    for (const auto& c : cases) {
        TSet<TZHRRegulCharData> set(c.n);
        set.data.AdjustCount = c.adjust;
        TSelRef ref(c.qw, 40);
        double q = -1, h = -1;
        EXPECT_EQ(set.data.FindWorkPoint(ref.sel, q, h), c.found) << c.n << " " << c.qw;
        EXPECT_EQ(set.data.ActiveCount, c.count) << c.n << " " << c.qw;
        if (c.found) {
            EXPECT_DOUBLE_EQ(q, c.qw);
            EXPECT_DOUBLE_EQ(h, 40);
        } else {
            EXPECT_EQ(q, -1);   // a failed search leaves the point alone
        }
    }
}

TEST(ZestCharData, SpeedControlHeadsOutsideTheBaseCurve)
{
    // Hlow = H1(40) = 18 m, Hhigh = H1(0) = 50 m; 18/40 is the slope at Qmax.
    const struct {
        double qw, hw;
        bool adjust;
        bool found;
    } cases[] = {
        {10, 55, true, false},   // above the head at the smallest flow
        {10, 10, false, false},  // below Hlow only with AdjustCount
        {10, 10, true, true},    // 18/40 < 10/10
        {30, 10, true, false},   // 18/40 > 10/30
        {0, 10, true, true},     // a zero duty flow
    };
    for (const auto& c : cases) {
        TSet<TZHRRegulCharData> set(3);
        set.data.AdjustCount = c.adjust;
        TSelRef ref(c.qw, c.hw);
        double q = 0, h = 0;
        EXPECT_EQ(set.data.FindWorkPoint(ref.sel, q, h), c.found) << c.qw << " " << c.hw;
        if (c.found)
            EXPECT_EQ(set.data.ActiveCount, 1);
    }
}

TEST(ZestCharData, SpeedFactorFollowsTheAffinityLaw)
{
    TSet<TZHRRegulCharData> set(1);
    TSelRef ref(20, 40);
    double q = 0, h = 0;
    ASSERT_TRUE(set.data.FindWorkPoint(ref.sel, q, h));
    // s^2 H1(20 / s) = 40  <=>  50 s^2 - 0.02 * 400 = 40  <=>  s^2 = 0.96
    EXPECT_NEAR(set.data.Speed, std::sqrt(0.96), 1e-4);
    // The regulated curve goes through the duty point.
    EXPECT_NEAR(set.data.GetH(20), 40, 0.01);
}

TEST(ZestCharData, RegulatedHeadWithFullSpeedPumpsBeside)
{
    TSet<TZHRRegulCharData> set(3);
    set.data.ActiveCount = 2;
    set.data.Speed = 1.0;
    EXPECT_NEAR(set.data.GetH(40), 50 - 0.02 * 400, kTol);
    // One pump at full speed, one at s = 0.9: both at head h.
    set.data.Speed = 0.9;
    const double h = set.data.GetH(30);
    const double qFull = std::sqrt((50 - h) / 0.02);
    const double qReg = 0.9 * std::sqrt((50 - h / 0.81) / 0.02);
    EXPECT_NEAR(qFull + qReg, 30, 0.01);
}

TEST(ZestCharData, SpeedControlledPowerIsZeroWithoutRunningPumps)
{
    TSet<TZHRRegulCharData> set(3);
    set.data.ActiveCount = 0;
    EXPECT_EQ(set.data.GetP(10), 0);
    set.data.ActiveCount = 2;
    set.data.Speed = 0.5;
    const double p1 = 2 + 0.1 * 5;
    EXPECT_NEAR(set.data.GetP(10), p1 + 0.125 * p1, kTol);
}

TEST(ZestCharData, PerPumpModeCountsSwitchedPumps)
{
    TSet<TZHRKaskadaCharData> set(4);
    set.data.ActiveCount = 2;
    set.data.SetActive(4, true);   // ignored while counting
    EXPECT_EQ(set.data.ActiveCount, 2);
    set.data.SetCountMode(false);
    EXPECT_TRUE(set.data.IsActive(2));
    EXPECT_FALSE(set.data.IsActive(3));
    set.data.SetActive(4, true);
    set.data.SetActive(4, true);
    set.data.SetActive(1, false);
    EXPECT_EQ(set.data.ActiveCount, 2);
    EXPECT_FALSE(set.data.IsActive(1));
    EXPECT_TRUE(set.data.IsActive(4));
    set.data.ResetPumps();
    EXPECT_EQ(set.data.ActiveCount, 0);
    EXPECT_FALSE(set.data.IsActive(2));
}

namespace {

class TRecordingDiagFun : public THZHRDiagFun {
public:
    using THZHRDiagFun::THZHRDiagFun;
    double GetValue(double q) override
    {
        auto* data = qobject_cast<TZHRRegulCharData*>(Zest());
        Seen.insert({data->ActiveCount, data->Speed});
        return THZHRDiagFun::GetValue(q);
    }
    std::set<std::pair<int, double>> Seen;
};

} // namespace

TEST(ZestCharData, DrawnFamilyIsFullSpeedFromOneToN)
{
    TSet<TZHRRegulCharData> set(3);
    set.data.ActiveCount = 2;
    set.data.Speed = 0.7;
    TCustomDiagram diagram;
    diagram.SetMinXR(0);
    diagram.SetMaxXR(120);
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    fn->SetDiagram(&diagram);
    fn->SetYRange(0, 60);
    auto* drawer = new TRecordingDiagFun(fn);
    fn->SetDrawer(drawer);
    drawer->SetCharData(&set.data);
    drawer->SetMaxYR(60);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    diagram.PaintTo(painter, DeviceRect(401, 301), false);
    const std::set<std::pair<int, double>> expected{{1, 1.0}, {2, 1.0}, {3, 1.0}};
    EXPECT_EQ(drawer->Seen, expected);
    EXPECT_EQ(set.data.ActiveCount, 2);
    EXPECT_DOUBLE_EQ(set.data.Speed, 0.7);
}

TEST(ZestCharData, KindsOfDrawersAndNoneForOthers)
{
    TSet<TZHRKaskadaCharData> set(2);
    TComponent owner;
    for (const char* kind : {"H", "P", "NPSH", "ETA"}) {
        auto* fn = new TDiagFunction(&owner);
        EXPECT_NE(set.data.CreateDiagFun(QString::fromLatin1(kind), fn), nullptr) << kind;
    }
    auto* fn = new TDiagFunction(&owner);
    EXPECT_EQ(set.data.CreateDiagFun(QStringLiteral("X"), fn), nullptr);
}

// The pump card works on a copy of the set's curves: the copy is of the
// same control kind and gives the original's values at every flow, at the
// running count and speed factor the original had.
TEST(ZestCharData, CloneOfEitherControlKindEvaluatesAsTheOriginal)
{
    TSet<TZHRKaskadaCharData> cascade(3);
    cascade.data.ActiveCount = 2;
    TSet<TZHRRegulCharData> regul(4);
    regul.data.ActiveCount = 3;
    regul.data.Speed = 0.8;
    regul.data.RegPump = 2;
    for (TZestCharData* original : {static_cast<TZestCharData*>(&cascade.data), static_cast<TZestCharData*>(&regul.data)}) {
        SCOPED_TRACE(original->ClassName().toStdString());
        std::unique_ptr<TPompCharData> made(original->Clone(nullptr));
        auto* copy = qobject_cast<TZestCharData*>(made.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->metaObject(), original->metaObject());
        EXPECT_EQ(copy->ActiveCount, original->ActiveCount);
        EXPECT_EQ(copy->TotalCount, original->TotalCount);
        for (double q : {0.0, 10.0, 25.0, 40.0, 70.0}) {
            SCOPED_TRACE(q);
            EXPECT_NEAR(copy->GetH(q), original->GetH(q), kTol);
            EXPECT_NEAR(copy->GetP(q), original->GetP(q), kTol);
            EXPECT_NEAR(copy->GetNPSH(q), original->GetNPSH(q), kTol);
            EXPECT_NEAR(copy->GetETA(q), original->GetETA(q), kTol);
        }
        for (auto range : {&TFuncCharData::GetQMin, &TFuncCharData::GetQMax, &TFuncCharData::GetWorkQMin,
                           &TFuncCharData::GetWorkQMax, &TFuncCharData::GetHMax, &TFuncCharData::GetPMax,
                           &TFuncCharData::GetNPSHMax})
            EXPECT_NEAR((copy->*range)(), (original->*range)(), kTol);
    }
    std::unique_ptr<TPompCharData> made(regul.data.Clone(nullptr));
    auto* regulCopy = qobject_cast<TZHRRegulCharData*>(made.get());
    ASSERT_NE(regulCopy, nullptr);
    EXPECT_EQ(regulCopy->Speed, 0.8);
    EXPECT_EQ(regulCopy->RegPump, 2);
}
