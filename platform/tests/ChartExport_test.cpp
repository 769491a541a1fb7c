// A chart saved to a file: SVG or a bitmap by the suffix, and a write that
// fails on a size limit or a full disk keeps the old file and says why.
#include "ChartExport.h"
#include "FullDisk.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QSize kSize(640, 480);

// Enough lines and colours that every format passes 4 KiB.
void PaintBusyChart(QPainter& p)
{
    p.fillRect(QRect(QPoint(0, 0), kSize), Qt::white);
    for (int i = 0; i < 120; ++i) {
        p.setPen(QColor::fromHsv(i * 3 % 360, 255, 200));
        p.drawLine(i * 5, 0, 639 - i * 3, 479 - i * 2);
        p.drawText(i * 5 % 600, 20 + i * 3, QString::number(i * 1.25));
    }
}

void SaveBusyChart(const QString& path)
{
    SaveChartToFile(path, kSize, PaintBusyChart);
}

} // namespace

TEST(ChartExport, WritesSvgOrTheBitmapTheSuffixNames)
{
    QTemporaryDir dir;
    SaveBusyChart(dir.filePath("a.svg"));
    EXPECT_TRUE(FileBytes(dir.filePath("a.svg")).contains("<svg"));
    for (const char* name : {"a.png", "a.bmp"}) {
        SCOPED_TRACE(name);
        SaveBusyChart(dir.filePath(name));
        const QImage image(dir.filePath(name));
        EXPECT_EQ(image.size(), kSize);
    }
    // Without a suffix a bitmap; an SVG for any name when asked for one.
    SaveBusyChart(dir.filePath("bez"));
    EXPECT_TRUE(FileBytes(dir.filePath("bez")).startsWith("BM"));
    SaveChartAsSvg(dir.filePath("b.png"), kSize, PaintBusyChart);
    EXPECT_TRUE(FileBytes(dir.filePath("b.png")).contains("<svg"));
}

// Guards the mend: a chart cut short by a 1 or 4 KiB size limit replaced the
// old file, and on a full disk left an empty one, and the save said nothing.
TEST(ChartExport, SaveCutShortKeepsTheOldFileAndSaysWhy)
{
    struct Case {
        const char* name;
        rlim_t limit;
    };
    for (const Case c : {Case{"a.svg", 1024}, Case{"a.svg", 4096}, Case{"a.png", 1024}, Case{"a.png", 4096},
                         Case{"a.bmp", 4096}, Case{"a.svg", 16}, Case{"a.png", 16}}) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.limit);
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        ExpectFullDiskKeepsOldFile(path, [&] { SaveBusyChart(path); }, c.limit);
        TFileSizeLimit limit(c.limit);
        try {
            SaveBusyChart(path);
            FAIL() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Nie można zapisać pliku "))) << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("przekracza dopuszczalny rozmiar"))) << e.what();
        }
    }
}

TEST(ChartExport, UnknownBitmapFormatRaisesAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xyz");
    EXPECT_THROW(SaveBusyChart(path), EInOutError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
