// The Sedv and Pelv window pictures the generator writes: every name the
// windows and the wet-well simulation look up, and the water that tells a
// full tank from an empty one.
#include "StationPictures.h"
#include "SampleData.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StationPictures, EveryPictureTheSedvWindowLooksUpIsWritten)
{
    QTemporaryDir dir;
    StationPictures::WriteProgramFolder(dir.path());
    const QDir bmp(dir.filePath(QStringLiteral("bmp")));
    QStringList names{"SedvTlo.bmp", "PelvTlo.bmp", "SedvStuTlo.bmp", "SedvKolTlo.bmp", "ZSedvBBx1.bmp",
                      "ZSedvBBx2.bmp", "ZSedvBBmin.bmp", "ZSedvBSmin.bmp", "ZSedvPolmin.bmp"};
    for (const char* kind : {"BB", "BS", "Pol", "St"})
        for (const char* end : {"pel", "pus", "1", "2"})
            names << QStringLiteral("ZSedv%1%2.bmp").arg(QLatin1String(kind), QLatin1String(end));
    for (const QString& name : names)
        EXPECT_FALSE(QImage(bmp.filePath(name)).isNull()) << name.toStdString();
    const QImage full(bmp.filePath(QStringLiteral("ZSedvBBpel.bmp")));
    const QImage empty(bmp.filePath(QStringLiteral("ZSedvBBpus.bmp")));
    ASSERT_EQ(full.size(), QSize(150, 250));
    EXPECT_EQ(full.pixelColor(75, 200), QColor(80, 140, 220));
    EXPECT_EQ(empty.pixelColor(75, 200), QColor(Qt::white));
}

// The Halv and Dorv simulations' tank pictures: SVG files under the
// metafile names' base names, in each maker folder that looks them up; the
// full one has water inside the walls, the empty one is white there.
TEST(StationPictures, EveryTankPictureTheTwinSimulationsLookUpIsAnSvgSection)
{
    const SampleData& d = SampleData::Get();
    const struct {
        const char* maker;
        QStringList stems;
    } makers[] = {{"HALV", {"ZbHalvBet", "ZBHalvPEls", "ZbDorvB", "ZbDorvP"}},
                  {"DORVN", {"ZbDorvBet", "ZbDorvB", "ZbDorvP"}}};
    for (const auto& m : makers)
        for (const QString& stem : m.stems) {
            // "ZbDorvBpus"/"ZbDorvBpel" beside "ZbHalvBetPus"/"ZbHalvBetPel"
            const bool lower = stem == "ZbDorvB" || stem == "ZbDorvP";
            const QString dir = QDir(d.MakerDir(QString::fromLatin1(m.maker))).filePath("img/");
            const QString empty = dir + stem + (lower ? "pus.svg" : "Pus.svg");
            const QString full = dir + stem + (lower ? "pel.svg" : "Pel.svg");
            SCOPED_TRACE(qPrintable(full));
            const auto render = [](const QString& path) {
                QSvgRenderer svg(path);
                EXPECT_TRUE(svg.isValid());
                QImage img(100, 250, QImage::Format_ARGB32);
                img.fill(Qt::white);
                QPainter p(&img);
                svg.render(&p);
                return img;
            };
            const QImage e = render(empty), f = render(full);
            EXPECT_EQ(f.pixelColor(50, 150), QColor(90, 150, 225));
            EXPECT_EQ(e.pixelColor(50, 150), QColor(Qt::white));
            EXPECT_NE(f.pixelColor(2, 240), QColor(90, 150, 225)); // below the bottom: no water
        }
}

// The Halv report prints its station picture at its own size in a 537 x 561
// area with its elevation values over it.
TEST(StationPictures, HalvStationPicturesFillTheReportsPictureArea)
{
    const QDir img(QDir(SampleData::Get().MakerDir("HALV")).filePath("img"));
    for (const char* name :
         {"PompowniaBet.jpg", "PompowniaLam.jpg", "PompowniaNURV.jpg", "PompowniaPEL.jpg", "PompowniaPol.jpg"})
        EXPECT_EQ(QImage(img.filePath(QLatin1String(name))).size(), QSize(537, 561)) << name;
}
