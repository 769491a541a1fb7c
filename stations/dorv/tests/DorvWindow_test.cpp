// The Dorv station window opened from the main window's menu on the
// generated sample data: an inflow typed in designs the station, every tab
// can be shown, the search finds pumps, a chosen pump fills the results,
// untouched edits change nothing and a cancelled close keeps the window.
#include "DorvDataTab.h"
#include "DorvTabPictures.h"
#include "TextInk.h"
#include "DorvWindow.h"
#include "DorvResultsTab.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_DorvZad.h"
#include "DorvInflowsPanel.h"
#include "DorvMovablePanels.h"
#include "DorvPipelinePanel.h"
#include "DorvReportTabs.h"
#include "DorvRisersPanel.h"
#include "PrzeplywFoTV.h"
#include "PrzeplywSzczegolyForm.h"
#include "ModalAnswers.h"
#include "StreamedCopy.h"
#include "TypedNumber.h"
#include "StationUiRoutines.h"
#include "TankDrawingView.h"
#include "VuxFormU.h"
#include "dxf/DXFDraws.h"
#include "PPS_DorvZbiornik.h"
#include "WQ_FTCiecz.h"
#include "hydraulics/KopZadU.h"
#include "ChartCheck.h"
#include "LayoutCheck.h"
#include "DorvStartsTab.h"
#include "DorvTankTab.h"
#include "PdfText.h"
#include "QRPrinter.h"
#include "PodgladRaportU.h"
#include "PPS_DorvRap2U.h"
#include "RaportDorventU.h"
#include "StartsChartView.h"
#include "../../common/tests/support/ShownColours.h"
#include "../../common/tests/support/SimulationControls.h"
#include "../../common/tests/support/ElementOfLoss.h"
#include "StartsVariantBoxes.h"
#include "WQ_Dane.h"
#include "WetWellPanel.h"
#include "WetWellSim.h"
#include "StationWetWell.h"

#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "IniFile.h"
#include "Settings.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskLauncher.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <QMdiSubWindow>
#include <QFileDialog>
#include <QPrintDialog>
#include <QtTest/QTest>
#include <QPrinter>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QSlider>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST_F(DorvWindow, TypedInflowDesignsTheStation)
{
    EnterStation();
    EXPECT_NEAR(task->Qs, 20, 1e-9);
    EXPECT_EQ(task->Li_Pomp, 2);
    EXPECT_NEAR(task->Qwp, 20, 1e-9); // two pumps share the inflow
    EXPECT_EQ(form->DataTab->Edit("Qwp")->text(), FormatFloat("0.00", 20));
    EXPECT_EQ(form->DataTab->Edit("QsLs")->text(), FormatFloat("0.00", 20 / 3.6));
    EXPECT_TRUE(form->DataTab->Edit("HRet")->isReadOnly()); // automatic mode
    EXPECT_EQ(form->DataTab->LabNazwaZbiornika->text(), task->GetNazwaZbiornika());
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->StatusPanels[3]->text(), "Dobór automatyczny");
    EXPECT_EQ(form->StatusPanels[1]->text(), "Nie wybrano pompy");
}

TEST_F(DorvWindow, UntouchedOrUnchangedEditsCommitNothing)
{
    EnterStation();
    form->Zadanie()->TakeAsUnchanged();
    const double qwp = task->Qwp;
    QLineEdit* qs = form->DataTab->Edit("Qs");
    Q_EMIT qs->editingFinished();          // untouched
    qs->setText(FormatFloat("0.000000", 20)); // another text of the same number
    Q_EMIT qs->editingFinished();
    EXPECT_FALSE(form->Modified());
    EXPECT_NEAR(task->Qwp, qwp, 1e-12);
    // A number that differs past the fifth decimal is the user's own.
    qs->setText(FormatFloat("0.000000", 20.000001));
    Q_EMIT qs->editingFinished();
    EXPECT_TRUE(form->Modified());
    EXPECT_NEAR(task->Qs, 20.000001, 1e-12);
}

TEST_F(DorvWindow, TypedInflowAngleIsStoredTurnedAndRounded)
{
    QLineEdit* kat = form->DataTab->Doplywy->EditKat[0];
    kat->setText(QStringLiteral("357"));
    Q_EMIT kat->editingFinished();
    EXPECT_EQ(task->Kat1, 5);
    EXPECT_EQ(kat->text(), "355");
    EXPECT_TRUE(form->Modified());
}

TEST_F(DorvWindow, ManualModeUnlocksLevelsAndKeepsTheTank)
{
    EnterStation();
    form->StatusPanelClicked(3);
    EXPECT_FALSE(task->AutomatycznyDoborZbiornika);
    EXPECT_EQ(form->StatusPanels[3]->text(), "Dobór ręczny");
    EXPECT_FALSE(form->DataTab->Edit("HRet")->isReadOnly());
    const QString tank = task->TypZbStr;
    Type("HRet", 0.9);
    EXPECT_NEAR(task->HRet, 0.9, 1e-9);
    EXPECT_EQ(task->TypZbStr, tank);
    EXPECT_NEAR(task->HMax2 - task->HMin1, 0.9, 1e-9);
}

// Guards the mend: the status panels kept one bevel in either design mode.
// Automatic design lowers the mode panel and raises the empty tank panel;
// manual design raises the mode panel and lowers " Wybór zbiornika".
TEST_F(DorvWindow, StatusPanelsThreeAndFourRaiseAndLowerWithTheDesignMode)
{
    EnterStation();
    // Per mode: the texts of panels 3 and 4 and which of the two stands raised.
    const struct {
        bool automatic;
        const char* texts[2];
        int raised;
    } cases[] = {{true, {"Dobór automatyczny", ""}, 4}, {false, {"Dobór ręczny", " Wybór zbiornika"}, 3},
                 {true, {"Dobór automatyczny", ""}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        if (task->AutomatycznyDoborZbiornika != c.automatic)
            form->StatusPanelClicked(3);
        for (int panel : {3, 4}) {
            EXPECT_EQ(form->StatusPanels[size_t(panel)]->text(), QString::fromUtf8(c.texts[panel - 3]));
            EXPECT_EQ(form->StatusPanels[size_t(panel)]->frameShadow(),
                      panel == c.raised ? QFrame::Raised : QFrame::Sunken);
        }
        for (int panel : {0, 1, 2, 5})
            EXPECT_EQ(form->StatusPanels[size_t(panel)]->frameShadow(), QFrame::Sunken) << panel;
    }
}

// Guards the mend: the panels had fixed widths, so " Wybór hydrauliki -
// Swobodny przepływ " was cut; each stands at its designed width, wider
// only where its text needs.
TEST_F(DorvWindow, StatusPanelsShowTheirTextsWholeAtTheirDesignedWidthsOrWider)
{
    EnterStation();
    const int designed[] = {200, 140, 140, 140, 140, 50};
    for (int hydraulics : {0, 1, 2, 3}) {
        task->NrCieczy = hydraulics;
        form->RefreshView();
        for (size_t i = 0; i < form->StatusPanels.size(); ++i) {
            const QLabel* panel = form->StatusPanels[i];
            SCOPED_TRACE(panel->text().toStdString());
            const int text = panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->frameWidth();
            EXPECT_GE(panel->width(), std::max(designed[i], text));
            EXPECT_LE(panel->width(), std::max(designed[i], text + 8));
        }
    }
}

namespace {

// Whether the picture lies whole, pixel for pixel, somewhere inside the
// rectangle of the image.
bool HoldsWhole(const QImage& image, const QRect& within, const QImage& picture)
{
    for (int y = within.top(); y + picture.height() <= within.bottom() + 1; ++y)
        for (int x = within.left(); x + picture.width() <= within.right() + 1; ++x)
            if (image.copy(x, y, picture.width(), picture.height()) == picture)
                return true;
    return false;
}

} // namespace

// The tabs carry no caption: each shows, on sky blue, its 80 x 35 picture
// of an icon and its name, whole and apart from the icon, in type still
// read at a glance; screen readers and tests know each tab by its name.
TEST_F(DorvWindow, TabsShowPicturesOfTheirIconsAndNamesWithoutCaptions)
{
    const struct {
        const char* name;
        TDorvTabIcon icon;
        int lines;
    } tabs[] = {{"Dane", TDorvTabIcon::Dane, 1},
                {"Zbiornik", TDorvTabIcon::Zbiornik, 1},
                {"Dobór pompy", TDorvTabIcon::DoborPompy, 2},
                {"Symulacja pracy", TDorvTabIcon::Symulacja, 2},
                {"Liczba włączeń", TDorvTabIcon::LiczbaWlaczen, 2},
                {"Wyniki", TDorvTabIcon::Wyniki, 1},
                {"Raport 1", TDorvTabIcon::Raport, 1},
                {"Raport 2", TDorvTabIcon::Raport, 1},
                {"Komunikaty", TDorvTabIcon::Komunikaty, 1},
                {"Opcje zadania", TDorvTabIcon::Opcje, 2}};
    QTabWidget* pages = form->PageControl1;
    ASSERT_EQ(pages->count(), int(std::size(tabs)));
    EXPECT_EQ(pages->iconSize(), QSize(80, 35));
    // Every tab shown, as with a pump chosen, at the window's own width.
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabVisible(i, true);
    TUserScreenSize screen(window);
    form->Frame()->resize(1014, 675);
    QCoreApplication::processEvents();
    const QImage bar = pages->tabBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<QImage> icons;
    for (int i = 0; i < pages->count(); ++i) {
        const QString name = QString::fromUtf8(tabs[i].name);
        SCOPED_TRACE(tabs[i].name);
        EXPECT_EQ(pages->tabText(i), QString());
        EXPECT_EQ(pages->tabBar()->accessibleTabName(i), name);
        EXPECT_EQ(TabCaption(pages, i), name);
        const QImage picture = pages->tabIcon(i).pixmap(QSize(80, 35)).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(80, 35));
        EXPECT_EQ(picture, DorvTabPicture(tabs[i].icon, name, pages->font()).toImage().convertToFormat(QImage::Format_RGB32));
        for (const QPoint corner : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 34), QPoint(79, 34)})
            EXPECT_EQ(QColor(picture.pixel(corner)), QColor(166, 202, 240));
        // The name's ink inside the picture, right of the icon's, tall
        // enough to read, on as many lines as it takes.
        const QImage unnamed = DorvTabPicture(tabs[i].icon, QString(), pages->font()).toImage().convertToFormat(QImage::Format_RGB32);
        QImage sky(picture.size(), QImage::Format_RGB32);
        sky.fill(QColor(166, 202, 240));
        const QRect icon = DifferingBox(unnamed, sky), text = DifferingBox(picture, unnamed);
        EXPECT_FALSE(icon.isEmpty());
        EXPECT_TRUE(QRect(1, 1, 78, 33).contains(text)) << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
        EXPECT_GT(text.left(), icon.right() + 1);
        EXPECT_GE(text.height(), tabs[i].lines == 1 ? 7 : 17);
        EXPECT_LE(text.height(), tabs[i].lines == 1 ? 16 : 33);
        // The icons tell the tabs apart, the two reports aside.
        if (i != 7)
            EXPECT_FALSE(icons.contains(unnamed.copy(icon)));
        icons << unnamed.copy(icon);
        // The tab shows its picture whole.
        EXPECT_TRUE(HoldsWhole(bar, pages->tabBar()->tabRect(i), picture));
    }
}

TEST_F(DorvWindow, SearchChoiceResultsAndEveryTab)
{
    EnterStation();
    AnswerNextBox(QMessageBox::No); // the data check: go on with the data as they are
    form->ShowTab(TDaneDorvent::TabDoborPompy);
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabDoborPompy));
    form->BSzukaj->click();
    ASSERT_GT(task->GetPompaCount(), 0);
    ASSERT_NE(form->FoundPumps, nullptr);
    form->FoundPumps->Grid->selectRow(0);
    form->FoundPumps->ButWybierz->click();
    TPompa* pump = task->GetSelectedPompa();
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(form->StatusPanels[1]->text(), pump->GetNazwa());
    for (int i = 0; i < form->PageControl1->count(); ++i) {
        if (!form->PageControl1->isTabVisible(i))
            continue;
        if (form->PageControl1->currentIndex() == TDaneDorvent::TabDane)
            AnswerNextBox(QMessageBox::No);
        form->PageControl1->setCurrentIndex(i);
        EXPECT_EQ(form->PageControl1->currentIndex(), i) << i;
    }
    form->ShowTab(TDaneDorvent::TabWyniki);
    EXPECT_EQ(form->ResultsTab->Value("TypPompy")->text(), pump->GetNazwa());
    EXPECT_EQ(form->ResultsTab->Value("LabQr1")->text(),
              task->Wyniki().Qp(1) < 0 ? QStringLiteral("brak") : FormatFloat("0.00 ", task->Wyniki().Qp(1)));
    EXPECT_EQ(form->TankTab->Value("LabTypZbiornika")->text(), task->GetNazwaZbiornika() + u' ');
}

TEST_F(DorvWindow, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    const struct {
        const char* name;
        std::function<void()> enter;
        const char* answer;
    } cases[] = {
        {"a collector far above every pump", [this] { Type("Rz_kolt", 1000); },
         "Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: "},
        {"a siphon top above every pump's head",
         [this] {
             form->DataTab->RadioLewar->click();
             Type("Rz_TloMax", 204);
         },
         "Nie znaleziono pomp. Odrzucone: za mała wysokość podnoszenia pompy ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterStation();
        c.enter();
        AnswerNextBox(QMessageBox::No); // the data check: search with the data as they are
        form->ShowTab(TDaneDorvent::TabDoborPompy);
        form->BSzukaj->click();
        EXPECT_EQ(task->GetPompaCount(), 0);
        ASSERT_NE(form->FoundPumps, nullptr);
        const QString shown = form->FoundPumps->PowodLab->text();
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.answer))) << shown.toStdString();
        CloseChildWindows();
        ASSERT_NO_FATAL_FAILURE(OpenDorv());
    }
}

TEST_F(DorvWindow, SimulationRunsAndACloseDuringTheRunEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabSymulacjaPracy));
    // The chosen pump in the tab's own status line; the data tab's status bar stays on the data tab.
    const QString pumpLine = task->Li_Pomp == 1 ? "Pompa : " : "Dwie pompy : ";
    EXPECT_EQ(form->StatusBar2->text(), pumpLine + task->GetSelectedPompa()->GetNazwa());
    EXPECT_FALSE(form->StatusBar1->isVisibleTo(form));
    TWetWellPanel* panel = form->Symulacja;
    ASSERT_TRUE(panel->SBStart->isEnabled());
    panel->SBStartClick();
    ASSERT_TRUE(panel->IsRunning());
    for (int i = 0; i < 100; ++i)
        panel->Tick();
    EXPECT_EQ(panel->Simulation()->Sim().StoredSamples(), 100);
    form->ShowTab(TDaneDorvent::TabLiczbawlaczen);
    // A refresh ticks the variant of the station's pump count only.
    EXPECT_EQ(form->StartsTab->LiczbaWlaczenPaintBox->Spec().curves.size(), 1u);
    EXPECT_NEAR(form->StartsTab->LiczbaWlaczenPaintBox->Spec().maxStarts, task->GetAllowedStarts(), 1e-12);
    // Closing during the run: the save question once, then the run stops and closes the window.
    bool closedAfterRun = false;
    QObject::connect(panel, &TWetWellPanel::closeAfterRun, form, [&closedAfterRun] { closedAfterRun = true; });
    AnswerNextBox(QMessageBox::No);
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_FALSE(panel->IsRunning());
    // The run's next tick ends it and closes the window without asking again.
    panel->Tick();
    EXPECT_TRUE(closedAfterRun);
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(task->Modified() || form->Modified()); // nothing saved: the user said No
}

TEST_F(DorvWindow, StartsAndSimulationChartsShowTheirTitlesAndReadableScales)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->ShowTab(TDaneDorvent::TabLiczbawlaczen);
    const TStartsChartSpec& spec = form->StartsTab->LiczbaWlaczenPaintBox->Spec();
    ASSERT_FALSE(spec.flowLabels.empty());
    const auto starts = PaintedTexts(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
    // The percentages 0, 20 ... 200 over the flows they stand for.
    ExpectReadableChartOfTwoBottomRows(starts, StartsChartFrame(spec.axes), 11,
                                       {QStringLiteral("Liczba"), QStringLiteral("[ % ]"),
                                        QStringLiteral("Napływ ścieków"), QStringLiteral("[ m3/h ]")});
    form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
    // At the size the window opens at in a main window of 1600 x 1000.
    form->MdiSubWindow()->resize(1014, 675);
    QCoreApplication::processEvents();
    const TWetWellPanel* panel = form->Symulacja;
    const TWetWellSim& sim = form->Symulacja->Simulation()->Sim();
    const auto charts =
        PaintedTexts(panel->PaintBoxSymulacji->size(), [&](QPainter& p) { panel->PaintWholeCharts(p); });
    ExpectReadableChart(charts, sim.LevelChartRect, {QStringLiteral("[m]"), QStringLiteral("[min]")});
}

TEST_F(DorvWindow, CancelledCloseKeepsTheWindowAndItsWork)
{
    EnterStation();
    ASSERT_TRUE(form->Modified());
    QPointer<TDaneDorvent> kept = form;
    AnswerNextBox(QMessageBox::Cancel);
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_TRUE(kept);
    AnswerNextBox(QMessageBox::No);
    EXPECT_TRUE(form->CloseQuery());
}

TEST_F(DorvWindow, ReportTabsWithoutPumpShowTheMissingPumpPicture)
{
    EnterStation();
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabRap2);
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabRap2));
    EXPECT_FALSE(form->ReportTabs->labRapNieWybranoPompy->isHidden());
    EXPECT_TRUE(form->ReportTabs->Image_brak_pompy_2->isVisibleTo(form));
    EXPECT_EQ(form->ReportTabs->Raport(), nullptr);
    EXPECT_EQ(form->ReportTabs->Raport2(), nullptr);
}

TEST_F(DorvWindow, ReportTwoShownFirstBuildsBothAndReportOneIsNotRebuilt)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->ShowTab(TDaneDorvent::TabRap2);
    TDorvReportTabs* tabs = form->ReportTabs;
    QPointer<TRaportDorvent> full = tabs->Raport();
    ASSERT_TRUE(full && tabs->Raport2());
    ASSERT_TRUE(tabs->Podglad() && tabs->Podglad2());
    EXPECT_TRUE(tabs->labRapNieWybranoPompy->isHidden());
    EXPECT_TRUE(tabs->Podglad2()->isVisibleTo(form));
    EXPECT_EQ(tabs->Podglad2()->parentWidget(), tabs->panRap2);
    EXPECT_EQ(tabs->Podglad()->parentWidget(), tabs->PanelDoWst);
    // The short report is the full report's first page (its element tables may run over).
    EXPECT_GE(tabs->Podglad()->Printer()->PageCount(), tabs->Podglad2()->Printer()->PageCount() + 2);
    form->ShowTab(TDaneDorvent::TabRaport);
    EXPECT_EQ(tabs->Raport(), full.data());
    // Any other tab's refresh drops both; they come back when a report tab shows.
    form->ShowTab(TDaneDorvent::TabWyniki);
    EXPECT_FALSE(full);
    EXPECT_EQ(tabs->Raport2(), nullptr);
    EXPECT_FALSE(tabs->Image_brak_pompy_1->isHidden());
    form->ShowTab(TDaneDorvent::TabRaport);
    EXPECT_NE(tabs->Raport(), nullptr);
}

TEST_F(DorvWindow, EmbeddedReportsSaveAsPdfWithTheStation)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->ShowTab(TDaneDorvent::TabRaport);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rap.pdf"));
    form->ReportTabs->Raport()->ExportToPdf(pdf);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), form->ReportTabs->Podglad()->Printer()->PageCount());
    EXPECT_TRUE(pages[0].contains(task->GetSelectedPompa()->GetNazwa()));
    form->ReportTabs->Raport2()->ExportToPdf(pdf);
    EXPECT_EQ(PdfPages(pdf).size(), form->ReportTabs->Podglad2()->Printer()->PageCount());
}

// Guards the mend: with close levels the first pump's band has no height
// (its switch-on and switch-off levels meet) and choosing a pump divided by
// zero in the starts of that band: an error at every activation, and the
// report printed "brak" for every working value. A band of no height has no
// pumping time and no starts of its own; the pump's duty stands.
TEST_F(DorvWindow, CloseLevelsGiveTheChosenPumpItsDutyWithoutAnError)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EnterStation();
    form->StatusPanelClicked(3); // manual design
    Type("HAlarm", 0.05);
    Type("HRet", 0.1);
    Type("Hmin", 0.1);
    Type("Qs", 40);
    Type("Qwp", 40);
    ASSERT_NEAR(task->HMax1, task->HMin1, 1e-9) << "the first band has no height";
    TModalAnswers none({});
    ASSERT_NO_FATAL_FAILURE(SearchAndChooseFirstPump());
    EXPECT_EQ(none.Messages.join(QLatin1Char('|')).toStdString(), "");
    const TDutyRecord& one = task->Wyniki().pump[0];
    ASSERT_TRUE(one.found());
    form->ShowTab(TDaneDorvent::TabRaport);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rap.pdf"));
    form->ReportTabs->Raport()->ExportToPdf(pdf);
    const QString text = PdfPages(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(FormatFloat("0.00", one.H))) << "the working head";
    EXPECT_EQ(none.Messages.join(QLatin1Char('|')).toStdString(), "");
}

// Guards the mend: the full report's first page printed the second inflow's
// angle as the task keeps it (270 for the 90 the window shows) while its
// inflow table printed 90. Every angle prints as the window shows it.
TEST_F(DorvWindow, ReportsPrintTheInflowAnglesTheWindowShows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    TDorvInflowsPanel* panel = form->DataTab->Doplywy;
    panel->CheckDopl[1]->click();
    ASSERT_TRUE(task->CzyDopl2);
    for (int pipe : {0, 1}) {
        panel->EditKat[size_t(pipe)]->setText(pipe == 0 ? QStringLiteral("100") : QStringLiteral("90"));
        Q_EMIT panel->EditKat[size_t(pipe)]->editingFinished();
    }
    ASSERT_EQ(task->Kat2, 270);
    const QString shown[] = {panel->EditKat[0]->text(), panel->EditKat[1]->text()};
    ASSERT_EQ(shown[1], "90");
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ASSERT_EQ(task->Kat2, 270);
    {
        TModalAnswers answers({Press(QMessageBox::No)}); // the data check's question
        form->ShowTab(TDaneDorvent::TabRaport);
    }
    ASSERT_NE(form->ReportTabs->Raport(), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rap.pdf"));
    form->ReportTabs->Raport()->ExportToPdf(pdf);
    const QStringList pages = PdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    QStringList table;
    for (const QString& page : pages)
        if (page.contains(QStringLiteral("Dopływ 2")))
            table << PdfTextAfter(page, QStringLiteral("Dopływ 2")).section(u' ', 0, 0);
    form->ShowTab(TDaneDorvent::TabRap2);
    ASSERT_NE(form->ReportTabs->Raport2(), nullptr);
    form->ReportTabs->Raport2()->ExportToPdf(pdf);
    const QString brief = PdfPages(pdf).value(0);
    for (int pipe : {0, 1}) {
        const QString caption = QStringLiteral("Kąt rurociągu dopływowego %1").arg(pipe + 1);
        EXPECT_EQ(PdfTextAfter(pages[0], caption).section(u' ', 0, 0), shown[pipe]) << pipe + 1;
        EXPECT_EQ(PdfTextAfter(brief, caption).section(u' ', 0, 0), shown[pipe]) << pipe + 1;
    }
    EXPECT_EQ(table, QStringList{shown[1]}) << "the inflow table";
}

// Guards the mend: "Dopływ 2" and the diameter lists of the inflows panel
// recalculated the levels and the tank only, so an automatic design kept
// its search and chosen pump. They recalculate as every data edit does.
TEST_F(DorvWindow, InflowsPanelEditsRedesignAnAutomaticStation)
{
    const std::function<void(TDorvInflowsPanel*)> edits[] = {
        [](TDorvInflowsPanel* p) { p->CheckDopl[1]->click(); },
        [](TDorvInflowsPanel* p) { Q_EMIT p->cbDrd[0]->activated(3); },
        [](TDorvInflowsPanel* p) { Q_EMIT p->cbDrd[1]->activated(3); },
        [](TDorvInflowsPanel* p) { Q_EMIT p->cbDrd[2]->activated(3); },
    };
    int edit = 0;
    for (const auto& change : edits) {
        SCOPED_TRACE(edit++);
        ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
        ASSERT_TRUE(task->AutomatycznyDoborZbiornika);
        form->ShowTab(TDaneDorvent::TabDane);
        form->Zadanie()->TakeAsUnchanged();
        change(form->DataTab->Doplywy);
        EXPECT_EQ(task->GetSelectedPompa(), nullptr);
        EXPECT_EQ(task->GetPompaCount(), 0);
        EXPECT_TRUE(form->Modified());
        task->Drd1Item = task->Drd2Item = task->Drd3Item = 0;
        task->CzyDopl2 = false;
    }
}

TEST_F(DorvWindow, RisersShowVelocityAndLossAtQwAndManualDesignChoosesAFastEnoughOne)
{
    EnterStation();
    TDorvRisersPanel* piony = form->DataTab->Piony;
    const int diameters[] = {50, 65, 80, 100, 125, 150, 200};
    for (int row = 0; row < TDorvRisersPanel::kRows; ++row) {
        const double v = task->CalcVelocity(task->GetQw(), diameters[row]);
        EXPECT_EQ(piony->EditV[size_t(row)]->text(), FormatFloat("0.00", v)) << row;
        EXPECT_EQ(piony->EditS[size_t(row)]->text(),
                  FormatFloat("0.00", task->CalcRiserLoss(task->GetQw(), diameters[row]))) << row;
        EXPECT_FALSE(piony->RBut[size_t(row)]->isEnabled()) << row; // automatic design chooses
    }
    EXPECT_TRUE(piony->RBut[size_t(0)]->isChecked() == (task->TypPioStr == "Pion50"));

    form->StatusPanelClicked(3); // manual design
    ASSERT_FALSE(task->AutomatycznyDoborZbiornika);
    int fast = -1;
    for (int row = 0; row < TDorvRisersPanel::kRows; ++row) {
        const bool slow = task->VMaxPion200 > task->CalcVelocity(task->GetQw(), diameters[row]);
        EXPECT_EQ(piony->RBut[size_t(row)]->isEnabled(), !slow) << row;
        if (!slow && QStringLiteral("Pion%1").arg(diameters[row]) != task->TypPioStr)
            fast = row;
    }
    ASSERT_GE(fast, 0);
    form->Zadanie()->TakeAsUnchanged();
    piony->RBut[size_t(fast)]->click();
    EXPECT_EQ(task->TypPioStr, QStringLiteral("Pion%1").arg(diameters[fast]));
    EXPECT_TRUE(form->Modified());

    task->TypPioStr = QStringLiteral("Pion999"); // unknown: the widest riser
    piony->Refresh();
    EXPECT_TRUE(piony->RBut[size_t(TDorvRisersPanel::kRows - 1)]->isChecked());
}

TEST_F(DorvWindow, PipelineGridListsTheElementsAndOporyNeedsAFlow)
{
    TDorvPipelinePanel* rura = form->DataTab->Rurociag;
    EXPECT_EQ(rura->GridKop->rowCount(), 1); // no pipeline yet: one empty row
    EXPECT_EQ(rura->GridKop->item(0, 0), nullptr);
    task->Qwp = 0;
    rura->WlaczKOP->click(); // nothing without a flow
    EXPECT_FALSE(task->IsKopTloczStored());

    EnterStation();
    ASSERT_GT(task->Qwp, 0);
    form->Zadanie()->TakeAsUnchanged();
    AnswerDialog<QWidget>([](QWidget* w) { w->close(); }); // the pipeline window, closed unchanged
    rura->WlaczKOP->click();
    EXPECT_FALSE(task->IsKopTloczStored()) << "a look makes no pipeline";
    EXPECT_FALSE(form->Modified());
}

// Guards the mend: the heads stood inside the grid as its first row,
// "Opory" was cut and a horizontal scroll bar left room for two rows and a
// half. The heads stand over their columns, the grid shows five rows.
TEST_F(DorvWindow, PipelineGridShowsFiveRowsUnderItsColumnHeadsMended)
{
    EnterStation();
    TKopZad* kop = task->GetKopTlocz();
    for (int i = 0; i < 7; ++i)
        kop->ElList()->Add(ElementOfLoss(0.5, task->Qwp));
    form->RefreshView();
    form->ShowTab(TDaneDorvent::TabDane);
    TDorvPipelinePanel* rura = form->DataTab->Rurociag;
    QTableWidget* grid = rura->GridKop;
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_GE(grid->rowCount(), 7);
    EXPECT_EQ(grid->rowHeight(0), 15);
    EXPECT_GE(grid->viewport()->height() / 15, 5);
    const struct {
        const char* head;
        int width;
    } columns[] = {{"Element", 148}, {"Prędkość\n[ m/s ]", 45}, {"Opory\n[ m ]", 45}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(columns[c].head);
        EXPECT_EQ(grid->columnWidth(c), columns[c].width);
        // The head over its column, above the grid, its text whole.
        auto* head = rura->findChild<QLabel*>(QStringLiteral("GridKopHead%1").arg(c));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->text(), QString::fromUtf8(columns[c].head));
        EXPECT_LE(head->geometry().bottom(), grid->geometry().top());
        const QRect column(grid->viewport()->mapTo(rura, QPoint(grid->columnViewportPosition(c), 0)),
                           QSize(grid->columnWidth(c), 1));
        EXPECT_EQ(head->x(), column.x());
        EXPECT_EQ(head->width(), column.width());
        for (const QString& line : head->text().split(u'\n'))
            EXPECT_LE(head->fontMetrics().horizontalAdvance(line), head->width()) << line.toStdString();
        // The velocities and losses whole in their cells.
        if (c > 0)
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(grid->item(0, c)->text()) + 4, columns[c].width);
    }
}

// Guards the mend: the four panels over the schematic were light grey, the
// risers' and the pipeline's captions plain. They are sky blue, every
// caption bold; the messages memo stands at its own place on its tab.
TEST_F(DorvWindow, DataPanelsAreSkyBlueWithBoldCaptionsAndTheMemoHasItsPlaceMended)
{
    EnterStation();
    form->ShowTab(TDaneDorvent::TabDane);
    TDorvDataTab* tab = form->DataTab;
    const QColor sky(166, 202, 240);
    const struct {
        const char* panel;
        const char* caption; // nullptr: the settings have none
    } cases[] = {{"PanNastawy", nullptr},
                 {"PanelRura", "Wymagane parametry rurociągu"},
                 {"panPionyDost", "Piony tłoczne"},
                 {"PanDoplyw", "Dopływy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        auto* panel = tab->findChild<QWidget*>(QString::fromLatin1(c.panel));
        ASSERT_NE(panel, nullptr);
        const QImage img = panel->grab().toImage();
        int skyDots = 0; // the style shades the inside of a group a little
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                skyDots += std::abs(c.red() - sky.red()) + std::abs(c.green() - sky.green())
                             + std::abs(c.blue() - sky.blue())
                           < 30;
            }
        EXPECT_GT(skyDots, img.width() * img.height() / 8);
        if (!c.caption)
            continue;
        auto* box = qobject_cast<QGroupBox*>(panel);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), QString::fromUtf8(c.caption));
        // The caption as drawn is as wide as the bold text, not the plain one.
        QFont bold = box->font(), plain = box->font();
        bold.setBold(true);
        plain.setBold(false);
        const int boldWidth = QFontMetrics(bold).horizontalAdvance(box->title());
        const int plainWidth = QFontMetrics(plain).horizontalAdvance(box->title());
        ASSERT_GT(boldWidth - plainWidth, 4);
        int left = img.width(), right = -1;
        for (int y = 0; y < QFontMetrics(bold).height(); ++y)
            for (int x = 0; x < img.width() - 20; ++x)
                if (qGray(img.pixel(x, y)) < 96) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_NEAR(right - left + 1, boldWidth, 3);
    }
    AnswerNextBox(QMessageBox::No); // the data's question on leaving them
    form->ShowTab(TDaneDorvent::TabKomunikaty);
    auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("MemoOst"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), QRect(32, 32, 593, 465));
    EXPECT_TRUE(memo->isVisible());
}

TEST_F(DorvWindow, InflowEstimateCancelledChangesNothingAcceptedTakesItsSum)
{
    EnterStation();
    form->Zadanie()->TakeAsUnchanged();
    AnswerDialog<TFormNaplywSciekow>([](TFormNaplywSciekow* d) {
        EXPECT_EQ(d->Naplyw->text(), FormatFloat("0.00", 20));
        d->Anuluj->click();
    });
    form->DataTab->BQs->click();
    EXPECT_NEAR(task->Qs, 20, 1e-9);
    EXPECT_FALSE(form->Modified());

    AnswerDialog<TFormNaplywSciekow>([](TFormNaplywSciekow* d) {
        QTreeWidgetItem* leaf = d->TreeView1->topLevelItem(0);
        while (leaf && leaf->childCount() > 0)
            leaf = leaf->child(0);
        ASSERT_TRUE(leaf);
        d->TreeView1->setCurrentItem(leaf);
        d->RunDetails = [](QDialog&) { return int(QDialog::Accepted); };
        d->DodajClick();
        d->OK->click();
    });
    form->DataTab->BQs->click();
    ASSERT_EQ(task->Przeplyw().size(), 1u);
    EXPECT_DOUBLE_EQ(task->Qs, 20 + task->Przeplyw().front()->Q) << "the whole sum";
    EXPECT_TRUE(form->Modified());
}

// "K" > "Budownictwo mieszkaniowe" > "Domy jednorodzinne": the count of
// houses takes whole numbers. A fraction typed with the decimal key is
// refused with its message on Enter and the dialog stays, showing the count
// it had. Guards the mend: the edit dropped the separator key, so "12,5"
// became 125 houses.
TEST_F(DorvWindow, InflowCalculatorsCountRefusesAFractionAndNeverJoinsItsDigitsMended)
{
    EnterStation();
    const auto typeAndEnter = [](QLineEdit* edit, const QString& keys) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        const QString typed = edit->text();
        QTest::keyClick(edit, Qt::Key_Return);
        return typed;
    };
    double houses = -1;
    AnswerDialog<TFormNaplywSciekow>([&](TFormNaplywSciekow* calculator) {
        const auto found = calculator->TreeView1->findItems(QStringLiteral("Domy jednorodzinne"),
                                                            Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->parent()->text(0), QStringLiteral("Budownictwo mieszkaniowe"));
        calculator->TreeView1->scrollToItem(found[0]);
        QTest::mouseClick(calculator->TreeView1->viewport(), Qt::LeftButton, {},
                          calculator->TreeView1->visualItemRect(found[0]).center());
        calculator->RunDetails = [&](QDialog& dialog) {
            auto& details = static_cast<TNaplywSciekow&>(dialog);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_EQ(details.LIlosc->text(), QStringLiteral("Podaj domów"));
            {
                TModalAnswers answers({Press(QMessageBox::Ok)});
                EXPECT_EQ(typeAndEnter(details.Ilosc, QStringLiteral("12,5")), QStringLiteral("12,5"));
                EXPECT_EQ(answers.Messages, QStringList{QStringLiteral(
                                                "Wartość pola „Podaj domów” musi być liczbą całkowitą od 0 do 1000000.")});
            }
            EXPECT_EQ(details.Ilosc->text(), QStringLiteral("1"));
            EXPECT_TRUE(dialog.isVisible()) << "the refused count closed the dialog";
            typeAndEnter(details.Ilosc, QStringLiteral("12"));
            EXPECT_FALSE(dialog.isVisible());
            return dialog.result();
        };
        QTest::mouseClick(calculator->Dodaj, Qt::LeftButton);
        ASSERT_EQ(calculator->StringGrid1->rowCount(), 2);
        EXPECT_TRUE(TryStrToFloatTyped(calculator->StringGrid1->item(0, 2)->text(), houses));
        calculator->OK->click();
    });
    form->DataTab->BQs->click();
    EXPECT_DOUBLE_EQ(houses, 12);
    ASSERT_EQ(task->Przeplyw().size(), 1u);
    EXPECT_EQ(task->Przeplyw()[0]->Ilosc, 12);
}

TEST_F(DorvWindow, StatusBarChoosesTheHydraulicsAndTheAlgorithm)
{
    EnterStation();
    AnswerDialog<WQ_FTCiecz::TCiecz>([](WQ_FTCiecz::TCiecz* d) {
        EXPECT_EQ(d->Position(), 0);
        d->SetPosition(2);
        d->accept();
    });
    form->StatusPanelClicked(0);
    EXPECT_EQ(task->NrCieczy, 2);
    EXPECT_EQ(form->StatusPanels[0]->text(), " Wybór hydrauliki - Rozdrabniacz ");

    ASSERT_TRUE(task->AutomatycznyDoborZbiornika);
    ASSERT_TRUE(task->Algorytm);
    form->StatusPanelClicked(2);
    EXPECT_TRUE(form->PopupMenuAlgorytm->isVisible());
    EXPECT_TRUE(form->Standardowy1->isChecked());
    form->PopupMenuAlgorytm->hide();
    form->Bezpieczny1->trigger();
    EXPECT_FALSE(task->Algorytm);
    EXPECT_EQ(form->StatusPanels[2]->text(), "Algorytm: Bezpieczny");
    form->Zadanie()->TakeAsUnchanged();
    form->Bezpieczny1->trigger(); // the algorithm in force: nothing
    EXPECT_FALSE(form->Modified());
}

TEST_F(DorvWindow, TankTabDrawsTheTankAndOnlyThenOffersPrinting)
{
    EnterStation();
    EXPECT_FALSE(FormCanPrint(form)); // the data tab prints nothing
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabZbiornik);
    ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabZbiornik));
    ASSERT_NE(task->Zbiornik()->Drawing(), nullptr);
    EXPECT_TRUE(FormCanPrint(form));
    // The view shows the drawing: something besides white.
    TTankDrawingView* view = form->PaintBoxWynikiZbiornik;
    view->resize(400, 400);
    const QImage shot = view->grab().toImage();
    bool drawn = false;
    for (int y = 0; y < shot.height() && !drawn; ++y)
        for (int x = 0; x < shot.width() && !drawn; ++x)
            drawn = shot.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(drawn);
    // The main window's print action prints on the set-up's printer, here a PDF file.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("zbiornik.pdf"));
    const QString file0 = QRProgramPrinter().outputFileName();
    QRProgramPrinter().setOutputFileName(pdf);
    FormPrint(form);
    QRProgramPrinter().setOutputFileName(file0);
    EXPECT_EQ(PdfPages(pdf).size(), 1);
    // No other tab offers it, the results and report tabs with a pump neither.
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    for (auto tab : {TDaneDorvent::TabOpcje, TDaneDorvent::TabWyniki, TDaneDorvent::TabRaport, TDaneDorvent::TabRap2}) {
        form->ShowTab(tab);
        EXPECT_FALSE(FormCanPrint(form)) << int(tab);
    }
}

TEST_F(DorvWindow, TankDrawingPrintsOnOnePageWithItsTexts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EnterStation();
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabZbiornik);
    ASSERT_NE(task->Zbiornik()->Drawing(), nullptr);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("zbiornik.pdf")));
    PrintDrawing(printer, [this](const TReadableBox& box) { return ReadableDrawing(*task->Zbiornik(), box); });
    const QStringList pages = PdfPages(printer.outputFileName());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(pages[0].trimmed().isEmpty());
}

// Guards the mend: the results box, as wide as the window, printed wider
// than A4 and lost its captions and units at the page's edges.
TEST_F(DorvWindow, PrintedResultsBoxFitsItsPageMended)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm missing";
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->MdiSubWindow()->showMaximized();
    form->ShowTab(TDaneDorvent::TabWyniki);
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    QPrinter& printer = QRProgramPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString file = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("wyniki.pdf")));
    // The main window does not offer it here; the window's print of this
    // tab still prints the box.
    window->UpdateActions();
    EXPECT_FALSE(window->actnPrint->isEnabled());
    form->PrintView();
    printer.setOutputFileName(file);
    printer.setOutputFormat(format);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), dir.filePath(QStringLiteral("wyniki.pdf")),
                                                   dir.filePath(QStringLiteral("wyniki"))});
    const QImage page(dir.filePath(QStringLiteral("wyniki.png")));
    ASSERT_FALSE(page.isNull());
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left) << "nothing printed";
    EXPECT_GT(left, 0) << "cut at the left edge";
    EXPECT_LT(right, page.width() - 1) << "cut at the right edge";
    EXPECT_NEAR(left, page.width() - 1 - right, 3) << "not centred";
}

TEST_F(DorvWindow, OpensAt1014x675InTheTopLeftCorner)
{
    EXPECT_EQ(form->MdiSubWindow()->geometry(), QRect(0, 0, 1014, 675));
}

TEST_F(DorvWindow, SimulationNamesBothSwitchingPairsAndOnePumpUsesOnlyMax2AndMin1)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    TWetWellPanel* panel = form->Symulacja;
    for (int pumps : {1, 2}) {
        SCOPED_TRACE(pumps);
        task->Li_Pomp = pumps;
        form->ShowTab(TDaneDorvent::TabWyniki);
        form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
        ASSERT_EQ(form->PageControl1->currentIndex(), int(TDaneDorvent::TabSymulacjaPracy));
        EXPECT_FALSE(panel->CheckBoxPoziomMax2->isHidden());
        EXPECT_FALSE(panel->CheckBoxPoziomMin2->isHidden());
        EXPECT_EQ(panel->CheckBoxPoziomMax1->text(), "Poziom MAX 1   [ m ]");
        EXPECT_TRUE(panel->CheckBoxPoziomMax2->isEnabled());
        EXPECT_TRUE(panel->CheckBoxPoziomMin1->isEnabled());
        EXPECT_EQ(panel->CheckBoxPoziomMax1->isEnabled(), pumps > 1);
        EXPECT_EQ(panel->CheckBoxPoziomMin2->isEnabled(), pumps > 1);
    }
}

// Guards the mend: "Poziom MAX 2" stood last and the pump names were
// missing. The switches as the tab shows them top to bottom, each with its
// caption, hint and colour, then the pumps' names white on red.
TEST_F(DorvWindow, SimulationSwitchesStandInTheirOrderOverThePumpNames)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    task->Li_Pomp = 2;
    form->ShowTab(TDaneDorvent::TabWyniki);
    form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
    QWidget* panel = form->Symulacja->CheckBoxPom->parentWidget();
    struct TShown {
        QString text, hint;
        QColor colour;
        int y;
    };
    std::vector<TShown> shown;
    for (QCheckBox* box : panel->findChildren<QCheckBox*>())
        if (box->isVisible())
            shown.push_back({box->text(), box->toolTip(), box->property("seriesColor").value<QColor>(), box->y()});
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith(u'P') && label->text().contains(QStringLiteral(" - pompa ")))
            shown.push_back({label->text(), QString(), label->palette().color(label->backgroundRole()), label->y()});
    std::sort(shown.begin(), shown.end(), [](const TShown& a, const TShown& b) { return a.y < b.y; });
    const struct {
        const char *text, *hint;
        QColor colour;
    } rows[] = {
        {"Diagram pracy pomp", "Diagram załączonych pomp", Qt::red},
        {"Qs [ m3/h ]", "Rzeczywisty dopływ ścieków", Qt::cyan},
        {"Dopływ 200% Qs [ m3/h ]", "Dopływ 200% Qs max obliczeniowego", Qt::yellow},
        {"Dopływ 100% Qs [ m3/h ]", "Dopływ 100% Qs max obliczeniowego", Qt::yellow},
        {"Poziom cieczy     [ m ]", "Poziom cieczy w zbiorniku", Qt::blue},
        {"Poziom alarmowy [ m ]", "Poziom włączania alarmu = poziom dna dopływu", Qt::red},
        {"Poziom MAX 2  { m ]", "Poziom załączania 2-giej pompy", Qt::red},
        {"Poziom MAX 1   [ m ]", "Poziom załączania 1-szej pompy", Qt::red},
        {"Poziom MIN 2    [ m ]", "Poziom wyłączania 2-giej pompy", Qt::green},
        {"Poziom MIN 1    [ m ]", "Poziom wyłączania 1-szej pompy", Qt::green},
        {"Poziom dna        [ m ]", "Poziom dna", QColor(0, 128, 0)},
        {"P1 - pompa pierwsza", "", Qt::red},
        {"P2 - pompa druga", "", Qt::red},
        {"P3 - pompa trzecia", "", Qt::red},
    };
    ASSERT_EQ(shown.size(), std::size(rows));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(shown[i].text, QString::fromUtf8(rows[i].text));
        EXPECT_EQ(shown[i].hint, QString::fromUtf8(rows[i].hint));
        EXPECT_EQ(shown[i].colour, rows[i].colour);
    }
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral(" - pompa ")))
            EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::white));
}

// Guards the mend: the switches wrote their captions in their lines'
// colours on the tab's ground; they stand on those colours, the dark ones
// captioned white.
TEST_F(DorvWindow, SimulationSwitchesStandOnTheirColoursCaptionedWhiteOnTheDarkOnesMended)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    task->Li_Pomp = 2;
    form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
    TWetWellPanel* p = form->Symulacja;
    const QColor white(Qt::white), black(Qt::black), red(Qt::red), lime(0, 255, 0), yellow(255, 255, 0);
    const struct {
        QCheckBox* box;
        QColor ground, caption;
    } cases[] = {{p->CheckBoxPom, red, white},          {p->CheckBoxQs, QColor(0, 255, 255), black},
                 {p->CheckBoxQs200, yellow, black},     {p->CheckBoxQs100, yellow, black},
                 {p->CheckBoxPoz, QColor(0, 0, 255), white}, {p->CheckBoxPoziomAlarmowy, red, white},
                 {p->CheckBoxPoziomMax2, red, white},   {p->CheckBoxPoziomMax1, red, white},
                 {p->CheckBoxPoziomMin2, lime, black},  {p->CheckBoxPoziomMin1, lime, black},
                 {p->CheckBoxPoziomDna, QColor(0, 128, 0), white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->text().toStdString());
        const TShownColours shown = ShownSwitch(c.box, c.caption);
        EXPECT_EQ(shown.ground, c.ground);
        EXPECT_GT(shown.textDots, 10);
    }
}

TEST_F(DorvWindow, PanelsHideKeepingTheirPlaceShowAtHomeAndFollowTheMouse)
{
    TDorvDataTab* tab = form->DataTab;
    TDorvMovablePanels* panels = tab->Panels;
    ASSERT_EQ(panels->Count(), 4);
    const struct {
        const char* panel;
        const char* show;
        QPoint home, hidden;
        int TDaneDorvent::*left;
        int TDaneDorvent::*top;
    } cases[] = {
        {"PanNastawy", "BBUstawienia", {0, 405}, {-505, -1250}, &TDaneDorvent::PanNastawy_Left,
         &TDaneDorvent::PanNastawy_Top},
        {"PanDoplyw", "BBDoplywy", {755, 155}, {-142, -3180}, &TDaneDorvent::PanDoplyw_Left,
         &TDaneDorvent::PanDoplyw_Top},
        {"panPionyDost", "BBPiony", {755, 0}, {-27, -1150}, &TDaneDorvent::panPionyDost_Left,
         &TDaneDorvent::panPionyDost_Top},
        {"PanelRura", "BBRurociag", {482, 405}, {45, -320}, &TDaneDorvent::PanelRura_Left,
         &TDaneDorvent::PanelRura_Top},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.panel);
        auto* panel = tab->findChild<QWidget*>(QString::fromLatin1(c.panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->pos(), c.home);
        // Dragged by its free surface: the grab point stays under the mouse.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), panel->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(25, 15));
        const QPoint moved = c.home + QPoint(20, 10);
        EXPECT_EQ(panel->pos(), moved);
        panels->HideButton(i)->click();
        EXPECT_EQ(panel->pos(), c.hidden);
        EXPECT_EQ(form->*c.left, moved.x());
        EXPECT_EQ(form->*c.top, moved.y());
        tab->findChild<QPushButton*>(QString::fromLatin1(c.show))->click();
        EXPECT_EQ(panel->pos(), c.home); // home again, not where it was
    }
    // "Domyślne" hides them all and forgets the places.
    form->ShowTab(TDaneDorvent::TabOpcje);
    for (QPushButton* b : form->Page(TDaneDorvent::TabOpcje)->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Domyślne"))
            b->click();
    for (const auto& c : cases) {
        EXPECT_EQ(tab->findChild<QWidget*>(QString::fromLatin1(c.panel))->pos(), c.hidden) << c.panel;
        EXPECT_EQ(form->*c.left, 0) << c.panel;
        EXPECT_EQ(form->*c.top, 0) << c.panel;
    }
}

// Guards the mend: squeezed to a tile of a 1366 x 768 screen (608 x 408)
// the window laid "Dane" over a smaller height than it needs, without a
// scroll bar: the levels, Qwp and Hw lay below the window's edge and the
// risers' fields out of reach. The page scrolls to every field; at the
// window's own size it shows whole without scroll bars.
TEST_F(DorvWindow, DataTabSqueezedToATileScrollsToEveryFieldMended)
{
    form->ShowTab(TDaneDorvent::TabDane);
    auto* scroll = qobject_cast<QScrollArea*>(form->Page(TDaneDorvent::TabDane));
    ASSERT_NE(scroll, nullptr);
    TUserScreenSize screen(window);
    for (const QSize size : {QSize(1014, 675), QSize(608, 408)}) {
        SCOPED_TRACE(size.width());
        form->Frame()->resize(size);
        QCoreApplication::processEvents();
        const bool squeezed = size.height() < 500;
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), squeezed);
        const QStringList faults = LayoutFaults(scroll, QStringLiteral("Dane"));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        for (const char* name : {"Rz_min", "Rz_dna", "Hmin", "Qwp", "Hw"}) {
            QLineEdit* edit = form->DataTab->Edit(QString::fromLatin1(name));
            scroll->ensureWidgetVisible(edit);
            const QRect shown(edit->mapTo(scroll->viewport(), QPoint(0, 0)), edit->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << name;
        }
    }
}

// Guards the mends: in a tile of "Kafle" on a 1366 x 768 screen (about
// 600 x 400) the status panels, about 830 pixels in one row, lay over each
// other, and the tank, pump and options tabs squeezed their fields to 11
// pixels high. Where one row has no room the panels go on in a further
// row: each whole in the window, over no other, its text whole; every tab
// scrolls where it needs more room, laid out whole.
TEST_F(DorvWindow, StatusPanelsAndTabsInATileAreLaidOutWholeMended)
{
    form->ShowTab(TDaneDorvent::TabDane);
    TUserScreenSize screen(window);
    QWidget* frame = form->Frame();
    for (const QSize size : {QSize(1014, 675), QSize(608, 408)}) {
        SCOPED_TRACE(size.width());
        frame->resize(size);
        QCoreApplication::processEvents();
        QList<QRect> placed;
        for (const QLabel* panel : form->StatusPanels) {
            if (!panel->isVisible())
                continue;
            const QRect r(panel->mapTo(frame, QPoint(0, 0)), panel->size());
            const std::string text = panel->text().toStdString();
            EXPECT_TRUE(frame->rect().contains(r)) << text;
            for (const QRect& other : std::as_const(placed))
                EXPECT_FALSE(r.intersects(other)) << text;
            EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text())) << text;
            placed << r;
        }
        EXPECT_EQ(placed.size(), 6);
        const QStringList faults = LayoutFaultsOfAllPages(form, form->windowTitle());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

TEST_F(DorvWindow, CloseQuestionYesWithACancelledSaveDialogKeepsTheWindowMended)
{
    EnterStation();
    QString text, caption;
    AnswerDialog<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        caption = box->windowTitle();
        AnswerDialog<QFileDialog>([](QFileDialog* d) { d->reject(); }); // the save dialog that follows
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_EQ(text, "Czy chcesz zapisac zmiany ?");
    EXPECT_EQ(caption, "Zapisz  jako");
    EXPECT_TRUE(form->Modified()); // nothing saved, nothing lost
}

TEST_F(DorvWindow, ZapiszJakoStartsInTheFolderLastSavedToAndRemembersIt)
{
    QTemporaryDir first, second;
    JvwIni->WriteString(QStringLiteral("Katalogi"), QStringLiteral("ZapiszDorvent"), first.path());
    QString started;
    const QString file = second.filePath(QStringLiteral("stacja.tbz"));
    AnswerDialog<QFileDialog>([&](QFileDialog* d) {
        started = d->directory().canonicalPath();
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(d, "accept");
    });
    form->ZapiszJako();
    EXPECT_EQ(started, QDir(first.path()).canonicalPath());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(task->FileName(), file);
    EXPECT_EQ(JvwIni->ReadString(QStringLiteral("Katalogi"), QStringLiteral("ZapiszDorvent"), {}), second.path());
    EXPECT_EQ(form->windowTitle(), "PROJEKT - stacja.tbz");
    EXPECT_FALSE(form->Modified());
}

TEST_F(DorvWindow, PictureClicksChooseTheOtherReceiverAndDischargeProfile)
{
    EnterStation();
    TDorvDataTab* tab = form->DataTab;
    ASSERT_TRUE(task->CzyStudnia);
    EXPECT_FALSE(tab->Image_Studnia->isHidden());
    EXPECT_TRUE(tab->Image_kolT->isHidden());
    QTest::mouseClick(tab->Image_Studnia, Qt::LeftButton);
    EXPECT_FALSE(task->CzyStudnia);
    EXPECT_FALSE(tab->Image_kolT->isHidden());
    EXPECT_FALSE(tab->Edit("Pzt")->isHidden()); // the collector's pressure
    ASSERT_FALSE(task->CzyLewar);
    QTest::mouseClick(tab->Image_Prost, Qt::LeftButton);
    EXPECT_TRUE(task->CzyLewar);
    EXPECT_FALSE(tab->Image_Lewar->isHidden());
    EXPECT_FALSE(tab->Edit("Rz_TloMax")->isHidden());
    EXPECT_TRUE(form->Modified());
}

TEST_F(DorvWindow, RefreshTicksTheSwitchOnsVariantOfThePumpCount)
{
    EnterStation();
    TStartsVariantBoxes* boxes = form->StartsTab->Boxes;
    const struct {
        int pumps, variant;
    } cases[] = {{1, 0}, {2, 2}, {3, 5}}; // "1 pompa Vret", "1/2 pompa Vret2", "2/3 pompy Vret2"
    for (const auto& c : cases) {
        task->Li_Pomp = c.pumps;
        form->StartsTab->Refresh();
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(boxes->CheckBoxWar[size_t(k)]->isChecked(), k == c.variant) << c.pumps << " " << k;
        EXPECT_TRUE(boxes->CheckBoxMaxLWlaczen->isChecked());
    }
    for (int hidden : {1, 4, 7})
        EXPECT_TRUE(boxes->CheckBoxWar[size_t(hidden)]->isHidden()) << hidden; // "Vret+Vala"
}

} // namespace

// Guards the mend: after the window was activated again its new simulation
// showed the last run's clock and its pumps still drawn running.
TEST_F(DorvWindow, SimulationAfterActivationShowsTheClockAtTheStartAndThePumpsStopped)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
    ExpectRefreshStartsTheSimulationAnew(form->Symulacja, [this] {
        QMdiSubWindow* other = window->MdiClient->addSubWindow(new QWidget);
        other->show();
        window->MdiClient->setActiveSubWindow(other);
        window->MdiClient->setActiveSubWindow(form->MdiSubWindow());
        ASSERT_EQ(window->MdiClient->activeSubWindow(), form->MdiSubWindow());
    });
}

// Back in the window after another: the design flow is the discharge pipeline's.
TEST_F(DorvWindow, ActivatedAgainTakesTheDesignFlowFromTheDischargePipeline)
{
    EnterStation();
    QMdiSubWindow* mine = form->MdiSubWindow();
    QMdiSubWindow* other = window->MdiClient->addSubWindow(new QWidget);
    other->show();
    const auto activateAgain = [&] {
        window->MdiClient->setActiveSubWindow(other);
        ASSERT_NE(window->MdiClient->activeSubWindow(), mine);
        window->MdiClient->setActiveSubWindow(mine);
    };
    ASSERT_NO_FATAL_FAILURE(activateAgain()); // no pipeline: nothing changes
    EXPECT_NEAR(task->Qwp, 20, 1e-9);
    EXPECT_FALSE(task->IsKopTloczStored());

    task->GetKopTlocz();
    form->RefreshView(); // the pipeline takes the design flow
    form->Zadanie()->TakeAsUnchanged();
    ASSERT_NO_FATAL_FAILURE(activateAgain()); // the pipeline in step: nothing changes
    EXPECT_NEAR(task->Qwp, 20, 1e-9);
    EXPECT_FALSE(form->Modified());

    task->GetKopTlocz()->SetQ(30.0 / 3600); // the pipeline's own window changed its flow
    ASSERT_NO_FATAL_FAILURE(activateAgain());
    EXPECT_NEAR(task->Qwp, 30, 1e-9);
    EXPECT_EQ(form->DataTab->Edit("Qwp")->text(), FormatFloat("0.00", 30));
    other->close();
}

// Guards the mend: the report made the task an empty discharge pipeline
// at flow 0, and the window activated again took that 0 for its design
// flow ("Dzielenie przez zero" at every refresh, Qwp 0 saved). A report
// leaves the task as it was, and a pipeline's flow of 0 is no design flow.
TEST_F(DorvWindow, AReportShownLeavesTheTaskAndItsDesignFlowAsTheyWere)
{
    EnterStation();
    form->StatusPanelClicked(3); // manual design
    Type("Qwp", 22);
    ASSERT_NO_FATAL_FAILURE(SearchAndChooseFirstPump());
    ASSERT_NEAR(task->Qwp, 22, 1e-9);
    ASSERT_FALSE(task->IsKopTloczStored());
    const QByteArray before = StreamedBytes(task);
    for (auto tab : {TDaneDorvent::TabRaport, TDaneDorvent::TabRap2}) {
        form->ShowTab(tab);
        EXPECT_TRUE(StreamedBytes(task) == before) << "the report changed the task";
    }
    TModalAnswers none({});
    QMdiSubWindow* mine = form->MdiSubWindow();
    QMdiSubWindow* other = window->MdiClient->addSubWindow(new QWidget);
    other->show();
    window->MdiClient->setActiveSubWindow(other);
    window->MdiClient->setActiveSubWindow(mine);
    ASSERT_EQ(window->MdiClient->activeSubWindow(), mine);
    EXPECT_NEAR(task->Qwp, 22, 1e-9);
    EXPECT_EQ(form->DataTab->Edit("Qwp")->text(), FormatFloat("0.00", 22));
    EXPECT_EQ(none.Messages.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_TRUE(StreamedBytes(task) == before);
    // A pipeline of flow 0 (made before the task gave it one) gives no design flow.
    task->GetKopTlocz()->SetQ(0);
    window->MdiClient->setActiveSubWindow(other);
    window->MdiClient->setActiveSubWindow(mine);
    EXPECT_NEAR(task->Qwp, 22, 1e-9);
    EXPECT_EQ(none.Messages.join(QLatin1Char('|')).toStdString(), "");
    other->close();
}

// Guards the mend: choosing a pump took its minimum level (and riser) from
// the pump but left the levels worked out for the pump before; only
// showing "Dane" worked them out again, so the report printed the tank of
// the pump chosen before.
TEST_F(DorvWindow, ChoosingAPumpSettlesTheLevelsTheReportShowsBeforeDaneIsShown)
{
    EnterStation();
    AnswerNextBox(QMessageBox::No);
    form->ShowTab(TDaneDorvent::TabDoborPompy);
    form->BSzukaj->click();
    ASSERT_GT(task->GetPompaCount(), 1);
    for (int row = 0; row < std::min(task->GetPompaCount(), 6); ++row) {
        SCOPED_TRACE(row);
        AnswerNextBox(QMessageBox::No);
        form->ShowTab(TDaneDorvent::TabDoborPompy);
        form->FoundPumps->Grid->selectRow(row);
        form->FoundPumps->ButWybierz->click();
        form->ShowTab(TDaneDorvent::TabRaport);
        const double shown[] = {task->Hzb, task->Rz_dna, task->GetHmin(), task->GetHw()};
        form->ShowTab(TDaneDorvent::TabDane);
        const double settled[] = {task->Hzb, task->Rz_dna, task->GetHmin(), task->GetHw()};
        for (size_t i = 0; i < std::size(shown); ++i)
            EXPECT_NEAR(shown[i], settled[i], 1e-9) << i;
    }
}

// Guards the mend: the simulated inflow could be selected in a read-only
// edit, the clock had no colours of its own and the speed bar's ticks stood
// below it every 50. The inflow is disabled, the clock on its own colours,
// the speed bar ticked every 10 above.
TEST_F(DorvWindow, SimulationClockInflowAndSpeedBarStandAsDesignedMended)
{
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    form->ShowTab(TDaneDorvent::TabSymulacjaPracy);
    TWetWellPanel* p = form->Symulacja;
    ExpectSimulationControls(p, QColor(160, 160, 160), QColor(0, 255, 0));
}

// Guards the mend: the caption of the station's flow had no hint and the
// status bar was one text line high.
TEST_F(DorvWindow, FlowCaptionHintsItsMeaningAndTheStatusBarIs36PixelsHigh)
{
    form->ShowTab(TDaneDorvent::TabDane);
    QLabel* caption = nullptr;
    for (QLabel* label : form->DataTab->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Qwp [m3/h] ="))
            caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->toolTip(), QStringLiteral("Wymagana wydajność pompowni"));
    EXPECT_TRUE(form->StatusBar1->isVisible());
    EXPECT_EQ(form->StatusBar1->height(), 36);
}
