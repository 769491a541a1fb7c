/*
 * Checks how the program's settings are opened, changed and written back. Each test puts a JVW.INI
 * into a temporary program folder, calls InitSettings on that folder and looks at the global paths
 * and the two stores, JvwIni and SettingsRegistry. ReleaseSettings ends the cycle: it writes the
 * pending changes and clears JvwIni, so tests that inspect stored files call it first.
 */
#include "Settings.h"

#include "IniFile.h"
#include "zx_sys.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(userDir.isValid());
        // Has to come before InitSettings, since setPath does not affect QSettings objects that
        // already exist. It keeps the test away from the real user's settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userDir.path());
    }
    // Also runs after tests that have already released, or whose InitSettings threw, so
    // ReleaseSettings must accept having nothing open.
    void TearDown() override { ReleaseSettings(); }

    void WriteIni(const QByteArray& bytes)
    {
        QFile f(programDir.filePath("JVW.INI"));
        // In a helper a failed ASSERT leaves only the helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray ReadIni() const
    {
        QFile f(programDir.filePath("JVW.INI"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // ProgramDir ends with a separator, BaseDir does not, hence the separate expectation for
    // BaseDir.
    QString Dir() const { return QDir(programDir.path()).absolutePath() + u'/'; }

    QTemporaryDir programDir;
    QTemporaryDir userDir;
};

} // namespace

TEST_F(SettingsTest, FoldersComeFromTheProgramFolder)
{
    WriteIni("[Producenci]\r\nDefaultPath=??\r\n");
    InitSettings(programDir.path());
    EXPECT_EQ(ProgramDir, Dir());
    EXPECT_EQ(PicturesDir, Dir() + "bmp/");
    EXPECT_EQ(JvwIniPath, Dir() + "JVW.INI");
    EXPECT_EQ(BaseDir, QDir(programDir.path()).absolutePath()); // "??" means the program folder
    ASSERT_NE(JvwIni, nullptr);
    ASSERT_NE(SettingsRegistry, nullptr);
}

TEST_F(SettingsTest, DataFolderLosesOneFinalSeparator)
{
    // Either kind of final separator is dropped, backslashes inside the path turn into slashes,
    // and section and key are found whatever their case.
    const struct { QByteArray ini; QString baseDir; } cases[] = {
        {"[Producenci]\nDefaultPath=/dane/pompy\\\n", "/dane/pompy"},
        {"[Producenci]\nDefaultPath=/dane/pompy/\n", "/dane/pompy"},
        {"[Producenci]\nDefaultPath=/dane/pompy\n", "/dane/pompy"},
        {"[producenci]\ndefaultpath=\\dane\\pompy\\\n", "/dane/pompy"},
        {"[Opcje]\nJęzyk=PL\n", QString()}, // no section: the program folder
    };
    for (const auto& c : cases) {
        WriteIni(c.ini);
        InitSettings(programDir.path());
        EXPECT_EQ(BaseDir, c.baseDir.isEmpty() ? QDir(programDir.path()).absolutePath() : c.baseDir) << c.ini.constData();
        // Closes this round's file so that the next InitSettings reads the new contents.
        ReleaseSettings();
    }
}

TEST_F(SettingsTest, VersionTextHoldsTheBuildNumber)
{
    // An empty file is enough, but it has to exist: without one InitSettings throws.
    WriteIni("");
    InitSettings(programDir.path());
    int major = 0, minor = 0, release = 0, build = 0;
    GetExeVersion(major, minor, release, build);
    EXPECT_EQ(VersionText, QStringLiteral("%1.%2.%3    (kompilacja %4)").arg(major).arg(minor).arg(release).arg(build));
}

TEST_F(SettingsTest, MissingSettingsFileRaisesIniException)
{
    EXPECT_THROW(InitSettings(programDir.path()), IniException);
    EXPECT_EQ(JvwIni, nullptr);
}

TEST_F(SettingsTest, ChangesReachTheFileOnlyAtRelease)
{
    // \xea is the single byte for ę in code page 1250, yet the key is found below under its
    // Unicode name.
    const QByteArray original = "; ustawienia\r\n[Producenci]\r\nDefaultPath=??\r\n[Opcje]\r\nJ\xeazyk=PL\r\n";
    WriteIni(original);
    InitSettings(programDir.path());
    EXPECT_EQ(JvwIni->ReadString("Opcje", "Język", ""), "PL");
    JvwIni->WriteString("Opcje", "Język", "EN");
    JvwIni->WriteBool("TarsilGlowneOkno", "Zoomed", false);
    EXPECT_EQ(ReadIni(), original); // nothing on disk during the run

    ReleaseSettings();
    EXPECT_EQ(JvwIni, nullptr);
    TIniFile written(programDir.filePath("JVW.INI"));
    EXPECT_EQ(written.ReadString("Opcje", "Język", ""), "EN");
    // The default is true, so false can only come from the stored value.
    EXPECT_FALSE(written.ReadBool("TarsilGlowneOkno", "Zoomed", true));
    // The comment, the CRLF line ends and the untouched section survive the rewrite.
    EXPECT_TRUE(ReadIni().startsWith("; ustawienia\r\n[Producenci]\r\nDefaultPath=??\r\n"));
    // Written through a temporary file: nothing but the settings file is left.
    EXPECT_EQ(QDir(programDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"JVW.INI"});
}

TEST_F(SettingsTest, PerUserSettingsLiveUnderVuxTarsil)
{
    WriteIni("");
    InitSettings(programDir.path());
    SettingsRegistry->setValue("InitWaitOK", false);
    SettingsRegistry->setValue("Settings/OvrOgr", "True");
    ReleaseSettings();
    QSettings stored(userDir.filePath("VUX/Tarsil.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("InitWaitOK").toBool(), false);
    EXPECT_EQ(stored.value("Settings/OvrOgr").toString(), "True");
}
