// The Halv station window opened from the main window's menu as a user
// goes: the station kind, the data, the search and the choice of a pump,
// then every tab.
#include "HalvDataTab.h"
#include "HalvMessagesTab.h"
#include "HalvPumpTab.h"
#include "HalvResultsTab.h"
#include "HalvSimulationTab.h"
#include "HalvStartsTab.h"
#include "HalvReportTab.h"
#include "HalvSettingsTab.h"
#include "PPS_HalvRapU.h"
#include "QRPrinter.h"
#include "PPS_HalvSymulacja.h"
#include "HalvTankTab.h"
#include "pump/Pompa.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "ApplicationIdle.h"
#include "FlowUnits.h"
#include "HalvWindow.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The window's whole path from its kind page, so the window opens without its data.
class HalvForm : public HalvWindowTest {
protected:
    void SetUp() override { StartMainWindow(); }
};

TEST_F(HalvForm, FromTheMenuThroughEveryTab)
{
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu());
    TPPS_HalvForm* form = form_;
    TPPS_HalvZad* task = task_;
    ASSERT_NE(task, nullptr);
    // A new task opens on the station kinds.
    EXPECT_EQ(form->PageControlMontaz->currentWidget(), form->TabSheetMontStart);
    // Each kind shows its picture, and a press on it chooses as its caption does.
    for (const char* image : {"Image6", "Image4", "Image5"})
        EXPECT_EQ(form->findChild<QLabel*>(image)->pixmap().size(), QSize(220, 170)) << image;
    QTest::mouseClick(form->findChild<QLabel*>("Image5"), Qt::LeftButton);
    EXPECT_EQ(task->Montaz, TPPS_HalvZad::mZKomora);
    form->PageControlMontaz->setCurrentWidget(form->TabSheetMontStart);
    QTest::mouseClick(form->findChild<QLabel*>("LabMontSciekowa"), Qt::LeftButton);
    EXPECT_EQ(task->Montaz, TPPS_HalvZad::mSciekowa);
    EXPECT_EQ(form->PageControlMontaz->currentWidget(), form->TabSheetMontPompownia);
    EXPECT_EQ(form->StatusPanels[0]->text(), "Dobór automatyczny");

    // The data as a user types them.
    Type(form->Dane->Edit("EditRz_terenu"), 100);
    Type(form->Dane->Edit("EditRz_napl"), 98.5);
    Type(form->Dane->Edit("EditRz_tlocz"), 99);
    Type(form->Dane->Edit("EditRz_kol"), 106);
    const QString qs = form->Dane->Edit("EditQs")->text();
    Type(form->Dane->Edit("EditQs"), M3hToFlowUnit(10));
    EXPECT_NE(form->Dane->Edit("EditQs")->text(), qs);
    EXPECT_NEAR(task->Qs, 10, 0.01);
    EXPECT_GT(task->GetHw(), 0);
    EXPECT_EQ(task->TypZbStr, "PE1000");
    // An inflow angle typed as 47 is kept as 315 and shown as 45.
    form->Dane->CheckDopl[1]->click();
    EXPECT_TRUE(task->CzyDopl2);
    Type(form->Dane->EditKat[1], 47);
    EXPECT_EQ(task->Kat2, 315);
    EXPECT_EQ(form->Dane->EditKat[1]->text(), "45");

    // Pump choice: search, then the first found pump.
    form->PageControl1->setCurrentWidget(form->TabDoborPompy);
    ASSERT_TRUE(form->DoborPompy->SzukajBtn->isEnabled());
    task->SprawdzanieDanych = false; // no question box in the test
    form->DoborPompy->SzukajBtn->click();
    ASSERT_NE(form->FoundPumps, nullptr);
    ASSERT_GT(task->GetPompaCount(), 0);
    form->FoundPumps->WybierzPompe(0);
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    form->RefreshView();
    EXPECT_GT(form->DoborPompy->StrGridZbWybor->rowCount(), 0);
    EXPECT_EQ(form->StatusPanels[4]->text(), task->GetSelectedPompa()->GetNazwa());

    // Every other tab.
    form->PageControl1->setCurrentWidget(form->TabZbiornik);
    EXPECT_NE(form->Zbiornik->Value("LabTypZbiornika")->text().trimmed(), "");
    EXPECT_TRUE(form->CanPrint());
    form->PageControl1->setCurrentWidget(form->TabWyniki);
    EXPECT_NE(form->Wyniki->Value("LabQr1")->text(), "");
    EXPECT_EQ(form->Wyniki->Value("TypPompy")->text().trimmed(), task->GetSelectedPompa()->GetNazwa());
    form->PageControl1->setCurrentWidget(form->TabKomunikaty);
    EXPECT_EQ(form->Komunikaty->Memo->toPlainText(), QString(task->Komunikat).replace("\r\n", "\n"));
    // A run of the simulation.
    form->PageControl1->setCurrentWidget(form->TabSymulacjaPracy);
    ASSERT_TRUE(form->Symulacja->ButStart->isEnabled());
    form->Symulacja->ButStart->click();
    for (int i = 0; i < 50; ++i)
        form->Symulacja->Step();
    EXPECT_EQ(form->Symulacja->Symul()->Sim().StoredSamples(), 50);
    form->Symulacja->ButStop->click();
    EXPECT_TRUE(form->Symulacja->ButDalej->isEnabled());
    // The starts chart with the allowed starts of the chosen pump.
    form->PageControl1->setCurrentWidget(form->TabLiczbawlaczen);
    const QImage chart = form->LiczbaWlaczen->Picture();
    const int yMax = qRound(StartsChartY(task->GetAllowedStarts(), TLiczbaWlaczenHalv::Axes()));
    if (yMax > 40)
        EXPECT_EQ(chart.pixelColor(300, yMax), QColor(Qt::cyan));
    // The report in its preview; another tab's refresh drops it.
    form->PageControl1->setCurrentWidget(form->TabRaport);
    ASSERT_NE(form->Raport->Raport(), nullptr);
    EXPECT_EQ(form->Raport->Raport()->QRPrinter()->PageCount(), 4); // data, elements, diagrams, picture
    form->PageControl1->setCurrentWidget(form->TabDane);
    EXPECT_EQ(form->Raport->Raport(), nullptr);
    // Settings: a tolerance of 0 keeps the user on the tab; a good one is taken.
    form->PageControl1->setCurrentWidget(form->TabOpcje);
    form->Opcje->QMax->setText("0");
    form->PageControl1->setCurrentWidget(form->TabDane);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabOpcje);
    form->Opcje->QMax->setText(FormatFloat("0.00", 1.7));
    form->PageControl1->setCurrentWidget(form->TabDane);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabDane);
    EXPECT_NEAR(task->GetQMaxTol(), 1.7, 1e-12);
    for (QWidget* tab : {form->TabLiczbawlaczen, form->TabRaport, form->TabOpcje,
                         form->TabDane})
        form->PageControl1->setCurrentWidget(tab);
    task->SetModified(false);
    form->Zadanie()->TakeAsUnchanged();
    window_->MdiClient->setActiveSubWindow(form->MdiSubWindow());
    window_->actnCloseW->trigger();
    ApplicationIdle()->DoIdle(); // the task goes on an idle pass, taking its window
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window_->MdiClient->subWindowList().isEmpty());
    form_ = nullptr; // closed here, not again by the fixture
    task_ = nullptr;
}
