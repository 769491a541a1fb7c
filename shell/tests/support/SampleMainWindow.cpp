/*
 * Starts the main window once per suite on a copied JVW.INI and keeps it in static members that
 * the suite's tests share. Without sample data those members stay null, which makes SetUp skip
 * each test and leaves TearDownTestSuite nothing to release. The helpers work on the running
 * program: they close child windows, build a pump from the scanned makers, or swap a window
 * setting for as long as an object lives.
 */
#include "SampleMainWindow.h"

#include "ApplicationIdle.h"
#include "databases/DBPompy.h"
#include "makers/Producenci.h"
#include "pump/Pompa.h"
#include "FlowUnits.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "SavedMakers.h"
#include "Settings.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QApplication>
#include <QCoreApplication>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

TSavedMakers* SampleMainWindowTest::saved = nullptr;
QTemporaryDir* SampleMainWindowTest::program = nullptr;
TTarsilGlowneOkno* SampleMainWindowTest::window = nullptr;
TInitForm* SampleMainWindowTest::initForm = nullptr;

void SampleMainWindowTest::SetUpTestSuite()
{
    const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
    if (!QFile::exists(sampleIni))
        return;
    saved = new TSavedMakers;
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
    // The window and initForm go before ReleaseSettings, and the folder after it, since releasing
    // writes to JVW.INI there.
    delete window;
    window = nullptr;
    delete initForm;
    initForm = nullptr;
    if (program)
        ReleaseSettings();
    delete program;
    program = nullptr;
    delete saved;
    saved = nullptr;
}

void SampleMainWindowTest::SetUp()
{
    if (!window)
        GTEST_SKIP() << "no sample data built";
    // FlowUnit is global and a test may change it, so each starts from the same unit. The handler
    // below is set anew because it fills the messages of this test's own fixture.
    FlowUnit = 1;
    window->ShowMessage = [this](const QString& text) { messages << text; };
}

void ForgetTaskChanges(TTarsilGlowneOkno* window)
{
    for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
        if (auto* form = qobject_cast<TZadForm*>(sub->widget())) {
            if (QWidget* focused = QApplication::focusWidget(); focused && form->isAncestorOf(focused)) {
                // Losing the focus can make an edit report its text as finished; with its signals
                // blocked the form does not hear of it, and TakeAsUnchanged comes last.
                const QSignalBlocker untaken(focused);
                focused->clearFocus();
            }
            if (form->Zadanie())
                form->Zadanie()->TakeAsUnchanged();
        }
}

void SampleMainWindowTest::CloseChildWindows()
{
    ForgetTaskChanges(window);
    window->MdiClient->closeAllSubWindows();
    // Events and idle work can schedule further deletions, so the round is repeated; processEvents
    // alone does not deliver deferred deletes.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        if (TApplicationIdle* idle = ApplicationIdle())
            idle->DoIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TPompa* SamplePump(const QString& maker, const QString& name)
{
    TProducent* producent = Producenci.FindProducent(maker);
    if (!producent)
        return nullptr;
    TDBPompy db(nullptr, producent);
    // The loop leaves db on the first row with that name, and the pump is made from db as it
    // stands there.
    for (db.GetA()->First(); !db.Eof(); db.Next())
        if (db.GetA()->FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed() == name) {
            // A clone holds its own copy of the rows; db goes now.
            const std::unique_ptr<TPompa> pump(CreatePumpFromDB(nullptr, &db));
            return pump ? pump->Clone() : nullptr;
        }
    return nullptr;
}

// saved_ is taken before the body replaces the viewer. Two such objects on one window must end in
// reverse order, or the wrong viewer stays.
THelpRequests::THelpRequests(TTarsilGlowneOkno* window) : window_(window), saved_(window->HelpViewer)
{
    window_->HelpViewer = [this](const QString& p, int, int c) {
        path = p;
        context = c;
        return true;
    };
}

THelpRequests::~THelpRequests() { window_->HelpViewer = saved_; }

void THelpRequests::AskHelp()
{
    for (QAction* a : window_->mnuPomoc->actions())
        if (a->text() == QStringLiteral("Pomoc"))
            a->trigger();
}

TUserScreenSize::TUserScreenSize(TTarsilGlowneOkno* window) : window_(window), saved_(window->size())
{
    window_->resize(1600, 1000);
}

TUserScreenSize::~TUserScreenSize() { window_->resize(saved_); }
