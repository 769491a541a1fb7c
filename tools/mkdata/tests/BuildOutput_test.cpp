// The build writes the sample data beside the built program, so that the
// program starts on it with no setting up.
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(MkDataBuildOutput, SettingsBesideTheProgramNameTheGeneratedDataFolder)
{
    const QDir build(QStringLiteral(TARSIL_BINARY_DIR));
    const QString ini = build.filePath("app/JVW.INI");
    ASSERT_TRUE(QFile::exists(ini));
    const TIniFile settings(ini);
    EXPECT_EQ(QDir(settings.ReadString("Producenci", "DefaultPath", "??")).absolutePath(),
              QDir(build.filePath("data")).absolutePath());
    for (const char* file : {"app/PL.lng", "app/EN.lng", "app/ciecze.dbf", "app/Tlumaczenia.DBF",
                             "app/bmp/PmpDefImg.bmp", "data/SEDRN/sedrn.vux", "data/USER/user.vux"})
        EXPECT_TRUE(QFile::exists(build.filePath(file))) << file;
}
