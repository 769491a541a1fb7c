// The values of the Pelv and Sedv tank drawings as painted: on short, equal
// and zero steps of the level chain every value is written inside the
// drawing, apart from the others, and a turned value meets no line.
#include "PelvTankAssembly.h"
#include "PPS_SedvFamilyZad.h"
#include "SedvTankAssembly.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"
#include "OutputFiles.h"
#include "PelvData.h"
#include "StationData.h"
#include "TextInk.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Steps in metres; the drop is what lies between the alarm level and
// inflow 1's invert, above the slab.
struct TTankCase {
    const char* name;
    bool pelv;
    const char* typ;
    double hzb, hmin, hret, halarm, drop;
    bool inflow2 = false;
};

const TTankCase kCases[] = {
    {"Pelv 50 beside 200", true, "Stal1200", 1.2, 0.3, 0.3, 0.2, 0.05},
    {"Pelv short steps", true, "Stal1200", 1.2, 0.05, 0.2, 0.05, 0.05},
    {"Pelv equal levels", true, "Pol1000", 1.5, 0.3, 0.0, 0.2, 0.0},
    {"Pelv zero steps", true, "Stal2000", 1.2, 0.2, 0.0, 0.0, 0.05},
    {"Pelv every step short", true, "Stal1400", 2.0, 0.05, 0.05, 0.05, 0.05, true},
    {"Sedv 50 beside 200", false, "ZelBB1000", 2.15, 0.3, 0.3, 0.2, 0.05, true},
    {"Sedv short steps", false, "Stal1200", 1.2, 0.05, 0.05, 0.2, 0.0},
};

class TankDrawingValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        OutputFiles::WriteIni(PelvData::Catalogue(), dir_.filePath("PelvZbior.ini"));
        OutputFiles::WriteIni(StationData::SedvCatalogue(), dir_.filePath("SedvZbior.ini"));
        pelv_ = std::make_unique<TIniFile>(dir_.filePath("PelvZbior.ini"));
        sedv_ = std::make_unique<TIniFile>(dir_.filePath("SedvZbior.ini"));
    }

    // The drawing of the case's tank, which the fixture keeps.
    TDXFDrawing* Drawing(const TTankCase& c)
    {
        const TSedvFamilyLevels levels{c.hzb, c.hmin, c.hret, c.halarm};
        TSedvFamilyPipes pipes;
        pipes.d1 = 0.11;
        pipes.d2 = 0.16;
        pipes.dt = 0.1;
        pipes.kat1 = 180;
        pipes.kat2 = 90;
        pipes.doplyw2 = c.inflow2;
        pipes.ht = c.hzb / 2;
        const QString typ = QString::fromLatin1(c.typ);
        if (c.pelv) {
            TPelvEquipment eq;
            eq.d = 1.2;
            eq.pionDw = 0.05;
            eq.dTlocz = 0.05;
            eq.hTlocz = pipes.ht;
            pelvTank_ = BuildPelvShellTank(*pelv_, typ, levels, eq);
            return PlacedAndDrawn(*pelvTank_, c, pipes, &PlacePelvOpenings);
        }
        sedvTank_ = SedvFamily::IsRingTank(typ) ? BuildSedvRingTank(*sedv_, typ, levels, 0)
                                        : BuildSedvShellTank(*sedv_, typ, levels);
        return PlacedAndDrawn(*sedvTank_, c, pipes, &PlaceSedvOpenings);
    }

    // Inflow 1's invert the case's drop above the alarm level, inflow 2 higher.
    template <class Tank, class Place>
    static TDXFDrawing* PlacedAndDrawn(Tank& tank, const TTankCase& c, TSedvFamilyPipes pipes, Place place)
    {
        pipes.h1 = tank.Dno->G / 1000 + c.hmin + c.hret + c.halarm + c.drop;
        pipes.h2 = pipes.h1 + 0.2;
        place(tank, pipes);
        tank.Rebuild();
        return tank.Drawing();
    }

    QTemporaryDir dir_;
    std::unique_ptr<TIniFile> pelv_, sedv_;
    std::unique_ptr<TPPS_PelvZbiornik> pelvTank_;
    std::unique_ptr<TPPS_SedvZbiornik> sedvTank_;
};

// The whole drawing on white, its extents filling the picture.
QImage Painted(const TDXFDrawing& d, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    d.PaintTo(p, image.rect(), true, true);
    return image;
}

// Whether a line runs right across the box: a row or a column of it all ink.
bool CrossedByALine(const QImage& picture, const QRect& box)
{
    const QRgb paper = qRgb(255, 255, 255);
    const auto inked = [&](int x, int y) { return picture.pixel(x, y) != paper; };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool all = true;
        for (int x = box.left(); x <= box.right() && all; ++x)
            all = inked(x, y);
        if (all)
            return true;
    }
    for (int x = box.left(); x <= box.right(); ++x) {
        bool all = true;
        for (int y = box.top(); y <= box.bottom() && all; ++y)
            all = inked(x, y);
        if (all)
            return true;
    }
    return false;
}

struct TValue {
    QString text;
    bool turned;
    double height; // pixels
    QRect ink;
    bool crossed;
};

// Each text of the drawing with its ink, found by painting the drawing
// without it.
std::vector<TValue> Values(TDXFDrawing& d, const QSize& size)
{
    const QImage with = Painted(d, size);
    const double pixelsPerMm = size.width() / (d.ExtMaxX - d.ExtMinX);
    std::vector<TValue> values;
    for (auto* node = d.Items.First(); node; node = d.Items.Next(node)) {
        auto* text = dynamic_cast<TDXFText*>(node->Item.get());
        if (!text)
            continue;
        const QString saved = text->Text;
        text->Text.clear();
        const QImage without = Painted(d, size);
        text->Text = saved;
        const QRect ink = DifferingBox(with, without);
        values.push_back({saved, text->Rotation != 0, text->Height * pixelsPerMm, ink,
                          !ink.isEmpty() && CrossedByALine(without, ink)});
    }
    return values;
}

} // namespace

// Guards the mend: values of short steps ran together ("200" and "50" read
// as "20050") and a value moved off its step could leave the drawing.
TEST_F(TankDrawingValues, EveryValueIsWrittenInsideApartFromTheOthersAtItsHeight)
{
    for (const TTankCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TDXFDrawing& d = *Drawing(c);
        const int width = 900;
        const QSize size(width, int(std::lround(width * (d.ExtMaxY - d.ExtMinY) / (d.ExtMaxX - d.ExtMinX))));
        const std::vector<TValue> values = Values(d, size);
        ASSERT_GT(values.size(), 10u);
        for (size_t i = 0; i < values.size(); ++i) {
            const TValue& v = values[i];
            SCOPED_TRACE(v.text.toStdString());
            ASSERT_FALSE(v.ink.isEmpty());
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(v.ink));
            // Digits stand as high as the text's height, within 15 %.
            const int across = v.turned ? v.ink.width() : v.ink.height();
            EXPECT_NEAR(across, v.height, 0.15 * v.height);
            for (size_t j = i + 1; j < values.size(); ++j)
                EXPECT_FALSE(v.ink.adjusted(-1, -1, 1, 1).intersects(values[j].ink)) << values[j].text.toStdString();
            // A turned value stands beside its dimension line, across no line.
            if (v.turned)
                EXPECT_FALSE(v.crossed);
        }
    }
}
