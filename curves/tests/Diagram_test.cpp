// The diagram control on screen: the same picture on the widget, an image
// (against a checked-in reference) and a PDF page, resizing, buffering,
// transparency and the clipboard copy.
#include "Diagram.h"
#include "DiagramFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The reference picture must have this very size, since DifferingShare returns 1 for images of
// different sizes. The pointer positions in the mouse test are also pixels of a widget this large.
const QSize kChartSize(320, 240);

QString ReferencePath()
{
    return QStringLiteral(TARSIL_SOURCE_DIR "/curves/tests/data/two_curve_diagram.png");
}

// Pixels may differ by anti-aliasing and font hinting, not by a moved line.
constexpr int kColourTolerance = 64;
// At 320 x 240 there are 76800 pixels, so up to 1536 may differ.
constexpr double kMaxDifferingShare = 0.02;

} // namespace

TEST(DiagramWidget, PicturesMatchTheReference)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    const QImage img = RenderDiagram(diagram, kChartSize, false);
    const QImage reference(ReferencePath());
    // The picture is saved before the assertions, because a failed ASSERT leaves the test at once.
    // A missing reference therefore still leaves an image to look at.
    if (reference.isNull() || DifferingShare(img, reference, kColourTolerance) > kMaxDifferingShare)
        img.save(QStringLiteral(TARSIL_BINARY_DIR "/two_curve_diagram.actual.png"));
    ASSERT_FALSE(reference.isNull()) << ReferencePath().toStdString();
    EXPECT_LE(DifferingShare(img, reference, kColourTolerance), kMaxDifferingShare);
}

// grab() goes through paintEvent, while RenderDiagram calls PaintTo directly. Both pass a
// rectangle one pixel larger than the picture, so the two results can be compared pixel by pixel.
TEST(DiagramWidget, WidgetShowsWhatPaintToDraws)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    diagram.resize(kChartSize);
    diagram.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diagram));
    const QImage shown = diagram.grab().toImage();
    // A share of 0.001 lets 76 of the 76800 pixels differ, far fewer than against the stored
    // reference, as both pictures come from the same run.
    EXPECT_LE(DifferingShare(shown, RenderDiagram(diagram, kChartSize, false), kColourTolerance),
              0.001);

    // The user makes the window larger: the picture follows the new size.
    diagram.resize(400, 300);
    // Pending resize and paint events are handled before the next picture is taken.
    QCoreApplication::processEvents();
    EXPECT_LE(DifferingShare(diagram.grab().toImage(),
                             RenderDiagram(diagram, QSize(400, 300), false), kColourTolerance),
              0.001);
    // 45 of 400 pixels is the same share of the width, 0.1125, as 36 of 320 in the mouse test.
    EXPECT_TRUE(diagram.IsOnYScale(45, 150, chart.H)); // H labels end at frame x 13
}

// Tolerance 0 and share 0 demand identical pixels. The widgets need not be shown, because grab()
// also renders a hidden one.
TEST(DiagramWidget, DoubleBufferedShowsTheSamePicture)
{
    TDiagram direct, buffered;
    TTwoCurveChart a(direct), b(buffered);
    buffered.SetDoubleBuffered(true);
    for (TDiagram* d : {&direct, &buffered})
        d->resize(kChartSize);
    EXPECT_LE(DifferingShare(direct.grab().toImage(), buffered.grab().toImage(), 0), 0.0);
}

// Guards the mend: a diagram printed large in a printer's fine pixels had
// its grid's one-pixel dots run into solid lines. Dots and gaps grow with
// the diagram beyond a window's size.
TEST(DiagramWidget, GridStaysDottedWhenDrawnLarge)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    const struct {
        double scale;
        // The bounds leave a pixel for rounding: a gap of 2 pixels at scale 1 would be 12.5 at
        // 6.25 if it grew in full proportion, but 9 to 11 is expected here.
        int gapFrom, gapTo; // the widest gap along a grid line [px]
    } cases[] = {{1, 2, 3}, {6.25, 9, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // Scale 6.25 turns 320 x 240 into 2000 x 1500 pixels.
        QImage img(kChartSize * c.scale, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The painter ends with this block, before the image's pixels are read.
            QPainter p(&img);
            diagram.PaintTo(p, img.rect(), true);
        }
        // The grid's horizontal lines: rows of the middle half dark in a
        // third of their pixels, in as many dots as the pattern gives.
        const int from = img.width() / 4, to = 3 * img.width() / 4;
        int gridRows = 0;
        for (int y = 0; y < img.height(); ++y) {
            int dark = 0, dots = 0, gap = 0, widestGap = 0;
            for (int x = from; x < to; ++x) {
                const bool isDark = qGray(img.pixel(x, y)) < 128;
                dark += isDark;
                // Counts the starts of dots: gap still holds the light run before this pixel, so
                // the second and later pixels of a dot add nothing. This line must stay ahead of
                // the update of gap.
                dots += isDark && gap > 0;
                gap = isDark ? 0 : gap + 1;
                widestGap = std::max(widestGap, gap);
            }
            const double share = double(dark) / (to - from);
            // Half the expected number of dots is enough: 160 / 3 / 2 = 26.7 at scale 1 and 1000 /
            // 18.75 / 2 = 26.7 at 6.25, so 27 in both cases. The upper share drops solid lines,
            // the lower one rows that are nearly blank, and the dot count drops rows with a few
            // long dark runs.
            if (share < 0.25 || share > 0.45 || dots < (to - from) / (3 * c.scale) / 2)
                continue;
            ++gridRows;
            EXPECT_GE(widestGap, c.gapFrom) << y;
            EXPECT_LE(widestGap, c.gapTo) << y;
        }
        // Without this the test would pass when no row at all was taken for a grid line.
        EXPECT_GE(gridRows, 3);
    }
}

TEST(DiagramWidget, PdfPageRendersWithoutError)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("diagram.pdf"));
    {
        // The writer is declared before the painter, so it is destroyed after it. Both are gone at
        // the end of the block, and the file is complete when it is opened below.
        QPdfWriter pdf(file);
        pdf.setResolution(300);
        QPainter p(&pdf);
        // At 300 dots per inch this is 6 by 4.5 inches.
        const QRect page(0, 0, 1800, 1350);
        diagram.PaintTo(p, DeviceRect(page.width(), page.height()), false);
        ASSERT_TRUE(p.end());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(f.size(), 1000);
}

// A widget marked opaque promises to paint all its pixels. Without the background that holds only
// when buffering, where paintEvent copies a filled pixmap over the whole widget, so the attribute
// has to follow both settings.
TEST(DiagramWidget, TransparentWhenNeitherFillingNorBuffering)
{
    TDiagram diagram;
    EXPECT_TRUE(diagram.testAttribute(Qt::WA_OpaquePaintEvent));
    diagram.SetDrawBack(false);
    EXPECT_FALSE(diagram.testAttribute(Qt::WA_OpaquePaintEvent));
    diagram.SetDoubleBuffered(true);
    EXPECT_TRUE(diagram.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(DiagramWidget, PublishedPropertiesAndDefaults)
{
    TDiagram diagram;
    EXPECT_EQ(diagram.size(), QSize(50, 50));
    EXPECT_EQ(diagram.property("GridType").toInt(), int(TDiagram::dgtDotGrSolidFr));
    EXPECT_EQ(diagram.property("XCells").toInt(), 10);
    // Writing by name must reach the same value that the C++ getter reads.
    diagram.setProperty("MaxXR", 40.0);
    EXPECT_DOUBLE_EQ(diagram.GetMaxXR(), 40);
    EXPECT_EQ(diagram.GetFont().family(), "Arial");
}

TEST(DiagramWidget, RepaintGridLowersTheCounterAgain)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    diagram.resize(kChartSize);
    diagram.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diagram));
    // RepaintGrid paints before it returns, so the flag can be tested without running the event
    // loop. If it stayed raised, later paints would be clipped to the grid.
    diagram.RepaintGrid();
    EXPECT_FALSE(diagram.GridRepaintPending());
}

TEST(DiagramWidget, ItemsOutliveTheWidget)
{
    // The owner is declared outside the inner block, so the curve is still alive when the diagram
    // is destroyed. The destructor has to clear the curve's pointer, or it would dangle.
    TComponent owner;
    auto* fn = new TDiagFunction(&owner);
    {
        TDiagram diagram;
        fn->setProperty("Diagram", QVariant::fromValue<QObject*>(&diagram));
        EXPECT_EQ(fn->GetDiagram(), static_cast<TCustomDiagram*>(&diagram));
        EXPECT_EQ(fn->property("Diagram").value<QObject*>(), &diagram);
    }
    EXPECT_EQ(fn->GetDiagram(), nullptr);
}

TEST(DiagramWidget, CopyPutsBitmapAndSvgOnTheClipboard)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    diagram.resize(300, 200);
    diagram.CopyToClipboard();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasImage());
    // The bitmap keeps the widget's own size, whereas the vector picture is scaled: 200 / 300
    // gives 500 / 0.6667 = 750 by 500.
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).size(), QSize(300, 200));
    const QByteArray svg = mime->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    // Any one of these spellings of the size is accepted.
    EXPECT_TRUE(svg.contains("width=\"750") || svg.contains("width=\"200mm")
                || svg.contains("viewBox=\"0 0 750 500\""))
        << svg.left(400).toStdString();
}

TEST(DiagramWidget, MouseReportsClicksAndTheScaleUnderThePointer)
{
    TDiagram diagram;
    TTwoCurveChart chart(diagram);
    diagram.resize(kChartSize);
    diagram.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diagram));

    int clicks = 0, doubleClicks = 0;
    bool onHScale = false, onPScale = false;
    QObject::connect(&diagram, &TDiagram::OnClick, [&] { ++clicks; });
    QObject::connect(&diagram, &TDiagram::OnDblClick, [&] { ++doubleClicks; });
    // Each move sets both flags anew, so a later move off the scale turns them false again.
    QObject::connect(&diagram, &TDiagram::OnMouseMove,
                     [&](Qt::KeyboardModifiers, int x, int y) {
                         onHScale = diagram.IsOnYScale(x, y, chart.H);
                         onPScale = diagram.IsOnYScale(x, y, chart.P);
                     });

    // No button is held; the move is reported because the constructor turns mouse tracking on.
    QTest::mouseMove(&diagram, QPoint(36, 120)); // over the H labels (frame x 11)
    EXPECT_TRUE(onHScale);
    EXPECT_FALSE(onPScale);
    QTest::mouseMove(&diagram, QPoint(160, 120)); // in the grid
    EXPECT_FALSE(onHScale);

    QTest::mouseClick(&diagram, Qt::LeftButton, {}, QPoint(160, 120));
    // Checked before the double click, whose own left-button releases inside the widget emit
    // OnClick too.
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(&diagram, Qt::LeftButton, {}, QPoint(160, 120));
    EXPECT_EQ(doubleClicks, 1);
}

TEST(DiagramWidget, RightClickOpensItsPopupMenu)
{
    TDiagram diagram;
    QMenu menu;
    menu.addAction(QStringLiteral("Kopiuj"));
    diagram.SetPopupMenu(&menu);
    diagram.resize(kChartSize);
    diagram.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diagram));
    // The event is sent straight to the widget and carries a global position, which is where the
    // menu opens. popup() does not wait for a choice, so the test goes on and can look at the
    // menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            diagram.mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(&diagram, &event);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
}
