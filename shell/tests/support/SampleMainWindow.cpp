#include "SampleMainWindow.h"

#include "FlowUnits.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "Settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

QTemporaryDir* SampleMainWindowTest::program = nullptr;
TTarsilGlowneOkno* SampleMainWindowTest::window = nullptr;
TInitForm* SampleMainWindowTest::initForm = nullptr;

void SampleMainWindowTest::SetUpTestSuite()
{
    const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
    if (!QFile::exists(sampleIni))
        return;
    program = new QTemporaryDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program->filePath(QStringLiteral("user")));
    QFile::copy(sampleIni, program->filePath(QStringLiteral("JVW.INI")));
    StartSettings(program->path(), [](const QString&) {});
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    window = new TTarsilGlowneOkno;
    initForm = new TInitForm;
    window->AfterInit(initForm);
    window->show();
}

void SampleMainWindowTest::TearDownTestSuite()
{
    delete window;
    window = nullptr;
    delete initForm;
    initForm = nullptr;
    if (program)
        ReleaseSettings();
    delete program;
    program = nullptr;
}

void SampleMainWindowTest::SetUp()
{
    if (!window)
        GTEST_SKIP() << "no sample data built";
    FlowUnit = 1;
    window->ShowMessage = [this](const QString& text) { messages << text; };
}
