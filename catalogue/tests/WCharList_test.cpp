// Stored curve copies and the working area they cover together: copies of
// pump curves, the area polygon and its drawing, hit tests of curves and
// area, and scales that give no usable pixel step.
#include "SavedMakers.h"
#include "curvekinds/B4Data.h"
#include "CatalogueFixture.h"
#include "CustomDiagram.h"
#include "DiagFunction.h"
#include "FlowUnits.h"
#include "IniFile.h"
#include "curvekinds/LPktCharData.h"
#include "curvekinds/ObszWCharDiagFun.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "PumpModelFixture.h"
#include "curvekinds/SZCharDataCopy.h"
#include "Settings.h"
#include "SpecDrawData.h"
#include "curvekinds/WCharList.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Used where the expected number comes from plain arithmetic; heads read along the area outline
// are compared to 1e-6 instead.
constexpr double kTol = 1e-9;

// A straight head curve h0 + slope*Q between q0 and q1.
std::unique_ptr<TLPktCharData> Line(double q0, double q1, double h0, double slope)
{
    // The three points lie on one straight line, so tests can work out a head between them as h0 +
    // slope*Q. Line(0, 40, 30, -0.25) gives (0, 30), (20, 25) and (40, 20).
    auto c = std::make_unique<TLPktCharData>();
    c->CreatePoints(3);
    c->Points()->SetMethod(QStringLiteral("LZ"));
    const double qs[] = {q0, (q0 + q1) / 2, q1};
    // Points are numbered from 1, the array from 0.
    for (int i = 1; i <= 3; ++i) {
        c->Points()->SetQ(i, qs[i - 1]);
        c->Points()->SetH(i, h0 + slope * qs[i - 1]);
        c->Points()->SetP(i, 1);
    }
    // Must follow the loop, since the flow range is taken from the points just entered; the hit
    // tests rely on a curve ending at its last point.
    c->SetRangeFromPoints();
    return c;
}

// A square pick window of half width d. The order is left, top, right, bottom, with the top at the
// larger head: Around(20, 30, 0.1) is {19.9, 30.1, 20.1, 29.9}.
TRealRect Around(double x, double y, double d) { return TRealRect{x - d, y + d, x + d, y - d}; }

// Gives the tests one diagram with flows and heads both running 0..50, and an area function on it
// whose drawer is under test. Each test fills its own curve list and hands it to the drawer.
class WCharListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        diagram_.SetDiagramSize(QSize(500, 500));
        diagram_.SetMinXR(0);
        diagram_.SetMaxXR(50);
        area_.SetDiagram(&diagram_);
        area_.SetYRange(0, 50);
        area_.SetColor(QColor(0, 200, 0));
        // The fixture keeps this pointer just for calls and does not delete the drawer, which is
        // made with area_ as its owner.
        drawer_ = new TObszWCharDiagFun(&area_);
        area_.SetDrawer(drawer_);
    }

    void Add(TWCharList& list, double q0, double q1, double h0, double slope)
    {
        // The list stores a copy, so this curve may die at the end of Add. A failed ASSERT leaves
        // Add, not the calling test.
        auto c = Line(q0, q1, h0, slope);
        ASSERT_TRUE(AddWCharInfo(list, c.get(), &diagram_));
        // The new entry is the last one. Its head axis is set to that of area_, so a curve and the
        // area place the same head at the same height.
        list.GetInfo(list.Count() - 1)->DiagFunction()->SetYRange(0, 50);
    }

    // The band between heads 30 and 20 over Q 0..20, unfilled, its two
    // curves hidden.
    void ShowBandUnfilled(TWCharList& list)
    {
        Add(list, 0, 20, 30, 0);
        Add(list, 0, 20, 20, 0);
        // A visible curve would paint over the edge of the band, and the pixel checks could not
        // tell its colour from the outline's or from the background.
        for (int i = 0; i < 2; ++i)
            list.GetInfo(i)->DiagFunction()->SetIsOn(false);
        drawer_->SetCharList(&list);
        drawer_->SetFill(false);
    }

    QImage Paint()
    {
        // RGB32 carries no transparency, so pixels read back as opaque colours that can be
        // compared directly with the QColor values set on the drawer.
        QImage img(501, 501, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        diagram_.PaintTo(p, QRect(0, 0, 500, 500), false);
        return img;
    }

    QColor PixelAt(const QImage& img, double q, double h)
    {
        int x = 0, y = 0;
        // Uses the scale held in the draw data of area_, so the tests call Paint first and look up
        // pixels in that same image.
        area_.GetDrawData()->WorldToDev(q, h, x, y);
        return img.pixelColor(x, y);
    }

    // Declared before area_, which points to it, and therefore destroyed after it.
    TCustomDiagram diagram_;
    TDiagFunction area_;
    TObszWCharDiagFun* drawer_ = nullptr;
};

} // namespace

TEST_F(WCharListTest, CopyOfPumpCurveKeepsRowBookmarkAndName)
{
    // Declared first and so destroyed last, after db, which is built on a maker from the global
    // Producenci list.
    const TSavedMakers saved;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TIniFile settings{QString()};
    UsePumpSettings(settings);
    WritePumpModelMaker(dir.path(), QStringLiteral("WC1"));
    ScanMakers(dir.path(), Producenci);
    TDBPompy db(nullptr, Producenci.FindProducent(QStringLiteral("WC1")));
    TDataSet* a = db.GetA();
    // The loop has no body: it only moves the table to the row of PA. This has to happen before
    // the pump is made, because CreatePumpFromDB builds it from the current row.
    for (a->First(); !a->Eof() && a->FieldByName("NAZWA")->AsString() != u"PA"; a->Next()) {}
    db.Prepare();
    std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
    ASSERT_NE(pump, nullptr);

    TWCharList list;
    ASSERT_TRUE(AddWCharInfo(list, pump->GetCharData(), &diagram_));
    ASSERT_EQ(list.Count(), 1);
    TWCharInfo* info = list.GetInfo(0);
    EXPECT_EQ(info->Owner(), nullptr);
    EXPECT_EQ(info->PumpName(), "PA");
    EXPECT_FALSE(info->Bookmark().isEmpty());
    EXPECT_EQ(info->Bookmark(), pump->GetDB()->GetA()->GetBookmark());
    // The spline copy of "LZ" H 30/28/20 at Q 0/10/20 with the pump's
    // allowed range 4..18.
    EXPECT_NEAR(info->Curve()->GetH(0), 30, kTol);
    // Both heads are checked at points of the table, which a spline passes through. Between them
    // it may leave the straight segments, so no head is checked there.
    EXPECT_NEAR(info->Curve()->GetH(20), 20, kTol);
    EXPECT_DOUBLE_EQ(info->Curve()->GetWorkQMin(), 4);
    EXPECT_DOUBLE_EQ(info->Curve()->GetWorkQMax(), 18);
    ASSERT_NE(info->Drawer(), nullptr);
    EXPECT_FALSE(info->Drawer()->Thick());
    // The links go both ways: the info knows its drawer, and the drawer knows the function it
    // draws for.
    EXPECT_EQ(info->Drawer()->DiagFunction(), info->DiagFunction());
    EXPECT_EQ(info->DiagFunction()->GetDiagram(), &diagram_);
    // An independent copy: the pump may go.
    pump.reset();
    EXPECT_NEAR(info->Curve()->GetH(20), 20, kTol);
}

TEST_F(WCharListTest, CopyWithoutPumpHasNoBookmarkAndNonFunctionDataIsRefused)
{
    TWCharList list;
    Add(list, 0, 40, 30, -0.25);
    EXPECT_TRUE(list.GetInfo(0)->Bookmark().isEmpty());
    EXPECT_TRUE(list.GetInfo(0)->PumpName().isEmpty());

    TB4Data b4;
    EXPECT_FALSE(AddWCharInfo(list, &b4, &diagram_));
    EXPECT_FALSE(AddWCharInfo(list, nullptr, &diagram_));
    // A refused call must not leave an empty entry behind.
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(WCharListTest, AssigningAgainKeepsOneDrawer)
{
    auto a = Line(0, 40, 30, -0.25), b = Line(0, 20, 50, -1);
    TWCharInfo info;
    // At Q 10 the first curve gives 27.5 and the second 40, so the head checked below shows that
    // the second Assign replaced the curve.
    info.Assign(a.get());
    info.Assign(b.get());
    // Counts the drawers living as children of the function; one left over from the first Assign
    // would make it 2.
    EXPECT_EQ(info.DiagFunction()->findChildren<TFuncDiagFun*>().size(), 1);
    EXPECT_EQ(info.DiagFunction()->Drawer(), info.Drawer());
    EXPECT_NEAR(info.Curve()->GetH(10), 40, kTol);
}

TEST_F(WCharListTest, StartAndEndPointsAreSortedByHead)
{
    TWCharList list;
    // The higher curve is stored first on purpose: the lists of points must come out in the
    // opposite order, lowest head first.
    Add(list, 5, 40, 40, -0.25); // 38.75 .. 30
    Add(list, 0, 30, 30, -0.5);  // 30 .. 15
    drawer_->SetCharList(&list);
    ASSERT_EQ(drawer_->StartPoints().size(), 2u);
    EXPECT_NEAR(drawer_->StartPoints()[0].X, 0, kTol);
    EXPECT_NEAR(drawer_->StartPoints()[0].Y, 30, kTol);
    EXPECT_NEAR(drawer_->StartPoints()[1].X, 5, kTol);
    EXPECT_NEAR(drawer_->StartPoints()[1].Y, 38.75, kTol);
    EXPECT_NEAR(drawer_->EndPoints()[0].X, 30, kTol);
    EXPECT_NEAR(drawer_->EndPoints()[0].Y, 15, kTol);
    EXPECT_NEAR(drawer_->EndPoints()[1].X, 40, kTol);
    EXPECT_NEAR(drawer_->EndPoints()[1].Y, 30, kTol);

    // Taking the list away also clears what was worked out from it.
    drawer_->SetCharList(nullptr);
    EXPECT_TRUE(drawer_->StartPoints().empty());
    EXPECT_TRUE(drawer_->EndPoints().empty());
    EXPECT_TRUE(drawer_->Area().empty());
}

// Two curves over the same flows, one 10 m above the other.
TEST_F(WCharListTest, AreaOfTwoParallelCurvesIsTheBandBetweenThem)
{
    TWCharList list;
    Add(list, 0, 40, 30, -0.25);
    Add(list, 0, 40, 40, -0.25);
    drawer_->SetCharList(&list);
    // At Q 20 the curves stand at 25 and 35, so head 30 is in the middle of the band.
    EXPECT_TRUE(drawer_->HitTest(Around(20, 30, 0.1), 20, 30));
    const auto area = drawer_->Area();
    // Diagram 0..50 m3/h over a grid about 400 pixels wide.
    const double step = area_.GetDrawData()->GetPixelStep();
    // 50 m3/h over some 400 pixels is 0.125 per pixel. The tolerance allows for the grid not being
    // exactly 400 wide, and the checks below use the measured step.
    EXPECT_NEAR(step, 0.125, 0.001);
    int edge = 0; // Q = 0, step, ... up to 40
    // Counted by adding up steps, not by dividing, so rounding in the sum enters the count. A step
    // of exactly 0.125 gives 321 points.
    for (double q = 0; q <= 40; q += step)
        ++edge;
    // The polygon is one closed walk: two corner points, edge points along the top, two corner
    // points, edge points back along the bottom. The top therefore starts at index 2, the right
    // side at 2 + edge and the bottom at 4 + edge.
    ASSERT_EQ(int(area.size()), 2 + edge + 2 + edge);
    // Left edge rising, upper envelope, right edge falling, lower envelope.
    EXPECT_NEAR(area[0].X, 0, kTol);
    EXPECT_NEAR(area[0].Y, 30, kTol);
    EXPECT_NEAR(area[1].Y, 40, kTol);
    // The top runs from Q 0 to the right and the bottom from Q 40 to the left, which is why the
    // same i counts up in one and down in the other.
    for (int i = 0; i < edge; ++i) {
        const TRealPointRec& up = area[2 + i];
        EXPECT_NEAR(up.X, i * step, kTol);
        EXPECT_NEAR(up.Y, 40 - 0.25 * up.X, 1e-6);
        const TRealPointRec& low = area[4 + edge + i];
        EXPECT_NEAR(low.X, 40 - i * step, kTol);
        EXPECT_NEAR(low.Y, 30 - 0.25 * low.X, 1e-6);
    }
    EXPECT_NEAR(area[2 + edge].X, 40, kTol);
    // At Q 40 both curves have lost 10 m: the upper one is at 30, the lower one at 20.
    EXPECT_NEAR(area[2 + edge].Y, 30, kTol);
    EXPECT_NEAR(area[3 + edge].Y, 20, kTol);

    // At Q 20 the band is 25..35, so 20 and 36 miss. At Q 1 it is 29.75..39.75 and holds 35. Q 45
    // lies past the end of both curves.
    const struct {
        double q, h;
        bool inside;
    } cases[] = {{20, 30, true}, {20, 20, false}, {20, 36, false}, {1, 35, true}, {45, 25, false}};
    for (const auto& c : cases)
        EXPECT_EQ(drawer_->HitTest(Around(c.q, c.h, 0.1), c.q, c.h), c.inside) << c.q << " " << c.h;
}

TEST_F(WCharListTest, NewListAtSameZoomIsBuiltAndDrawnOnNextPaint)
{
    // The two bands share neither flows nor heads, and the scale stays the same between the
    // paints, so only the change of list can cause the area to be built again.
    TWCharList first, second;
    Add(first, 0, 20, 30, 0);
    Add(first, 0, 20, 20, 0);
    Add(second, 25, 45, 10, 0);
    Add(second, 25, 45, 5, 0);
    for (int i = 0; i < 2; ++i)
        first.GetInfo(i)->DiagFunction()->SetIsOn(false);
    for (int i = 0; i < 2; ++i)
        second.GetInfo(i)->DiagFunction()->SetIsOn(false);
    const QColor fill(0, 200, 0);

    drawer_->SetCharList(&first);
    QImage img = Paint();
    // (10, 25) is the middle of the first band and (35, 7.5) the middle of the second.
    EXPECT_EQ(PixelAt(img, 10, 25), fill);
    EXPECT_NE(PixelAt(img, 35, 7.5), fill);

    drawer_->SetCharList(&second);
    img = Paint();
    EXPECT_NE(PixelAt(img, 10, 25), fill);
    EXPECT_EQ(PixelAt(img, 35, 7.5), fill);
    ASSERT_FALSE(drawer_->Area().empty());
    EXPECT_NEAR(drawer_->Area().front().X, 25, kTol);
}

TEST_F(WCharListTest, OutlineOnlyDrawsFrameAndHitsItsEdges)
{
    TWCharList list;
    ShowBandUnfilled(list);
    drawer_->SetOutline(true);
    drawer_->SetOutlineColor(QColor(200, 0, 0));
    const QImage img = Paint();
    EXPECT_EQ(PixelAt(img, 10, 30), QColor(200, 0, 0));
    EXPECT_EQ(PixelAt(img, 10, 25), QColor(Qt::white));
    EXPECT_TRUE(drawer_->HitTest(Around(10, 30, 0.3), 10, 30));
    // The left side of the band, from (0, 20) to (0, 30), belongs to neither curve; it is hit as
    // part of the frame.
    EXPECT_TRUE(drawer_->HitTest(Around(0, 25, 0.3), 0, 25));
    // Without a fill the inside does not count as part of the area.
    EXPECT_FALSE(drawer_->HitTest(Around(10, 25, 0.3), 10, 25));
}

TEST_F(WCharListTest, WithoutFillAndOutlineNothingIsDrawnOrHit)
{
    TWCharList list;
    ShowBandUnfilled(list);
    const QImage img = Paint();
    EXPECT_EQ(PixelAt(img, 10, 25), QColor(Qt::white));
    EXPECT_FALSE(drawer_->HitTest(Around(10, 25, 0.3), 10, 25));
    EXPECT_FALSE(drawer_->HitTest(Around(10, 30, 0.3), 10, 30));

    // The reverse case: filling is on, but there is no list to take an area from.
    drawer_->SetCharList(nullptr);
    drawer_->SetFill(true);
    EXPECT_FALSE(drawer_->HitTest(Around(10, 25, 0.3), 10, 25));
}

TEST_F(WCharListTest, FindCharAtGivesTheCurveStoredLast)
{
    TWCharList list;
    Add(list, 0, 40, 30, -0.25); // through (20, 25)
    Add(list, 0, 40, 20, 0.25);  // through (20, 25) as well
    drawer_->SetCharList(&list);
    EXPECT_EQ(drawer_->FindCharAt(Around(20, 25, 0.2)), list.GetInfo(1));
    // At Q 4 the first curve is at 29 and the second at 21, so the later entry does not get in the
    // way.
    EXPECT_EQ(drawer_->FindCharAt(Around(4, 29, 0.2)), list.GetInfo(0));
    EXPECT_EQ(drawer_->FindCharAt(Around(20, 45, 0.2)), nullptr);
    EXPECT_TRUE(list.GetInfo(0)->HitTest(Around(40, 20, 0.2)));
    // 18.75 is the head the straight line would reach at Q 45, so the miss comes from the end of
    // the flow range and not from the head.
    EXPECT_FALSE(list.GetInfo(0)->HitTest(Around(45, 18.75, 0.2))); // beyond QMax
}

TEST_F(WCharListTest, EmptyEntriesAndCopiesOffTheDiagramAreSkipped)
{
    TWCharList list;
    Add(list, 0, 40, 30, -0.25);
    list.SetCount(3); // two entries without a curve
    drawer_->SetCharList(&list);
    EXPECT_EQ(drawer_->StartPoints().size(), 1u);
    // The later entry wins where curves cross, but an empty entry stored after the curve must not
    // hide it.
    EXPECT_EQ(drawer_->FindCharAt(Around(20, 25, 0.2)), list.GetInfo(0));

    auto c = Line(0, 40, 30, -0.25);
    // Never placed on a diagram, so there is no scale to turn the pick window into a hit, although
    // the curve does pass through (20, 25).
    TWCharInfo loose;
    loose.Assign(c.get());
    EXPECT_FALSE(loose.HitTest(Around(20, 25, 0.2)));
}

// A mirrored X scale gives a negative pixel step: the walks must not run
// away from their end.
TEST_F(WCharListTest, MirroredScaleGivesNoAreaInsteadOfEndlessWalk)
{
    TWCharList list;
    Add(list, 0, 40, 30, -0.25);
    Add(list, 0, 40, 40, -0.25);
    diagram_.SetMinXR(50);
    diagram_.SetMaxXR(0);
    // Drops the draw data after the limits were swapped, so the next use works with the mirrored
    // scale.
    diagram_.DropDrawData();
    drawer_->SetCharList(&list);
    EXPECT_FALSE(drawer_->HitTest(Around(20, 30, 0.1), 20, 30));
    EXPECT_TRUE(drawer_->Area().empty());
    EXPECT_EQ(drawer_->FindCharAt(Around(20, 25, 0.2)), nullptr);
    // Nothing in the picture is checked; the paint just has to come to an end.
    Paint();
}
