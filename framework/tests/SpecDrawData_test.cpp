/*
 * Tests the drawing context that maps world coordinates onto a QPainter's device, along with the
 * canvas helpers it is used with. The mapping tests need no painter and check numbers: matrix,
 * inverse, rounding and clip rectangle. The canvas tests draw on a 200 x 200 image and look for
 * pixels that are no longer white. Both helpers that read pixels end and restart the painter,
 * which puts its pen, brush and font back to their defaults, so the order of drawing, checking and
 * setting up matters.
 */
#include "CanvasRoutines.h"
#include "SpecDrawData.h"
#include "ZxMath.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

QRect Coords(int l, int t, int r, int b)
{
    // A QRect built from two points includes both of them, so Coords(0, 0, 201, 101) is 202 pixels
    // wide and 102 high.
    return QRect(QPoint(l, t), QPoint(r, b));
}

// A white image with a painter and a context mapping world units 1:1 onto
// its pixels (identity matrix).
class SpecDrawDataCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setPen(QPen(Qt::black, 1));
        dd.Canvas = &painter;
    }
    void TearDown() override { painter.end(); }
    // Ending the painter completes the drawing before the pixel is read. begin() resets the
    // painter, so a brush or font set earlier has to be set again; the pen position is kept by the
    // context and survives.
    bool Painted(int x, int y)
    {
        painter.end();
        const bool p = image.pixel(x, y) != kWhite;
        painter.begin(&image);
        return p;
    }
    QRect PaintedBox()
    {
        painter.end();
        // Starts as a null rectangle, which adds nothing to a union, so the result stays empty if
        // no pixel was painted.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kWhite)
                    box |= QRect(x, y, 1, 1);
        painter.begin(&image);
        return box;
    }

    // Declared before the painter, so it is destroyed after it.
    QImage image{200, 200, QImage::Format_RGB32};
    QPainter painter;
    TSpecDrawData dd;
};

TEST(SpecDrawDataMapping, WorldRectangleOntoDevice)
{
    TSpecDrawData dd;
    // The world rectangle is left, top, right, bottom, with the top at 100: Y grows upwards and is
    // mirrored on the device. World 100 lands on coordinate 201 itself, while PixelStep divides by
    // the 202 pixels covered.
    dd.SetMapping({0, 100, 100, 0}, Coords(0, 0, 201, 101));
    int x, y;
    dd.WorldToDev(0, 0, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(0, 101));
    dd.WorldToDev(100, 100, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(201, 0));
    EXPECT_DOUBLE_EQ(dd.PixelStep, 100.0 / 202);
    EXPECT_DOUBLE_EQ(dd.GetPixelStep(), 100.0 / 202);
    bool mx, my;
    dd.GetMirrored(mx, my);
    EXPECT_FALSE(mx);
    EXPECT_TRUE(my);
}

TEST(SpecDrawDataMapping, DegenerateWorldRaisesZeroDivide)
{
    TSpecDrawData dd;
    try {
        dd.SetMapping({5, 0, 5, 10}, Coords(0, 0, 100, 100));
        FAIL() << "no exception";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dzielenie przez zero"));
    }
    // The same error for a world without height; the first case had no width.
    EXPECT_THROW(dd.SetMapping({0, 3, 10, 3}, Coords(0, 0, 100, 100)), EZeroDivide);
}

TEST(SpecDrawDataMapping, PixelStepFallsBackToTheMatrix)
{
    TSpecDrawData dd;
    // No mapping has set PixelStep yet, so it is derived from the matrix: 1 / 4 = 0.25 for a scale
    // of 4, and 0.01 where a scale of 0 would mean dividing by zero.
    EXPECT_EQ(dd.GetPixelStep(), 1);
    dd.SetMatrix(1, 1, 4);
    EXPECT_EQ(dd.GetPixelStep(), 0.25);
    dd.SetMatrix(1, 1, 0);
    EXPECT_EQ(dd.GetPixelStep(), 0.01);
}

TEST(SpecDrawDataMapping, RoundingIsHalfToEvenAndOutOfRangeIsDefined)
{
    TSpecDrawData dd;
    int x, y;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    dd.WorldToDev(2.5, 3.5, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(2, 4));
    double fx, fy;
    dd.WorldToDevF(-0.5, 1e300, fx, fy);
    EXPECT_EQ(fx, 0);
    // Values too large for an int stop at its limits instead of wrapping. NaN has no such limit
    // and raises.
    dd.WorldToDev(1e300, -1e300, x, y);
    EXPECT_EQ(x, std::numeric_limits<int>::max());
    EXPECT_EQ(y, std::numeric_limits<int>::min());
    qint64 lx, ly;
    EXPECT_THROW(dd.WorldToDev64(std::nan(""), 0, lx, ly), EInvalidOp);
}

TEST(SpecDrawDataMapping, DevToWorldInvertsAndFollowsMatrixChanges)
{
    TSpecDrawData dd;
    dd.SetMapping({0, 100, 100, 0}, Coords(0, 0, 200, 100));
    TRealPointRec p;
    // X is scaled by 2, so device 100 is world 50; Y is mirrored, so device 25 is 100 - 25 = 75.
    dd.DevToWorld(QPoint(100, 25), p);
    EXPECT_NEAR(p.X, 50, 1e-9);
    EXPECT_NEAR(p.Y, 75, 1e-9);
    dd.Translate(10, 0); // drops the cached inverse
    dd.DevToWorld(QPoint(100, 25), p);
    // The translation applies before the scale: (40 + 10) * 2 = 100.
    EXPECT_NEAR(p.X, 40, 1e-9);
}

TEST(SpecDrawDataMapping, AssignCopiesCanvasMatrixAndClipOnly)
{
    TSpecDrawData a, b;
    a.SetMapping({0, 10, 10, 0}, Coords(0, 0, 100, 100));
    a.Clip = true;
    a.SetClipRect({1, 2, 3, 4});
    // Parent and PixelStep are set in the source so that their absence from the copy shows.
    a.Parent = &a;
    b.Assign(a);
    EXPECT_EQ(b.GetMatrix(1, 1), 10);
    EXPECT_TRUE(b.Clip);
    EXPECT_EQ(b.ClipRect().Bottom, 4);
    EXPECT_EQ(b.Parent, nullptr);
    EXPECT_EQ(b.PixelStep, 0);
}

// Block insertion moves the mapping; the clip rectangle must keep covering
// the same device area in the new world units (scaling it the other way
// would clip inserted blocks at the wrong place).
TEST(SpecDrawDataMapping, ClipRectFollowsTranslateScaleAndRotate)
{
    TSpecDrawData dd;
    dd.SetClipRect({0, 0, 100, 50});
    dd.PixelStep = 1;
    // The origin moves by (10, 20), so the same area starts at 0 - 10 = -10 and ends at 50 - 20 =
    // 30 in the new units.
    dd.Translate(10, 20);
    EXPECT_EQ(dd.ClipRect().Left, -10);
    EXPECT_EQ(dd.ClipRect().Bottom, 30);
    // World units double in size, so the numbers halve: -10 to -5, 90 to 45, and the pixel step
    // from 1 to 0.5.
    dd.Scale(2, 2);
    EXPECT_EQ(dd.ClipRect().Left, -5);
    EXPECT_EQ(dd.ClipRect().Right, 45);
    EXPECT_EQ(dd.PixelStep, 0.5);
    dd.Rotate(90);
    // Corners (-5,-10)..(45,15) turned by -90 degrees: x' = y, y' = -x.
    EXPECT_NEAR(dd.ClipRect().Left, -10, 1e-9);
    EXPECT_NEAR(dd.ClipRect().Right, 15, 1e-9);
    EXPECT_NEAR(dd.ClipRect().Top, -45, 1e-9);
    EXPECT_NEAR(dd.ClipRect().Bottom, 5, 1e-9);
    // A clipped world point still maps to the same device point as before.
    EXPECT_TRUE(dd.PointInClip(0, -10));
}

TEST_F(SpecDrawDataCanvas, LineToFromOutsideTheClipDrawsOnlyTheInsidePart)
{
    dd.Clip = true;
    dd.SetClipRect({20, 20, 80, 80});
    dd.MoveTo(0, 50);
    // Starts outside the clip and ends inside, so drawing begins at x = 20. The current point and
    // the pen position still reach the full end point.
    dd.LineTo(50, 50);
    EXPECT_FALSE(Painted(10, 50));
    EXPECT_FALSE(Painted(19, 50));
    EXPECT_TRUE(Painted(21, 50));
    EXPECT_TRUE(Painted(49, 50));
    EXPECT_EQ(dd.CanvasPenPos(), QPoint(50, 50));
    EXPECT_EQ(dd.CurrentPoint().X, 50);
    dd.LineTo(50, 70); // both inside: from the pen position
    EXPECT_TRUE(Painted(50, 60));
}

TEST_F(SpecDrawDataCanvas, LineIsCutAtTheClipRectAndKeepsTheCurrentPoint)
{
    dd.Clip = true;
    dd.SetClipRect({20, 20, 80, 80});
    dd.MoveTo(30, 30);
    // Unlike LineTo, Line leaves the current point where MoveTo put it, here at 30.
    dd.Line(0, 0, 100, 100);
    EXPECT_FALSE(Painted(10, 10));
    EXPECT_TRUE(Painted(50, 50));
    EXPECT_FALSE(Painted(90, 90));
    EXPECT_EQ(dd.CurrentPoint().X, 30);
    dd.Line(0, 90, 90, 100); // misses the rectangle
    EXPECT_FALSE(Painted(45, 95));
}

TEST_F(SpecDrawDataCanvas, CalculationErrorInOneLineContributesNothing)
{
    dd.MoveTo(10, 10);
    // A NaN or infinite end point is dropped whole: nothing is drawn and the current point stays
    // at 10, so the next good LineTo starts from there.
    dd.LineTo(std::nan(""), 50);
    dd.LineTo(std::numeric_limits<double>::infinity(), 50);
    EXPECT_EQ(dd.CurrentPoint().X, 10);
    dd.LineTo(50, 10);
    EXPECT_TRUE(Painted(30, 10));
    dd.Clip = true;
    dd.SetClipRect({0, 0, 100, 100});
    dd.MoveTo(std::nan(""), 0);
    // A usable end point makes the current point valid again, whatever the NaN in MoveTo left
    // behind. The Line with a NaN then does not disturb it.
    dd.LineTo(60, 60);
    dd.Line(std::nan(""), 0, 5, 5);
    EXPECT_EQ(dd.CurrentPoint().X, 60);
}

TEST_F(SpecDrawDataCanvas, ClippedRectangleDrawsFourLinesAndKeepsTheCurrentPoint)
{
    dd.Clip = true;
    dd.SetClipRect({0, 0, 100, 100});
    dd.MoveTo(5, 5);
    // With clipping on, the right and bottom edges are drawn at 60 and 70 themselves, unlike the
    // unclipped rectangle in the next test.
    dd.Rectangle(20, 30, 60, 70);
    EXPECT_TRUE(Painted(40, 30));
    EXPECT_TRUE(Painted(60, 50));
    EXPECT_TRUE(Painted(40, 70));
    EXPECT_TRUE(Painted(20, 50));
    EXPECT_FALSE(Painted(40, 50));
    EXPECT_EQ(dd.CurrentPoint().X, 5);
    EXPECT_EQ(dd.CanvasPenPos(), QPoint(5, 5));
}

TEST_F(SpecDrawDataCanvas, UnclippedRectangleIsFilledAndLeavesRightAndBottomEdgesOut)
{
    painter.setBrush(Qt::red);
    // Covers 10 to 19 in both directions, border included; column 20 and row 20 stay white.
    dd.Rectangle(10, 10, 20, 20);
    EXPECT_TRUE(Painted(10, 10));
    EXPECT_TRUE(Painted(19, 19));
    EXPECT_FALSE(Painted(20, 15));
    EXPECT_FALSE(Painted(15, 20));
    painter.end();
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));
    painter.begin(&image);
}

TEST_F(SpecDrawDataCanvas, EllipseBeyondTheCoordinateRangeDrawsNothing)
{
    // The left part would fall on the image, but one coordinate out of range drops the whole
    // ellipse.
    dd.Ellipse(10, 10, 40000, 40);
    EXPECT_TRUE(PaintedBox().isEmpty());
    dd.Ellipse(10, 10, 50, 50);
    EXPECT_TRUE(Painted(30, 10));
}

// With Y growing upwards the world's counter-clockwise arc from 0 to 90
// degrees is the upper right quarter on screen.
TEST_F(SpecDrawDataCanvas, ArcRunsCounterClockwiseInTheWorldUnderAMirroredAxis)
{
    // One world unit is one pixel and the world origin sits at device (100, 100).
    dd.SetMapping({-100, 100, 100, -100}, Coords(0, 0, 200, 200));
    // The first four numbers are the bounding box, then come the start point (50, 0) and the end
    // point (0, 50). The quarter covers about x 100 to 150 and y 50 to 100 on the device.
    dd.Arc(-50, -50, 50, 50, 50, 0, 0, 50);
    const QRect box = PaintedBox();
    EXPECT_GE(box.left(), 99);
    EXPECT_LE(box.bottom(), 101);
    EXPECT_GT(box.width(), 40);
    EXPECT_GT(box.height(), 40);
}

// On the identity mapping (Y down) the same world direction goes from the
// right through the bottom of the screen to the top.
TEST_F(SpecDrawDataCanvas, ArcOnAnUnmirroredMappingKeepsTheWorldDirection)
{
    dd.Arc(50, 50, 150, 150, 150, 100, 100, 50);
    const QRect box = PaintedBox();
    EXPECT_LE(box.left(), 51);
    EXPECT_GE(box.bottom(), 148);
    // The 45 degree point of the quarter left out: 100 + 35 across and 100 - 35 down, for a radius
    // of 50.
    EXPECT_FALSE(Painted(135, 65));
}

TEST_F(SpecDrawDataCanvas, ArcUnderARotatedMappingIsDrawnByLines)
{
    dd.SetMapping({-100, 100, 100, -100}, Coords(0, 0, 200, 200));
    dd.Translate(0, 0);
    dd.Rotate(90);
    // World quarter 0..90 degrees turned by 90: the upper left quarter.
    dd.Arc(-50, -50, 50, 50, 50, 0, 0, 50);
    const QRect box = PaintedBox();
    EXPECT_LE(box.right(), 101);
    EXPECT_LE(box.bottom(), 101);
    EXPECT_GT(box.width(), 40);
    // Turning a circle about its centre changes nothing, so its rightmost point is still near 100
    // + 20 = 120. One pixel either way allows for rounding.
    dd.Ellipse(-20, -20, 20, 20);
    EXPECT_TRUE(Painted(120, 100) || Painted(119, 100) || Painted(121, 100));
}

TEST_F(SpecDrawDataCanvas, TextCentredOnThePoint)
{
    SetCanvasFontHeight(painter, 20);
    dd.TextOut(QStringLiteral("HHHH"), 2, 100, 100, 2, 0);
    const QRect box = PaintedBox();
    ASSERT_FALSE(box.isEmpty());
    // The tolerance leaves room for the side bearings, and for H filling only part of the cell's
    // height.
    EXPECT_NEAR(box.center().x(), 100, 3);
    EXPECT_NEAR(box.center().y(), 100, 4);
}

TEST_F(SpecDrawDataCanvas, TextOutsideTheClipIsNotWritten)
{
    dd.Clip = true;
    dd.SetClipRect({0, 0, 50, 50});
    dd.TextOut(QStringLiteral("HHHH"), 0, 100, 100, 0, 0);
    EXPECT_TRUE(PaintedBox().isEmpty());
}

TEST_F(SpecDrawDataCanvas, EscapementTurnsTextCounterClockwiseAboutItsTopLeftCorner)
{
    SetCanvasFontHeight(painter, 20);
    // Measured while the font is still set, since PaintedBox resets it.
    const int w = CanvasTextWidth(painter, QStringLiteral("HHHH"));
    // The angle is in tenths of a degree. Turned by 90 degrees about (100, 150), the text runs
    // upwards and its height extends to the right, so the box lies above 150 and right of 100.
    CanvasTextOut(painter, 100, 150, QStringLiteral("HHHH"), 900);
    const QRect box = PaintedBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.left(), 99);
    EXPECT_LE(box.bottom(), 151);
    EXPECT_GT(box.height(), box.width());
    EXPECT_NEAR(box.height(), w, 4);
}

TEST_F(SpecDrawDataCanvas, FontHeightIsTheCellHeight)
{
    SetCanvasFontHeight(painter, 30);
    // Ascent and descent together come to 30, not the em size alone.
    EXPECT_NEAR(CanvasTextHeight(painter, QStringLiteral("X")), 30, 1);
}

TEST_F(SpecDrawDataCanvas, UnitToPixels)
{
    TScalableDrawUnit u;
    u.SetDefaultVal(0.5);
    u.SetDefUnit(duPart);
    u.SetMin(1);
    u.SetMinUnit(duPixel);
    // The limits apply only while their check flag is set; this minimum holds the result at one
    // pixel.
    u.SetCheckMin(true);
    EXPECT_EQ(dd.UnitToPixels(u), 1);

    image.setDotsPerMeterY(10000); // 254 dpi: 10 pixels a millimetre
    // The painter is restarted so that it works with the new resolution: 0.5 mm at 10 pixels a
    // millimetre is 5.
    painter.end();
    painter.begin(&image);
    u.SetDefaultVal(0.5);
    u.SetDefUnit(duMM);
    EXPECT_EQ(dd.UnitToPixels(u), 5);
    u.SetMax(3);
    u.SetMaxUnit(duPixel);
    u.SetCheckMax(true);
    EXPECT_EQ(dd.UnitToPixels(u), 3);
    // 72 points are one inch, so 254 pixels once the maximum of 3 no longer applies.
    u.SetDefaultVal(72);
    u.SetDefUnit(duPts);
    u.SetCheckMax(false);
    EXPECT_EQ(dd.UnitToPixels(u), 254);
    dd.SetPenWidth(u);
    EXPECT_EQ(painter.pen().width(), 254);
}

TEST_F(SpecDrawDataCanvas, FillPolygonClipsAndRestoresPenAndBrush)
{
    painter.setBrush(Qt::NoBrush);
    dd.Clip = true;
    dd.SetClipRect({0, 0, 50, 200});
    const TRealPointRec square[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    dd.FillPolygon(square, Qt::blue);
    // Checked before the painter is ended, because begin() would reset pen and brush and hide a
    // failure to restore them.
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
    painter.end();
    EXPECT_EQ(image.pixel(35, 50), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(65, 50), kWhite);
    painter.begin(&image);
}

TEST_F(SpecDrawDataCanvas, PolygonFrameClosesTheOutline)
{
    const TRealPointRec tri[] = {{10, 10}, {90, 10}, {10, 90}};
    dd.MoveTo(1, 1);
    dd.PolygonFrame(tri);
    EXPECT_TRUE(Painted(10, 50)); // the closing edge
    EXPECT_EQ(dd.CurrentPoint().X, 1);
    // An empty outline has no first point to close to and must be accepted.
    dd.PolygonFrame({});
}

TEST_F(SpecDrawDataCanvas, SetPixelModes)
{
    // The results follow from the channel bits: blue OR red gives (255, 0, 255), and so does white
    // XOR green.
    dd.SetPixel(QColor(0, 0, 255), 0, 5, 5);
    dd.SetPixel(QColor(255, 0, 0), 1, 5, 5);   // OR
    dd.SetPixel(QColor(0, 255, 0), 3, 6, 6);   // XOR with white
    dd.SetPixel(QColor(0, 255, 0), 7, 7, 7);   // unknown mode: unchanged
    dd.Clip = true;
    dd.SetClipRect({0, 0, 3, 3});
    dd.SetPixel(QColor(0, 0, 0), 0, 8, 8);     // outside the clip
    painter.end();
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(6, 6), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(7, 7), kWhite);
    EXPECT_EQ(image.pixel(8, 8), kWhite);
    painter.begin(&image);
}

TEST_F(SpecDrawDataCanvas, StretchDrawWithClipDrawsOnlyTheInsidePart)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        picture.setPixel(0, y, qRgb(0, 255, 0)); // a green left column
    dd.Clip = true;
    dd.SetClipRect({50, 0, 200, 200});
    // The picture is enlarged ten times. Column 25 is cut off by the clip, 75 lies inside it, and
    // 150 is inside the clip but beyond the target rectangle.
    dd.StretchDraw({0, 0, 100, 100}, picture);
    painter.end();
    EXPECT_EQ(image.pixel(25, 50), kWhite);
    EXPECT_EQ(image.pixel(75, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(150, 50), kWhite);
    painter.begin(&image);
    dd.Clip = false;
    dd.StretchDraw({100, 100, 200, 200}, picture);
    painter.end();
    // The green source column covers 100 to 109 after enlargement, so 102 is green.
    EXPECT_EQ(image.pixel(102, 150), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(150, 150), qRgb(255, 0, 0));
    painter.begin(&image);
}

TEST_F(SpecDrawDataCanvas, BezierThroughFourAndMorePoints)
{
    const TRealPointRec four[] = {{10, 100}, {10, 10}, {190, 10}, {190, 100}};
    dd.Bezier(four);
    EXPECT_TRUE(Painted(10, 100));
    // The middle points only pull the curve. At x = 100 its height is (100 + 3 * 10 + 3 * 10 +
    // 100) / 8 = 32.5, well short of 10.
    EXPECT_FALSE(Painted(100, 10));
    painter.end();
    image.fill(Qt::white);
    painter.begin(&image);
    // Sampled about a pixel apart from t = 0 while t <= 1.
    const QPoint five[] = {{10, 190}, {50, 150}, {100, 190}, {150, 150}, {190, 190}};
    DrawBezier(painter, five);
    const QRect box = PaintedBox();
    EXPECT_EQ(box.left(), 10);
    // The last sample may fall short of t = 1, so the right end is not required to reach 190.
    EXPECT_GE(box.right(), 185);
    EXPECT_EQ(box.bottom(), 190);
}

TEST(CanvasRoutines, ColourComponentsAndResolution)
{
    EXPECT_EQ(GetColorGreen(QColor(1, 2, 3)), 2);
    EXPECT_EQ(GetColorBlue(QColor(1, 2, 3)), 3);
    QImage image(10, 10, QImage::Format_RGB32);
    // 10000 dots a metre are 10 a millimetre, so 254 an inch and 25 for 2.5 mm. Set before the
    // painter begins.
    image.setDotsPerMeterX(10000);
    QPainter p(&image);
    EXPECT_EQ(GetPixelsPerInchX(p), 254);
    EXPECT_EQ(MMToPixelsX(p, 2.5), 25);
    EXPECT_FALSE(IsPrinterCanvas(p));
}

} // namespace
