// Stand-alone selectors and the duty-point drawers: the curve through a
// duty point, the strict flow overlap, the window of zero size before the
// factors are set, the selector that accepts everything, static head plus
// a pipeline's loss, and what the drawers put on a painted diagram.
#include "CustomDiagram.h"
#include "DiagFunction.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "RangePump.h"
#include "search/StdCharSelU.h"
#include "search/StdZadSzukPomp.h"
#include "SpecDrawData.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Holds one reference for the test's scope.
template <class T>
struct TRef {
    TRef() : p(new T) { p->AddRef(); }
    ~TRef() { TInterface::SafeRelease(p); }
    T* operator->() const { return p; }
    T* p;
};

struct TAcceptAll : TCustomFuncCharSel {
    double GetSystemH(double) override { return 0; }
};

// A function on a diagram 0..40 m3/h by 0..40 m; its drawer paints into a
// 400 x 400 image with a red pen, the world mapped onto the whole image.
struct TDrawnDiagram {
    TDrawnDiagram()
    {
        diagram.SetMaxXR(40);
        function = new TDiagFunction(&owner);
        function->SetDiagram(&diagram);
        function->SetYRange(0, 40);
        drawData.SetMapping(TRealRect{0, 40, 40, 0}, QRect(0, 0, 400, 400));
    }
    QImage Paint()
    {
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::red);
        drawData.Canvas = &p;
        function->Drawer()->DrawFunction(drawData, false);
        drawData.Canvas = nullptr;
        return img;
    }
    QColor At(const QImage& img, double q, double h) const
    {
        int x = 0, y = 0;
        drawData.WorldToDev(q, h, x, y);
        return img.pixelColor(qBound(0, x, 399), qBound(0, y, 399));
    }

    TCustomDiagram diagram;
    TComponent owner;
    TDiagFunction* function;
    TSpecDrawData drawData;
};

} // namespace

TEST(StdPumpCharSel, DutyPointGivesTheParabolaThroughIt)
{
    TRef<TStdPumpCharSel> sel;
    sel->SetDutyPoint(20, 30, 10);
    for (double q : {0.0, 10.0, 20.0, 35.0})
        EXPECT_NEAR(sel->GetSystemH(q), 10 + 20 * (q / 20) * (q / 20), 1e-9) << q;
    // Factors still 0: a window of zero size fails every pump.
    TRangePump pump(0, 100);
    EXPECT_FALSE(sel->QRangeOK(0, 100));
    EXPECT_FALSE(sel->CheckWorkPoint(&pump, 20, 30));

    sel->SetDutyPoint(0, 30, 10);
    EXPECT_DOUBLE_EQ(sel->GetSystemH(0), 10);
    EXPECT_DOUBLE_EQ(sel->GetSystemH(25), 10);
}

TEST(StdPumpCharSel, FlowRangeOverlapIsStrictAndWorkPointNeedsBothRanges)
{
    TRef<TStdPumpCharSel> sel;
    sel->SetDutyPoint(10, 20, 0);
    sel->QMinTol = 1;
    sel->QMaxTol = 2;    // window 10..20
    sel->HMinTol = 0.5;
    sel->HMaxTol = 1.5;  // 10..30 m
    EXPECT_FALSE(sel->QRangeOK(20, 30));
    EXPECT_TRUE(sel->QRangeOK(19.9, 30));
    EXPECT_FALSE(sel->QRangeOK(0, 10));
    EXPECT_TRUE(sel->QRangeOK(0, 10.1));

    TRangePump pump(12, 18);
    struct Case {
        double q, h;
        bool ok;
    };
    for (const Case& c : {Case{15, 20, true}, Case{9.9, 20, false}, Case{15, 31, false}, Case{11, 20, false},
                          Case{19, 20, false}, Case{12, 10, true}})
        EXPECT_EQ(sel->CheckWorkPoint(&pump, c.q, c.h), c.ok) << c.q << " " << c.h;
}

TEST(StdPumpCharSel, SettersMoveTheCurve)
{
    TRef<TStdPumpCharSel> sel;
    sel->SetQw(10);
    sel->SetHw(20);
    sel->SetHg(5);
    EXPECT_NEAR(sel->GetSystemH(10), 20, 1e-9);
    EXPECT_NEAR(sel->GetSystemH(0), 5, 1e-9);
}

TEST(CustomFuncCharSel, AcceptsEveryPumpAndPoint)
{
    TRef<TAcceptAll> sel;
    TRangePump pump(5, 6);
    EXPECT_TRUE(sel->QRangeOK(1000, 2000));
    EXPECT_TRUE(sel->CheckWorkPoint(&pump, -1, 1e9));
    EXPECT_DOUBLE_EQ(sel->GetQw(), 1);
    EXPECT_DOUBLE_EQ(sel->GetHw(), 1);
    EXPECT_EQ(sel->CreateDiagFun(nullptr), nullptr);
}

TEST(KopCharSel, StaticHeadPlusThePipelineLoss)
{
    TRef<TKopCharSel> sel;
    sel->SetHg(5);
    EXPECT_DOUBLE_EQ(sel->GetSystemH(0), 5);
    EXPECT_DOUBLE_EQ(sel->GetSystemH(100), 5);   // no pipeline: Hg at every flow

    auto* kop = new TKopZad;
    kop->CreateOwnWater(20);
    auto* pipe = new TStdElem;
    pipe->SetLambdaVal(0.5);
    pipe->Setl(2);
    pipe->Setd(0.1);
    kop->ElList()->Add(pipe);
    sel->SetKop(kop);
    const double loss = kop->dHAtQ(36);
    EXPECT_GT(loss, 0);
    EXPECT_DOUBLE_EQ(sel->GetSystemH(36), 5 + loss);
    EXPECT_DOUBLE_EQ(kop->GetQm3h(), 0);   // the pipeline's own flow stays
    // The criterion does not own the pipeline; one freed first drops out.
    delete kop;
    EXPECT_DOUBLE_EQ(sel->GetSystemH(36), 5);
}

TEST(DutyPointDrawers, PointCurveAndWindowOnThePaintedDiagram)
{
    TDrawnDiagram d;
    TRef<TStdPumpCharSel> sel;
    sel->SetDutyPoint(20, 30, 10);
    sel->QMinTol = sel->HMinTol = 0.5;
    sel->QMaxTol = sel->HMaxTol = 1.2;
    auto* drawer = static_cast<TStdPmpCHSelDiagFun*>(sel->CreateDiagFun(d.function));
    ASSERT_EQ(d.function->Drawer(), drawer);
    EXPECT_NEAR(drawer->GetValue(10), 15, 1e-9);

    drawer->SetShowCurve(false);
    const QImage pointOnly = d.Paint();
    EXPECT_EQ(d.At(pointOnly, 20, 30), QColor(Qt::red));
    EXPECT_NE(d.At(pointOnly, 10, 15), QColor(Qt::red));
    drawer->SetShowCurve(true);
    const QImage curve = d.Paint();
    EXPECT_EQ(d.At(curve, 10, 15), QColor(Qt::red));
    EXPECT_NE(d.At(curve, 10, 36), QColor(Qt::red));
    drawer->SetShowBox(true);
    const QImage box = d.Paint();
    EXPECT_EQ(d.At(box, 15, 36), QColor(Qt::red));   // top edge of 10..24 by 15..36
    EXPECT_EQ(d.At(box, 10, 25), QColor(Qt::red));   // left edge
    EXPECT_NE(d.At(curve, 10, 25), QColor(Qt::red));
}

TEST(DutyPointDrawers, SearchDrawerShowsTheTaskWindowAlways)
{
    TDrawnDiagram d;
    TStdZadSzukPomp task;   // 10 m3/h, 10 m, window 8..15 by 8..15
    auto* drawer = static_cast<TStdZadDiagFun*>(task.GetStdCharSel()->CreateDiagFun(d.function));
    EXPECT_DOUBLE_EQ(drawer->QMax, 15);
    EXPECT_NEAR(drawer->GetValue(14), 19.6, 1e-9);
    d.function->SetIsOn(false);
    const QImage img = d.Paint();
    EXPECT_EQ(d.At(img, 10, 10), QColor(Qt::red));
    EXPECT_EQ(d.At(img, 12, 15), QColor(Qt::red));   // window without the curve
}

// The point was 7 device pixels across wherever it was drawn: on a page's
// fine device a speck no reader found. It keeps its size against its
// diagram: a diagram painted six times as large has a point six times as
// large.
TEST(DutyPointDrawers, ThePointKeepsItsSizeAgainstItsDiagramOnAFinerDevice)
{
    TDrawnDiagram d;
    d.function->SetColor(Qt::red);
    TRef<TStdPumpCharSel> sel;
    sel->SetDutyPoint(20, 20, 10);
    auto* drawer = static_cast<TStdPmpCHSelDiagFun*>(sel->CreateDiagFun(d.function));
    drawer->SetShowCurve(false);
    const auto pointWidth = [&d](int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        d.diagram.PaintTo(painter, image.rect(), false);
        painter.end();
        QRect red;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    red |= QRect(x, y, 1, 1);
        return red.width();
    };
    const int onScreen = pointWidth(430), onPage = pointWidth(6 * 430);
    EXPECT_GE(onScreen, 7);
    EXPECT_NEAR(onPage, 6 * onScreen, 6);
}
