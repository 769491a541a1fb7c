// Common main of every test program: a QApplication on the offscreen
// platform (windows are tested without a display), its values shown whole
// as the program shows them, then GoogleTest.
// Every setting a test writes (the program's own, Qt's file dialog state)
// goes to a configuration folder of the run's own, never to the tester's.
#include "WholeText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarsil-test-home-XXXXXX"));
    if (!home.isValid())
        qFatal("no temporary folder for the test's settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))));
    QApplication app(argc, argv);
    ShowWholeTexts(&app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
