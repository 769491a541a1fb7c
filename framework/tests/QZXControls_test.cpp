// The report paint box and picture control printed on a 600-dpi canvas.
#include "QRBand.h"
#include "QZXImageU.h"
#include "QZXPaintBoxU.h"
#include "QuickRep.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Painting surface of 1400 x 1000 pixels that reports a 600-dpi context. image is declared before
// painter so that the painter is destroyed first, while its device still exists.
struct Canvas {
    QImage image{1400, 1000, QImage::Format_RGB32};
    QPainter painter;
    TQRPrintContext ctx;

    Canvas()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        ctx.Canvas = &painter;
        ctx.Dpi = 600;
    }
    // Ends the painter, then returns the smallest rectangle around the pixels darker than 128, or
    // a null one if there are none. After it the canvas can't be printed on again, so each
    // measured print gets a new Canvas.
    QRect Ink()
    {
        painter.end();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

struct Band {
    TQuickRep report;
    TQRBand* band = new TQRBand(&report, rbDetail, 200);
};

TEST(QZXPaintBox, WithoutOnPrintOnlyTheFramePrints)
{
    Band b;
    auto* box = new TQZXPaintBox(b.band);
    box->SetBounds(10, 20, 80, 40);
    Canvas blank;
    box->Print(blank.ctx, 0, 0);
    EXPECT_EQ(blank.Ink(), QRect());

    box->Frame().DrawTop = true;
    Canvas framed;
    box->Print(framed.ctx, 0, 0);
    const QRect ink = framed.Ink();
    // One design pixel is 600 / 96 = 6.25 device pixels, so the frame starts near 62 and 125; the
    // 4 leaves room for line thickness. The height limit of 8 shows that only the top line was
    // drawn, since the box itself is 250 high.
    EXPECT_NEAR(ink.left(), 10 * 600 / 96, 4);
    EXPECT_NEAR(ink.top(), 20 * 600 / 96, 4);
    EXPECT_LE(ink.height(), 8);
}

TEST(QZXPaintBox, HandlerGetsTheDeviceAreaAndDrawsClippedToIt)
{
    Band b;
    auto* box = new TQZXPaintBox(b.band);
    box->SetBounds(10, 20, 80, 40);
    QRect area;
    box->OnPrint = [&](const QRect& r, QPainter& p) {
        area = r;
        // Far larger than both area and canvas, so the ink can match area only if the painter was
        // clipped before the call.
        p.fillRect(QRect(0, 0, 5000, 5000), Qt::black);
    };
    Canvas c;
    box->Print(c.ctx, 6, 4);   // band offset in design pixels
    // left = XPos(10 + 6) = 100, top = YPos(20 + 4) = 150, right = XPos(96) = 600, bottom = YPos(64) = 400
    EXPECT_EQ(area, QRect(QPoint(100, 150), QPoint(599, 399)));
    // Right and bottom are exclusive, 600 and 400, hence the last pixels 599 and 399.
    EXPECT_EQ(c.Ink(), area);
}

TEST(QZXPaintBox, CanvasGetsItsPenBrushAndFontBackEvenWhenTheHandlerFails)
{
    Band b;
    auto* box = new TQZXPaintBox(b.band);
    Canvas c;
    // Values unlike the defaults, so that a reset to defaults doesn't pass for a restore.
    c.painter.setPen(QPen(Qt::blue, 3));
    c.painter.setBrush(Qt::green);
    QFont font = c.painter.font();
    font.setPixelSize(31);
    c.painter.setFont(font);
    const auto changeAll = [](QPainter& p) {
        p.setPen(Qt::red);
        p.setBrush(Qt::yellow);
        QFont f = p.font();
        f.setPixelSize(7);
        p.setFont(f);
    };
    box->OnPrint = [&](const QRect&, QPainter& p) { changeAll(p); };
    box->Print(c.ctx, 0, 0);
    EXPECT_EQ(c.painter.pen(), QPen(Qt::blue, 3));
    EXPECT_EQ(c.painter.brush(), QBrush(Qt::green));
    EXPECT_EQ(c.painter.font().pixelSize(), 31);
    EXPECT_FALSE(c.painter.hasClipping());

    box->OnPrint = [&](const QRect&, QPainter& p) {
        changeAll(p);
        throw std::runtime_error("rysunek");
    };
    // The exception reaches the caller, but only after the painter is put back, so a failing
    // handler doesn't spoil what prints next.
    EXPECT_THROW(box->Print(c.ctx, 0, 0), std::runtime_error);
    EXPECT_EQ(c.painter.pen(), QPen(Qt::blue, 3));
    EXPECT_EQ(c.painter.brush(), QBrush(Qt::green));
    EXPECT_FALSE(c.painter.hasClipping());
}

TPicture Bitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    TPicture picture;
    picture.SetImage(image);
    return picture;
}

TEST(QZXImage, StartsAt105SquareAndAutoSizesOnlyToARealPicture)
{
    Band b;
    auto* image = new TQZXImage(b.band);
    EXPECT_EQ(image->BoundsRect(), QRect(0, 0, 105, 105));
    // No picture yet: auto size must not shrink the control to nothing.
    image->SetAutoSize(true);
    EXPECT_EQ(image->BoundsRect().size(), QSize(105, 105));
    EXPECT_FALSE(image->Opaque());
    image->SetPicture(Bitmap(100, 50));
    EXPECT_EQ(image->BoundsRect().size(), QSize(100, 50));
    EXPECT_TRUE(image->Opaque());
}

TEST(QZXImage, OpaqueOnlyWhenTheBitmapCoversTheControl)
{
    Band b;
    auto* image = new TQZXImage(b.band);
    image->SetPicture(Bitmap(100, 50));
    // 100 x 50 leaves part of the 105 x 105 control bare.
    EXPECT_FALSE(image->Opaque());
    image->SetBounds(0, 0, 100, 50);
    image->SetPicture(Bitmap(120, 60));
    EXPECT_TRUE(image->Opaque());
}

TEST(QZXImage, UnstretchedBitmapPrintsAtItsScreenSize)
{
    Band b;
    auto* image = new TQZXImage(b.band);
    image->SetBounds(0, 0, 200, 150);
    image->SetPicture(Bitmap(100, 50));
    // 100 x 50 px on a 96-dpi screen: 26.46 x 13.23 mm, 625 x 313 px at 600 dpi.
    const int w = 625, h = 313;
    Canvas topLeft;
    image->Print(topLeft.ctx, 0, 0);
    EXPECT_EQ(topLeft.Ink(), QRect(0, 0, w, h));

    image->SetCenter(true);
    Canvas centred;
    image->Print(centred.ctx, 0, 0);
    // The control prints 1250 x 938 px.
    EXPECT_EQ(centred.Ink(), QRect((1250 - w) / 2, (938 - h) / 2, w, h));

    // Centring is still on here; stretching takes over and fills the control, 200 * 6.25 = 1250 by
    // 150 * 6.25 = 937.5, rounded to 938.
    image->SetStretch(true);
    Canvas stretched;
    image->Print(stretched.ctx, 0, 0);
    EXPECT_EQ(stretched.Ink(), QRect(0, 0, 1250, 938));
}

}   // namespace
