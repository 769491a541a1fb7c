#include "hydraulics/CieczPrzelU.h"

#include "hydraulics/Ciecze.h"
#include "curvekinds/DaneDoApro.h"
#include "PumpModelFixture.h"
#include "curvekinds/SZCharData.h"
#include "ZxMath.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

constexpr double kTol = 1e-9;
const QString kOutOfRange = QStringLiteral("parametry cieczy poza zakresem stosowania metody\r\n");
const QString kNqWarning = QStringLiteral("Poza granicami dopuszczalnego wyroznika szybkobieznosci\r\n");

// Pump curve of 5 points (Q 0..20 m3/h): H = 30 - 0.025 Q^2,
// P = 2 + 0.16 Q - 0.002 Q^2; n [rpm], D2 200 mm.
std::unique_ptr<TSZCharData> WaterCurve(double n = 2900, const QList<double>& flows = {0, 5, 10, 15, 20})
{
    QList<double> pts = flows;
    for (double q : flows)
        pts << 30 - 0.025 * q * q;
    for (double q : flows)
        pts << 2 + 0.16 * q - 0.002 * q * q;
    for (int i = 0; i < flows.size(); ++i)
        pts << 1;
    auto rec = MakeCurveRecord("SZ", flows.size(), flows.first(), flows.last(), pts, -1, 200, n);
    auto curve = std::make_unique<TSZCharData>();
    curve->LoadFromDataSet(rec.get());
    return curve;
}

// A constant liquid bound to a flow (a kind reads its T from a flow).
struct Liquid {
    Liquid(double ni, double ro)
    {
        kind = new TCieczConst(&flow);
        kind->SetNi(ni);
        kind->SetRo(ro);
        flow.SetCiecz(kind);
    }
    TCieczPlyw flow;
    TCieczConst* kind;
};

// Pump Reynolds number of the first method for Qn 36 m3/h, Hn 28 m.
double NuForNyReynolds(double re) { return std::pow(std::pow(0.01, 2) * 28, 0.25) / re; }

} // namespace

TEST(DaneDoApro, FitsParabolaThroughExactPoints)
{
    TDaneDoApro d;
    for (double x : {0.0, 1.0, 2.0, 3.0})
        d.Add(x, 1 + 2 * x - 0.5 * x * x);
    d.Fit();
    EXPECT_NEAR(d.a0, 1, kTol);
    EXPECT_NEAR(d.a1, 2, kTol);
    EXPECT_NEAR(d.a2, -0.5, kTol);
    for (int i = 0; i < 30; ++i)
        d.Add(i, i);
    EXPECT_EQ(d.N, TDaneDoApro::MaxPoints);
}

TEST(PompCieczCharData, WithoutLiquidIsUnchangedCopy)
{
    auto water = WaterCurve();
    TPompCieczCharData data(nullptr, nullptr, water.get());
    for (double q : {0.0, 7.0, 20.0}) {
        EXPECT_NEAR(data.GetH(q), water->GetH(q), kTol);
        EXPECT_NEAR(data.GetETA(q), water->GetETA(q), kTol);
    }
    EXPECT_EQ(data.GetFactorP(), 1);
    EXPECT_NEAR(data.GetPMax(), 4.4, kTol);
    EXPECT_EQ(data.GetNPSHMax(), 0);
}

TEST(PompCieczCharData, NyWaterLikeLiquidScalesOnlyPowerByDensity)
{
    auto water = WaterCurve();
    Liquid oil(1e-6, 900); // Re about 230000
    TPompCieczCharData data(nullptr, nullptr, water.get());
    data.SetCieczRodzaj(oil.kind);
    data.Qn = 36;
    data.Hn = 28;
    data.Recalculate();
    EXPECT_EQ(data.GetFactorQ(), 1);
    EXPECT_EQ(data.GetFactorH(), 1);
    EXPECT_NEAR(data.GetFactorP(), 0.9, kTol);
    for (double q : {0.0, 10.0, 20.0}) {
        EXPECT_NEAR(data.GetH(q), water->GetH(q), kTol);
        EXPECT_NEAR(data.GetP(q), 0.9 * water->GetP(q), kTol);
    }
    EXPECT_EQ(data.GetQMax(), 20);
    EXPECT_TRUE(data.Komunikat.isEmpty());
    data.Recalculate(); // from the water curve again, not compounded
    EXPECT_NEAR(data.GetP(10), 0.9 * water->GetP(10), kTol);
}

TEST(PompCieczCharData, NyLowReynoldsScalesFlowsAndRangeByCQ)
{
    auto water = WaterCurve();
    Liquid liquid(NuForNyReynolds(5000), 1000);
    TPompCieczCharData data(nullptr, nullptr, water.get());
    data.SetCieczRodzaj(liquid.kind);
    data.Qn = 36;
    data.Hn = 28;
    data.Recalculate();
    const double cq = data.GetFactorQ();
    EXPECT_LT(cq, 1);
    EXPECT_GT(cq, 0.5);
    EXPECT_NEAR(data.GetQMax(), cq * water->GetQMax(), kTol);
    auto* work = qobject_cast<TLPktCharData*>(data.Work)->Points();
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(work->GetQ(i), cq * water->Points()->GetQ(i), kTol);
    EXPECT_NEAR(data.GetFactorP(), data.CP, kTol);
    EXPECT_GT(data.CP, 1);
}

TEST(PompCieczCharData, NyHeadFactorBelowSixTenthsIsLinearFromOne)
{
    // Points at q = 0, 0.3 and 0.6 of Qn = 36 m3/h; Re = 20000.
    auto water = WaterCurve(2900, {0, 10.8, 21.6});
    Liquid liquid(NuForNyReynolds(20000), 1000);
    TPompCieczCharData data(nullptr, nullptr, water.get());
    data.SetCieczRodzaj(liquid.kind);
    data.Qn = 36;
    data.Hn = 28;
    data.Recalculate();
    auto* work = qobject_cast<TLPktCharData*>(data.Work)->Points();
    auto* src = water->Points();
    const double ch0 = work->GetH(1) / src->GetH(1);
    const double ch3 = work->GetH(2) / src->GetH(2);
    const double ch6 = work->GetH(3) / src->GetH(3);
    EXPECT_NEAR(ch0, 1, kTol);
    EXPECT_LT(ch6, 1);
    EXPECT_NEAR(ch3, (1 + ch6) / 2, 1e-9);
    EXPECT_EQ(data.GetFactorQ(), 1); // CQ is 1 above Re 11000
}

TEST(PompCieczCharData, NyZeroNominalFlowRaisesZeroDivide)
{
    auto water = WaterCurve();
    Liquid liquid(1e-5, 1000);
    EXPECT_THROW(TPompCieczCharData(nullptr, liquid.kind, water.get()), EZeroDivide);
}

TEST(PompCieczCharData, TrevaskiOutsideReynoldsRangeOnlyScalesPower)
{
    auto water = WaterCurve();
    Liquid thin(1e-8, 800); // Lg above 4.5
    TPompCieczCharData data(nullptr, nullptr, water.get());
    data.SetCieczRodzaj(thin.kind);
    data.Metoda = TPompCieczCharData::MetodaTrevaski;
    data.Komunikat = "old";
    data.Recalculate();
    EXPECT_EQ(data.Komunikat, kOutOfRange);
    auto* work = qobject_cast<TLPktCharData*>(data.Work)->Points();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(work->GetQ(i), water->Points()->GetQ(i), 1e-6);
        EXPECT_NEAR(work->GetH(i), water->Points()->GetH(i), 1e-6);
        EXPECT_NEAR(work->GetP(i), 0.8 * water->Points()->GetP(i), 1e-6);
    }
}

TEST(PompCieczCharData, TrevaskiViscousLiquidShortensCurveAndRaisesPower)
{
    auto water = WaterCurve();
    Liquid oil(50e-6, 1000); // 50 cSt
    TPompCieczCharData data(nullptr, nullptr, water.get());
    data.SetCieczRodzaj(oil.kind);
    data.Metoda = TPompCieczCharData::MetodaTrevaski;
    data.Recalculate();
    EXPECT_TRUE(data.Komunikat.isEmpty()) << data.Komunikat.toStdString();
    // The correction raises the shut-off head by A·Href and leaves the
    // best-efficiency head nearly as it was; the curve ends at a lower flow
    // and needs more power.
    EXPECT_GT(data.GetH(0), water->GetH(0));
    for (double q : {5.0, 10.0})
        EXPECT_GT(data.GetP(q), water->GetP(q)) << q;
    EXPECT_LT(data.GetQMax(), 20);
    EXPECT_GT(data.GetPMax(), 0);
    EXPECT_LT(data.GetETA(12), water->GetETA(12));
}

TEST(PompCieczCharData, TrevaskiHighSpecificSpeedWarnsButGivesResult)
{
    auto water = WaterCurve(10000); // nq about 60
    Liquid oil(50e-6, 1000);
    TPompCieczCharData data(nullptr, nullptr, water.get());
    data.SetCieczRodzaj(oil.kind);
    data.Metoda = TPompCieczCharData::MetodaTrevaski;
    data.Recalculate();
    EXPECT_TRUE(data.Komunikat.startsWith(kNqWarning));
    EXPECT_TRUE(std::isfinite(data.GetH(10)));
}

// Where a formula of either method has no finite value the recalculation
// raises the math error at its cause instead of handing NaN to the card.
TEST(PompCieczCharData, RecalculationWithoutAFiniteResultRaisesInsteadOfNaN)
{
    const auto recalculate = [](TFuncCharData* curve, double ni, double hn, quint8 method) {
        Liquid liquid(ni, 1000);
        TPompCieczCharData data(nullptr, nullptr, curve);
        data.SetCieczRodzaj(liquid.kind);
        data.Qn = 36;
        data.Hn = hn;
        data.Metoda = method;
        data.Recalculate();
    };
    constexpr quint8 ny = TPompCieczCharData::MetodaNY, trevaski = TPompCieczCharData::MetodaTrevaski;
    auto water = WaterCurve();
    EXPECT_THROW(recalculate(water.get(), 1e-5, 0, ny), EZeroDivide);  // Re 0: ln 0
    EXPECT_THROW(recalculate(water.get(), 1e-5, -28, ny), EInvalidOp); // root of a negative head
    EXPECT_THROW(recalculate(water.get(), 0, 28, ny), EZeroDivide);    // no viscosity
    auto still = WaterCurve(0);                                        // no speed: nq 0
    EXPECT_THROW(recalculate(still.get(), 50e-6, 28, trevaski), EZeroDivide);
    // A table at one flow has no parabola through it.
    auto record = MakeCurveRecord("LZ", 4, 10, 10, {10, 10, 10, 10, 30, 29, 28, 27, 2, 3, 4, 5, 1, 1, 1, 1}, -1, 200, 2900);
    TLPktCharData oneFlow;
    oneFlow.LoadFromDataSet(record.get());
    EXPECT_THROW(recalculate(&oneFlow, 50e-6, 28, trevaski), EZeroDivide);
}

TEST(DaneDoApro, FewerThanThreeDistinctAbscissaeRaiseZeroDivide)
{
    TDaneDoApro d;
    for (double y : {1.0, 2.0, 3.0})
        d.Add(4, y);
    d.Add(5, 1);
    EXPECT_THROW(d.Fit(), EZeroDivide);
}

// Guards the mend: far below the Reynolds numbers its chart polynomials
// were fitted over (1400 cSt for a small pump), the first method gave a
// negative power and efficiency without a word. A result outside its
// physical range is no result, and the message says why, as the second
// method's does.
TEST(PompCieczCharData, AResultOutsideItsPhysicalRangeIsNoResultAndSaysWhy)
{
    auto water = WaterCurve();
    const struct {
        double ni;
        quint8 method;
        bool valid;
    } cases[] = {
        {NuForNyReynolds(5000), TPompCieczCharData::MetodaNY, true},
        {NuForNyReynolds(100), TPompCieczCharData::MetodaNY, false}, // the efficiency factor below 0
        {50e-6, TPompCieczCharData::MetodaTrevaski, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ni);
        Liquid liquid(c.ni, 900);
        TPompCieczCharData data(nullptr, nullptr, water.get());
        data.SetCieczRodzaj(liquid.kind);
        data.Qn = 36;
        data.Hn = 28;
        data.Metoda = c.method;
        data.Recalculate();
        EXPECT_EQ(data.Valid(), c.valid);
        EXPECT_EQ(data.Komunikat.contains(kOutOfRange), !c.valid);
    }
}
