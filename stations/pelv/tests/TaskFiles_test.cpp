// Sedv and Pelv task files written by an earlier build of the program
// (automatic and hand-made designs, inflows 2 and 3, user zeros) read back
// and save to the same bytes: the stream keeps its property names, their
// order and the values the design recomputes on reading.
#include "PPS_PelvZad.h"
#include "PPS_SedvZad.h"

#include "OutputFiles.h"
#include "PelvData.h"
#include "Settings.h"
#include "StationData.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TaskFilesFixture : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        savedProgramDir_ = ProgramDir;
        ProgramDir = dir_.path() + '/';
        OutputFiles::WriteIni(StationData::SedvCatalogue(), dir_.filePath("SedvZbior.ini"));
        OutputFiles::WriteIni(PelvData::Catalogue(), dir_.filePath("PelvZbior.ini"));
    }
    void TearDown() override { ProgramDir = savedProgramDir_; }

    QTemporaryDir dir_;
    QString savedProgramDir_;
};

} // namespace

TEST_P(TaskFilesFixture, ReadsBackAndSavesTheSameBytes)
{
    const QString stored = QStringLiteral(TARSIL_SOURCE_DIR "/stations/pelv/tests/data/") + GetParam();
    const QByteArray before = FileBytes(stored);
    ASSERT_FALSE(before.isEmpty()) << stored.toStdString();
    std::unique_ptr<TZadanie> task(TZadanie::LoadFromFile(stored));
    ASSERT_NE(task, nullptr);
    const QString resaved = dir_.filePath(QStringLiteral("zapis.tbz"));
    task->SaveToFile(resaved);
    EXPECT_EQ(FileBytes(resaved), before);
}

INSTANTIATE_TEST_SUITE_P(SedvAndPelv, TaskFilesFixture,
                         ::testing::Values("SedvAuto.tbz", "SedvReczny.tbz", "PelvAuto.tbz", "PelvReczny.tbz"));
