#include "SampleMainWindow.h"

#include "ApplicationIdle.h"
#include "FlowUnits.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "Settings.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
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

void SampleMainWindowTest::CloseChildWindows()
{
    for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
        if (auto* form = qobject_cast<TZadForm*>(sub->widget())) {
            form->FormModified = false;
            if (form->Zadanie())
                form->Zadanie()->SetModified(false);
        }
    window->MdiClient->closeAllSubWindows();
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        if (TApplicationIdle* idle = ApplicationIdle())
            idle->DoIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
