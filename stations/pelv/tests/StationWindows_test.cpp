// The Sedv station window as a user drives it on the sample data: opened
// from the main window's menu, the inflow typed, every tab walked, pumps
// searched and one chosen, the simulation run for an hour, the options'
// refusals, and closing during a run.
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "PPS_SedvForm.h"
#include "PP_PompyZnalezFormU.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "StartsChartView.h"
#include "TaskLauncher.h"
#include "WetWellPanel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TTaskAction* FindTask(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions()) {
        if (auto* t = qobject_cast<TTaskAction*>(a); t && a->text() == caption)
            return t;
        if (a->menu())
            if (TTaskAction* t = FindTask(a->menu(), caption))
                return t;
    }
    return nullptr;
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

class StationWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString sampleIni = QStringLiteral(TARSIL_BINARY_DIR "/app/JVW.INI");
        if (!QFile::exists(sampleIni))
            return;
        program = new QTemporaryDir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program->filePath(QStringLiteral("user")));
        QFile::copy(sampleIni, program->filePath(QStringLiteral("JVW.INI")));
        StartSettings(program->path(), [](const QString&) {});
        PicturesDir = QStringLiteral(TARSIL_BINARY_DIR "/app/bmp/");
        SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
        window = new TTarsilGlowneOkno;
        initForm = new TInitForm;
        window->AfterInit(initForm);
        window->show();
    }
    static void TearDownTestSuite()
    {
        delete window;
        delete initForm;
        if (program)
            ReleaseSettings();
        delete program;
    }
    void SetUp() override
    {
        if (!window)
            GTEST_SKIP() << "no sample data built";
    }

    template <class Form>
    Form* Open(const QString& caption)
    {
        TTaskAction* entry = FindTask(window->mnuZadania, caption);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        Q_EMIT window->mnuZadania->aboutToShow();
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        return qobject_cast<Form*>(window->ActiveChildForm());
    }

    // A Sedv window with 12 m3/h typed in and a pump chosen.
    TPPS_SedvForm* SedvWithPump()
    {
        auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
        if (!form)
            return nullptr;
        form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
        form->Task()->WspHst = 0.02; // a discharge pipeline whose loss rises with the flow
        Type(form->Rz_terenu, QStringLiteral("100"));
        Type(form->Rz_dopl, QStringLiteral("97"));
        Type(form->Rz_tlocz, QStringLiteral("98"));
        Type(form->Rz_kol, QStringLiteral("104"));
        Type(form->Qs, QStringLiteral("12"));
        form->PPS_SedvPageControl->setCurrentIndex(1);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        TPPS_SedvZad* task = form->Task();
        EXPECT_GT(task->GetPompaCount(), 0);
        for (int i = 0; i < task->GetPompaCount(); ++i)
            if (!SedvRules::FindZbiornikForPump(task->GetPompa(i)->GetNazwa(), 2).isEmpty()) {
                form->PompyZnalez->WybierzPompe(i);
                break;
            }
        return form;
    }

    static QTemporaryDir* program;
    static TTarsilGlowneOkno* window;
    static TInitForm* initForm;
};

QTemporaryDir* StationWindowsTest::program = nullptr;
TTarsilGlowneOkno* StationWindowsTest::window = nullptr;
TInitForm* StationWindowsTest::initForm = nullptr;

} // namespace

TEST_F(StationWindowsTest, SedvFromTheMenuDesignsOnTypingAndWalksEveryTab)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("PROJEKT: Bez Nazwy")));
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Dobór automatyczny"));
    EXPECT_EQ(form->StatusPanels[3]->text(), QStringLiteral("Nie wybrano pompy"));
    EXPECT_FALSE(form->HRet->isEnabled()); // automatic design locks the levels
    Type(form->Qs, QStringLiteral("60"));
    TPPS_SedvZad* task = form->Task();
    EXPECT_EQ(task->Qs, 60);
    EXPECT_EQ(task->TypZbStr, QStringLiteral("ZelBB1600"));
    EXPECT_EQ(form->NazwaZbiornika->text(), QStringLiteral("Żelbet D= 1.6 [m]"));
    // The same value again changes nothing: no new design.
    task->Halarm = 0.25;
    Type(form->Qs, QStringLiteral("60.00"));
    EXPECT_EQ(task->Halarm, 0.25);
    const QStringList captions{"Dane", "Dobór pompy", "Zbiornik", "Symulacja pracy", "Liczba włączeń", "Wyniki",
                               "Raport", "Opcje zadania"};
    ASSERT_EQ(form->PPS_SedvPageControl->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form->PPS_SedvPageControl->tabText(i), captions[i]);
        form->PPS_SedvPageControl->setCurrentIndex(i);
        EXPECT_EQ(form->PPS_SedvPageControl->currentIndex(), i);
    }
    EXPECT_FALSE(form->Symulacja->SBStart->isEnabled()); // no pump, no run
    form->PPS_SedvPageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowsTest, SedvChosenPumpRunsAnHourOfSimulationAndShowsItsResults)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->Task();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    EXPECT_TRUE(form->StatusPanels[3]->text().startsWith(QStringLiteral(" Dwie - ")));
    form->PPS_SedvPageControl->setCurrentWidget(form->LiczbaWlaczen->parentWidget());
    EXPECT_EQ(form->LiczbaWlaczen->Spec().curves.size(), 1u);
    form->PPS_SedvPageControl->setCurrentWidget(form->Symulacja);
    TWetWellPanel* sim = form->Symulacja;
    ASSERT_TRUE(sim->SBStart->isEnabled());
    QTest::mouseClick(sim->SBStart, Qt::LeftButton);
    EXPECT_TRUE(sim->IsRunning());
    EXPECT_FALSE(sim->SBStart->isEnabled());
    EXPECT_TRUE(sim->SBStop->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!sim->IsRunning(), 10000);
    EXPECT_EQ(sim->Godzina->text(), QStringLiteral("01:00"));
    EXPECT_EQ(sim->Simulation()->Sim().StoredSamples(), 360);
    EXPECT_TRUE(sim->SBDalej->isEnabled());
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowsTest, SedvClosingDuringARunStopsTheRunThenCloses)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    form->PPS_SedvPageControl->setCurrentWidget(form->Symulacja);
    form->Symulacja->TB_Opoznienie->setValue(980); // 20 ms a step: still running when closing
    QTest::mouseClick(form->Symulacja->SBStart, Qt::LeftButton);
    ASSERT_TRUE(form->Symulacja->IsRunning());
    QPointer<TPPS_SedvForm> guard(form);
    form->close();
    ASSERT_FALSE(guard.isNull()); // the first request only stops the run
    EXPECT_FALSE(form->Symulacja->IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), 5000);
}

TEST_F(StationWindowsTest, SedvOptionsRefuseAZeroToleranceAndKeepTheTab)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    const int options = form->PPS_SedvPageControl->indexOf(form->TabOpcje);
    form->PPS_SedvPageControl->setCurrentIndex(options);
    const double before = form->Task()->GetQMinTol();
    form->QMin->setText(QStringLiteral("0"));
    form->PPS_SedvPageControl->setCurrentIndex(0);
    EXPECT_EQ(form->PPS_SedvPageControl->currentIndex(), options);
    EXPECT_EQ(form->Task()->GetQMinTol(), before); // refused and not stored
    form->QMin->setText(QStringLiteral("0.8"));
    form->PPS_SedvPageControl->setCurrentIndex(0);
    EXPECT_EQ(form->PPS_SedvPageControl->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(form->Task()->GetQMinTol(), 0.8);
    form->close();
    QTest::qWait(50);
}
