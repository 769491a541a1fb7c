// Task files of the twin stations: a Halv and a Dorv task file written
// before the twins shared their base read back and write the same bytes.
// The tank stack needs the element tables of the generated sample data.
#include "PPS_DorvZad.h"
#include "PPS_HalvZad.h"

#include "IniFile.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TStoredTask {
    const char* file;
    const QMetaObject* cls;
};

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return f.readAll();
}

class TwinTaskFile : public ::testing::TestWithParam<TStoredTask> {
protected:
    static void SetUpTestSuite()
    {
        JvwIni = &settings_;
        BaseDir = QStringLiteral(TARSIL_BINARY_DIR "/data");
    }
    static void TearDownTestSuite() { JvwIni = nullptr; }
    static inline TIniFile settings_{QString()};
};

TEST_P(TwinTaskFile, ReadsBackAndWritesTheSameBytes)
{
    if (!QDir(BaseDir).exists())
        GTEST_SKIP() << "no sample data folder";
    const QString stored = QStringLiteral(TARSIL_SOURCE_DIR "/stations/common/tests/data/") + GetParam().file;
    const QByteArray before = FileBytes(stored);
    ASSERT_FALSE(before.isEmpty());
    std::unique_ptr<TZadanie> task(TZadanie::LoadFromFile(stored));
    ASSERT_NE(task, nullptr);
    EXPECT_STREQ(task->metaObject()->className(), GetParam().cls->className());
    QTemporaryDir dir;
    const QString again = QDir(dir.path()).filePath(QStringLiteral("again.tbz"));
    task->SaveToFile(again);
    EXPECT_EQ(FileBytes(again), before);
}

INSTANTIATE_TEST_SUITE_P(Stations, TwinTaskFile,
                         ::testing::Values(TStoredTask{"halv.tbz", &TPPS_HalvZad::staticMetaObject},
                                           TStoredTask{"dorv.tbz", &TPPS_DorvZad::staticMetaObject}),
                         [](const auto& info) { return QByteArray(info.param.file).chopped(4).toStdString(); });

} // namespace
