// The Halv window's status-bar level menu, settings probe, simulation
// controls, starts colours and clipboard, the printed tank drawing and the
// results with their schemes and curves.
#include "ChartCheck.h"
#include "QRPrinter.h"
#include "FlowUnits.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "StationResultsDiagrams.h"
#include "HalvDataTab.h"
#include "HalvResultsTab.h"
#include "StationSchemePanel.h"
#include "HalvSettingsTab.h"
#include "HalvSimulationTab.h"
#include "HalvStartsTab.h"
#include "HalvTankTab.h"
#include "PPS_HalvZbiornik.h"
#include "RysFrm.h"
#include "HalvPumpTab.h"
#include "PP_PompyZnalezFormU.h"
#include "PdfText.h"
#include "HalvReportTab.h"
#include "PPS_HalvRapU.h"
#include "ModalAnswers.h"
#include "MdiClient.h"
#include "IniFile.h"
#include "NumberEdit.h"
#include "SavedGlobal.h"
#include "Settings.h"
#include "WeightBars.h"
#include "PompaDragObject.h"
#include "pump/Pompa.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvSymulacja.h"
#include "PPS_HalvZad.h"
#include "StartsChartView.h"
#include "StartsVariantBoxes.h"
#include "SysUtils.h"
#include "VuxDragObject.h"
#include "WetWellChart.h"
#include "WetWellPanel.h"
#include <QHeaderView>
#include <QTableView>
#include "../../common/tests/support/ShownColours.h"
#include "../../common/tests/support/SimulationControls.h"
#include "pump/Pompa.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "ApplicationIdle.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "PPS_HalvWZbiornik.h"
#include "search/PumpProbeBox.h"
#include "HalvSystemPumps.h"
#include "support/HalvWindow.h"
#include "../../common/tests/support/SectionDrawing.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>

TEST_F(HalvWindowTest, LevelMenuOpensFromTheStatusBarOnlyInAutomaticDesign)
{
    const struct {
        bool automatic;
        TPPS_HalvZad::TMontaz kind;
        bool menu;
    } cases[] = {{true, TPPS_HalvZad::mSciekowa, true},
                 {false, TPPS_HalvZad::mSciekowa, false},
                 {true, TPPS_HalvZad::mPrzydom, false}};
    for (const auto& c : cases) {
        task_->AutomatycznyDoborZbiornika = c.automatic;
        task_->Montaz = c.kind;
        form_->RefreshView();
        QTest::mouseClick(form_->StatusPanels[1], Qt::LeftButton);
        EXPECT_EQ(form_->PopupMenuAlgorytm->isVisible(), c.menu) << c.automatic << " " << c.kind;
        form_->PopupMenuAlgorytm->hide();
    }
    // The raised level redesigns the station and marks the window.
    task_->AutomatycznyDoborZbiornika = true;
    task_->Montaz = TPPS_HalvZad::mSciekowa;
    form_->RefreshView();
    form_->Zadanie()->TakeAsUnchanged();
    form_->Bezpieczny1->trigger();
    EXPECT_FALSE(task_->Algorytm);
    EXPECT_TRUE(form_->Modified());
    EXPECT_TRUE(form_->Bezpieczny1->isChecked());
    EXPECT_FALSE(form_->Standardowy1->isChecked());
    EXPECT_EQ(form_->StatusPanels[1]->text(), "Poziom podwyższony");
    // The level already in force changes nothing.
    form_->Zadanie()->TakeAsUnchanged();
    form_->Bezpieczny1->trigger();
    EXPECT_FALSE(form_->Modified());
    EXPECT_TRUE(form_->Bezpieczny1->isChecked());
}

// Guards the mend: the status panels kept one bevel in either design mode.
// Automatic design raises the level panel and lowers the tank panel; manual
// design the other way round; the other panels stay lowered.
TEST_F(HalvWindowTest, StatusPanelsOneAndThreeRaiseAndLowerWithTheDesignMode)
{
    const struct {
        bool automatic;
        const char* level;
        QFrame::Shadow levelBevel;
        const char* tank;
        QFrame::Shadow tankBevel;
    } cases[] = {{true, "Poziom standardowy", QFrame::Raised, "", QFrame::Sunken},
                 {false, "", QFrame::Sunken, " Wybór zbiornika", QFrame::Raised}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automatic ? "automatic" : "manual");
        task_->AutomatycznyDoborZbiornika = c.automatic;
        task_->Algorytm = true;
        form_->RefreshView();
        EXPECT_EQ(form_->StatusPanels[1]->text(), QString::fromUtf8(c.level));
        EXPECT_EQ(form_->StatusPanels[1]->frameShadow(), c.levelBevel);
        EXPECT_EQ(form_->StatusPanels[3]->text(), QString::fromUtf8(c.tank));
        EXPECT_EQ(form_->StatusPanels[3]->frameShadow(), c.tankBevel);
        for (int panel : {0, 2, 4, 5}) {
            EXPECT_EQ(form_->StatusPanels[panel]->frameShape(), QFrame::Panel) << panel;
            EXPECT_EQ(form_->StatusPanels[panel]->frameShadow(), QFrame::Sunken) << panel;
        }
    }
}

// Guards the mend: closing a changed station asked "Zachować zmiany?". The
// question is "Czy chcesz zapisac zmiany ?" under "Zapisz  jako" for a task
// without a file, else "Zapisz - " and the file's name; Cancel keeps it open.
TEST_F(HalvWindowTest, CloseQuestionAsksToSaveUnderTheFilesNameOrZapiszJako)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("halvorn.tbz"));
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        if (named)
            task_->SaveToFile(file);
        task_->SetModified(true);
        TModalAnswers answers({Press(QMessageBox::Cancel)});
        EXPECT_FALSE(form_->CloseQuery());
        EXPECT_EQ(answers.Messages, QStringList{QStringLiteral("Czy chcesz zapisac zmiany ?")});
        EXPECT_EQ(answers.Titles,
                  QStringList{named ? QStringLiteral("Zapisz - halvorn.tbz") : QStringLiteral("Zapisz  jako")});
    }
}

// Guards the mend: a station of a tank chosen by hand, saved and opened
// again, took its design flow from its discharge pipeline, whose flow the
// file does not keep: 0, so the pipeline's loss at no flow raised
// "Dzielenie przez zero" on every showing and the window lent no "Plik"
// menu. The pipeline carries the design flow read from the file.
TEST_F(HalvWindowTest, ReopenedStationOfAHandChosenTankOpensQuietlyWithItsPlikMenu)
{
    ChooseFirstPump();
    auto* pipe = new TPNElem;
    pipe->SetNazwa(QStringLiteral("Rura PE 110"));
    pipe->Setl(120);
    pipe->Setd(0.0968);
    task_->GetKopTlocz()->ElList()->Add(pipe);
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    {
        TModalAnswers choice({[](QWidget* modal) {
            auto* dialog = qobject_cast<THalvZbiornikForm*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->TankRadio(QStringLiteral("RadioBet2000"))->click();
            dialog->RadioBut3pompy->click();
            dialog->OK->click();
        }});
        QTest::mouseClick(form_->StatusPanels[3], Qt::LeftButton);
    }
    ASSERT_EQ(task_->TypZbStr, QStringLiteral("Bet2000"));
    ASSERT_EQ(task_->Li_Pomp, 3);
    const double qwp = task_->Qwp;
    ASSERT_GT(qwp, 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("halvorn.tbz"));
    task_->SaveToFile(file);
    CloseWindow();

    TModalAnswers errors({});
    EXPECT_NO_THROW(window_->OpenTaskFile(file));
    ApplicationIdle()->DoIdle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.Messages.isEmpty()) << errors.Messages.join(u'|').toStdString();
    form_ = qobject_cast<TPPS_HalvForm*>(window_->ActiveChildForm());
    ASSERT_NE(form_, nullptr);
    task_ = form_->GetHalvZad();
    EXPECT_NEAR(task_->Qwp, qwp, 1e-9);
    EXPECT_NEAR(task_->GetKopTlocz()->GetQm3h(), qwp, 1e-9);
    QStringList menus;
    for (QAction* a : window_->menuBar()->actions())
        menus << a->text();
    EXPECT_TRUE(menus.contains(QStringLiteral("Plik"))) << menus.join(u' ').toStdString();
}

// Guards the mend: the chosen controller's row was red only until the task
// was saved and opened again (the file keeps its name, not its row).
TEST_F(HalvWindowTest, ReopenedStationMarksItsChosenControllerRed)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    QTableWidget* grid = form_->DoborPompy->StrGridSterWybor;
    ASSERT_GT(grid->rowCount(), 0);
    const int row = grid->rowCount() - 1;
    const QString name = grid->item(row, 0)->text();
    Q_EMIT grid->cellDoubleClicked(row, 0);
    ASSERT_EQ(task_->Sterownik, name);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sterownik.tbz"));
    task_->SaveToFile(file);
    CloseWindow();
    window_->OpenTaskFile(file);
    form_ = qobject_cast<TPPS_HalvForm*>(window_->ActiveChildForm());
    ASSERT_NE(form_, nullptr);
    task_ = form_->GetHalvZad();
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    grid = form_->DoborPompy->StrGridSterWybor;
    QStringList red;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->foreground().color() == Qt::red)
            red << grid->item(r, 0)->text();
    EXPECT_EQ(red, QStringList{name});
}

namespace {

// The status panel's tank dialog: that tank and pump count, OK.
void ChooseTankByHand(TPPS_HalvForm* form, const char* tank, int pumps)
{
    TModalAnswers choice({[tank, pumps](QWidget* modal) {
        auto* dialog = qobject_cast<THalvZbiornikForm*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->TankRadio(QString::fromLatin1(tank))->click();
        QRadioButton* const count[] = {dialog->RadioBut1pompa, dialog->RadioBut2pompy, dialog->RadioBut3pompy};
        count[pumps - 1]->click();
        dialog->OK->click();
    }});
    QTest::mouseClick(form->StatusPanels[3], Qt::LeftButton);
}

} // namespace

// Guards the mend: the riser count of a three-pump station is not in the
// task file and read back as one, so the reopened station showed and used
// four times the riser loss and a higher head than it was saved with.
TEST_F(HalvWindowTest, ReopenedHandChosenStationKeepsItsHeadForEveryPumpCount)
{
    QTemporaryDir dir;
    for (int pumps = 1; pumps <= 3; ++pumps) {
        SCOPED_TRACE(pumps);
        if (!form_)
            ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
        QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
        ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
        ChooseTankByHand(form_, "RadioBet2000", pumps);
        ASSERT_EQ(task_->Li_Pomp, pumps);
        ASSERT_NE(task_->GetSelectedPompa(), nullptr);
        const QString hw = form_->Dane->Edit(QStringLiteral("EditHw"))->text();
        const QString hsw = form_->Dane->Edit(QStringLiteral("EditHpion"))->text();
        const double head = task_->GetHw(), riser = task_->GetHstWew();
        ASSERT_GT(riser, 0);
        const QString file = dir.filePath(QStringLiteral("halv%1.tbz").arg(pumps));
        {
            TModalAnswers save({ChooseFile(file)});
            form_->ZapiszJako();
        }
        ASSERT_TRUE(QFile::exists(file));
        CloseWindow();

        {
            TModalAnswers open({ChooseFile(file)});
            Q_EMIT window_->mnuZadania->aboutToShow();
            window_->mnuOtworz->trigger(); // "Zadania > Otwórz"
        }
        ApplicationIdle()->DoIdle();
        form_ = qobject_cast<TPPS_HalvForm*>(window_->ActiveChildForm());
        ASSERT_NE(form_, nullptr);
        task_ = form_->GetHalvZad();
        EXPECT_EQ(task_->Li_Pomp, pumps);
        EXPECT_NEAR(task_->GetHstWew(), riser, 1e-9);
        EXPECT_NEAR(task_->GetHw(), head, 1e-9);
        EXPECT_EQ(form_->Dane->Edit(QStringLiteral("EditHpion"))->text(), hsw);
        EXPECT_EQ(form_->Dane->Edit(QStringLiteral("EditHw"))->text(), hw);
        CloseWindow();
    }
}

namespace {

// What the tank tab shows of the tank: its height, the drawn stack, the
// height's dimension and the mass.
struct TShownTank {
    double hzb = 0, stackTop = 0;
    bool dimensioned = false;
    QString height, mass;
};

TShownTank ShownTank(TPPS_HalvForm* form)
{
    TShownTank shown;
    const TPPS_HalvZad* task = form->GetHalvZad();
    shown.hzb = task->Hzb;
    shown.height = form->Zbiornik->Value(QStringLiteral("LabHZb"))->text();
    shown.mass = form->Zbiornik->Value(QStringLiteral("LabZbMasa"))->text();
    if (const TDXFDrawing* d = task->Zbiornik()->Drawing()) {
        shown.stackTop = DrawnStackTop(*d);
        const QString value = QString::asprintf("%.0f", task->Hzb * 1000);
        for (const TWorldText& t : DrawnSection(*d).values)
            shown.dimensioned = shown.dimensioned || t.text == value;
    }
    return shown;
}

} // namespace

// Guards the mend: a laminate or polymer-concrete tank chosen in the tank
// dialog was stacked to the height of the tank chosen before while its levels
// took the new tank's cover and bottom, and a PE tank kept levels that did not
// reach its own height, so the tank tab showed one height, drew and weighed a
// stack of another until the next edit rebuilt it.
TEST_F(HalvWindowTest, ATankChosenInTheDialogIsDrawnAndWeighedAtItsHeightStraightAfterOk)
{
    const struct {
        const char *from, *to, *type;
        int pumps;
    } cases[] = {{"RadioPE1000_20", "RadioLam3000", "Lam3000", 3},
                 {"RadioPE1000_20", "RadioPB1500", "PB1500", 2},
                 {"RadioBet1500", "RadioPE1000_25", "PE1000", 2},
                 {"RadioPE800_20", "RadioBet2000", "Bet2000", 1},
                 {"RadioLam1200", "RadioPE600_25", "PE600", 1}};
    ChooseFirstPump();
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    // The cover stands 0,3 m over the ground.
    ChooseTankByHand(form_, "RadioLam1200", 1);
    Type(form_->Dane->Edit(QStringLiteral("EditRz_pokrywy")), task_->Rz_terenu + 0.3);
    ASSERT_NEAR(task_->GetH2(), 0.3, 1e-9);
    form_->PageControl1->setCurrentWidget(form_->TabZbiornik);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        ChooseTankByHand(form_, c.from, 1);
        ChooseTankByHand(form_, c.to, c.pumps);
        ASSERT_EQ(task_->TypZbStr, QString::fromLatin1(c.type));
        const TShownTank afterOk = ShownTank(form_);
        EXPECT_NEAR(afterOk.stackTop, afterOk.hzb * 1000, 1);
        EXPECT_TRUE(afterOk.dimensioned);
        // The next edit rebuilds the tank from its levels: nothing it shows moves.
        task_->Update();
        form_->RefreshView();
        const TShownTank rebuilt = ShownTank(form_);
        EXPECT_NEAR(rebuilt.hzb, afterOk.hzb, 1e-9);
        EXPECT_NEAR(rebuilt.stackTop, afterOk.stackTop, 1e-6);
        EXPECT_EQ(rebuilt.height, afterOk.height);
        EXPECT_EQ(rebuilt.mass, afterOk.mass);
    }
}

// Guards the mend: a standard configuration of three pumps chosen on the
// pump-choice tab set the pump count but left one riser to carry the whole
// design flow (and each pump searched for all of it), so the station showed
// another riser loss and head than the same tank and count chosen in the tank
// dialog. Both choices set the count with its risers and each pump's share;
// an automatic design after it counts its own pumps' risers.
TEST_F(HalvWindowTest, StandardConfigurationOfThreePumpsGivesTheRisersAndHeadOfTheTankDialog)
{
    ChooseFirstPump();
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton); // the configurations are chosen by hand
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    QTableWidget* grid = form_->DoborPompy->StrGridZbWybor;
    int three = -1;
    for (int r = 0; r < grid->rowCount() && three < 0; ++r)
        if (grid->item(r, 2)->text().toInt() == 3 && grid->item(r, 0)->text() != task_->TypZbStr)
            three = r;
    ASSERT_GE(three, 0) << "the pump has no standard configuration of three pumps";
    const QString tank = grid->item(three, 0)->text();
    Q_EMIT grid->cellDoubleClicked(three, 0);
    ASSERT_EQ(task_->Li_Pomp, 3);
    ASSERT_EQ(task_->TypZbStr, tank);
    const auto shown = [this] {
        return QStringList{QString::number(task_->PionLiczba), QString::number(task_->GetHstWew(), 'g', 12),
                           QString::number(task_->GetHw(), 'g', 12), QString::number(task_->GetQw(), 'g', 12),
                           form_->Dane->Edit(QStringLiteral("EditHpion"))->text(),
                           form_->Dane->Edit(QStringLiteral("EditHw"))->text()}
            .join(QLatin1Char(' '))
            .toStdString();
    };
    const std::string byGrid = shown();
    EXPECT_EQ(task_->PionLiczba, 2);
    EXPECT_NEAR(task_->GetQw(), task_->Qwp / 2, 1e-9);
    ChooseTankByHand(form_, qPrintable(QStringLiteral("Radio") + tank), 3);
    EXPECT_EQ(shown(), byGrid);
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
    ASSERT_TRUE(task_->AutomatycznyDoborZbiornika);
    EXPECT_EQ(task_->PionLiczba, TPPS_TwinZad::RiserCount(task_->Li_Pomp));
}

// Guards the mend: the found-pumps list judged each pump of a three-pump
// station at half the required flow, which is already one pump's share of
// the design flow there, so every pump found, the chosen one too, was drawn
// red as too small. A pump is red when its duty at its share of the design
// flow falls short of its share of the inflow, for every pump count.
TEST_F(HalvWindowTest, FoundPumpsMeetingTheirShareOfTheDutyAreNotRedForEveryPumpCount)
{
    // An inflow the sample pumps serve with one, two and three pumps.
    Type(form_->Dane->Edit(QStringLiteral("EditQs")), M3hToFlowUnit(20));
    // The pumps sharing the design flow and the inflow: two pumps share them
    // at the standard level, and for three pumps two share them at either.
    const struct {
        bool standard;
        int pumps, sharing;
    } cases[] = {{true, 1, 1}, {true, 2, 2}, {true, 3, 2}, {false, 1, 1}, {false, 2, 1}, {false, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.standard ? "standard, " : "raised, ") << c.pumps);
        if (task_->Algorytm != c.standard) {
            QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton); // automatic design
            (c.standard ? form_->Standardowy1 : form_->Bezpieczny1)->trigger();
            ASSERT_EQ(task_->Algorytm, c.standard);
        }
        if (task_->AutomatycznyDoborZbiornika)
            QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
        ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
        ChooseTankByHand(form_, "RadioBet2000", c.pumps);
        ASSERT_EQ(task_->Li_Pomp, c.pumps);
        form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
        form_->DoborPompy->SzukajBtn->click();
        ASSERT_NE(form_->FoundPumps, nullptr);
        ASSERT_GT(task_->GetPompaCount(), 0);
        const double qw = task_->GetQw();
        int red = 0;
        for (int i = 0; i < task_->GetPompaCount(); ++i) {
            task_->SetQw(task_->Qwp / c.sharing);
            double q = 0, h = 0;
            ASSERT_TRUE(task_->GetPompa(i)->FindWorkPoint(task_->GetCharSel(), q, h));
            task_->SetQw(qw);
            const bool tooSmall = form_->FoundPumps->RowStyle(i).tooSmall;
            EXPECT_EQ(tooSmall, q < task_->Qs / c.sharing) << task_->GetPompa(i)->GetNazwa().toStdString();
            red += tooSmall;
        }
        EXPECT_LT(red, task_->GetPompaCount()) << "every pump found drawn too small";
        EXPECT_DOUBLE_EQ(task_->GetQw(), qw);
        form_->PageControl1->setCurrentWidget(form_->TabDane);
    }
}

// Guards the mend: after the collector was typed a metre higher the found
// list kept each pump's duty point of the search while "Wyniki" gave the
// chosen pump's new one. The list gives the points on the present curve.
TEST_F(HalvWindowTest, FoundPumpsFollowATypedCollectorOntoThePresentSystemCurve)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    // In automatic design a data change designs anew and drops the search.
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    const double hw = task_->GetHw();
    form_->PageControl1->setCurrentWidget(form_->TabDane);
    Type(form_->Dane->Edit(QStringLiteral("EditRz_kol")), task_->Rz_kolt + 1);
    ASSERT_NEAR(task_->GetHw(), hw + 1, 1e-6);
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    ASSERT_GT(task_->GetPompaCount(), 0);
    for (int i = 0; i < task_->GetPompaCount(); ++i) {
        TPompa* pump = task_->GetPompa(i);
        SCOPED_TRACE(pump->GetNazwa().toStdString());
        double q = 0, h = 0;
        if (!pump->FindWorkPoint(task_->GetCharSel(), q, h)) {
            EXPECT_FALSE(pump->HasWorkPoint());
            continue;
        }
        EXPECT_NEAR(pump->Qr, q, 1e-9);
        EXPECT_NEAR(pump->Hr, h, 1e-9);
    }
}

// Guards the mend: for three pumps the report printed a pumping time of the
// second band alone, where the results tab shows the task's time of the
// whole retention. The report prints the times and starts the results tab
// shows, for every pump count.
TEST_F(HalvWindowTest, ReportPrintsThePumpingTimesAndStartsTheResultsTabShows)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton);
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    QTemporaryDir dir;
    for (int pumps = 1; pumps <= 3; ++pumps) {
        SCOPED_TRACE(pumps);
        ChooseTankByHand(form_, "RadioBet2000", pumps);
        ASSERT_EQ(task_->Li_Pomp, pumps);
        form_->PageControl1->setCurrentWidget(form_->TabWyniki);
        QStringList times, starts;
        for (int n = 1; n <= pumps; ++n) {
            times << form_->Wyniki->Value(QStringLiteral("LabT%1").arg(n))->text().trimmed();
            starts << form_->Wyniki->Value(QStringLiteral("LabLw%1").arg(n))->text().trimmed();
        }
        form_->PageControl1->setCurrentWidget(form_->TabRaport);
        ASSERT_NE(form_->Raport->Raport(), nullptr);
        const QString pdf = dir.filePath(QStringLiteral("halv%1.pdf").arg(pumps));
        form_->Raport->Raport()->ExportToPdf(pdf);
        const QString first = PdfPages(pdf).value(0);
        EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Czas pompowania")), times.join(u' ') + QStringLiteral(" [min]"));
        EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Liczba włączeń")), starts.join(u' ') + QStringLiteral(" [1/h]"));
        form_->PageControl1->setCurrentWidget(form_->TabDane);
    }
}

// Guards the mend: the report printed the angles of the inflow pipes as the
// task keeps them (270 for the 90 the window shows). It prints the angles
// the window shows.
TEST_F(HalvWindowTest, ReportPrintsTheInflowAnglesTheWindowShows)
{
    for (int pipe : {1, 2})
        form_->Dane->CheckDopl[pipe]->click();
    ASSERT_TRUE(task_->CzyDopl2 && task_->CzyDopl3);
    const double typed[] = {100, 90, 45};
    for (int pipe = 0; pipe < 3; ++pipe)
        Type(form_->Dane->EditKat[pipe], typed[pipe]);
    ASSERT_EQ(task_->Kat2, 270);
    QStringList shown;
    for (QLineEdit* edit : form_->Dane->EditKat)
        shown << edit->text();
    ASSERT_EQ(shown, (QStringList{"100", "90", "45"}));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form_->PageControl1->setCurrentWidget(form_->TabRaport);
    ASSERT_NE(form_->Raport->Raport(), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("halv.pdf"));
    form_->Raport->Raport()->ExportToPdf(pdf);
    const QString first = PdfPages(pdf).value(0);
    for (int pipe = 0; pipe < 3; ++pipe)
        EXPECT_TRUE(PdfTextAfter(first, QStringLiteral("Kąt rurociągu dopływowego %1").arg(pipe + 1))
                        .startsWith(shown[pipe] + QStringLiteral(" [ ° ]")))
            << pipe + 1;
}

TEST_F(HalvWindowTest, RejectionProbeTakesADroppedPumpAndShowsWhyItWasRejected)
{
    ChooseFirstPump();
    TPompa* pump = task_->GetSelectedPompa();
    form_->PageControl1->setCurrentWidget(form_->TabOpcje);
    QLineEdit* field = form_->Opcje->Probe->LabSprawdzPompa;
    auto* mime = new TVuxDragMimeData;
    mime->DragObject = new TPompaDragObject(pump, field);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
    EXPECT_EQ(task_->ProbeName, pump->GetNazwa());
    EXPECT_EQ(field->text(), pump->GetNazwa());
    EXPECT_EQ(form_->Opcje->Probe->LabWynikTestu->text(), "Naciśnij  <Szukaj> na zakładce <Dobór pompy>");
    // The next search records the verdict; the tab shows it when shown again.
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    form_->DoborPompy->SzukajBtn->click();
    form_->PageControl1->setCurrentWidget(form_->TabOpcje);
    EXPECT_FALSE(task_->RejectReason.isEmpty());
    EXPECT_EQ(form_->Opcje->Probe->LabWynikTestu->text(), task_->RejectReason);
    delete mime;
}

// Guards the mend: the options panel of the simulation had no pump names.
// Under the switches: the three pumps' names, white on red, in pump order.
TEST_F(HalvWindowTest, SimulationOptionsNameThePumpsWhiteOnRed)
{
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    TWetWellPanel* panel = form_->Symulacja->Panel;
    QWidget* options = panel->CheckBoxPom->parentWidget();
    int lowestSwitch = 0;
    for (QCheckBox* box : options->findChildren<QCheckBox*>())
        if (box->isVisible())
            lowestSwitch = std::max(lowestSwitch, box->geometry().bottom());
    QStringList names;
    int y = lowestSwitch;
    for (QLabel* label : options->findChildren<QLabel*>()) {
        if (!label->text().contains(QStringLiteral(" - pompa ")))
            continue;
        SCOPED_TRACE(label->text().toStdString());
        names << label->text();
        EXPECT_TRUE(label->isVisible());
        EXPECT_GT(label->y(), y);
        y = label->y();
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->palette().color(label->backgroundRole()), QColor(Qt::red));
        EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::white));
    }
    EXPECT_EQ(names, QStringList({"P1 - pompa pierwsza", "P2 - pompa druga", "P3 - pompa trzecia"}));
    EXPECT_EQ(panel->CheckBoxPoziomDna->text(), QStringLiteral("Poziom dna        [ m ]"));
}

// Guards the mend: the switches wrote their captions in their lines'
// colours on the tab's ground (yellow could not be read).
TEST_F(HalvWindowTest, SimulationSwitchesStandOnTheColoursOfTheirLinesMended)
{
    ChooseFirstPump();
    task_->Li_Pomp = 3;
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    TWetWellPanel* p = form_->Symulacja->Panel;
    const QColor white(Qt::white), black(Qt::black), red(Qt::red);
    const struct {
        QCheckBox* box;
        QColor ground, caption;
    } cases[] = {{p->CheckBoxQs, QColor(0, 255, 255), black},        {p->CheckBoxPoz, QColor(0, 0, 255), white},
                 {p->CheckBoxPom, red, white},                        {p->CheckBoxPoziomAlarmowy, red, white},
                 {p->CheckBoxPoziomMax1, red, white},                 {p->CheckBoxPoziomMax2, red, white},
                 {p->CheckBoxPoziomMax3, red, white},                 {p->CheckBoxPoziomMin1, QColor(0, 255, 0), black},
                 {p->CheckBoxPoziomDna, QColor(0, 128, 0), white},    {p->CheckBoxQs100, QColor(255, 255, 0), black},
                 {p->CheckBoxQs200, QColor(255, 255, 0), black}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->text().toStdString());
        EXPECT_EQ(c.box->property("seriesColor").value<QColor>(), c.ground);
        const TShownColours shown = ShownSwitch(c.box, c.caption);
        EXPECT_EQ(shown.ground, c.ground);
        EXPECT_GT(shown.textDots, 10);
    }
}

// Guards the mend: the switches stood in the shared panel's order (pumps
// first, the START 2 and 3 lines under the bottom).
TEST_F(HalvWindowTest, SimulationSwitchesStandTopToBottomInTheWindowsOrder)
{
    ChooseFirstPump();
    task_->Li_Pomp = 3;
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    TWetWellPanel* panel = form_->Symulacja->Panel;
    QList<QCheckBox*> shown;
    for (QCheckBox* box : panel->CheckBoxPom->parentWidget()->findChildren<QCheckBox*>())
        if (box->isVisible())
            shown << box;
    std::sort(shown.begin(), shown.end(), [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
    QStringList captions;
    for (QCheckBox* box : shown)
        captions << box->text().simplified();
    EXPECT_EQ(captions.join(u'|').toStdString(),
              QStringList({"Qs [ m3/h ]", "Poziom cieczy [ m ]", "Diagram pracy pomp",
                                     "Poziom alarmowy [ m ]", "Poziom START 1 [ m ]", "Poziom START 2 [ m ]",
                                     "Poziom START 3 [ m ]", "Poziom STOP [ m ]", "Poziom dna [ m ]",
                                     "Dopływ 100% Qs [ m3/h ]", "Dopływ 200% Qs [ m3/h ]"})
                  .join(u'|')
                  .toStdString());
}

// Guards the mend: after the window was activated again its new simulation
// showed the last run's clock and its pumps still drawn running.
TEST_F(HalvWindowTest, SimulationAfterActivationShowsTheClockAtTheStartAndThePumpsStopped)
{
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    ExpectRefreshStartsTheSimulationAnew(form_->Symulacja->Panel, [this] {
        QMdiSubWindow* other = window_->MdiClient->addSubWindow(new QWidget);
        other->show();
        window_->MdiClient->setActiveSubWindow(other);
        window_->MdiClient->setActiveSubWindow(form_->MdiSubWindow());
        ASSERT_EQ(window_->MdiClient->activeSubWindow(), form_->MdiSubWindow());
    });
}

TEST_F(HalvWindowTest, SimulationSpeedInflowAndStartLinesFollowTheControls)
{
    ChooseFirstPump();
    TWetWellPanel* panel = form_->Symulacja->Panel;
    const struct {
        int position, ms;
    } speeds[] = {{100, 0}, {50, 50}, {10, 90}, {5, 950}, {0, 1000}};
    for (const auto& s : speeds) {
        panel->TB_Opoznienie->setValue(s.position);
        EXPECT_EQ(panel->Delay(), s.ms) << s.position;
    }
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    ASSERT_NE(form_->Symulacja->Symul(), nullptr);
    // A typed percentage moves the bar, which keeps it within 20..200; a
    // text that is no number is refused with the field's message.
    const struct {
        const char* typed;
        int bar;
    } inflows[] = {{"300", 200}, {"50", 50}, {"abc", 50}, {"10", 20}};
    TModalAnswers answers({Press(QMessageBox::Ok)});
    for (const auto& c : inflows) {
        panel->EditQsProcent->setText(QString::fromLatin1(c.typed));
        Q_EMIT panel->EditQsProcent->editingFinished();
        EXPECT_EQ(panel->TrackBar->value(), c.bar) << c.typed;
        EXPECT_EQ(form_->Symulacja->Symul()->Sim().InflowPercent, c.bar) << c.typed;
        EXPECT_EQ(panel->EditQsProcent->text(), QString::number(c.bar));
        EXPECT_EQ(panel->EditQsSym->text(), FormatFloat("0.00", M3hToFlowUnit(task_->Qs * c.bar / 100)));
    }
    EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(NumberFieldOf(panel->EditQsProcent))});
    EXPECT_EQ(panel->LabSymQs->text(), GetFlowUnitLabel());
    // START 2 and START 3 by the pump count.
    for (int pumps : {1, 2, 3}) {
        task_->Li_Pomp = pumps;
        form_->PageControl1->setCurrentWidget(form_->TabDane);
        form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
        EXPECT_EQ(panel->CheckBoxPoziomMax2->isEnabled(), pumps >= 2) << pumps;
        EXPECT_EQ(panel->CheckBoxPoziomMax2->isChecked(), pumps >= 2) << pumps;
        EXPECT_EQ(panel->CheckBoxPoziomMax3->isEnabled(), pumps == 3) << pumps;
        EXPECT_EQ(panel->CheckBoxPoziomMax3->isChecked(), pumps == 3) << pumps;
        EXPECT_NEAR(form_->Symulacja->Symul()->Sim().LevelTop,
                    (pumps == 1 ? task_->HMax1 : pumps == 2 ? task_->HMax2 : task_->HMax3) + task_->HAlarm, 1e-12);
    }
    EXPECT_EQ(form_->Symulacja->StatusBar2->text(), "Pompa : " + task_->GetSelectedPompa()->GetNazwa());
    // A run fills the tank picture with water up to the level.
    panel->SBStartClick();
    for (int i = 0; i < 40; ++i)
        panel->Tick();
    panel->SBStopClick();
    panel->ZbiornikSymulacja->resize(140, 400);
    const QImage tank = panel->ZbiornikSymulacja->grab().toImage();
    // The full tank's picture below the water line, the empty one above it.
    const int waterY = WetWellWaterY(form_->Symulacja->Symul()->Sim(), panel->ZbiornikSymulacja->rect());
    EXPECT_EQ(tank.pixelColor(25, waterY + 10), kWaterColour);
    EXPECT_EQ(tank.pixelColor(25, waterY - 10), QColor(Qt::white));
    // No inflow: the 100 % and 200 % lines mean nothing.
    task_->Qs = 0;
    form_->RefreshView();
    form_->PageControl1->setCurrentWidget(form_->TabDane);
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    for (QCheckBox* box : {panel->CheckBoxQs100, panel->CheckBoxQs200}) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
    }
}

TEST_F(HalvWindowTest, StartsTabTicksThePumpCountAndTakesNewColours)
{
    ChooseFirstPump();
    task_->Li_Pomp = 1;
    form_->RefreshView();
    TStartsVariantBoxes* boxes = form_->LiczbaWlaczen->Boxes;
    EXPECT_TRUE(boxes->CheckBoxWar[0]->isChecked());
    for (int k = 1; k < 8; ++k)
        EXPECT_FALSE(boxes->CheckBoxWar[size_t(k)]->isChecked()) << k;
    EXPECT_TRUE(boxes->CheckBoxMaxLWlaczen->isChecked());
    // The pump is named only once the simulation tab has been shown.
    form_->PageControl1->setCurrentWidget(form_->TabLiczbawlaczen);
    EXPECT_EQ(form_->LiczbaWlaczen->LiczbaWlaczenWybranaPompa->text(), "");
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    form_->PageControl1->setCurrentWidget(form_->TabLiczbawlaczen);
    EXPECT_EQ(form_->LiczbaWlaczen->LiczbaWlaczenWybranaPompa->text(),
              "Pompa : " + task_->GetSelectedPompa()->GetNazwa());
    // A right click gives the curve a new colour; the caption stays readable.
    const struct {
        QColor colour;
        const char* caption;
    } colours[] = {{Qt::yellow, "black"}, {QColor(0, 0, 128), "white"}, {QColor(255, 0, 255), "black"}};
    for (const auto& c : colours) {
        boxes->PickColour = [&c](const QColor&) { return c.colour; };
        QTest::mouseClick(boxes->CheckBoxWar[0], Qt::RightButton);
        EXPECT_EQ(boxes->Variants().colors[0], c.colour);
        EXPECT_TRUE(boxes->CheckBoxWar[0]->styleSheet().contains(QStringLiteral("color: %1").arg(c.caption)))
            << boxes->CheckBoxWar[0]->styleSheet().toStdString();
    }
    // The curve takes the last colour.
    const QImage chart = form_->LiczbaWlaczen->Picture();
    int magenta = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            magenta += chart.pixelColor(x, y) == QColor(255, 0, 255);
    EXPECT_GT(magenta, 50);
    // "Do schowka": a bitmap and an SVG of the chart.
    QGuiApplication::clipboard()->clear();
    form_->LiczbaWlaczen->SBDoSchowka->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasImage());
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("image/svg+xml")));
}

TEST_F(HalvWindowTest, StartsAndSimulationChartsShowTheirTitlesAndReadableScales)
{
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabLiczbawlaczen);
    const TStartsChartSpec& spec = form_->LiczbaWlaczen->LiczbaWlaczenPaintBox->Spec();
    ASSERT_FALSE(spec.flowLabels.empty());
    const auto starts = PaintedTexts(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
    // The percentages 0, 20 ... 200 over the flows they stand for.
    ExpectReadableChartOfTwoBottomRows(starts, StartsChartFrame(spec.axes), 11,
                                       {QStringLiteral("Liczba"), QStringLiteral("[ % ]"),
                                        QStringLiteral("Napływ ścieków"), GetFlowUnitLabel()});
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    ShowAtItsOpeningSize();
    const TWetWellPanel* panel = form_->Symulacja->Panel;
    const TWetWellSim& sim = form_->Symulacja->Symul()->Sim();
    const auto charts =
        PaintedTexts(panel->PaintBoxSymulacji->size(), [&](QPainter& p) { panel->PaintWholeCharts(p); });
    ExpectReadableChart(charts, sim.LevelChartRect, {QStringLiteral("[m]"), QStringLiteral("[min]")});
}

// Guards the mend: a unit chosen in another window while the starts chart
// was in front left the chart's flows in the unit it was drawn in; and
// past three decimals its labels took no more, reading alike in m3/s.
TEST_F(HalvWindowTest, StartsChartReadsItsFlowsInEveryUnitChosenWhileItIsShown)
{
    const TSavedGlobal<quint8> unit(FlowUnit);
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabLiczbawlaczen);
    for (const quint8 u : {4, 3, 2, 1, 0}) {
        ChangeFlowUnit(u, form_);
        SCOPED_TRACE(GetFlowUnitLabel().toStdString());
        const TStartsChartSpec& spec = form_->LiczbaWlaczen->LiczbaWlaczenPaintBox->Spec();
        EXPECT_EQ(spec.flowUnit.toStdString(), GetFlowUnitLabel().toStdString());
        std::vector<double> flows;
        for (int a = 0; a <= 20; a += 2)
            flows.push_back(M3hToFlowUnit(task_->Qs * a / 10));
        ExpectScaleReadsItsValues(QStringList(spec.flowLabels.begin(), spec.flowLabels.end()), flows, "flow labels");
        const auto starts = PaintedTexts(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
        ExpectReadableChartOfTwoBottomRows(starts, StartsChartFrame(spec.axes), 11,
                                           {QStringLiteral("Liczba"), QStringLiteral("[ % ]"),
                                            QStringLiteral("Napływ ścieków"), GetFlowUnitLabel()});
    }
}

TEST_F(HalvWindowTest, ResultsDiagramsShowTheirTitlesAndReadableScales)
{
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    ShowAtItsOpeningSize();
    const struct {
        TDiagram* diagram;
        QStringList titles;
        bool rightScale;
    } diagrams[] = {{form_->Wyniki->Wykresy->DiagWynH, {QStringLiteral("H [m]"), QStringLiteral("Q [m3/h]")}, false},
                    {form_->Wyniki->Wykresy->DiagWynP,
                     {QStringLiteral("P [kW]"), QStringLiteral("E [ - ]"), QStringLiteral("Q [m3/h]")},
                     true}};
    for (const auto& d : diagrams) {
        SCOPED_TRACE(d.diagram->objectName().toStdString());
        const QSize size = d.diagram->size();
        const auto texts =
            PaintedTexts(size, [&](QPainter& p) { d.diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        const QRectF frame = d.diagram->GridClientRect(size);
        ExpectReadableChart(texts, frame, d.titles);
        ExpectEvenSteps(ColumnScale(texts, frame, 0, frame.left()), "left scale");
        if (d.rightScale) {
            const auto right = ColumnScale(texts, frame, frame.right(), size.width());
            ExpectReadableScale(right, frame, TAxisEdge::Right);
            // Guards the mend: the efficiency's one decimal read its eight
            // cells of 0,125 as 1,0 0,9 0,8 0,6 ...
            ExpectEvenSteps(right, "right scale");
        }
    }
}

TEST_F(HalvWindowTest, TankDrawingAndResultsBoxPrintFromTheirTabsOnTheSetUpsPrinter)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("zbiornik.pdf"));
    // The program's printer, set up to print to a PDF file.
    QPrinter& printer = QRProgramPrinter();
    const QString file0 = printer.outputFileName();
    printer.setOutputFileName(pdf);
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(file0); });
    form_->PrintView(); // not on the tank tab: nothing
    EXPECT_FALSE(QFile::exists(pdf));
    form_->PageControl1->setCurrentWidget(form_->TabZbiornik);
    ASSERT_TRUE(form_->CanPrint());
    form_->PrintView();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    file.close();
    // The main window's print action stands on the tank tab only; the
    // results tab's box "Przepompownia" prints as a picture when asked.
    for (QWidget* tab : {form_->TabDane, form_->TabDoborPompy, form_->TabWyniki, form_->TabRaport})
        EXPECT_FALSE((form_->PageControl1->setCurrentWidget(tab), form_->CanPrint()))
            << form_->PageControl1->tabText(form_->PageControl1->indexOf(tab)).toStdString();
    const QString results = out.filePath(QStringLiteral("wyniki.pdf"));
    printer.setOutputFileName(results);
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    form_->PrintView();
    QFile printed(results);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray picture = printed.readAll();
    EXPECT_TRUE(picture.startsWith("%PDF"));
    EXPECT_TRUE(picture.contains("/Subtype /Image"));
    printer.setOutputFileName(pdf);
    form_->PageControl1->setCurrentWidget(form_->TabZbiornik);
    // A double click shows the drawing in the viewer, which does not own it.
    QString shownName;
    form_->Zbiornik->PaintBoxWynikiZbiornik->BeforeViewer = [&](QWidget& w) {
        auto& viewer = static_cast<TRysForm&>(w);
        shownName = viewer.windowTitle();
        EXPECT_EQ(viewer.Drawing, task_->Zbiornik()->Drawing());
        QTimer::singleShot(0, &viewer, &QWidget::hide);
    };
    QTest::mouseDClick(form_->Zbiornik->PaintBoxWynikiZbiornik, Qt::LeftButton);
    EXPECT_EQ(shownName, "Rysunek: Zbiornik");
    EXPECT_NE(task_->Zbiornik()->Drawing(), nullptr);
}

TEST_F(HalvWindowTest, ResultsShowTheColumnsAndSchemesOfThePumpCount)
{
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    EXPECT_EQ(form_->Wyniki->Value("TypPompy")->text(), " NIE WYBRANO POMPY ");
    EXPECT_FALSE(form_->Wyniki->PanelWynikPompow->isVisibleTo(form_));
    ChooseFirstPump();
    // The pump's speed keeps the two decimals of the header's other values.
    form_->PageControl1->setCurrentWidget(form_->TabDane);
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    ASSERT_NE(task_->GetSelectedPompa(), nullptr);
    EXPECT_EQ(form_->Wyniki->Value("LabWynObr")->text(),
              FormatFloat("0.00", task_->GetSelectedPompa()->GetN()) + u' ');
    for (int pumps : {1, 2, 3}) {
        task_->Li_Pomp = pumps;
        task_->CalcResults();
        form_->PageControl1->setCurrentWidget(form_->TabDane);
        form_->PageControl1->setCurrentWidget(form_->TabWyniki);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(form_->Wyniki->PanelPompy[n - 1]->isVisibleTo(form_), n <= pumps) << pumps << " " << n;
            EXPECT_EQ(form_->Wyniki->PanelSche[n - 1]->isVisibleTo(form_), n <= pumps) << pumps << " " << n;
        }
        const TDutyRecord& duty = task_->Wyniki().pump[size_t(pumps - 1)];
        TStationSchemePanel* scheme = form_->Wyniki->PanelSche[pumps - 1];
        EXPECT_EQ(scheme->Qc->text(), FormatFloat("0.00", M3hToFlowUnit(duty.Qc)));
        ASSERT_EQ(int(scheme->V.size()), pumps);
        for (QLineEdit* v : scheme->V)
            EXPECT_EQ(v->text(), form_->Wyniki->Value(QStringLiteral("LVpio%1").arg(pumps))->text());
    }
    EXPECT_EQ(form_->Wyniki->LabWynKosztJedno->text(),
              "Koszt jednostkowy dla 1 kWh=" + FormatFloat("0.00", task_->K_energii) + " PLN");
    // The pump's curves, the system curve and the red duty point.
    EXPECT_NE(form_->Wyniki->Wykresy->dFunWynH->Drawer(), nullptr);
    EXPECT_NE(form_->Wyniki->Wykresy->dFunWynEta->Drawer(), nullptr);
    form_->Wyniki->Wykresy->DiagWynH->resize(400, 300);
    const QImage h = form_->Wyniki->Wykresy->DiagWynH->grab().toImage();
    int red = 0;
    for (int y = 0; y < h.height(); ++y)
        for (int x = 0; x < h.width(); ++x)
            red += h.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 30);
}

TEST_F(HalvWindowTest, ResultsMarkASlowRiserAndAPumpingTimeThatDoesNotApply)
{
    ChooseFirstPump();
    task_->AutomatycznyDoborZbiornika = false;
    task_->Li_Pomp = 1;
    task_->TypPioStr = QStringLiteral("Pion250");
    task_->Qs = task_->Wyniki().pump[0].Qc * 1.5; // more than one pump takes away
    task_->CalcResults();
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    ASSERT_LT(task_->Wyniki().pion[0].V, 1.2);
    EXPECT_TRUE(form_->Wyniki->Value("LVpio1")->styleSheet().contains("red"));
    EXPECT_TRUE(form_->Wyniki->PanelSche[0]->V[0]->styleSheet().contains("red"));
    EXPECT_EQ(form_->Wyniki->Value("LabT1")->text(), " - ");
}

// Guards the mend: the results of a pump count without a duty point read
// " - " in every row, where the report prints "brak"; only the pumping time
// and the starts keep the dash the window gives them.
TEST_F(HalvWindowTest, ResultsWithoutADutyPointReadAsTheReportWithADashForTimeAndStarts)
{
    ChooseFirstPump();
    task_->Li_Pomp = 1;
    task_->Rz_kolt = 400; // out of every pump's reach
    task_->RecalcLevels();
    task_->CalcResults();
    ASSERT_FALSE(task_->Wyniki().pump[0].found());
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    for (const char* name : {"LabQr1", "LabHr1", "LabPr1", "LabPel1", "LabEta1", "LabQc1", "LabMocC1", "LabZ1", "LabK1"})
        EXPECT_EQ(form_->Wyniki->Value(QLatin1String(name))->text(), "brak") << name;
    EXPECT_EQ(form_->Wyniki->Value("LabT1")->text(), " - ");
    EXPECT_EQ(form_->Wyniki->Value("LabLw1")->text(), " - ");
}

// Guards the mend: a standard configuration chosen on the pump-choice tab
// brings another riser or pump count and so another duty; the tab, still in
// front, shows the duty as it stands, not the one the search was made for.
// "Szukaj" searches at once with the data as they are: the data check has
// its own "Komunikaty" tab and asks nothing here, even with the check on.
TEST_F(HalvWindowTest, SearchAsksNothingWhereTheDataCheckFindsMessages)
{
    task_->SprawdzanieDanych = true;
    Type(form_->Dane->Edit(QStringLiteral("EditRz_tlocz")), 98.6); // the discharge just above the inflow
    ASSERT_TRUE(task_->CheckData(false)) << "the data must give the check something to say";
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    ASSERT_TRUE(form_->DoborPompy->SzukajBtn->isEnabled());
    TModalAnswers answers({});
    QTest::mouseClick(form_->DoborPompy->SzukajBtn, Qt::LeftButton);
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
    ASSERT_NE(form_->FoundPumps, nullptr);
    EXPECT_GT(task_->GetPompaCount(), 0);
    task_->SprawdzanieDanych = false;
}

// A pump is chosen without the mouse: from the found list Tab reaches
// "Wybierz pompę" within a few presses, and a space presses it.
TEST_F(HalvWindowTest, APumpIsChosenWithKeysFromTheFoundList)
{
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    QTest::mouseClick(form_->DoborPompy->SzukajBtn, Qt::LeftButton);
    ASSERT_NE(form_->FoundPumps, nullptr);
    ASSERT_GT(task_->GetPompaCount(), 1);
    QApplication::setActiveWindow(window_.get());
    QTableView* grid = form_->FoundPumps->Grid;
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    const int row = grid->currentIndex().row();
    for (int press = 0; press < 6 && QApplication::focusWidget() != form_->FoundPumps->ButWybierz; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->FoundPumps->ButWybierz);
    QTest::keyClick(form_->FoundPumps->ButWybierz, Qt::Key_Space);
    ASSERT_NE(task_->GetSelectedPompa(), nullptr);
    EXPECT_EQ(task_->GetSelectedPompa()->GetNazwa(), task_->GetPompa(row)->GetNazwa());
}

// Keys alone, without touching a row: Tab from "Szukaj" enters the list on
// its first row, which is then selected as the user sees it, and "Wybierz
// pompę" reached by Tab is pressed by Enter as by a space.
TEST_F(HalvWindowTest, APumpIsChosenByTabAndEnterWithoutTouchingARow)
{
    form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
    QApplication::setActiveWindow(window_.get());
    for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::mouseClick(form_->DoborPompy->SzukajBtn, Qt::LeftButton);
        ASSERT_NE(form_->FoundPumps, nullptr);
        ASSERT_GT(task_->GetPompaCount(), 1);
        QTableView* grid = form_->FoundPumps->Grid;
        grid->clearFocus();
        grid->selectionModel()->clear();
        form_->DoborPompy->SzukajBtn->setFocus();
        for (int tab = 0; tab < 6 && QApplication::focusWidget() != grid; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), grid) << int(press);
        EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, {})) << int(press);
        for (int tab = 0; tab < 6 && QApplication::focusWidget() != form_->FoundPumps->ButWybierz; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form_->FoundPumps->ButWybierz);
        QTest::keyClick(form_->FoundPumps->ButWybierz, press);
        ASSERT_NE(task_->GetSelectedPompa(), nullptr) << int(press);
        EXPECT_EQ(task_->GetSelectedPompa()->GetNazwa(), task_->GetPompa(0)->GetNazwa()) << int(press);
    }
}

TEST_F(HalvWindowTest, PumpChoiceTabShowsTheDutyOfTheChosenConfigurationNotTheStaleOne)
{
    ChooseFirstPump();
    task_->AutomatycznyDoborZbiornika = false; // the configurations are chosen in manual design
    form_->RefreshView();
    ASSERT_EQ(form_->PageControl1->currentWidget(), form_->TabDoborPompy);
    QTableWidget* grid = form_->DoborPompy->StrGridZbWybor;
    const QString qw = form_->DoborPompy->LabQw->text(), hw = form_->DoborPompy->LabHw->text();
    int other = -1;
    for (int r = 0; r < grid->rowCount() && other < 0; ++r)
        if (QStringLiteral("Pion") + grid->item(r, 1)->text() != task_->TypPioStr
            || grid->item(r, 2)->text().toInt() != task_->Li_Pomp)
            other = r;
    ASSERT_GE(other, 0) << "the pump has one configuration only";
    Q_EMIT grid->cellDoubleClicked(other, 0);
    EXPECT_EQ(form_->DoborPompy->LabHw->text(), FormatFloat("0.00 ", task_->GetHw()) + u' ');
    EXPECT_EQ(form_->DoborPompy->LabQw->text(), FormatFloat("0.00 ", M3hToFlowUnit(task_->GetQw())) + u' ');
    EXPECT_TRUE(form_->DoborPompy->LabQw->text() != qw || form_->DoborPompy->LabHw->text() != hw)
        << "the configuration changed the duty";
}

// Guards the mend: the two grids sized every column to its contents. They
// keep their own widths, a column wider only where its text would be cut.
TEST_F(HalvWindowTest, PumpChoiceGridsKeepTheirColumnWidthsWiderOnlyForTheirTexts)
{
    ChooseFirstPump();
    form_->RefreshView();
    const struct {
        QTableWidget* grid;
        std::vector<int> widths;
    } cases[] = {{form_->DoborPompy->StrGridZbWybor, {64, 64, 31}},
                 {form_->DoborPompy->StrGridSterWybor, {83, 67, 43, 78, 74, 78, 76, 76, 163}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        ASSERT_GT(c.grid->rowCount(), 0);
        ASSERT_EQ(c.grid->columnCount(), int(c.widths.size()));
        for (int col = 0; col < c.grid->columnCount(); ++col) {
            const int width = c.grid->columnWidth(col);
            EXPECT_GE(width, c.widths[size_t(col)]) << col;
            // Every text of the column whole, its heading included; a column
            // wider than its own width is so for its widest text.
            int widest = QFontMetrics(c.grid->horizontalHeader()->font())
                           .horizontalAdvance(c.grid->horizontalHeaderItem(col)->text());
            for (int r = 0; r < c.grid->rowCount(); ++r)
                if (c.grid->item(r, col))
                    widest = std::max(widest, c.grid->fontMetrics().horizontalAdvance(c.grid->item(r, col)->text()));
            EXPECT_LE(widest + 6, width) << col;
            if (width > c.widths[size_t(col)])
                EXPECT_GE(widest + 30, width) << col;
        }
    }
}

TEST_F(HalvWindowTest, ResultsWithoutAPumpSayItAboveTheHiddenBlock)
{
    form_->PageControl1->setCurrentWidget(form_->TabWyniki);
    QLabel* name = form_->Wyniki->Value("TypPompy");
    EXPECT_EQ(name->text(), " NIE WYBRANO POMPY ");
    EXPECT_TRUE(name->isVisibleTo(form_));
    EXPECT_FALSE(form_->Wyniki->PanelWynikPompow->isVisibleTo(form_));
}

TEST_F(HalvWindowTest, SettingsWeightsShowTheirPositionsInReadOnlyEdits)
{
    task_->WeightDelta = 0.254;
    form_->PageControl1->setCurrentWidget(form_->TabOpcje);
    TWeightBars* wagi = form_->Opcje->Wagi;
    EXPECT_EQ(wagi->title(), "Współczynniki wagi");
    EXPECT_EQ(wagi->Edit_DELTA->text(), "25");
    EXPECT_TRUE(wagi->Edit_DELTA->isReadOnly());
    EXPECT_DOUBLE_EQ(task_->WeightDelta, 0.25);
    wagi->TrackBarETA->setValue(40);
    EXPECT_EQ(wagi->Edit_ETA->text(), "40");
    EXPECT_DOUBLE_EQ(task_->WeightEta, 0.4);
}

TEST_F(HalvWindowTest, ZapiszJakoStartsInTheFolderLastSavedToAndRemembersIt)
{
    QTemporaryDir first, second;
    JvwIni->WriteString(QStringLiteral("Katalogi"), QStringLiteral("ZapiszHalv"), first.path());
    QString started;
    const QString file = second.filePath(QStringLiteral("halv.tbz"));
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        started = d->directory().canonicalPath();
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(d, "accept");
    });
    form_->ZapiszJako();
    EXPECT_EQ(started, QDir(first.path()).canonicalPath());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(JvwIni->ReadString(QStringLiteral("Katalogi"), QStringLiteral("ZapiszHalv"), {}), second.path());
    EXPECT_FALSE(form_->Modified());
}

// Guards the mend: a cover level the cover rule refuses (below the terrain
// for a non-traffic cover) still redesigned the station and marked it
// modified.
TEST_F(HalvWindowTest, ACoverLevelTheCoverRuleRefusesChangesNothing)
{
    ChooseFirstPump();
    ASSERT_TRUE(task_->GetSelectedPompa());
    ASSERT_TRUE(task_->CzyTeren);
    const QString pump = task_->GetSelectedPompa()->GetNazwa();
    const double h2 = task_->GetH2();
    form_->PageControl1->setCurrentIndex(0);
    form_->TakeAsUnchanged();
    QLineEdit* cover = form_->findChild<QLineEdit*>(QStringLiteral("EditRz_pokrywy"));
    ASSERT_TRUE(cover);
    Type(cover, task_->Rz_terenu - 1);
    EXPECT_NEAR(task_->GetH2(), h2, 1e-9);
    EXPECT_FALSE(form_->Modified());
    EXPECT_FALSE(task_->Modified());
    ASSERT_TRUE(task_->GetSelectedPompa());
    EXPECT_EQ(task_->GetSelectedPompa()->GetNazwa(), pump);
    EXPECT_EQ(cover->text(), FormatFloat(QStringLiteral("0.00"), task_->GetRz_pokrywy()));
}

// Guards the mend: the typed percentage moved the inflow bar only when the
// user left the edit.
TEST_F(HalvWindowTest, APercentageMovesTheInflowBarAsItIsTyped)
{
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    TWetWellPanel* panel = form_->Symulacja->Panel;
    ASSERT_NE(form_->Symulacja->Symul(), nullptr);
    panel->EditQsProcent->selectAll();
    QTest::keyClicks(panel->EditQsProcent, QStringLiteral("150"));
    EXPECT_EQ(panel->TrackBar->value(), 150);
    EXPECT_EQ(form_->Symulacja->Symul()->Sim().InflowPercent, 150);
    EXPECT_EQ(panel->EditQsProcent->text(), QStringLiteral("150"));
}

// Guards the mend: the simulated inflow could be selected in a read-only
// edit, the clock had no colours of its own and the speed bar's ticks stood
// below it every 50. The inflow is disabled, the clock on its own colours,
// the speed bar ticked every 10 above.
TEST_F(HalvWindowTest, SimulationClockInflowAndSpeedBarStandAsDesignedMended)
{
    ChooseFirstPump();
    form_->PageControl1->setCurrentWidget(form_->TabSymulacjaPracy);
    TWetWellPanel* p = form_->Symulacja->Panel;
    ExpectSimulationControls(p, QColor(128, 128, 128), QColor(Qt::black));
}

// Guards the mend: the tabs took their captions' sizes. They are 90 x 25 px,
// wider only where a caption would be cut.
TEST_F(HalvWindowTest, TabsAre90By25WiderOnlyForTheirCaptions)
{
    QTabBar* bar = form_->PageControl1->tabBar();
    const char* const captions[] = {"Dane",           "Dobór pomp", "Zbiornik",   "Wyniki",    "Symulacja",
                                    "Liczba włączeń", "Raport",     "Komunikaty", "Ustawienia"};
    ASSERT_EQ(bar->count(), int(std::size(captions)));
    for (int i = 0; i < bar->count(); ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(bar->tabText(i), QString::fromUtf8(captions[i]));
        const QRect tab = bar->tabRect(i);
        EXPECT_EQ(tab.height(), 25);
        const int text = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        EXPECT_GE(tab.width(), std::max(90, text + 8));
        if (text + 24 < 90)
            EXPECT_EQ(tab.width(), 90);
    }
}

// Guards the mend: the report shown on its page stayed as it was built while
// the window refreshed under it (a flow unit chosen in another window): it
// is made again on the task as it is now.
TEST_F(HalvWindowTest, TheShownReportIsMadeAgainWhenTheWindowRefreshesUnderIt)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    const quint8 unit = FlowUnit;
    ChangeFlowUnit(1, window_.get()); // m3/h
    form_->PageControl1->setCurrentWidget(form_->TabRaport);
    const QPointer<TPPS_HalvRap> before = form_->Raport->Raport();
    ASSERT_NE(before, nullptr);
    ChangeFlowUnit(0, window_.get()); // l/s
    ASSERT_EQ(form_->PageControl1->currentWidget(), form_->TabRaport);
    ASSERT_NE(form_->Raport->Raport(), nullptr);
    EXPECT_TRUE(before.isNull()) << "made again, not kept";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("halv.pdf"));
    form_->Raport->Raport()->ExportToPdf(pdf);
    const QString all = PdfPages(pdf).join(u'\n');
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Maksymalny dopływ ścieków\\s+\\S+\\s+\\[l/s\\]"))))
        << all.left(1500).toStdString();
    ChangeFlowUnit(unit, window_.get());
}

// Guards the mend: with a siphon the search's row test read the curve of a
// pump a row of an unknown pump class never made, and the program ended.
// Such a row is refused under its own reason in every tank, pump count,
// position and unit, and the search lists the pumps it finds.
TEST_F(HalvWindowTest, ASiphonSearchPassesARowOfAnUnknownPumpClassInEveryConfiguration)
{
    // Inflows [m3/h] at which the row's pump passes the flow tests.
    const struct {
        const char* tank;
        int pumps;
        bool road;
        quint8 unit;
        double qs;
    } cases[] = {{"RadioBet2000", 3, false, 0, 45},   {"RadioBet2000", 1, false, 0, 10},
                 {"RadioBet2000", 2, false, 0, 10},   {"RadioPE1000_20", 2, false, 0, 10},
                 {"RadioPB2000", 3, false, 0, 45},    {"RadioLam2200", 3, false, 0, 45},
                 {"RadioBet2000", 3, true, 0, 45},    {"RadioBet2000", 3, false, 3, 45}};
    const quint8 unit = FlowUnit;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tank) + " " + std::to_string(c.pumps) + (c.road ? " W jezdni" : "") + " unit "
                     + std::to_string(c.unit));
        if (!form_)
            ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ChangeFlowUnit(c.unit, window_.get());
        Type(form_->Dane->Edit(QStringLiteral("EditQs")), M3hToFlowUnit(c.qs));
        QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton); // "Dobór ręczny"
        ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
        ChooseTankByHand(form_, c.tank, c.pumps);
        ASSERT_EQ(task_->Li_Pomp, c.pumps);
        (c.road ? form_->Dane->RadioJezdnia : form_->Dane->RadioTeren)->click();
        form_->Dane->RadioLewar->click();
        ASSERT_TRUE(task_->CzyLewar);
        task_->ProbeName = QString::fromLatin1(HalvSystemPumps::UnknownKindName);
        form_->PageControl1->setCurrentWidget(form_->TabDoborPompy);
        form_->DoborPompy->SzukajBtn->click();
        EXPECT_EQ(task_->RejectReason.toStdString(), "Nieznany rodzaj pompy REG_X") << "the row was tested";
        EXPECT_GT(task_->GetPompaCount(), 0);
        CloseWindow();
    }
    ChangeFlowUnit(unit, window_.get());
}

// Guards the mend: a retention of no height (HRet 0 typed in a manual
// design) gave the first pump's band no volume, and the starts of that band
// divided by zero: the chosen pump's duty was lost. The band has no starts
// of its own; the duty stands.
TEST_F(HalvWindowTest, ARetentionOfNoHeightKeepsTheChosenPumpsDutyWithoutAnError)
{
    ChooseFirstPump();
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton); // "Dobór ręczny"
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    TModalAnswers none({});
    Type(form_->Dane->Edit(QStringLiteral("EditHRet")), 0);
    ASSERT_EQ(task_->HRet, 0);
    ASSERT_NE(task_->GetSelectedPompa(), nullptr);
    EXPECT_EQ(none.Messages.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_TRUE(task_->Wyniki().pump[0].found());
    EXPECT_EQ(task_->Wyniki().ZMax1, -1);
}

// Guards the mend: the tank list's buttons followed the list's current row,
// which the list sets when it gets the focus back (after the print dialog,
// say) with nothing highlighted, and "Usuń" removed the cover nobody chose.
// The buttons follow what the list shows highlighted.
TEST_F(HalvWindowTest, TankListButtonsFollowTheHighlightedElementNotTheListsCurrentRow)
{
    QApplication::setActiveWindow(window_.get());
    QTest::mouseClick(form_->StatusPanels[0], Qt::LeftButton); // "Dobór ręczny"
    ASSERT_FALSE(task_->AutomatycznyDoborZbiornika);
    ChooseTankByHand(form_, "RadioBet2000", 1);
    form_->PageControl1->setCurrentWidget(form_->TabZbiornik);
    QListWidget* list = form_->Zbiornik->ElemListBox;
    ASSERT_GT(list->count(), 1);
    const int elements = list->count();
    const auto enabled = [this] {
        return std::vector<bool>{form_->Zbiornik->BtnUsun->isEnabled(), form_->Zbiornik->BtnGora->isEnabled(),
                                 form_->Zbiornik->BtnDol->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    // A click under the last element, then the focus away (a dialog over
    // the window) and back.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason), in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(list, &out);
    QCoreApplication::sendEvent(list, &in);
    ASSERT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    form_->Zbiornik->BtnUsun->click();
    EXPECT_EQ(list->count(), elements);
    // The element a user highlights is the one removed.
    const QString second = list->item(1)->text();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));
    form_->Zbiornik->BtnDol->click();
    EXPECT_EQ(list->item(2)->text(), second);
    EXPECT_EQ(list->selectedItems().value(0), list->item(2)) << "the moved element stays highlighted";
}
