// Characteristic data over flow: working point against a system curve,
// flow at a head, efficiency, the curve-kind registry and the drawers.
#include "curvekinds/B4Data.h"
#include "DiagFunction.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/FuncDiagFun.h"
#include "IPumpCharSel.h"
#include "curvekinds/LPktCharData.h"
#include "PumpModelFixture.h"
#include "SpecDrawData.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// System curve hg + k*q + c*q^2.
class TTestSel : public IPumpCharSel {
public:
    TTestSel(double hg, double k, double c) : hg_(hg), k_(k), c_(c) {}
    double GetSystemH(double q) override { return hg_ + k_ * q + c_ * q * q; }

private:
    double hg_, k_, c_;
};

// Keeps a selector for one test.
struct TSelHolder {
    // Takes a reference of its own, given back by the destructor, so a selector made with new
    // stays alive for the calls of a test and is not deleted there by hand.
    explicit TSelHolder(IPumpCharSel* s) : sel(s) { sel->AddRef(); }
    ~TSelHolder() { sel->Release(); }
    IPumpCharSel* sel;
};

// Straight head curve H = 30 - 0.5 Q over 0..20; P 2..4; NPSH 1..3.
std::unique_ptr<TLPktCharData> Line(bool withNpsh = true)
{
    // Zero at both ends stands for a curve without NPSH; DrawersByCurveKind relies on such data
    // giving no NPSH drawer.
    const double npsh = withNpsh ? 1 : 0;
    // The list holds pairs, the value at the lowest flow and at the highest: flows 0 and 20, H 30
    // and 20, P 2 and 4, NPSH 1 and 3.
    auto record = MakeCurveRecord("LZ", 2, 0, 20, {0, 20, 30, 20, 2, 4, npsh, 3 * npsh});
    auto data = std::make_unique<TLPktCharData>();
    data->LoadFromDataSet(record.get());
    return data;
}

TEST(FuncCharDataTest, WorkPointIsWhereTheSystemCurveMeetsTheHeadCurve)
{
    auto data = Line();
    TSelHolder s(new TTestSel(10, 0, 0.05));
    double q = -1, h = -1;
    ASSERT_TRUE(data->FindWorkPoint(s.sel, q, h));
    // 30 - 0.5 q = 10 + 0.05 q^2
    const double expected = (-0.5 + std::sqrt(0.25 + 4)) / 0.1;
    // The positive root of 0.05 q^2 + 0.5 q - 20 = 0 is (-0.5 + 2.0616) / 0.1, about 15.616; the
    // search may miss it by 0.001.
    EXPECT_NEAR(q, expected, 0.001);
    // The head has to be the pump curve's value at the q returned, not at the exact root, hence
    // the far tighter tolerance.
    EXPECT_NEAR(h, 30 - 0.5 * q, 1e-12);
}

TEST(FuncCharDataTest, SystemCurveMeetingAtQMinIsNoCrossing)
{
    auto data = Line();
    // 30 + q equals the pump head at q = 0 and lies above it from there on. Both outputs start at
    // -1, so the zeros below show that a failed search still writes them.
    TSelHolder s(new TTestSel(30, 1, 0));
    double q = -1, h = -1;
    EXPECT_FALSE(data->FindWorkPoint(s.sel, q, h));
    EXPECT_EQ(q, 0);
    EXPECT_EQ(h, 0);
    TSelHolder above(new TTestSel(40, 0, 0));
    EXPECT_FALSE(data->FindWorkPoint(above.sel, q, h));
}

TEST(FuncCharDataTest, ExactCrossingAtAMidpointIsFoundNotLost)
{
    auto data = Line();
    TSelHolder s(new TTestSel(15, 1, 0));   // meets 30 - 0.5 q exactly at q = 10
    double q = 0, h = 0;
    ASSERT_TRUE(data->FindWorkPoint(s.sel, q, h));
    // Compared exactly: 10 is the middle of 0..20, so a search that halves the range meets a
    // difference of zero there and has to take it as the answer.
    EXPECT_EQ(q, 10);
    EXPECT_EQ(h, 25);
}

TEST(FuncCharDataTest, FlowAtAHead)
{
    auto data = Line();
    const struct {
        double ht;
        double q;
        bool found;
        double tol;
    } cases[] = {
        {26, 8, true, 0.001},      // a crossing
        {30.001, 0, false, 0},     // just above the head at QMin: QMin
        {19.999, 20, false, 0},    // just below the head at QMax: QMax
        {35, 0, false, 0},         // above the curve
        {10, 20, false, 0},        // below the curve: QMax
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails.
        bool found = !c.found;
        EXPECT_NEAR(data->GetQAtHEx(c.ht, found), c.q, c.tol) << c.ht;
        EXPECT_EQ(found, c.found) << c.ht;
        EXPECT_NEAR(data->GetQAtH(c.ht), c.q, c.tol);
    }
}

TEST(FuncCharDataTest, EfficiencyIsHydraulicOverShaftPower)
{
    // 36 m3/h at 10 m on 1.962 kW is half.
    auto record = MakeCurveRecord("LZ", 2, 0, 72, {0, 72, 10, 10, 1.962, 1.962, 0, 0});
    TLPktCharData data;
    data.LoadFromDataSet(record.get());
    // 36 m3/h is 0.01 m3/s, and 0.01 * 10 * 9.81 gives 0.981 kW of hydraulic power against 1.962
    // kW at the shaft.
    EXPECT_NEAR(data.GetETA(36), 0.5, 1e-12);
    auto noPower = MakeCurveRecord("LZ", 2, 0, 72, {0, 72, 10, 10, 0, 0, 0, 0});
    data.LoadFromDataSet(noPower.get());
    // Without shaft power the quotient has no value; the efficiency is then 0.
    EXPECT_EQ(data.GetETA(36), 0);
}

TEST(FuncCharDataTest, RegistryFindsKindsInAnyCase)
{
    std::unique_ptr<TPompCharData> lz(CreateCharDataOfKind("lz", nullptr));
    // Compares the exact class, where a qobject_cast would also accept a subclass.
    EXPECT_EQ(lz->metaObject(), &TLPktCharData::staticMetaObject);
    std::unique_ptr<TPompCharData> b4(CreateCharDataOfKind("B4", nullptr));
    EXPECT_NE(qobject_cast<TB4Data*>(b4.get()), nullptr);
    TComponent owner;
    EXPECT_EQ(CreateCharDataOfKind("XX", &owner), nullptr);
    EXPECT_EQ(CreateCharDataOfKind("", &owner), nullptr);
    // Given an owner, the result belongs to it and must not go into a unique_ptr as the two above
    // do.
    TPompCharData* owned = CreateCharDataOfKind("SZ", &owner);
    EXPECT_EQ(owned->Owner(), &owner);
}

TEST(FuncCharDataTest, DrawersByCurveKind)
{
    auto data = Line();
    TDiagFunction h, p, eta, npsh, other;
    auto* hd = qobject_cast<TFuncDiagFun*>(data->CreateDiagFun("H", &h));
    ASSERT_NE(hd, nullptr);
    EXPECT_NE(qobject_cast<THFuncDiagFun*>(hd), nullptr);
    // CreateDiagFun installs the drawer in the function and makes the function its owner, so the
    // test deletes none of them.
    EXPECT_EQ(h.Drawer(), hd);
    EXPECT_EQ(hd->Owner(), &h);
    EXPECT_TRUE(hd->Thick());
    EXPECT_TRUE(hd->LabelFlag());
    EXPECT_EQ(hd->LabelPositions(), QList<double>({0.2}));
    EXPECT_EQ(hd->CurveName(), "H");
    EXPECT_GE(h.GetMaxYR(), 30);
    EXPECT_NEAR(hd->GetValue(10), 25, 1e-12);

    auto* pd = qobject_cast<TPFuncDiagFun*>(data->CreateDiagFun("P", &p));
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(pd->LabelPositions(), QList<double>({1.0}));
    auto* ed = qobject_cast<TETAFuncDiagFun*>(data->CreateDiagFun("ETA", &eta));
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(ed->Thick());
    EXPECT_EQ(eta.GetMaxYR(), 1.0);
    EXPECT_NE(qobject_cast<TNPSHFuncDiagFun*>(data->CreateDiagFun("NPSH", &npsh)), nullptr);
    EXPECT_EQ(data->CreateDiagFun("Q", &other), nullptr);
    // A curve whose NPSH is zero is refused like the unknown name "Q", and neither call may leave
    // a drawer behind in the function.
    EXPECT_EQ(Line(false)->CreateDiagFun("NPSH", &other), nullptr);
    EXPECT_EQ(other.Drawer(), nullptr);
}

TEST(FuncCharDataTest, DrawerKeepsItsRangeWhenMovedToAnotherFunction)
{
    auto data = Line();
    TDiagFunction first, second;
    TDiagFunDrawer* drawer = data->CreateDiagFun("H", &first);
    const double top = first.GetMaxYR();
    // The value range has to travel with the drawer, since second never went through
    // CreateDiagFun.
    second.SetDrawer(drawer);
    EXPECT_EQ(second.GetMaxYR(), top);
}

// Draws the H curve of data into an image; returns the painted pixels.
int PaintedPixels(TFuncCharData& data, double qTo)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TSpecDrawData dd;
    dd.Canvas = &painter;
    // Flow 0..qTo runs left to right and head 40..0 top to bottom, so larger heads are painted
    // higher.
    dd.SetMapping(TRealRect{0, 40, qTo, 0}, QRect(0, 0, 199, 99));
    TDiagFunction fn;
    data.CreateDiagFun("H", &fn);
    fn.Drawer()->DrawFunction(dd, false);
    painter.end();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixel(x, y) != qRgb(255, 255, 255);
    return painted;
}

TEST(FuncCharDataTest, CurveIsDrawnAndAHugeRangeStillEnds)
{
    auto data = Line();
    EXPECT_GT(PaintedPixels(*data, 20), 100);
    // The curve now reaches 1e15 while the view still ends at 20. Drawing has to finish and still
    // paint the visible part, where H is practically 30.
    auto wide = MakeCurveRecord("LZ", 2, 0, 1e15, {0, 1e15, 30, 20, 2, 4, 0, 0});
    data->LoadFromDataSet(wide.get());
    EXPECT_GT(PaintedPixels(*data, 20), 0);
}

// Level head curve H = 20 over 0..20 with the allowed range 5..15.
class TLevelData : public TFuncCharData {
public:
    TLevelData()
    {
        SetQRange(0, 20);
        SetHRange(20, 20);
    }
    double GetH(double) const override { return 20; }
    double GetP(double) const override { return 1; }
    double GetNPSH(double) const override { return 0; }
    double GetWorkQMin() const override { return 5; }
    double GetWorkQMax() const override { return 15; }
};

// Painted pixels in the image column of flow q (world 0..20 on 201 columns).
int ColumnInk(const QImage& image, double q)
{
    // Ten columns per unit of flow: q = 2 is column 20, q = 10 column 100, q = 18 column 180.
    const int x = int(std::lround(q * 10));
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

TEST(FuncCharDataTest, ThickPenOnlyInsideTheAllowedRange)
{
    TLevelData data;
    QImage image(201, 101, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    TSpecDrawData dd;
    dd.Canvas = &painter;
    dd.SetMapping(TRealRect{0, 40, 20, 0}, QRect(0, 0, 200, 100));
    TDiagFunction fn;
    auto* drawer = qobject_cast<TFuncDiagFun*>(data.CreateDiagFun("H", &fn));
    // Label text would add ink to the columns counted below.
    drawer->SetLabelFlag(false);
    drawer->DrawFunction(dd, false);
    EXPECT_EQ(painter.pen().widthF(), 1);   // back to the base width
    painter.end();
    EXPECT_EQ(ColumnInk(image, 2), 1);
    // Flow 10 lies within 5..15 and gets two pixels; flows 2 and 18 lie outside and keep the base
    // width of one.
    EXPECT_EQ(ColumnInk(image, 10), 2);
    EXPECT_EQ(ColumnInk(image, 18), 1);
}

} // namespace
