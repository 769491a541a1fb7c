// The pieces the station reports share: the discharge-element table at a
// given flow (the pipeline's own flow put back) and the tank drawing box.
#include "StationReport.h"

#include "dxf/DXFDraws.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "SysUtils.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace StationReport;

namespace {

TStdElem* Element(const QString& name, double l, double d)
{
    auto* elem = new TStdElem;
    elem->SetNazwa(name);
    elem->SetLambdaVal(0.5);
    elem->Setl(l);
    elem->Setd(d);
    return elem;
}

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(StationReport, ElementTableAtAFlowPutsThePipelineFlowBack)
{
    TKopZad kop;
    kop.CreateOwnWater(20);
    kop.ElList()->Add(Element(QStringLiteral("Kolano"), 2, 0.1));
    kop.ElList()->Add(Element(QStringLiteral("Zawór"), 1, 0));
    kop.SetQm3h(5);
    kop.SetModified(false);

    const TElementTable t = ElementTable(&kop, 36);
    EXPECT_EQ(t.flow, FormatFloat("0.00", 36));
    EXPECT_EQ(t.lp, (QStringList{"1", "2"}));
    EXPECT_EQ(t.name, (QStringList{"Kolano", "Zawór"}));
    EXPECT_EQ(t.count, (QStringList{"2", "1"}));
    EXPECT_EQ(t.diameter, (QStringList{FormatFloat("0.0", 100), FormatFloat("0.0", 0)}));
    // 0.01 m3/s through 0.1 m: v = 1.2732 m/s; loss 2 x 0.5 v²/2g
    const double v = 0.01 / (M_PI * 0.01 / 4);
    EXPECT_EQ(t.velocity.value(0), FormatFloat("0.00", v));
    EXPECT_EQ(t.loss.value(0), FormatFloat("0.00", 2 * 0.5 * v * v / (2 * 9.81)));
    EXPECT_EQ(t.velocity.value(1), "brak"); // zero inner diameter
    EXPECT_NEAR(kop.GetQm3h(), 5, 1e-12);
    EXPECT_FALSE(kop.Modified());
}

TEST(StationReport, ElementTableEdges)
{
    TKopZad kop;
    kop.CreateOwnWater(20);
    const TElementTable empty = ElementTable(&kop, 10);
    EXPECT_EQ(empty.flow, FormatFloat("0.00", 10));
    EXPECT_TRUE(empty.name.isEmpty());

    kop.ElList()->Add(Element(QStringLiteral("Kolano"), 2, 0.1));
    const TElementTable noDuty = ElementTable(&kop, -1); // no duty point
    EXPECT_EQ(noDuty.flow, "brak");
    EXPECT_EQ(noDuty.loss, QStringList{"brak"});
    EXPECT_EQ(noDuty.velocity, QStringList{"brak"});
    EXPECT_EQ(noDuty.name, QStringList{"Kolano"});

    TKopZad dry; // no liquid: nothing to compute the losses with
    dry.ElList()->Add(Element(QStringLiteral("Kolano"), 2, 0.1));
    EXPECT_EQ(ElementTable(&dry, 10).loss, QStringList{"brak"});
}

TEST(StationReport, WideTankDrawingTakesTheBoxWidthFromItsTopLeftCorner)
{
    TDXFDrawing drawing;
    drawing.ExtMinX = 0;
    drawing.ExtMinY = 0;
    drawing.ExtMaxX = 200;
    drawing.ExtMaxY = 50;
    drawing.AddLine(0, 0, 200, 0);
    drawing.AddLine(200, 0, 200, 50);
    drawing.AddLine(200, 50, 0, 50);
    drawing.AddLine(0, 50, 0, 0);
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        PaintTankDrawing([&drawing](const TReadableBox&) { return &drawing; }, QRect(10, 20, 297, 420), p, 96);
    }
    const QRect ink = InkBounds(image);
    EXPECT_NEAR(ink.left(), 10, 1);
    EXPECT_NEAR(ink.top(), 20, 1);
    EXPECT_NEAR(ink.right(), 10 + 296, 1);
    EXPECT_NEAR(ink.height(), 297 * 50 / 200.0, 2);
}

TEST(StationReport, NoTankDrawingPrintsAText)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        PaintTankDrawing([](const TReadableBox&) -> TDXFDrawing* { return nullptr; }, image.rect(), p, 96);
    }
    EXPECT_TRUE(InkBounds(image).isValid());
}

// A drawing whose place in the box misses the data printed over the box
// keeps the whole box; one that would meet it goes beside or under the data,
// where it is largest.
TEST(StationReport, TheTankDrawingGoesWhereItStaysOffTheData)
{
    const QRect box(0, 0, 680, 840), data(QPoint(400, 0), QPoint(679, 200));
    const struct {
        const char* what;
        TRealRect extents;
        QRect expected;
    } cases[] = {
        {"tall: beside the data at the box's full height", {0, 4, 1, 0}, box},
        {"wide: under the data", {0, 1, 2, 0}, QRect(QPoint(0, 201), box.bottomRight())},
        {"square: under the data, larger than beside it", {0, 1, 1, 0}, QRect(QPoint(0, 201), box.bottomRight())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreaClearOf(box, data, c.extents), c.expected) << c.what;
    EXPECT_EQ(AreaClearOf(box, QRect(900, 0, 10, 10), {0, 1, 2, 0}), box) << "data outside the box";
}
