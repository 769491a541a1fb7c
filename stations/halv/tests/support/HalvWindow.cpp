/*
 * Brings up the main window in a test, opens a Halv station from its menu and types the first
 * data, so that the tests work through the widgets and their signals. SetUp runs StartMainWindow
 * and then OpenWindow; form_ and task_ belong to the open station window and are usable until
 * CloseWindow. TearDown closes the station first, then destroys the main window and the init form,
 * and releases the settings last.
 */
#include "HalvWindow.h"

#include "ApplicationIdle.h"
#include "FlowUnits.h"
#include "HalvDataTab.h"
#include "HalvPumpTab.h"
#include "HalvSimulationTab.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest/QTest>

HalvWindowTest::HalvWindowTest() = default;
HalvWindowTest::~HalvWindowTest() = default;

void HalvWindowTest::SetUp()
{
    StartMainWindow();
    // A skip or a failed ASSERT inside StartMainWindow returns from that function alone, so both
    // are checked before OpenWindow uses window_.
    if (!IsSkipped() && !HasFatalFailure())
        OpenWindow();
}

void HalvWindowTest::StartMainWindow()
{
    const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
    if (!QFile::exists(sampleIni))
        GTEST_SKIP() << "no sample data built";
    program_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program_->filePath(QStringLiteral("user")));
    ASSERT_TRUE(QFile::copy(sampleIni, program_->filePath(QStringLiteral("JVW.INI"))));
    ASSERT_TRUE(StartSettings(program_->path(), [](const QString&) {}));
    SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
    window_ = std::make_unique<TTarsilGlowneOkno>();
    init_ = std::make_unique<TInitForm>();
    window_->AfterInit(init_.get());
    window_->show();
}

void HalvWindowTest::ShowAtItsOpeningSize()
{
    window_->resize(1600, 1000);
    form_->MdiSubWindow()->resize(1014, 675);
    QCoreApplication::processEvents();
}

void HalvWindowTest::OpenFromMenu()
{
    QAction* open = nullptr;
    for (QAction* a : window_->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Przepompownia HALVORN"))
            open = a;
    ASSERT_NE(open, nullptr);
    open->trigger();
    const auto forms = window_->MdiClient->findChildren<TPPS_HalvForm*>();
    ASSERT_EQ(forms.size(), 1);
    form_ = forms.first();
    task_ = form_->GetHalvZad();
}

void HalvWindowTest::OpenWindow()
{
    // A failed ASSERT in OpenFromMenu would otherwise let this function go on with form_ still
    // null.
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu());
    QTest::mouseClick(form_->findChild<QLabel*>(QStringLiteral("LabMontSciekowa")), Qt::LeftButton);
    task_->SprawdzanieDanych = false; // no question boxes
    Type(form_->Dane->Edit(QStringLiteral("EditRz_terenu")), 100);
    Type(form_->Dane->Edit(QStringLiteral("EditRz_napl")), 98.5);
    Type(form_->Dane->Edit(QStringLiteral("EditRz_tlocz")), 99);
    Type(form_->Dane->Edit(QStringLiteral("EditRz_kol")), 106);
    // The edit takes the user's flow unit, and the tab converts back, so 10 m3/h reaches the task
    // whatever unit is set.
    Type(form_->Dane->Edit(QStringLiteral("EditQs")), M3hToFlowUnit(10));
}

void HalvWindowTest::CloseWindow()
{
    task_->SetModified(false);
    form_->Zadanie()->TakeAsUnchanged();
    window_->MdiClient->setActiveSubWindow(form_->MdiSubWindow());
    form_->Symulacja->RequestClose();
    window_->actnCloseW->trigger();
    ApplicationIdle()->DoIdle();
    // Deleting one object can schedule further deferred deletions; the second pass collects those.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // TearDown takes a non-null form_ as a sign that a station is still open, so the pointers are
    // cleared with the window.
    form_ = nullptr;
    task_ = nullptr;
}

void HalvWindowTest::TearDown()
{
    if (form_)
        CloseWindow();
    window_.reset();
    init_.reset();
    // program_ is created after the sample-data check, so a test skipped there has no settings to
    // release.
    if (program_)
        ReleaseSettings();
}

void HalvWindowTest::Type(QLineEdit* edit, double value)
{
    edit->setText(FormatFloat("0.00", value)); // with the user's decimal separator
    Q_EMIT edit->editingFinished();
}

void HalvWindowTest::ChooseFirstPump()
{
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    ASSERT_TRUE(form_->DoborPompy->SzukajBtn->isEnabled());
    form_->DoborPompy->SzukajBtn->click();
    ASSERT_NE(form_->FoundPumps, nullptr);
    ASSERT_GT(task_->GetPompaCount(), 0);
    form_->FoundPumps->WybierzPompe(0);
    ASSERT_NE(task_->GetSelectedPompa(), nullptr);
    form_->RefreshView();
}
