// The Kvz report's sample data: the ELEM_KVZ fittings database with the
// station's risers and pipes, the general fittings beside it in ARMAT, and
// the twelve report schematics with a line under each place the report
// prints a value.
#include "SampleData.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

QStringList Elements(const std::vector<Row>& rows, const char* group)
{
    QStringList names;
    for (const Row& r : rows)
        if (r["AT1"].toString() == "E" && r["AT2"].toString() == QLatin1String(group))
            names << r["ELEMENT"].toString();
    return names;
}

QImage Render(const QString& path)
{
    QSvgRenderer svg(path);
    EXPECT_TRUE(svg.isValid()) << qPrintable(path);
    QImage img(svg.viewBox().size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    svg.render(&p);
    return img;
}

// Whether a dark line runs under a label at left/top of the report band,
// the picture standing 40 pixels right of the band's edge.
bool LineUnder(const QImage& img, int left, int top)
{
    int dark = 0; // columns with a line pixel
    for (int x = left; x < left + 40; ++x) {
        bool line = false;
        for (int y = top + 12; y <= top + 14; ++y)
            line = line || qGray(img.pixel(x - 40, y)) < 200;
        dark += line ? 1 : 0;
    }
    return dark >= 36;
}

// Whether a dark line runs down beside a label at left/top of the report
// band, its whole height: a height's dimension line.
bool LineBeside(const QImage& img, int left, int top)
{
    for (int y = top; y < top + 12; ++y) {
        bool line = false;
        for (int x = left - 5; x <= left - 3; ++x)
            line = line || qGray(img.pixel(x - 40, y)) < 200;
        if (!line)
            return false;
    }
    return true;
}

} // namespace

TEST(KvzSampleData, ElementsMakerHoldsTheRisersAndPipesOfTheStation)
{
    const SampleData& d = SampleData::Get();
    const std::vector<Row> rows = d.MakerTable("ELEM_KVZ", "armatura.ini", "A");
    const QStringList risers = Elements(rows, "20");
    ASSERT_EQ(risers.size(), 8) << "one per riser code";
    EXPECT_EQ(risers.first(), "Pion DN32");
    EXPECT_EQ(risers.last(), "Pion DN200");
    const QStringList pipes = Elements(rows, "21");
    ASSERT_GT(pipes.size(), 2);
    EXPECT_EQ(pipes.filter(QRegularExpression("^Rura")).size(), pipes.size() - 1) << "one bend among the pipes";
    for (const Row& r : rows)
        if (r["AT1"].toString() == "E")
            EXPECT_GT(r["SREDNICA"].toDouble(), 0) << qPrintable(r["ELEMENT"].toString());
    // The general fittings keep their own groups in their own maker.
    const std::vector<Row> general = d.MakerTable("ARMAT", "armatura.ini", "A");
    EXPECT_TRUE(Elements(general, "21").first().startsWith("Zasuwa klinowa"));
    EXPECT_TRUE(Elements(general, "20").isEmpty());
}

TEST(KvzSampleData, EverySchematicHasLinesWhereTheReportPrintsItsValues)
{
    const QDir img(QDir(SampleData::Get().MakerDir("KESTR")).filePath("img"));
    for (const char* name : {"PW1_T", "PW1_T_L", "PW1_P", "PW1_P_L", "PW2_T", "PW2_T_L", "PW2_P", "PW2_P_L", "PW3.T",
                             "PW3.T.L", "PW3.P", "PW3.P.L"}) {
        const QImage picture = Render(img.filePath(QLatin1String(name) + ".svg"));
        EXPECT_EQ(picture.size(), QSize(616, 850)) << name;
    }
    // Places of the labels on one pump's pictures: levels, diameters and
    // lengths stand on a line, heights beside their dimension line.
    const struct {
        int left, top;
    } places[] = {{440, 146}, {550, 249}, {420, 267}, {460, 285}, {412, 329},
                  {515, 493}, {277, 529}, {150, 367}, {151, 389}},
      heights[] = {{470, 184}, {204, 320}, {426, 416}, {426, 442}, {76, 458}};
    for (const char* name : {"PW1_T", "PW1_P_L"}) {
        const QImage picture = Render(img.filePath(QLatin1String(name) + ".svg"));
        for (const auto& p : places)
            EXPECT_TRUE(LineUnder(picture, p.left, p.top)) << name << " " << p.left << "/" << p.top;
        for (const auto& p : heights)
            EXPECT_TRUE(LineBeside(picture, p.left, p.top)) << name << " " << p.left << "/" << p.top;
    }
    // The ventilation and the cabinet only in a traffic path.
    EXPECT_TRUE(LineUnder(Render(img.filePath("PW1_P.svg")), 222, 620));
    EXPECT_FALSE(LineUnder(Render(img.filePath("PW1_T.svg")), 222, 620));
    EXPECT_TRUE(LineUnder(Render(img.filePath("PW1_P.svg")), 276, 798));
}

TEST(KvzSampleData, DataTabPicturesStandForEveryPumpCountPathOutletAndDischarge)
{
    const QDir img(QDir(SampleData::Get().MakerDir("KESTR")).filePath("img"));
    QStringList names{"studnia.bmp", "KolT.bmp", "RuraTloProsta.bmp", "RuraTloLewar.bmp", "Chmura1.bmp", "Chmura2.bmp"};
    for (const char* tank : {"Zb_KVZ", "ZB_KvzPoli"})
        for (int pumps = 1; pumps <= 3; ++pumps)
            for (const char* road : {"", "przejazd"})
                names << QLatin1String(tank) + QString::number(pumps) + QLatin1String(road) + ".bmp";
    for (const QString& name : names)
        EXPECT_FALSE(QImage(img.filePath(name)).isNull()) << qPrintable(name);
}
