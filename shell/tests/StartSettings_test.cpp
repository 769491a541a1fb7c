/*
 * Runs StartSettings, ReleaseSettings and the main window's AfterInit on a temporary program
 * folder of each test's own. A test writes JVW.INI and, where needed, a language file, maker
 * folders or a picture, starts on that folder and checks the globals and the window. JvwIni,
 * SettingsRegistry and Producenci are global, so the fixture releases the settings after every
 * test.
 */
#include "SavedMakers.h"
#include "InitProgram.h"

#include "IniFile.h"
#include "IniFrmUn.h"
#include "Jednostka.h"
#include "makers/Producenci.h"
#include "TextTable.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "Settings.h"
#include "ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StartSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // User-scope INI settings go below the temporary folder too, so a run neither reads nor
        // changes those of the person running it.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.filePath(QStringLiteral("user")));
    }
    // Runs before the members are destroyed, so root still exists when the settings are released.
    // One test has released them itself by then, so a second call must do no harm.
    void TearDown() override { ReleaseSettings(); }

    QString ReadJvwIni() const
    {
        QFile f(root.filePath(QStringLiteral("JVW.INI")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    TSavedMakers saved;
    QTemporaryDir root;
};

} // namespace

TEST_F(StartSettingsTest, MissingJvwIniIsReportedAndStopsTheStart)
{
    QStringList reports;
    EXPECT_FALSE(StartSettings(root.path(), [&reports](const QString& m) { reports << m; }));
    EXPECT_EQ(reports, QStringList{QStringLiteral("Aplikacja źle zainstalowana")});
    EXPECT_EQ(JvwIni, nullptr);
}

TEST_F(StartSettingsTest, PlacementReachesJvwIniOnlyWhenTheProgramEnds)
{
    WriteCp1250(root.filePath(QStringLiteral("JVW.INI")), {QStringLiteral("[Producenci]"), QStringLiteral("DefaultPath=??")});
    QStringList reports;
    ASSERT_TRUE(StartSettings(root.path(), [&reports](const QString& m) { reports << m; }));
    EXPECT_TRUE(reports.isEmpty());
    {
        TTarsilGlowneOkno window;
        window.setWindowState(Qt::WindowMaximized);
        window.SavePlacement();
    }
    // SavePlacement has changed only what is held in memory and ReleaseSettings writes it out, so
    // the file is read once before and once after that call.
    EXPECT_FALSE(ReadJvwIni().contains(QStringLiteral("Zoomed")));
    ReleaseSettings();
    EXPECT_TRUE(ReadJvwIni().contains(QStringLiteral("[TarsilGlowneOkno]")));
    EXPECT_TRUE(ReadJvwIni().contains(QStringLiteral("Zoomed=1")));
}

TEST_F(StartSettingsTest, DamagedInputIsSkippedAndTheStartGoesOn)
{
    const QString data = root.filePath(QStringLiteral("dane"));
    WriteCp1250(root.filePath(QStringLiteral("JVW.INI")),
                {QStringLiteral("[Producenci]"), QStringLiteral("DefaultPath=") + data, QStringLiteral("[Opcje]"),
                 QStringLiteral("Język=PL"), QStringLiteral("[Jednostki]"), QStringLiteral("H=kPa"),
                 QStringLiteral("[Jednostki H]"), QStringLiteral("kPa=*,abc"), QStringLiteral("[TarsilGlowneOkno]"),
                 QStringLiteral("Zoomed=0"), QStringLiteral("left=x1"), QStringLiteral("width=")});
    QFile lng(root.filePath(QStringLiteral("PL.lng")));
    ASSERT_TRUE(lng.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte, at which a plain C string would end;
    // 51 counts every byte up to the lone colon of the cut-off last entry. A changed text needs a
    // new count.
    lng.write(QByteArray("#[.lng file][Polski]\r\n:abc;zle\r\n:\xff\x00\x01;\r\n:12;Dobry\r\n:", 51));
    lng.close();
    WriteMaker(data, QStringLiteral("a"), QStringLiteral("AAA"), QStringLiteral("Aaa"), QStringLiteral("Aaa"));
    WriteBrokenMaker(data, QStringLiteral("b"), QStringLiteral("BBB"));
    WriteMaker(data, QStringLiteral("c"), QStringLiteral("CCC"), QStringLiteral("Ccc"), QStringLiteral("Ccc"));
    ASSERT_TRUE(StartSettings(root.path(), [](const QString&) {}));
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    TTarsilGlowneOkno window;
    // Set before AfterInit, so that the unreadable left and the empty width can be seen to leave
    // this geometry as it was.
    window.setGeometry(5, 6, 640, 480);
    TInitForm initForm;
    window.AfterInit(&initForm);
    EXPECT_EQ(GetLngText(12), QStringLiteral("Dobry"));
    EXPECT_EQ(GetJednostka(QStringLiteral("H")), nullptr);
    ASSERT_NE(GetJednostka(QStringLiteral("Q")), nullptr);
    EXPECT_EQ(window.geometry(), QRect(5, 6, 640, 480));
    ASSERT_EQ(Producenci.Count(), 2);
    // Folder b is dropped without leaving a gap, so CCC stands at index 1.
    EXPECT_EQ(Producenci.GetProducent(1)->GetIdent(), QStringLiteral("CCC"));
    EXPECT_EQ(initForm.ProdListBox->count(), 2);
}

TEST_F(StartSettingsTest, BackgroundPictureIsTakenWhenOneExists)
{
    WriteCp1250(root.filePath(QStringLiteral("JVW.INI")), {QStringLiteral("[Producenci]"), QStringLiteral("DefaultPath=??")});
    ASSERT_TRUE(StartSettings(root.path(), [](const QString&) {}));
    {
        TTarsilGlowneOkno window;
        window.AfterInit(nullptr);
        EXPECT_FALSE(window.MdiClient->HasPicture());
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("tlo.bmp"))));
    // A new window is needed, as the first was set up before tlo.bmp existed.
    TTarsilGlowneOkno window;
    window.AfterInit(nullptr);
    EXPECT_TRUE(window.MdiClient->HasPicture());
}
