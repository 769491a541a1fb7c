/*
 * Paints small drawings into off-screen images and checks single pixels or the box of all painted
 * pixels. The pen table tests at the start look up colours, widths and text parsing without
 * painting. Most of the others build a TDXFDrawing with the small helpers, pass it through Render
 * on a scale of one pixel per unit, and read the result with At in world coordinates or Ink in
 * pixel coordinates. Tests of PaintTo and of the painter's state set up an image and painter of
 * their own. Pointers kept from the Add helpers belong to the drawing and are used to change an
 * entity between two renderings.
 */
#include "dxf/DXFDraws.h"
#include "DxfVertices.h"
#include "dxf/DXFPens.h"

#include "SpecDrawData.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// World (0, 0)-(200, 200), Y upwards, one unit per pixel: world (x, y) is
// pixel (x, 200 - y).
QImage Render(const TDXFDrawing& drawing, bool printing = false)
{
    // The 201 pixels hold the whole coordinates 0 to 200 with both ends, so world (100, 50) falls
    // on the centre column, in row 150.
    QImage image(201, 201, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    TSpecDrawData context;
    context.SetMapping({0, 200, 200, 0}, QRect(0, 0, 201, 201));
    context.Canvas = &painter;
    // The same drawing and scale serve both modes; this flag alone makes the pens come from the
    // print table instead of the screen palette.
    context.Printing = printing;
    drawing.Draw(context);
    return image;
}

QRgb At(const QImage& image, int x, int y) // world coordinates
{
    // The alpha byte of an RGB32 pixel carries no meaning, so it is set to full here to match
    // constants made by qRgb, which are opaque.
    return image.pixel(x, 200 - y) | 0xFF000000;
}

// Bounding box of the pixels that are not white.
QRect Ink(const QImage& image)
{
    // Starts as a null rectangle, and uniting with one gives the other rectangle unchanged. A
    // blank image therefore returns a null box, which tests check with isNull. Rows count
    // downwards here, unlike in At, so top() is the highest point of the ink.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (kWhite & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

TDXFLayer* AddLayer(TDXFDrawing& drawing, const QString& name, int color)
{
    // The drawing owns the layer. The returned pointer stays good when more layers are added,
    // because the vector moves only the unique_ptr and not the layer itself.
    auto layer = std::make_unique<TDXFLayer>();
    layer->Name = name;
    layer->Color = color;
    drawing.Layers.push_back(std::move(layer));
    return drawing.Layers.back().get();
}

TDXFLine* LineOnLayer(TDXFDrawing& drawing, TDXFLayer* layer, double y)
{
    TDXFLine* line = drawing.AddLine(20, y, 180, y);
    // Name and pointer are both set by hand, since the line is made first and tied to its layer
    // afterwards. Its colour is left alone, so it follows the layer unless a test sets one.
    line->LayerName = layer->Name;
    line->Layer = layer;
    return line;
}

TEST(DXFPens, ScreenPaletteFollowsTheDxfColourNumbers)
{
    struct Case { int number; QRgb rgb; };
    const Case cases[] = {
        {1, 0xFF0000}, {2, 0xFFFF00}, {5, 0x0000FF}, {7, 0x000000}, {8, 0x808080}, {9, 0xC0C0C0},
        {10, 0xFF0000}, {11, 0xFF7F7F}, {12, 0xCC0000}, {13, 0xCC6666}, {20, 0xFF3F00},
        {143, 0x66B2CC}, {153, 0x6699CC}, {250, 0x333333}, {255, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DXFScreenPens(true).ColorOf(c.number).rgb() & 0xFFFFFF, c.rgb) << c.number;
    // Colour 7 is the one that turns with the background: black in the table for true, white in
    // the table for false.
    EXPECT_EQ(DXFScreenPens(false).ColorOf(7).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(DXFScreenPens(true).WidthOf(100).GetDefUnit(), duPixel);
}

TEST(DXFPens, PrintTableIsBlackInGradedMillimetres)
{
    struct Case { int number; double mm; };
    const Case cases[] = {{1, 0.5}, {2, 0.2}, {7, 0.9}, {9, 0.07}, {16, 0.05}, {100, 0.02},
                          {249, 0.01}, {250, 0.1}, {255, 0.7}};
    for (const Case& c : cases) {
        const TScalableDrawUnit& width = DXFPrintPens().WidthOf(c.number);
        EXPECT_DOUBLE_EQ(width.GetDefaultVal(), c.mm) << c.number;
        EXPECT_EQ(width.GetDefUnit(), duMM);
        EXPECT_TRUE(width.GetCheckMin()); // never thinner than a pixel
        EXPECT_EQ(DXFPrintPens().ColorOf(c.number), QColor(Qt::black));
    }
    // 300 lies beyond the colour numbers of the table, and its width falls back to pixels instead
    // of millimetres.
    EXPECT_EQ(DXFPrintPens().WidthOf(300).GetDefUnit(), duPixel);
}

TEST(DXFPens, WidthAndColourTextsAreRead)
{
    struct WidthCase { const char* text; double value; TDrawUnit unit; };
    const WidthCase widths[] = {{"0.5mm", 0.5, duMM}, {"2 pts", 2, duPts}, {"3PT", 3, duPts},
                                {"1px", 1, duPixel}, {"wide", 1, duPixel}};
    for (const WidthCase& c : widths) {
        // Both start with values that no case expects, so the parser has to set them even for a
        // text it cannot read: "wide" must give 1 pixel, not leave 0 and duPart.
        double value = 0;
        TDrawUnit unit = duPart;
        ParseDXFPenWidth(c.text, value, unit);
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }
    EXPECT_EQ(ParseDXFPenColor("magenta"), QColor(0xFF, 0, 0xFF));
    EXPECT_EQ(ParseDXFPenColor("8080"), QColor(0x80, 0x80, 0)); // padded on the right
    EXPECT_EQ(ParseDXFPenColor("C0C0C0"), QColor(0xC0, 0xC0, 0xC0));
}

TEST(DXFRender, LineByLayerIsRedOnScreenAndBlackHalfMillimetreWhenPrinting)
{
    TDXFDrawing drawing;
    LineOnLayer(drawing, AddLayer(drawing, "A", 1), 100);
    const QImage screen = Render(drawing);
    EXPECT_EQ(At(screen, 100, 100), kRed);
    EXPECT_EQ(Ink(screen).height(), 1);

    const QImage printed = Render(drawing, true);
    // Row 100 is also world y 100 (200 - 100), so reading the pixel directly hits the line's
    // middle.
    EXPECT_EQ(printed.pixel(100, 100) | 0xFF000000, kBlack);
    // The width depends on the image's own resolution. At 96 dots per inch it is 96 * 0.5 / 25.4 =
    // 1.89, so 2 pixels.
    const int expected = qRound(printed.logicalDpiY() * 0.5 / 25.4);
    EXPECT_EQ(Ink(printed).height(), expected);
}

// A drawing that has print pens of its own (a dimensioned section) prints
// every colour with them, black and fine, and shows on screen as before.
TEST(DXFRender, DrawingWithItsOwnPrintPensPrintsWithThem)
{
    TDXFDrawing drawing;
    drawing.AddLine(20, 100, 180, 100); // colour 7: the heaviest common pen
    LineOnLayer(drawing, AddLayer(drawing, "A", 1), 50); // red on screen
    const int common = Ink(Render(drawing, true)).height();
    drawing.PrintPens = &DXFFinePrintPens();
    const QImage printed = Render(drawing, true);
    // At 96 dots per inch 0.13 mm is 0.49 pixel, which rounds to 0, so the minimum of one pixel
    // applies.
    const int fine = std::max(1, qRound(printed.logicalDpiY() * 0.13 / 25.4));
    for (int y : {50, 100}) {
        EXPECT_EQ(At(printed, 100, y), kBlack) << y;
        // Looks one pen width above the line's centre. A colour 7 line in the common 0.9 mm pen,
        // about 3 pixels at 96 dots per inch, would still be black there.
        EXPECT_EQ(At(printed, 100, y + fine), kWhite) << y;
    }
    EXPECT_GT(common, 2 * fine);
    const QImage screen = Render(drawing);
    EXPECT_EQ(At(screen, 100, 50), kRed);
    EXPECT_EQ(At(screen, 100, 101), kWhite);
}

TEST(DXFRender, LayerTurnedOffHidesItsEntitiesButNotOwnColours)
{
    TDXFDrawing drawing;
    // A negative colour marks the layer as off; its absolute value is the colour number it would
    // have when on.
    TDXFLayer* off = AddLayer(drawing, "OFF", -3);
    LineOnLayer(drawing, off, 50);
    // This line no longer asks the layer for its colour, so the layer's negative number does not
    // reach it and it is drawn in blue.
    LineOnLayer(drawing, off, 150)->Color = 5;
    const QImage image = Render(drawing);
    EXPECT_EQ(At(image, 100, 50), kWhite);
    EXPECT_EQ(At(image, 100, 150), kBlue);
}

TEST(DXFRender, ColourOutsideThePaletteDrawsAsSevenOnePixel)
{
    TDXFDrawing drawing;
    drawing.AddLine(20, 100, 180, 100)->Color = 300;
    // Printing tells the fallback from a real colour 7: both are black, but the real one would
    // come out 0.9 mm wide, while this one must be a single pixel high.
    const QImage image = Render(drawing, true);
    EXPECT_EQ(At(image, 100, 100), kBlack);
    EXPECT_EQ(Ink(image).height(), 1);
}

// A block with one line from its base point (10, 0) to (11, 0).
TDXFBlock* AddBlock(TDXFDrawing& drawing, int lineColor = TDXFItem::ByLayer)
{
    auto block = std::make_unique<TDXFBlock>(&drawing);
    block->Name = "B";
    // An insert places block x at insertion + scale * (x - 10). At scale 20 and insertion 100 the
    // line runs from 100 to 120, which is why the colour tests look at x = 110.
    block->BaseX = 10;
    auto line = std::make_unique<TDXFLine>(block.get());
    line->SetX(1, 10);
    line->SetX(2, 11);
    line->Color = lineColor;
    block->AddItem(std::move(line));
    drawing.Blocks.push_back(std::move(block));
    return drawing.Blocks.back().get();
}

TEST(DXFRender, BlockColourByLayerTakesTheInsertsColour)
{
    TDXFDrawing drawing;
    TDXFBlock* block = AddBlock(drawing);
    // The block's line has no layer of its own to ask, so by-layer is resolved through the insert,
    // whose colour 3 is green.
    drawing.AddInsert("B", 100, 100, 20, 20, 0)->Color = 3;
    const QImage image = Render(drawing);
    EXPECT_EQ(At(image, 110, 100), kGreen);

    TSpecDrawData context; // no INSERT being drawn
    EXPECT_EQ(block->Items.First()->Item->DrawColorNumber(context), 7);
}

TEST(DXFRender, InsertOfColourByBlockCountsAsSeven)
{
    TDXFDrawing drawing;
    AddBlock(drawing, TDXFItem::ByBlock);
    // The line passes the question to its insert, which is by block as well and has nothing
    // further out to ask, so the search ends at 7, black on white.
    drawing.AddInsert("B", 100, 100, 20, 20, 0)->Color = TDXFItem::ByBlock;
    EXPECT_EQ(At(Render(drawing), 110, 100), kBlack);
}

TEST(DXFRender, InsertRotatesAndScalesAboutTheBlockBasePoint)
{
    TDXFDrawing drawing; // block point (11, 0) lands at insertion + (0, 2)
    AddBlock(drawing, 1);
    drawing.AddInsert("B", 100, 100, 2, 2, 90);
    const QRect ink = Ink(Render(drawing));
    // Both end pixels are painted, so 2 units give 3 rows, 98 to 100. If the base point were not
    // subtracted, the line would start 20 units higher, at (100, 120).
    EXPECT_EQ(ink, QRect(100, 200 - 102, 1, 3)); // from (100, 100) up to (100, 102)
}

TEST(DXFRender, InsertArrayDrawsEveryColumnAndRow)
{
    TDXFDrawing drawing;
    AddBlock(drawing, 1);
    // Each copy is 10 units long, so the columns cover x 20 to 30 and 120 to 130, in rows y 30 and
    // 80. The checks hit the middle of each copy and one gap between the columns.
    TDXFInsert* insert = drawing.AddInsert("B", 20, 30, 10, 10, 0);
    insert->ColumnCount = 2;
    insert->ColumnSpacing = 100;
    insert->RowCount = 2;
    insert->RowSpacing = 50;
    const QImage image = Render(drawing);
    for (int x : {25, 125})
        for (int y : {30, 80})
            EXPECT_EQ(At(image, x, y), kRed) << x << "," << y;
    EXPECT_EQ(At(image, 75, 30), kWhite);
}

TEST(DXFRender, InsertWithoutBlockOrInsideABlockDrawsNothing)
{
    TDXFDrawing drawing;
    TDXFBlock* block = AddBlock(drawing, 1);
    auto nested = std::make_unique<TDXFInsert>(block);
    nested->BlockName = "B";
    // Following this pointer would lead back into the same block without end, so the nested insert
    // has to be skipped while the rest of the block is still drawn.
    nested->Block = block; // even a block that inserts itself is not drawn
    block->AddItem(std::move(nested));
    drawing.AddInsert("MISSING", 50, 50, 1, 1, 0);
    drawing.AddInsert("B", 100, 100, 10, 10, 0);
    // Only the block's own line is left: 1 unit at scale 10 gives 11 pixels with both ends, in row
    // 200 - 100.
    EXPECT_EQ(Ink(Render(drawing)), QRect(100, 100, 11, 1));
}

TEST(DXFRender, HugeArrayCountsFromAFileDoNotHangThePaint)
{
    TDXFDrawing drawing;
    AddBlock(drawing, 1);
    TDXFInsert* insert = drawing.AddInsert("B", -1000, -1000, 1, 1, 0);
    // Two thousand million columns times as many rows is 4e18 copies, which also overflows a
    // 32-bit product. The test passes simply by coming back from Render.
    insert->ColumnCount = 2000000000;
    insert->RowCount = 2000000000;
    Render(drawing); // returns
    SUCCEED();
}

TEST(DXFRender, TextRotatedNinetyDegreesRunsUpwards)
{
    TDXFDrawing drawing;
    drawing.AddText("HHHHHH", 100, 50, 10, 90);
    const QRect ink = Ink(Render(drawing));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LT(ink.left(), 100);    // the cell lies left of the insertion point
    // World y 50 is row 150; one more row is allowed for the edge of the glyphs.
    EXPECT_LE(ink.bottom(), 151);  // and rises from it
}

TEST(DXFRender, TextBelowOnePixelIsNotDrawn)
{
    TDXFDrawing drawing;
    drawing.AddText("HHHH", 100, 100, 0.3, 0);
    EXPECT_TRUE(Ink(Render(drawing)).isNull());
    // The other extreme, a height far beyond any device, must draw nothing either. The small text
    // is still in the drawing, so both have to stay invisible.
    drawing.AddText("HHHH", 100, 100, 1e300, 0);
    EXPECT_TRUE(Ink(Render(drawing)).isNull());
}

TEST(DXFRender, CentredTextStartsHalfItsWidthLeftOfTheInsertionPoint)
{
    TDXFDrawing plain;
    plain.AddText("HHHH", 100, 100, 10, 0);
    TDXFDrawing centred;
    TDXFText* text = centred.AddText("HHHH", 100, 100, 10, 0);
    text->HorzJust = 1;
    const QRect left = Ink(Render(plain));
    const QRect mid = Ink(Render(centred));
    ASSERT_FALSE(left.isNull());
    // With a plain text 40 pixels wide the centred one should start 20 pixels further left; the
    // tolerance takes up the rounding of glyph positions.
    EXPECT_NEAR(left.left() - mid.left(), left.width() / 2.0, 1.5);
    EXPECT_EQ(left.top(), mid.top());
    EXPECT_NEAR(left.left(), 100, 2); // the insertion point starts plain text
    EXPECT_LT(left.top(), 100 - 8);   // above the baseline
}

TEST(DXFRender, SolidHatchOfOnePathIsFilledAndOfTwoPathsNot)
{
    TDXFDrawing drawing;
    auto hatch = std::make_unique<TDXFHatch>(&drawing);
    hatch->SolidFill = 1;
    hatch->Color = 5;
    auto path = std::make_unique<TDxfHatchPath>();
    path->Points = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    hatch->Paths.push_back(std::move(path));
    // The local pointer is empty after the move, so the hatch is reached through the pointer
    // AddItem returns.
    TDXFHatch* one = static_cast<TDXFHatch*>(drawing.AddItem(std::move(hatch)));
    EXPECT_EQ(At(Render(drawing), 100, 100), kBlue);
    EXPECT_EQ(At(Render(drawing, true), 100, 100), kBlue); // screen colours also on paper

    // The added path has no points, yet it ends the filling: the number of paths decides, and no
    // outline is drawn in place of the fill.
    one->Paths.push_back(std::make_unique<TDxfHatchPath>());
    EXPECT_TRUE(Ink(Render(drawing)).isNull());
}

TEST(DXFRender, ArcRunsCounterClockwiseInTheWorldWithYUpwards)
{
    TDXFDrawing drawing;
    drawing.AddArc(100, 100, 50, 0, 90); // the upper right quarter
    const QRect ink = Ink(Render(drawing));
    EXPECT_GE(ink.left(), 99);
    // Drawn clockwise, or with Y downwards, the quarter would lie in rows 100 to 150 and break
    // this limit.
    EXPECT_LE(ink.bottom(), 101);
    EXPECT_NEAR(ink.right(), 150, 2); // the canvas box leaves out its right and bottom edge
    EXPECT_NEAR(ink.top(), 50, 2);
}

TEST(DXFRender, CircleBeyondTheDeviceRangeIsNotDrawn)
{
    TDXFDrawing drawing;
    drawing.AddCircle(100, 100, 50000);
    EXPECT_TRUE(Ink(Render(drawing)).isNull());
    drawing.AddCircle(100, 100, 50);
    EXPECT_FALSE(Ink(Render(drawing)).isNull());
}

TEST(DXFRender, ClosedPolylineDrawsItsClosingEdge)
{
    TDXFDrawing drawing;
    auto polyline = std::make_unique<TDXFPolyline>(&drawing);
    AddVertex(*polyline, 50, 50);
    AddVertex(*polyline, 150, 50);
    AddVertex(*polyline, 150, 150);
    TDXFPolyline* added = static_cast<TDXFPolyline*>(drawing.AddItem(std::move(polyline)));
    // The two open edges run along y = 50 and x = 150, so the centre stays white until the closing
    // edge from (150, 150) to (50, 50) crosses it.
    EXPECT_EQ(At(Render(drawing), 100, 100), kWhite);
    added->Flags = TDXFPolyline::Closed;
    EXPECT_EQ(At(Render(drawing), 100, 100), kBlack); // the diagonal back to the start
}

TEST(DXFRender, PaintToFitsTheExtentsIntoTheRectangleKeepingTheAspect)
{
    TDXFDrawing drawing;
    drawing.ExtMinX = 0;
    drawing.ExtMinY = 0;
    drawing.ExtMaxX = 100;
    drawing.ExtMaxY = 50;
    drawing.AddLine(0, 0, 100, 50);
    QImage image(201, 201, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        // The inner scope ends the painter before the image is read below.
        QPainter painter(&image);
        drawing.PaintTo(painter, QRect(0, 0, 201, 201), true, true);
    }
    const QRect ink = Ink(image);
    EXPECT_NEAR(ink.width(), 201, 2);
    // The width sets the scale at 2 pixels per unit, so the 50 units of height take about 101
    // rows, with equal margins above and below.
    EXPECT_NEAR(ink.height(), 101, 2);
    EXPECT_NEAR(ink.center().y(), 100, 2); // centred vertically
}

TEST(DXFRender, DrawLeavesThePaintersStateAsItWas)
{
    TDXFDrawing drawing;
    // The line's own colour calls for a red pen, so Draw has to replace the dashed green one and
    // put it back.
    drawing.AddLine(0, 0, 10, 10)->Color = 1;
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3, Qt::DashLine));
    painter.setBrush(Qt::yellow);
    TSpecDrawData context;
    context.SetMapping({0, 50, 50, 0}, QRect(0, 0, 50, 50));
    context.Canvas = &painter;
    drawing.Draw(context);
    EXPECT_EQ(painter.pen().style(), Qt::DashLine);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
    // The context must not keep a pointer into a drawing that may be gone by the next use.
    EXPECT_EQ(context.DXFInfo, nullptr);
}

} // namespace

// A drawing painted into a box without keeping its aspect, narrower than
// the drawing's proportions: its lines were squeezed but its texts kept
// their natural width and ran out of the box ("MASA [kg]:" cut on the
// motor's data sheet). A text is squeezed along its baseline as the lines
// are; a drawing stretched wider leaves its texts as they are.
TEST(DXFRender, TextOfADrawingSqueezedAlongItsBaselineStaysWithinItsPlace)
{
    TDXFDrawing drawing; // extents from (0, 0)
    drawing.ExtMaxX = 200;
    drawing.ExtMaxY = 100;
    drawing.AddText("MASA [kg]:", 80, 50, 16, 0);
    const auto paint = [&drawing](const QSize& box) {
        QImage image(box, QImage::Format_RGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        drawing.PaintTo(painter, image.rect(), false, true);
        painter.end();
        return Ink(image);
    };
    const QRect natural = paint(QSize(400, 200)); // one pixel per half unit either way
    ASSERT_FALSE(natural.isNull());
    // A text cut off by the image's edge would make the width comparisons below meaningless.
    ASSERT_LT(natural.right(), 399) << "the text fits its place on the drawing";
    // The extents are 200 by 100, so the horizontal scale drops from 2 to 1 pixel per unit while
    // the vertical one stays at 2: half the width, the same height.
    const QRect squeezed = paint(QSize(200, 200)); // half as wide as high
    EXPECT_NEAR(squeezed.width(), natural.width() / 2.0, 3);
    EXPECT_NEAR(squeezed.height(), natural.height(), 1);
    EXPECT_LT(squeezed.right(), 199);
    // Here the horizontal scale is 4, twice the vertical one, yet the text keeps the width it had
    // at 2.
    const QRect wide = paint(QSize(800, 200));
    EXPECT_NEAR(wide.width(), natural.width(), 2) << "not stretched";
}
