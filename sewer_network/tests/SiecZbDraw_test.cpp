// The plan drawn on images and SVG, the pressure-line profile, and the DXF
// plan checked with our reader and with an independent one (ezdxf).
#include "SewerBuild.h"
#include "SiecZbPompow.h"
#include "SiecZbPressureProfile.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SpecDrawData.h"
#include "dxf/DXFDraws.h"
#include "ChartCheck.h"
#include "UserNumber.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The plan painted on a white image: pixelsPerMetre, world (0, 0) at the
// image's lower left corner.
struct PlanImage {
    PlanImage(TSiecZbZad& task, double pixelsPerMetre, int size = 400, double dpi = 96)
        : image(size, size, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        image.setDotsPerMeterX(int(dpi / 0.0254));
        image.setDotsPerMeterY(int(dpi / 0.0254));
        painter.begin(&image);
        dd.Canvas = &painter;
        const double span = size / pixelsPerMetre;
        dd.SetMapping({0, span, span, 0}, QRect(0, 0, size, size));
    }
    void Paint(TSiecZbZad& task)
    {
        task.Paint(dd);
        painter.end();
    }
    QRgb At(double x, double y) const
    {
        int px = 0, py = 0;
        dd.WorldToDev(x, y, px, py);
        return image.pixel(px, py);
    }
    QImage image;
    QPainter painter;
    TSpecDrawData dd;
};

// Collector (elevation 10, 2 m of pressure) <- R1 (vertical, 40 m) <- W1
// (12 m) <- P_1, two pumps.
struct OneStation {
    OneStation()
    {
        task.Root()->SetRzedna(10);
        task.SetCisnKol_m(2);
        pipe = task.AddBranch(task.Root(), 50, 50);
        AddStraightPipe(*pipe, 40, 0.15);
        pipe->Inlet()->SetRzedna(12);
        station = task.AddStation(pipe->Inlet());
        AddTestPumps(*station, 2);
    }
    TSiecZbZad task;
    TSiecZbRura* pipe = nullptr;
    TSiecZbPompow* station = nullptr;
};

QStringList EntityNames(const TDXFDrawing& dxf)
{
    QStringList names;
    for (auto* node = dxf.Items.First(); node; node = dxf.Items.Next(node))
        names << node->Item->GetEntityName();
    return names;
}

} // namespace

// Guards the mend: at the zoom a plan opens with the labels were 6 px high.
TEST(SiecZbDraw, LabelsAreReadableWhenZoomedOutAndAtMostTwentyMillimetres)
{
    const struct {
        double pixelsPerMetre;
        int expected;
    } cases[] = {
        {0.5, 11},  // the whole plan in view: the least readable height
        {15, 15},   // FontWys 1 m at 15 px/m
        {200, 76},  // 20 mm at 96 dpi
    };
    for (const auto& c : cases) {
        TSiecZbZad task;
        PlanImage plan(task, c.pixelsPerMetre);
        EXPECT_EQ(task.LabelPixels(plan.dd), c.expected) << c.pixelsPerMetre;
        plan.painter.end();
    }
}

TEST(SiecZbDraw, TheGridNeedsTenPixelsBetweenItsPoints)
{
    // 10 m drawn as 9 and as 10 pixels, the plan otherwise empty.
    for (const double ppm : {0.9, 1.0}) {
        TSiecZbZad task;
        task.SetRysSiat(false);
        PlanImage without(task, ppm);
        without.Paint(task);
        task.SetRysSiat(true);
        PlanImage with(task, ppm);
        with.Paint(task);
        EXPECT_EQ(with.image == without.image, ppm < 1) << ppm;
    }
}

TEST(SiecZbDraw, TheGridStartsAtTheRoundedMultipleBeforeThePlanEdge)
{
    TSiecZbZad task;
    task.SetPlanLewa(14);
    task.SetSiatOdlX(10);
    task.SetSiatOdlY(10);
    PlanImage plan(task, 4);
    plan.Paint(task);
    const QRgb grid = SiecZbColours()[cl_szeOpisy].rgb();
    EXPECT_EQ(plan.At(10, 20), grid); // outside the plan's left edge
    EXPECT_EQ(plan.At(20, 20), grid);
    EXPECT_NE(plan.At(15, 20), grid);
    EXPECT_NE(plan.At(0, 20), grid);
}

TEST(SiecZbDraw, PenWidthsFollowSelectionAndResolution)
{
    OneStation n;
    const struct {
        double dpi;
        bool selected;
        bool printing;
        int width;
    } cases[] = {
        {96, true, false, 4},   // 1 mm
        {25.4, true, false, 2}, // 1 mm is 1 pixel: never below 2
        {96, false, false, 1},  // 0.25 mm
        {600, true, false, 24},
        {600, true, true, 6},   // a print shows no selection
    };
    for (const auto& c : cases) {
        PlanImage plan(n.task, 1, 50, c.dpi);
        plan.dd.Printing = c.printing;
        n.pipe->Selected = c.selected;
        n.pipe->SetDrawStyle(plan.dd);
        EXPECT_EQ(plan.painter.pen().width(), c.width) << c.dpi << " " << c.selected;
        plan.painter.end();
    }
}

TEST(SiecZbDraw, InFlowModeTheCollectorPipeIsTheWidestBand)
{
    OneStation n;
    n.task.SetRysSiat(false);
    n.task.Calculate();
    ASSERT_TRUE(n.task.HasResults());
    n.task.SetResultMode(1);
    PlanImage plan(n.task, 10, 1000);
    plan.Paint(n.task);
    // The band across the vertical pipe at y = 60, in pixels.
    int px = 0, py = 0;
    plan.dd.WorldToDev(50, 60, px, py);
    const QRgb band = SiecZbColours()[cl_szeWyniki].rgb();
    int width = 0;
    for (int x = 0; x < plan.image.width(); ++x)
        width += plan.image.pixel(x, py) == band ? 1 : 0;
    EXPECT_NEAR(width, n.task.MaxGrLiniiWyn() * 10, 2);
}

TEST(SiecZbDraw, ANodeBelowZeroPressureTakesTheErrorColour)
{
    OneStation n;
    n.task.Calculate();
    TSiecZbWezel* node = n.pipe->Inlet();
    PlanImage plan(n.task, 1, 50);
    node->SetDrawStyle(plan.dd);
    EXPECT_NE(plan.painter.pen().color(), SiecZbColours()[cl_szeError]);
    node->H = node->Rzedna() - n.task.RzOdn() - 0.5;
    node->SetDrawStyle(plan.dd);
    EXPECT_EQ(plan.painter.pen().color(), SiecZbColours()[cl_szeError]);
    plan.painter.end();
}

TEST(SiecZbDraw, OneStationsDxfPlanReadsBackEqual)
{
    QTemporaryDir dir;
    OneStation n;
    const auto dxf = n.task.BuildDxf();
    EXPECT_EQ(EntityNames(*dxf), QStringList({"CIRCLE", "CIRCLE", "LINE", "LINE", "LINE", "LINE", "LINE"}));
    const QString file = dir.filePath(QStringLiteral("siec.dxf"));
    dxf->SaveToFile(file);

    TDXFDrawing back;
    back.LoadFromFile(file);
    EXPECT_EQ(EntityNames(back), EntityNames(*dxf));
    EXPECT_DOUBLE_EQ(back.ExtMaxX, 100);

    // The same entities for an independent reader.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, ezdxf\n"
                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                 "for e in doc.modelspace():\n"
                                 "    if e.dxftype() == 'CIRCLE':\n"
                                 "        print('CIRCLE %.2f %.2f %.2f' % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius))\n"
                                 "    else:\n"
                                 "        print('LINE %.2f %.2f %.2f %.2f' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))\n"),
                  file});
    ASSERT_TRUE(python.waitForFinished(60000));
    if (python.exitCode() != 0 && python.readAllStandardError().contains("No module named 'ezdxf'"))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, QStringList({"CIRCLE 50.00 90.00 1.00", "CIRCLE 50.00 90.00 0.50", "LINE 50.00 90.00 50.00 50.00",
                                  "LINE 48.50 46.00 51.50 46.00", "LINE 51.50 46.00 51.50 50.00",
                                  "LINE 51.50 50.00 48.50 50.00", "LINE 48.50 50.00 48.50 46.00"}));
}

TEST(SiecZbDraw, PressureProfileFollowsThePipesToTheCollector)
{
    OneStation n;
    n.task.Calculate();
    TSiecZbPressureProfile profile;
    profile.Build(*n.station);
    ASSERT_EQ(profile.Points().size(), 2);
    EXPECT_EQ(profile.Points()[0].Label, QStringLiteral("Kolektor"));
    EXPECT_EQ(profile.Points()[1].Label, QStringLiteral("P_1"));
    EXPECT_DOUBLE_EQ(profile.TotalLength(), 40);
    EXPECT_DOUBLE_EQ(profile.Points()[1].S, 40);
    EXPECT_DOUBLE_EQ(profile.Points()[1].Z, 12);

    // Without resistance elements the distance axis is 0 to 1, every point at 0.
    TSiecZbZad bare;
    TSiecZbPompow* station = bare.AddStation(bare.AddBranch(bare.Root(), 50, 50)->Inlet());
    profile.Build(*station);
    EXPECT_EQ(profile.TotalLength(), 0);
    for (const TSiecZbProfilePoint& p : profile.Points())
        EXPECT_EQ(p.S, 0);
}

// The scales of the profile write their numbers with the user's decimal
// separator. Guards the mend: they carried a point under any settings.
TEST(SiecZbDraw, PressureProfileScalesShowTheUsersSeparatorMended)
{
    OneStation n;
    n.task.Calculate();
    TSiecZbPressureProfile profile;
    profile.Build(*n.station);
    int fractions = 0;
    for (const TPaintedText& t : PaintedTexts(QSize(600, 400), [&](QPainter& p) { profile.Paint(p, QRect(0, 0, 600, 400)); })) {
        static const QRegularExpression fraction(QStringLiteral("^-?\\d+[.,]\\d+$"));
        if (!fraction.match(t.Text).hasMatch())
            continue;
        ++fractions;
        EXPECT_EQ(t.Text, UserNumber(QString(t.Text).replace(u',', u'.')));
    }
    EXPECT_GT(fractions, 0) << "a scale with decimals";
}

// Ink of the profile's middle third of the width, from the frame's bottom
// (plus a margin for the pens) down to the image's: only the texts of the
// points at the ends may be there.
bool InkUnderTheFrame(const TSiecZbPressureProfile& profile, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        profile.Paint(painter, image.rect());
    }
    const QRect chart = TSiecZbPressureProfile::ChartRect(image.rect());
    for (int y = chart.bottom() + 3; y < image.height(); ++y)
        for (int x = chart.left() + chart.width() / 3; x < chart.right() - chart.width() / 3; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

TEST(SiecZbDraw, PipeAxisBelowTheReferenceElevationStaysInsideTheFrame)
{
    OneStation n;
    n.task.SetRzOdn(11); // above the collector (10 m)
    n.task.Calculate();
    TSiecZbPressureProfile profile;
    profile.Build(*n.station);
    EXPECT_FALSE(InkUnderTheFrame(profile, QSize(600, 400)));
    double bottom = 0, top = 0;
    profile.ElevationRange(bottom, top);
    for (const TSiecZbProfilePoint& p : profile.Points()) {
        EXPECT_GE(p.Z, bottom);
        EXPECT_LE(p.Z, top);
        EXPECT_LE(p.Z + p.P, top);
    }
    EXPECT_DOUBLE_EQ(bottom, 10);
}

TEST(SiecZbDraw, PlanAndPressureLineRenderToSvg)
{
    QTemporaryDir dir;
    OneStation n;
    n.task.Calculate();
    const QString planFile = dir.filePath(QStringLiteral("plan.svg"));
    const QString profileFile = dir.filePath(QStringLiteral("linia.svg"));
    {
        QSvgGenerator svg;
        svg.setFileName(planFile);
        svg.setSize(QSize(400, 400));
        QPainter painter(&svg);
        TSpecDrawData dd;
        dd.Canvas = &painter;
        dd.SetMapping(n.task.PlanWorldRect(), QRect(0, 0, 400, 400));
        n.task.Paint(dd);
    }
    {
        QSvgGenerator svg;
        svg.setFileName(profileFile);
        svg.setSize(QSize(600, 400));
        QPainter painter(&svg);
        TSiecZbPressureProfile profile;
        profile.Build(*n.station);
        profile.Paint(painter, QRect(0, 0, 600, 400));
    }
    for (const QString& file : {planFile, profileFile}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray svg = f.readAll();
        EXPECT_TRUE(svg.contains("<svg")) << file.toStdString();
        EXPECT_TRUE(svg.contains("P_1")) << file.toStdString();
    }
}

// A task with a DXF map of one line across its plan (in DXF colour
// number colour), the plan's origin at (1000, 2000) in the map, no grid.
struct MapUnderPlan {
    explicit MapUnderPlan(int colour = 7)
    {
        task.SetMapaDxfString(QStringLiteral("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\n%1\n10\n1000\n20\n2000\n"
                                             "11\n1100\n21\n2100\n0\nENDSEC\n0\nEOF\n").arg(colour));
        task.UcsInsertPoint()->SetX(1000);
        task.UcsInsertPoint()->SetY(2000);
        task.SetRysSiat(false);
    }
    // The plan painted on a white 200 x 200 image.
    QImage Paint()
    {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        dd.Canvas = &painter;
        dd.SetMapping(task.PlanWorldRect(), image.rect());
        task.Paint(dd);
        dd.Canvas = nullptr;
        return image;
    }
    TSiecZbZad task;
    TSpecDrawData dd;
};

TEST(SiecZbDraw, TheMapIsDrawnUnderThePlanOnlyWhenAsked)
{
    MapUnderPlan map;
    TSiecZbZad& task = map.task;
    QImage shown[2];
    for (const bool on : {false, true}) {
        task.SetRysMape(on);
        shown[on] = map.Paint();
    }
    EXPECT_NE(shown[0], shown[1]);
    // The collector sits at plan (50, 90), in the map at (1050, 2090).
    EXPECT_DOUBLE_EQ(task.Root()->X, 50); // placed before the map came
    task.Root()->SetPlanPosition(50, 90);
    EXPECT_DOUBLE_EQ(task.Root()->X, 1050);
    EXPECT_DOUBLE_EQ(task.Root()->Y, 2090);
}

// The map is a background: its lines take the map colour, not their own.
TEST(SiecZbDraw, TheMapIsDrawnInTheMapColourNotItsOwn)
{
    MapUnderPlan map(1); // red
    map.task.SetRysMape(true);
    const QImage image = map.Paint();
    int px = 0, py = 0;
    map.dd.WorldToDev(1025, 2025, px, py);
    EXPECT_EQ(QColor(image.pixel(px, py)), QColor(143, 143, 143));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 0);
}
