// The shared test main keeps the settings tests write out of the tester's
// own configuration.
#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

// Guards the mend: the test programs rewrote ~/.config/QtProject.conf (the
// file dialogs' state) and the program's own settings of the tester.
TEST(TestMain, SettingsTestsWriteStayOutOfTheTestersConfiguration)
{
    const QSettings fileDialogs(QSettings::UserScope, QStringLiteral("QtProject"));
    const QSettings program(QStringLiteral("VUX"), QStringLiteral("Tarsil"));
    for (const QSettings* settings : {&fileDialogs, &program}) {
        const QString file = settings->fileName();
        EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config/"))) << file.toStdString();
        EXPECT_TRUE(file.startsWith(QDir::tempPath() + u'/')) << file.toStdString();
    }
}
