// The Sedv and Pelv window pictures the generator writes: every name the
// windows and the wet-well simulation look up, and the water that tells a
// full tank from an empty one.
#include "StationPictures.h"

#include <QDir>
#include <QImage>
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
