// Diagram model and its items without a widget: scale arithmetic, the curve
// and label rules, shared scales, and what a painted diagram shows.
#include "ChartCheck.h"
#include "DiagFunDrawer.h"
#include "DiagramFixture.h"
#include "FlowUnits.h"
#include "SavedGlobal.h"
#include "SpecDrawData.h"
#include "SysUtils.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QString Dec(const QString& s)
{
    QString r = s;
    return r.replace(u'.', FormatSettings().DecimalSeparator);
}

// A drawer that records the context it was asked to draw in.
class TSpyDrawer : public TDiagFunDrawer {
public:
    using TDiagFunDrawer::TDiagFunDrawer;
    void DrawFunction(TSpecDrawData& dd, bool) override
    {
        ++Draws;
        Step = dd.GetPixelStep();
    }
    int Draws = 0;
    double Step = 0;
};

int CountColour(const QImage& img, QColor c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

} // namespace

TEST(Diagram, NewDiagramLabelsInnerGridLinesWithTwoDecimals)
{
    TCustomDiagram d;
    EXPECT_EQ(d.GetDecXScale(), 2);
    QStringList expected;
    for (const char* t : {"0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90"})
        expected << Dec(t);
    EXPECT_EQ(d.XScaleTexts(), expected);

    d.SetFirstDescr(true);
    d.SetLastDescr(true);
    EXPECT_EQ(d.XScaleTexts().first(), Dec("0.00"));
    EXPECT_EQ(d.XScaleTexts().last(), Dec("1.00"));
}

TEST(Diagram, CalcDecXScaleFollowsCellAndStart)
{
    struct Case {
        double min, max;
        int decimals;
    };
    const Case cases[] = {{0, 50, 0}, {0, 1, 1}, {0.25, 1.25, 2}, {0, 0.05, 3}, {100, 600, 0}};
    for (const Case& c : cases) {
        TCustomDiagram d;
        d.SetMinXR(c.min);
        d.SetMaxXR(c.max);
        d.CalcDecXScale();
        EXPECT_EQ(d.GetDecXScale(), c.decimals) << c.min << ".." << c.max;
    }
}

TEST(Diagram, AutoDecXScaleFollowsRangeAndCells)
{
    TCustomDiagram d;
    d.SetAutoDecXScale(true);
    EXPECT_EQ(d.GetDecXScale(), 1); // 0..1 in 10 cells
    d.SetMaxXR(50);
    EXPECT_EQ(d.GetDecXScale(), 0);
    d.SetXCells(4); // cell 12.5
    EXPECT_EQ(d.GetDecXScale(), 0);
    d.SetMaxXR(1);  // cell 0.25
    EXPECT_EQ(d.GetDecXScale(), 2);
}

TEST(Diagram, AdjustMaxXRRoundsUpToCells)
{
    TCustomDiagram d;
    d.AdjustMaxXR(37);
    EXPECT_DOUBLE_EQ(d.GetMaxXR(), 40);
    EXPECT_EQ(d.GetDecXScale(), 0);
    EXPECT_DOUBLE_EQ(d.GetMinXR(), 0);
    d.AdjustMaxYR(0.37);
    EXPECT_NEAR(d.GetMaxYR(), 0.4, 1e-12);
}

TEST(Diagram, AdjustXScaleDropsEmptyCells)
{
    TCustomDiagram d;
    d.AdjustXScale(10, 31); // step 4: 8 cells still hold 31
    EXPECT_EQ(d.GetXCells(), 8);
    EXPECT_DOUBLE_EQ(d.GetMaxXR(), 32);

    TCustomDiagram plain;
    plain.AdjustXScale(10, 10); // step 2: 10 ends on the fifth line, a sixth cell stays
    EXPECT_EQ(plain.GetXCells(), 6);

    TCustomDiagram u; // labels in l/s of a range in m3/h
    u.SetXJednostki(1 / 3.6);
    u.AdjustXScale(10, 36); // 10 l/s, step 2: a value on a grid line gives one cell fewer
    EXPECT_EQ(u.GetXCells(), 5);
    EXPECT_NEAR(u.GetMaxXR(), 36, 1e-9);
}

TEST(Diagram, SettersRepaintOnlyOnChange)
{
    TCountingDiagram d;
    d.SetMinXR(0);
    d.SetXCells(10);
    d.SetDecXScale(2);
    d.SetGridColor(Qt::black);
    EXPECT_EQ(d.Repaints, 0);
    d.SetMinXR(0.5);
    d.SetGridTop(90); // the grid edges repaint always
    EXPECT_EQ(d.Repaints, 2);
}

TEST(Diagram, OpaqueWhileItFillsOrBuffers)
{
    TCustomDiagram d;
    EXPECT_TRUE(d.IsOpaque());
    d.SetDrawBack(false);
    EXPECT_FALSE(d.IsOpaque());
    d.SetDoubleBuffered(true);
    EXPECT_TRUE(d.IsOpaque());
}

TEST(Diagram, DestroyingDiagramDetachesItems)
{
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    auto* label = new TDiagDescr(&owner);
    {
        TCustomDiagram d;
        fn->SetDiagram(&d);
        label->SetDiagram(&d);
        EXPECT_EQ(d.ItemCount(), 2);
    }
    EXPECT_EQ(fn->GetDiagram(), nullptr);
    EXPECT_EQ(label->GetDiagram(), nullptr);
}

TEST(Diagram, DestroyingOrMovingAnItemLeavesTheList)
{
    TCountingDiagram a, b;
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    fn->SetDiagram(&a);
    fn->SetDiagram(&b);
    EXPECT_EQ(a.ItemCount(), 0);
    EXPECT_EQ(b.ItemCount(), 1);
    EXPECT_GE(a.Repaints, 2);
    delete fn;
    EXPECT_EQ(b.ItemCount(), 0);
}

TEST(DiagFunction, ValuesAtCreation)
{
    TDiagFunction fn;
    EXPECT_TRUE(fn.GetIsOn());
    EXPECT_DOUBLE_EQ(fn.GetMinYR(), 0);
    EXPECT_DOUBLE_EQ(fn.GetMaxYR(), 1);
    EXPECT_TRUE(fn.GetWholeRng());
    EXPECT_DOUBLE_EQ(fn.GetYScaleCol(), 8);
    EXPECT_EQ(fn.GetDecYScale(), 1);
    EXPECT_TRUE(fn.GetFirstDescr());
    EXPECT_TRUE(fn.GetLastDescr());
    EXPECT_EQ(fn.GetLineWidth()->GetDefUnit(), duPart);
    EXPECT_DOUBLE_EQ(fn.GetLineWidth()->GetDefaultVal(), 0.5);
    EXPECT_TRUE(fn.GetLineWidth()->GetCheckMin());
    EXPECT_DOUBLE_EQ(fn.GetValue(3), 0); // no OnValue
}

TEST(DiagFunction, CalcDecYScale)
{
    struct Case {
        double max;
        int decimals;
    };
    for (const Case& c : {Case{50, 0}, Case{0.5, 2}, Case{1, 1}}) {
        TCustomDiagram d;
        TDiagFunction fn;
        fn.SetDiagram(&d);
        fn.SetYRange(0, c.max);
        fn.CalcDecYScale();
        EXPECT_EQ(fn.GetDecYScale(), c.decimals) << c.max;
    }
}

TEST(DiagFunction, YCellsChangeRecomputesAutoDecimals)
{
    TCustomDiagram d;
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.SetAutoDecYScale(true);
    fn.SetYRange(0, 50);
    EXPECT_EQ(fn.GetDecYScale(), 0);
    d.SetYCells(100); // cell 0.5
    EXPECT_EQ(fn.GetDecYScale(), 1);
}

TEST(DiagFunction, AdjustMaxYRSetsRoundTopAndDecimals)
{
    TCustomDiagram d;
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.AdjustMaxYR(37);
    EXPECT_DOUBLE_EQ(fn.GetMaxYR(), 40);
    EXPECT_EQ(fn.GetDecYScale(), 0);
}

namespace {

// Two curves of owner on d: the first to serve as the other's scale.
std::pair<TDiagFunction*, TDiagFunction*> TwoCurves(TCustomDiagram& d, TComponent& owner)
{
    auto* scale = new TDiagFunction(&owner);
    auto* fn = new TDiagFunction(&owner);
    scale->SetDiagram(&d);
    fn->SetDiagram(&d);
    return {scale, fn};
}

} // namespace

TEST(DiagFunction, SharedScaleRangeAndUseCount)
{
    TCustomDiagram d;
    TComponent owner;
    auto [scale, fn] = TwoCurves(d, owner);
    scale->SetYRange(0, 40);
    fn->SetFunScale(scale);
    EXPECT_EQ(scale->GetScaleUseCount(), 1);
    EXPECT_DOUBLE_EQ(fn->GetMaxYR(), 40);

    fn->SetYRange(0, 80); // goes to the scale curve
    EXPECT_DOUBLE_EQ(scale->GetMaxYR(), 80);

    fn->SetIsOn(false);
    EXPECT_EQ(scale->GetScaleUseCount(), 0);
    fn->SetIsOn(true);

    delete scale; // the curve forgets a destroyed scale
    EXPECT_EQ(fn->GetFunScale(), nullptr);
    EXPECT_DOUBLE_EQ(fn->GetMaxYR(), 1);
}

TEST(DiagFunction, LabelsOfSharedScaleEvenWhenScaleIsOff)
{
    TCustomDiagram d;
    TComponent owner;
    auto [scale, fn] = TwoCurves(d, owner);
    fn->SetFunScale(scale);
    scale->SetIsOn(false);
    scale->SetYScaleCol(50); // labels in the middle of the grid
    scale->SetDecYScale(0);
    scale->SetYRange(0, 10);
    d.SetYCells(2);

    const QImage on = RenderDiagram(d, QSize(200, 200), true);
    fn->SetIsOn(false); // nobody uses the scale: no labels
    const QImage off = RenderDiagram(d, QSize(200, 200), true);
    // The labels "0", "5", "10" are left of x = 100 between the grid lines.
    EXPECT_GT(CountColour(on.copy(80, 30, 19, 150), Qt::black),
              CountColour(off.copy(80, 30, 19, 150), Qt::black));
}

TEST(DiagFunction, IdentityCurveDrawsDiagonalAndBreaksOutOfRange)
{
    TCustomDiagram d;
    d.SetGridType(dgtNone);
    d.SetXCells(1); // no X labels
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.SetFirstDescr(false);
    fn.SetLastDescr(false);
    d.SetYCells(1); // no Y labels either
    fn.OnValue = [](double x, double& y) { y = (x > 0.4 && x < 0.6) ? 5 : x; };

    const QImage img = RenderDiagram(d, QSize(199, 199), false);
    // Grid from 20 to 180 px; the curve runs corner to corner.
    EXPECT_EQ(img.pixelColor(50, 150), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(150, 50), QColor(Qt::black));
    // Between 0.4 and 0.6 the values leave the range: no line there, and
    // no jump back either.
    EXPECT_EQ(img.pixelColor(100, 100), QColor(Qt::white));
    EXPECT_EQ(CountColour(img.copy(95, 20, 10, 160), Qt::black), 0);
}

TEST(DiagFunction, DrawerGetsCurveContextAndForwardsProperties)
{
    TCustomDiagram d;
    d.SetDiagramSize(QSize(200, 200));
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    auto* drawer = new TSpyDrawer(&owner);
    fn->SetDiagram(&d);
    fn->SetDrawer(drawer);
    drawer->SetColor(Qt::red);
    EXPECT_EQ(fn->GetColor(), QColor(Qt::red));
    EXPECT_EQ(drawer->GetDiagram(), &d);

    RenderDiagram(d, QSize(200, 200), false);
    EXPECT_EQ(drawer->Draws, 1);
    EXPECT_NEAR(drawer->Step, 1.0 / 161, 1e-3); // X 0..1 over the grid's pixels

    delete fn; // the drawer is detached, not freed
    EXPECT_FALSE(drawer->GetIsOn());
    EXPECT_EQ(drawer->GetDiagram(), nullptr);
    drawer->SetMaxYR(5); // ignored
    EXPECT_DOUBLE_EQ(drawer->GetMaxYR(), 0);
}

TEST(DiagFunction, PixelToXYUsesTheGridMapping)
{
    TCustomDiagram d;
    d.SetDiagramSize(QSize(99, 99)); // frame 0..100 over 0..100 px
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.SetYRange(0, 10);
    double x = 0, y = 0;
    ASSERT_TRUE(fn.PixelToXY(50, 50, x, y));
    EXPECT_NEAR(x, 0.5, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
    TDiagFunction loose;
    EXPECT_FALSE(loose.PixelToXY(1, 1, x, y));
}

TEST(DiagDescr, ShownOnlyWhileItsCurveIsOn)
{
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    auto* label = new TDiagDescr(&owner);
    EXPECT_TRUE(label->GetIsOn());
    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(label->Font().family(), "Arial");
    label->SetFunct(fn);
    fn->SetIsOn(false);
    EXPECT_FALSE(label->GetIsOn());
    delete fn;
    EXPECT_EQ(label->Funct(), nullptr);
    EXPECT_TRUE(label->GetIsOn());
}

TEST(DiagDescr, SwitchedOffCurveHidesItsLabel)
{
    TCustomDiagram d;
    d.SetGridType(dgtNone);
    d.SetXCells(1);
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    auto* label = new TDiagDescr(&owner);
    label->SetDiagram(&d);
    label->SetText(QStringLiteral("Wysokość"));
    label->SetX(30);
    label->SetY(60);
    label->SetFunct(fn);
    const QRect area(50, 70, 100, 40);
    EXPECT_GT(CountColour(RenderDiagram(d, QSize(200, 200), true).copy(area), Qt::black), 10);
    fn->SetIsOn(false);
    EXPECT_EQ(CountColour(RenderDiagram(d, QSize(200, 200), true).copy(area), Qt::black), 0);
}

TEST(Diagram, IsOnYScaleFollowsTheScaleChain)
{
    TCustomDiagram d;
    d.SetDiagramSize(QSize(99, 99));
    TComponent owner;
    auto [scale, fn] = TwoCurves(d, owner);
    scale->SetYScaleCol(8);
    fn->SetFunScale(scale);
    EXPECT_TRUE(d.IsOnYScale(6, 50, fn));   // frame x 6, between 3 and 8
    EXPECT_FALSE(d.IsOnYScale(9, 50, fn));  // right of the column
    EXPECT_FALSE(d.IsOnYScale(6, 95, fn));  // below the grid

    scale->SetFunScale(fn); // a loop
    EXPECT_FALSE(d.IsOnYScale(6, 50, fn));
}

TEST(Diagram, MonoPaintingHasOnlyBlackAndWhite)
{
    TCustomDiagram d;
    d.SetBackColor(Qt::yellow);
    d.SetDrawGridBk(true);
    d.SetGridBkColor(Qt::cyan);
    d.SetGridColor(Qt::gray);
    TTwoCurveChart chart(d);
    const QImage img = RenderDiagram(d, QSize(320, 240), true);
    int black = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            ASSERT_TRUE(c == QColor(Qt::black) || c == QColor(Qt::white)) << x << "," << y;
            black += c == QColor(Qt::black);
        }
    }
    EXPECT_GT(black, 1000);
}

TEST(Diagram, ZeroCellsDrawNoLabelsAndDoNotHang)
{
    TCustomDiagram d;
    d.SetXCells(0);
    d.SetYCells(0);
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.OnValue = [](double x, double& y) { y = x; };
    fn.CalcDecYScale();
    d.CalcDecXScale();
    EXPECT_TRUE(d.XScaleTexts().isEmpty());
    EXPECT_TRUE(fn.YScaleTexts().isEmpty());
    RenderDiagram(d, QSize(100, 100), false);
}

TEST(Diagram, DegenerateRangeDrawsNoCurve)
{
    TCustomDiagram d;
    d.SetMaxXR(0); // X range 0..0
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.OnValue = [](double x, double& y) { y = x; };
    EXPECT_NO_THROW(RenderDiagram(d, QSize(100, 100), false));
}

TEST(DiagFunction, DestroyedUserReleasesTheSharedScale)
{
    TComponent owner;
    auto* scale = new TDiagFunction(&owner);
    auto* fn = new TDiagFunction(&owner);
    fn->SetFunScale(scale);
    EXPECT_EQ(scale->GetScaleUseCount(), 1);
    delete fn;
    EXPECT_EQ(scale->GetScaleUseCount(), 0);
}

TEST(DiagFunction, SamplingStepTooSmallToMoveXDoesNotHang)
{
    TCustomDiagram d;
    d.SetMinXR(1e20);
    d.SetMaxXR(1e20 + 1e6); // a pixel's step is below the spacing of doubles there
    TDiagFunction fn;
    fn.SetDiagram(&d);
    int calls = 0;
    fn.OnValue = [&](double, double& y) { ++calls; y = 0.5; };
    RenderDiagram(d, QSize(200, 200), false);
    EXPECT_LE(calls, 2);
}

// A unit text longer than its place on a narrow chart ("Q [m3/min]" at 85 %)
// is moved inside the chart instead of being cut at its edge: it shows as
// whole as at the chart's left.
TEST(DiagDescr, LevelTextLongerThanItsPlaceStaysWholeInsideTheChart)
{
    const auto ink = [](double x, const QString& text = QStringLiteral("Q [m3/min]")) {
        TCustomDiagram d;
        d.SetGridType(dgtNone);
        TComponent owner;
        auto* label = new TDiagDescr(&owner);
        label->SetDiagram(&d);
        label->SetText(text);
        label->SetX(x);
        label->SetY(50);
        return CountColour(RenderDiagram(d, QSize(120, 120), true), Qt::black);
    };
    const int whole = ink(5);
    EXPECT_GT(whole, ink(5, QString()) + 10) << "the label has ink of its own";
    EXPECT_EQ(ink(85), whole);
}

TEST(Diagram, ScalesWriteAtLeastThreeTextsAndNoneThatRepeat)
{
    struct Case {
        int cells;
        bool first, last;
        double max;
        int decimals;
        QStringList texts;
    };
    const Case cases[] = {
        {5, false, false, 50, 0, {"10", "20", "30", "40"}},
        {4, false, false, 40, 0, {"10", "20", "30"}},
        // Two or three cells have too few inner lines: the ends are written too.
        {2, false, false, 54, 2, {Dec("0.00"), Dec("27.00"), Dec("54.00")}},
        {3, false, false, 30, 0, {"0", "10", "20", "30"}},
        {2, true, false, 54, 0, {"0", "27", "54"}},
        {5, true, true, 0, 1, {}},
        {0, true, true, 50, 0, {}},
    };
    for (const Case& c : cases) {
        TCustomDiagram d;
        d.SetXCells(c.cells);
        d.SetYCells(c.cells);
        d.SetDecXScale(c.decimals);
        d.SetFirstDescr(c.first);
        d.SetLastDescr(c.last);
        d.SetMaxXR(c.max);
        TDiagFunction fn;
        fn.SetDiagram(&d);
        fn.SetDecYScale(c.decimals);
        fn.SetFirstDescr(c.first);
        fn.SetLastDescr(c.last);
        fn.SetMaxYR(c.max);
        EXPECT_EQ(d.XScaleTexts(), c.texts) << c.cells << " cells up to " << c.max;
        EXPECT_EQ(fn.YScaleTexts(), c.texts) << c.cells << " cells up to " << c.max;
    }
    // A curve that shows nothing yet: its texts would read "0.00" again and again.
    TCustomDiagram d;
    TDiagFunction fn;
    fn.SetDiagram(&d);
    fn.SetDecYScale(2);
    fn.SetMaxYR(0.01);
    EXPECT_TRUE(fn.YScaleTexts().isEmpty());
}

// Guards the mend: the flow axis took the decimals set for m3/h also in the
// unit it shows (XJednostki), so the filter's areas up to 20 m3/h read
// 0,00 0,00 0,00 in m3/s, and no scale was written at all.
TEST(Diagram, FlowAxisReadsItsFlowsInEveryUnit)
{
    const TSavedGlobal<quint8> unit(FlowUnit);
    for (const quint8 u : {0, 1, 2, 3, 4}) {
        FlowUnit = u;
        for (const double maxM3h : {0.036, 0.36, 20.0, 240.0, 5000.0, 360000.0}) {
            SCOPED_TRACE(GetFlowUnitLabel().toStdString() + " up to " + std::to_string(maxM3h) + " m3/h");
            TCustomDiagram d;
            d.SetXCells(5);
            d.SetXJednostki(M3hToFlowUnit(1));
            d.SetMaxXR(maxM3h);
            ExpectScaleReadsItsValues(d.XScaleTexts(), d.XScaleValues(), "flow axis");
        }
    }
}

namespace {

// The pipeline window's small chart: two flow cells up to 54 m3/h with two
// decimals, three head cells, its titles.
struct TTwoCellChart {
    TTwoCellChart()
    {
        d.SetGridLeft(18);
        d.SetGridRight(95);
        d.SetXCells(2);
        d.SetYCells(3);
        d.SetMaxXR(54);
        fn.SetDiagram(&d);
        fn.SetYScaleCol(16);
        fn.SetMaxYR(3);
        fn.OnValue = [](double x, double& y) { y = x * x / 1000; };
        for (auto [label, text, x, y] : {std::tuple{&q, "Q [m3/h]", 70.0, 4.0}, std::tuple{&h, "H [m]", 2.0, 96.0}}) {
            label->SetDiagram(&d);
            label->SetText(QString::fromLatin1(text));
            label->SetX(x);
            label->SetY(y);
        }
    }

    void ExpectReadableAt(QSize size)
    {
        d.SetDiagramSize(size);
        const auto texts = PaintedTexts(size, [&](QPainter& p) { d.PaintTo(p, QRect(QPoint(0, 0), size), false); });
        ExpectReadableChart(texts, d.GridClientRect(size), {QStringLiteral("Q [m3/h]"), QStringLiteral("H [m]")});
    }

    TCustomDiagram d;
    TDiagFunction fn;
    TDiagDescr q, h;
};

} // namespace

// Guards the mend: in a chart about 155 px wide "27.00" and "54.00" touched
// and the heads' "0" ran into the flows' "0.00". Texts side by side keep
// half their height apart, and the head scale keeps clear of the flows'.
TEST(Diagram, NarrowTwoCellChartKeepsItsScaleTextsApart)
{
    for (const QSize size : {QSize(155, 400), QSize(180, 530)}) {
        SCOPED_TRACE(size.width());
        TTwoCellChart chart;
        chart.ExpectReadableAt(size);
    }
}

TEST(Diagram, TwoCellChartShowsThreeReadableFlowTextsNotOne)
{
    TTwoCellChart chart;
    chart.ExpectReadableAt(QSize(240, 220));
}
