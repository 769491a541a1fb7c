// The Sedv station window as a user drives it on the sample data: opened
// from the main window's menu, the inflow typed, every tab walked, pumps
// searched and one chosen, the simulation run for an hour, the options'
// refusals, and closing during a run.
#include "StationWindowFixture.h"
#include "../../common/tests/support/ResultsGridCell.h"
#include "ChartCheck.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "DoplywPodKatem.h"
#include "PPS_PelvForm.h"
#include "PPS_SedvForm.h"
#include "PP_PompyZnalezFormU.h"
#include "pump/Pompa.h"
#include "Settings.h"
#include "PelvRules.h"
#include "SedvRules.h"
#include "StartsChartView.h"
#include "StationFormParts.h"
#include "TaskLauncher.h"
#include "SysUtils.h"
#include "WetWellPanel.h"

#include <QFile>
#include <QBuffer>
#include <QSvgGenerator>
#include <QPainter>
#include "PdfText.h"
#include "PodgladRaportU.h"
#include <QToolButton>
#include "RysFrm.h"
#include "QRPrinter.h"
#include <QRegularExpression>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The texts of a report page as its SVG rendering holds them, in order.
QString PageText(TQuickRep& report, int page)
{
    // Only a request for page one builds the report; any other page is read from the pages as they
    // were last made. Callers that want both pages therefore ask for page one first.
    if (page == 1)
        report.Generate();
    const QSize size(4961, 7016); // A4 at the recording resolution
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(size);
    // The view box has the same measures as the size, so one unit of the drawing is one unit of
    // the SVG and the page is not scaled on its way out.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&svg);
    report.QRPrinter()->PaintPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
    // The generator writes its document when painting ends. Read before this call, the buffer
    // would hold no texts yet.
    painter.end();
    QString text;
    // Takes what stands directly before a closing text tag, with no other tag between. Empty texts
    // don't match, because at least one character is required.
    const QRegularExpression item(QStringLiteral(">([^<>]+)</text>"));
    // Each text is trimmed and ends with a line break, so a caller can check that two texts follow
    // each other: a caption and its value are looked for as "caption\nvalue\n".
    for (auto it = item.globalMatch(QString::fromUtf8(buffer.data())); it.hasNext();)
        text += it.next().captured(1).trimmed() + QLatin1Char('\n');
    return text;
}

// The starts chart as "Do pliku" writes it and the simulation's level chart
// as its tab shows it: titles, and readable scales on both axes.
template <class Form> void ExpectReadableStationCharts(Form* form)
{
    // The chart is not read off the screen: its spec is taken from the tab and painted anew at the
    // fixed size kStartsChartSize, so this half does not depend on how large the window happens to
    // be.
    form->PPS_PageControl->setCurrentWidget(form->StartsPage);
    const TStartsChartSpec& spec = form->LiczbaWlaczen->Spec();
    const auto starts = PaintedTexts(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
    // The frame is worked out from the same axes the chart was painted with, so the scale texts
    // are judged against the place where this very chart has its axes.
    ExpectReadableChart(starts, StartsChartFrame(spec.axes),
                        {QStringLiteral("Liczba      Liczba włączeń pomp w zależności od napływu ścieków"),
                         QStringLiteral("Napływ %")});
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    const TWetWellPanel* panel = form->Symulacja;
    const TWetWellSim& sim = form->Symulacja->Simulation()->Sim();
    // Unlike the starts chart, this one is painted at the present size of the panel's paint box,
    // because LevelChartRect belongs to the layout on that panel.
    const auto charts =
        PaintedTexts(panel->PaintBoxSymulacji->size(), [&](QPainter& p) { panel->PaintWholeCharts(p); });
    ExpectReadableChart(charts, sim.LevelChartRect, {QStringLiteral("[m]"), QStringLiteral("[min]")});
}

} // namespace

namespace {

// The simulation tab shows its inflow and writes the levels beside its level
// chart with the user's decimal separator.
template <class Form> void ExpectSimulationNumbersInTheUsersFormat(Form* form)
{
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    const TWetWellPanel* panel = form->Symulacja;
    const TWetWellStation& station = panel->Simulation()->Sim().Station();
    // The expected texts come from the same kind of formatting the window should use: 1.5 is
    // "1.50" or "1,50" as the settings say. Nothing here names a separator, so the check holds
    // under either.
    const auto shown = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    EXPECT_EQ(panel->EditQsSym->text(), shown(form->GetTask()->Qs));
    QStringList texts;
    // Gathers every text painted on the charts, wherever it stands. The check below is about how
    // the numbers are written, not about their places.
    for (const TPaintedText& t :
         PaintedTexts(panel->PaintBoxSymulacji->size(), [&](QPainter& p) { panel->PaintWholeCharts(p); }))
        texts << t.Text;
    // Levels are painted with a space after them and the list is searched for whole entries, so a
    // level of 1.5 must be there as "1.50 " and a longer text that merely contains it does not
    // count.
    for (const double level : {0.0, station.Hal(), station.Hmin(), station.Hmax()})
        EXPECT_TRUE(texts.contains(shown(level) + u' ')) << shown(level).toStdString() << " in "
                                                        << texts.join(u'|').toStdString();
}

} // namespace

// Guards the mend: the inflow and the levels were written with a point
// under any settings.
TEST_F(StationWindowsTest, SedvAndPelvSimulationShowsItsInflowAndLevelsWithTheUsersSeparatorMended)
{
    // The generic lambda is compiled once for each form type. The helper can so use the members
    // both windows have under the same names without a common base class for them.
    OnSedvAndPelv([](auto* form) { ExpectSimulationNumbersInTheUsersFormat(form); });
}

TEST_F(StationWindowsTest, SedvAndPelvStartsAndSimulationChartsShowTheirTitlesAndReadableScales)
{
    // The same checks serve both stations, so a member renamed in only one of the forms stops this
    // from compiling.
    OnSedvAndPelv([](auto* form) { ExpectReadableStationCharts(form); });
}

// Goes from an empty task through one typed inflow to a designed tank, then shows each tab once
// without a pump chosen. The order matters: the texts of the status bar are read before typing
// starts the design.
TEST_F(StationWindowsTest, SedvFromTheMenuDesignsOnTypingAndWalksEveryTab)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    // The window's yes/no/cancel question is answered "No" by this function, so no message box
    // opens and waits for a user who isn't there.
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("PROJEKT: Bez Nazwy")));
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Dobór automatyczny"));
    EXPECT_EQ(form->StatusPanels[3]->text(), QStringLiteral("Nie wybrano pompy"));
    EXPECT_FALSE(form->HRet->isEnabled()); // automatic design locks the levels
    // Typing the inflow is all that starts the automatic design; no button is pressed. The next
    // lines check its outcome in the task and the tank's name in the window.
    Type(form->Qs, QStringLiteral("60"));
    TPPS_SedvZad* task = form->GetTask();
    EXPECT_EQ(task->Qs, 60);
    EXPECT_EQ(task->TypZbStr, QStringLiteral("ZelBB1600"));
    EXPECT_EQ(form->NazwaZbiornika->text(), QStringLiteral("Żelbet D= 1.6 [m]"));
    // The same value again changes nothing: no new design.
    task->Halarm = 0.25;
    // The 0.25 put into the task is a mark that a new design would overwrite. "60.00" differs from
    // "60" as text but not as a number, so the mark must survive: the edit compares values, not
    // strings.
    Type(form->Qs, QStringLiteral("60.00"));
    EXPECT_EQ(task->Halarm, 0.25);
    const QStringList captions{"Dane", "Dobór pompy", "Zbiornik", "Symulacja pracy", "Liczba włączeń", "Wyniki",
                               "Raport", "Opcje zadania"};
    // A wrong number of tabs ends the test here, before the loop asks for tabs by index.
    ASSERT_EQ(form->PPS_PageControl->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form->PPS_PageControl->tabText(i), captions[i]);
        // Reading the index back matters because the window can refuse to leave a tab, as the
        // options do with a wrong value. Here nothing is wrong, so every change must go through.
        form->PPS_PageControl->setCurrentIndex(i);
        EXPECT_EQ(form->PPS_PageControl->currentIndex(), i);
    }
    EXPECT_FALSE(form->Symulacja->SBStart->isEnabled()); // no pump, no run
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    // Closing leaves work to the event loop, such as the freeing of the task. The wait lets it run
    // before the test ends; the other tests end in the same way for the same reason.
    QTest::qWait(50);
}

// Guards the mend: a warning's long hint, shown, widened the columns of the
// edits above it, and every edit of the data tab moved sideways.
TEST_F(StationWindowsTest, SedvAndPelvDataEditsKeepTheirPlacesWhenAWarningShowsMended)
{
    // Maps the name of each visible edit to its corner, measured from the page, so moving the
    // window changes nothing. The warnings are left out because they are meant to appear and
    // disappear; only their neighbours must stay.
    const auto places = [](QWidget* page, const QList<QLineEdit*>& warnings) {
        QMap<QString, QPoint> at;
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->isVisible() && !warnings.contains(e))
                at[e->objectName()] = e->mapTo(page, QPoint(0, 0));
        return at;
    };
    // A failed ASSERT leaves only the function it stands in, here the lambda. If the Sedv window
    // fails, the Pelv window is still opened and checked.
    const auto check = [&](auto* form) {
        ASSERT_NE(form, nullptr);
        form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
        QWidget* page = form->PPS_PageControl->widget(0);
        form->PPS_PageControl->setCurrentWidget(page);
        const QList<QLineEdit*> warnings{form->ZamarzEdit, form->H_TN_Edit};
        auto* task = form->GetTask();
        // By hand (the automatic design keeps off both): the discharge well
        // below ground and well above the alarm level.
        task->AutomatycznyDoborZbiornika = false;
        // The values are written straight into the task, past the edits, so nothing reaches the
        // window until RefreshView is called in the lambda below.
        task->Hdop = 0;
        // The order counts: the two ordinates are set first, the levels that depend on them are
        // worked out next, and only then is the view refreshed, so it never shows new ordinates
        // beside old levels.
        const auto put = [&](double tlocz, double dopl) {
            task->Rz_tlocz = tlocz;
            task->Rz_dopl = dopl;
            task->CalcLevelOrdinates();
            form->RefreshView();
        };
        // The starting state without warnings: the discharge lies 3 below ground, deeper than the
        // frost reaches, and the inflow 3 lower still, which keeps the alarm level away from the
        // discharge.
        put(task->Rz_terenu - 3, task->Rz_terenu - 6);
        // A layout is recalculated through posted events. Without handling them first, the places
        // read below would be those from before the refresh.
        QCoreApplication::processEvents();
        // isHidden tells whether the edit itself has been hidden, whatever its parents do. Both
        // warnings must be off here, or the places recorded next would already be the shifted
        // ones.
        ASSERT_TRUE(form->ZamarzEdit->isHidden());
        ASSERT_TRUE(form->H_TN_Edit->isHidden());
        const QMap<QString, QPoint> before = places(page, warnings);
        // Then less than the frost depth below ground, then at the alarm level.
        for (QLineEdit* warning : warnings) {
            SCOPED_TRACE(warning->objectName().toStdString());
            // Each round raises its own warning. For the frost, the discharge rises to 0.5 below
            // ground while the inflow stays at 6; for the alarm level, the discharge goes back to
            // 3 and the inflow comes up to the same 3.
            if (warning == form->ZamarzEdit)
                put(task->Rz_terenu - 0.5, task->Rz_terenu - 6);
            else
                put(task->Rz_terenu - 3, task->Rz_terenu - 3);
            QCoreApplication::processEvents();
            EXPECT_FALSE(warning->isHidden());
            // The maps are compared whole: an edit that moved, vanished or newly appeared makes
            // them differ. The first warning may go away in the second round, and that must not
            // move anything either.
            EXPECT_EQ(places(page, warnings), before);
        }
        form->close();
        QTest::qWait(20);
    };
    check(Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")));
    check(Open<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON")));
}

// Follows a chosen pump through the tabs that depend on it: its name in the status bar, one curve
// on the starts chart, a start button that can be pressed, and a run to its end.
TEST_F(StationWindowsTest, SedvChosenPumpRunsAnHourOfSimulationAndShowsItsResults)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    EXPECT_TRUE(form->StatusPanels[3]->text().startsWith(QStringLiteral(" Dwie - ")));
    // The chart sits inside a page of the tab widget, so its parent is the page to bring to the
    // front, not the chart itself.
    form->PPS_PageControl->setCurrentWidget(form->LiczbaWlaczen->parentWidget());
    EXPECT_EQ(form->LiczbaWlaczen->Spec().curves.size(), 1u);
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    TWetWellPanel* sim = form->Symulacja;
    ASSERT_TRUE(sim->SBStart->isEnabled());
    // The buttons are checked right after the click, with the run still going: start is locked and
    // stop is open.
    QTest::mouseClick(sim->SBStart, Qt::LeftButton);
    EXPECT_TRUE(sim->IsRunning());
    EXPECT_FALSE(sim->SBStart->isEnabled());
    EXPECT_TRUE(sim->SBStop->isEnabled());
    // The run advances on timer ticks, so it needs the event loop. This macro keeps handling
    // events until the run has ended, for at most 10 seconds, where a plain loop would block the
    // run it waits for.
    QTRY_VERIFY_WITH_TIMEOUT(!sim->IsRunning(), 10000);
    EXPECT_EQ(sim->Godzina->text(), QStringLiteral("01:00"));
    // An hour has 3600 seconds, so 360 stored samples work out at one for every 10 seconds of
    // simulated time.
    EXPECT_EQ(sim->Simulation()->Sim().StoredSamples(), 360);
    EXPECT_TRUE(sim->SBDalej->isEnabled());
    form->close();
    QTest::qWait(50);
}

// Closing takes two stages while a run is going: the first request only ends the run and leaves
// the window alive, and the window then closes by itself from the event loop, with no second call
// from here.
TEST_F(StationWindowsTest, SedvClosingDuringARunStopsTheRunThenCloses)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    form->Symulacja->TB_Opoznienie->setValue(980); // 20 ms a step: still running when closing
    QTest::mouseClick(form->Symulacja->SBStart, Qt::LeftButton);
    ASSERT_TRUE(form->Symulacja->IsRunning());
    // This pointer becomes null if the form is deleted, so the check after close can tell whether
    // the form still lives without touching freed memory. It is an ASSERT because the lines after
    // it use the form.
    QPointer<TPPS_SedvForm> guard(form);
    form->close();
    ASSERT_FALSE(guard.isNull()); // the first request only stops the run
    EXPECT_FALSE(form->Symulacja->IsRunning());
    // When the run has ended the window closes: its task is queued for freeing.
    QPointer<TZadanie> task(form->GetTask());
    // Both outcomes count as closed: the task may be only queued for freeing, or already gone
    // between two looks, in which case the pointer is null and must not be followed.
    QTRY_VERIFY_WITH_TIMEOUT(!task || task->FreeQueued(), 2000);
}

// The options are checked when the user leaves their tab, not while typing. A refused value brings
// the options tab back and leaves the task as it was; a good one lets the change of tab through
// and is stored.
TEST_F(StationWindowsTest, SedvOptionsRefuseAZeroToleranceAndKeepTheTab)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    const int options = form->PPS_PageControl->indexOf(form->TabOpcje);
    form->PPS_PageControl->setCurrentIndex(options);
    // The value is remembered instead of written here as a number, so the check does not depend on
    // the tolerance a new task starts with.
    const double before = form->GetTask()->GetQMinTol();
    form->QMin->setText(QStringLiteral("0"));
    // The change of tab is what starts the check. It is asked for here and must be undone by the
    // window, which the next line sees as the index still being that of the options.
    form->PPS_PageControl->setCurrentIndex(0);
    EXPECT_EQ(form->PPS_PageControl->currentIndex(), options);
    EXPECT_EQ(form->GetTask()->GetQMinTol(), before); // refused and not stored
    // The same edit is now given a value that is accepted, which shows that the refusal was due to
    // the zero and that the tab can be left after it.
    form->QMin->setText(QStringLiteral("0.8"));
    form->PPS_PageControl->setCurrentIndex(0);
    EXPECT_EQ(form->PPS_PageControl->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(form->GetTask()->GetQMinTol(), 0.8);
    form->close();
    QTest::qWait(50);
}

namespace {

// A click on the tab of page, as the user changes tabs.
void ClickTab(QTabWidget* tabs, int page)
{
    // The click goes to the tab bar itself, because the tab widget's own area is the page below
    // it. tabRect is given in the bar's coordinates, so its centre can be used as it is.
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
}

// "Domyślne" of the options, then a click on the first tab: the defaults are
// shown in the user's format and leaving the tab stores them, the window
// going on to the tab clicked.
template <class Form>
void ExpectOptionsDefaultsReachTheTask(Form* form, double& frost)
{
    // All six values are first moved away from their defaults, for example 0.8 in place of 0.5. A
    // default found in the task at the end can therefore only have come through the button and the
    // edits.
    auto* task = form->GetTask();
    task->SetQMinTol(0.8);
    task->SetQMaxTol(1.2);
    task->SetHMinTol(0.7);
    task->SetHMaxTol(1.3);
    // The frost depth comes in by reference because the two tasks keep it in fields with different
    // names. Everything else is reached under the same names in both.
    frost = 2;
    task->K_energii = 0.4;
    const int options = form->PPS_PageControl->indexOf(form->TabOpcje);
    // The options are opened only after the task has been changed, and by a click, as a user would
    // get there.
    ClickTab(form->PPS_PageControl, options);
    ASSERT_EQ(form->PPS_PageControl->currentIndex(), options);
    // The button is found by its caption among the buttons of the page. The word "template" is
    // needed because the type of the form is not known until the helper is compiled for one.
    QPushButton* domyslne = nullptr;
    for (auto* b : form->TabOpcje->template findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Domyślne"))
            domyslne = b;
    ASSERT_NE(domyslne, nullptr);
    QTest::mouseClick(domyslne, Qt::LeftButton);
    // The expected texts use the user's separator, so a default written with the wrong one shows
    // up here, before leaving the tab has to read it back as a number.
    const auto shown = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    EXPECT_EQ(form->QMin->text(), shown(0.5));
    EXPECT_EQ(form->QMax->text(), shown(1.5));
    EXPECT_EQ(form->HMin1->text(), shown(0.5));
    EXPECT_EQ(form->HMax1->text(), shown(1.5));
    EXPECT_EQ(form->H_Zamarzania->text(), shown(1.2));
    // The unit cost stands without decimals, unlike the five values above it, which have two.
    EXPECT_EQ(form->EKosztJednostkowy->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(task->GetQMinTol(), 0.8) << "the button alone changes only the edits";
    // This click makes the window read all the edits, check them and store them. The texts the
    // button wrote must therefore be readable by the same window that wrote them.
    ClickTab(form->PPS_PageControl, 0);
    EXPECT_EQ(form->PPS_PageControl->currentIndex(), 0) << "the defaults let the tab go";
    EXPECT_DOUBLE_EQ(task->GetQMinTol(), 0.5);
    EXPECT_DOUBLE_EQ(task->GetQMaxTol(), 1.5);
    EXPECT_DOUBLE_EQ(task->GetHMinTol(), 0.5);
    EXPECT_DOUBLE_EQ(task->GetHMaxTol(), 1.5);
    EXPECT_DOUBLE_EQ(frost, 1.2);
    EXPECT_DOUBLE_EQ(task->K_energii, 1);
}

} // namespace

// The windows are handled one after the other, and each gives the helper its own field for the
// frost depth.
TEST_F(StationWindowsTest, SedvAndPelvOptionsDefaultsLetTheTabGoUnderEverySeparatorMended)
{
    auto* sedv = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedv, nullptr);
    sedv->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    ExpectOptionsDefaultsReachTheTask(sedv, sedv->GetTask()->SedvHZamarzania);
    sedv->close();
    auto* pelv = Open<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelv, nullptr);
    pelv->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    ExpectOptionsDefaultsReachTheTask(pelv, pelv->GetTask()->PelvHZamarzania);
    pelv->close();
    QTest::qWait(50);
}

// Uses two windows in turn: the first shows the tank and riser chosen from the inflow alone, the
// second has three pumps and is taken through its tabs and an hour of simulation.
TEST_F(StationWindowsTest, PelvWithThreePumpsShowsThreeColumnsTheRiserAndRunsTheSimulation)
{
    auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("ZADANIE: Przepompownia ścieków typ PELVON")));
    Type(form->Qs, QStringLiteral("45"));
    EXPECT_EQ(form->GetTask()->TypZbStr, QStringLiteral("Stal1400")); // 1.2 x 45 = 54 reaches 50
    EXPECT_EQ(form->CBoxPion->currentIndex(), 4);                       // "Pion 125" above 29.5 m3/h
    // The first window is closed and given time to go before the pointer is used again for the
    // window with three pumps.
    form->close();
    QTest::qWait(50);
    // The fixture collects in this list what went wrong on the way to the three pumps. It must
    // stay empty, or the checks below would look at a window that is only partly set up.
    QStringList errors;
    form = PelvWithThreePumps(errors);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(form->EditPionIlosc->text(), QStringLiteral("2"));
    EXPECT_TRUE(form->CheckBoxWar[5]->isChecked()); // "2/3 pompy Vret i Vala"
    // The Pelv tank tab has its own caption, "Zbiornk".
    const QStringList captions{"Dane", "Dobór pompy", "Zbiornk", "Symulacja pracy", "Liczba włączeń", "Wyniki",
                               "Raport", "Opcje zadania"};
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form->PPS_PageControl->tabText(i), captions[i]);
        form->PPS_PageControl->setCurrentIndex(i);
    }
    form->PPS_PageControl->setCurrentWidget(form->StartsPage);
    EXPECT_EQ(form->LiczbaWlaczen->Spec().curves.size(), 1u);
    EXPECT_TRUE(form->LiczbaWlaczen->Spec().zones);
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    QTest::mouseClick(form->Symulacja->SBStart, Qt::LeftButton);
    // As in the Sedv run, events are handled while waiting, and the clock must stand at one hour
    // when the run has ended by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!form->Symulacja->IsRunning(), 10000);
    EXPECT_EQ(form->Symulacja->Godzina->text(), QStringLiteral("01:00"));
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

// The labels are gathered in one pass, with the headings looked up by text and the value labels by
// object name, since the numbers in them depend on the pumps.
TEST_F(StationWindowsTest, PelvResultsHeadTheStartsByPumpsWorkingAndTakingTurns)
{
    QStringList errors;
    TPPS_PelvForm* form = PelvWithThreePumps(errors);
    ASSERT_NE(form, nullptr);
    form->PPS_PageControl->setCurrentIndex(5);
    // Rows replaced by a new fill stay children of the page until their deferred deletion is
    // carried out. Handling it now keeps the search below from finding old labels beside the new
    // ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the rows of the last fill
    QStringList texts;
    QStringList names;
    for (const QLabel* l : form->PPS_PageControl->widget(5)->findChildren<QLabel*>()) {
        texts << l->text();
        names << l->objectName();
    }
    const TPelvWyniki& w = form->GetTask()->Wyniki();
    for (const char* head : {"1/1 pompę", "2/2 pompy", "3/3 pompy", "Z uwzględnieniem przemienności załączania",
                             "1/2 pompy", "2/3 pompy"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(head))) << head;
    for (const char* name : {"LabQmax1_2", "LLwMax1_2", "LLwObl1_2", "LabQmax2_3", "LLwMax2_3", "LLwObl2_3"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    const auto* lwMax23 = form->PPS_PageControl->widget(5)->findChild<QLabel*>(QStringLiteral("LLwMax2_3"));
    ASSERT_NE(lwMax23, nullptr);
    // A result of zero or less means there is no value, and the label then says "brak " with a
    // space at its end. Otherwise the number is shown with two decimals.
    EXPECT_EQ(lwMax23->text(), w.LwMax2_3 > 0 ? StationForm::Fixed(w.LwMax2_3, 2) : QStringLiteral("brak "));
    // The tank tab's warning is the Pelv one.
    const auto* warning = form->findChild<QLabel*>(QStringLiteral("LKomunikatHZB"));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), QStringLiteral(" Przekroczona zalecana wysokość zbiornika"));
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

// Building the report must not disturb the task it describes, so the flow of the pipeline is noted
// before the report tab is opened and compared after both pages have been painted.
TEST_F(StationWindowsTest, SedvReportOfAnUnsavedTaskPrintsBezNazwyAndLeavesThePipelineFlow)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    const double flow = task->GetKopTlocz()->GetQ();
    form->PPS_PageControl->setCurrentWidget(form->PanelDoWst);
    // The report is made when its tab is shown. If it were missing, the next line would follow a
    // null pointer, so the test stops here.
    ASSERT_FALSE(form->Raport.isNull());
    const QString text = PageText(*form->Raport, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("PROJEKT:\nBez nazwy\n"))) << text.toStdString();
    const QString page2 = PageText(*form->Raport, 2);
    EXPECT_TRUE(page2.contains(QStringLiteral("Rzeczywiste parametry pracy")));
    EXPECT_TRUE(page2.contains(QStringLiteral("2 pompy")));
    EXPECT_TRUE(page2.contains(QStringLiteral("Elementy układu tłocznego")));
    // The number expected on page one depends on the power of the pump: up to 5 it is 15, above 5
    // and up to 10 it is 10, and beyond that 8. A pump of 7.5 so gives "10.00", or "10,00" with a
    // comma.
    const double pn = task->GetSelectedPompa()->GetPn();
    EXPECT_TRUE(text.contains(QLocale().toString(pn <= 5 ? 15.0 : pn <= 10 ? 10.0 : 8.0, 'f', 2)));
    // Mended: the report leaves the pipeline at the flow it had.
    EXPECT_DOUBLE_EQ(task->GetKopTlocz()->GetQ(), flow);
    // Another tab and a refresh drop the report; the next visit builds it anew.
    form->PPS_PageControl->setCurrentIndex(0);
    // The report is dropped by the refresh and not left for later, so the next visit to its tab
    // cannot show results from before a change.
    form->RefreshView();
    EXPECT_TRUE(form->Raport.isNull());
    form->close();
    QTest::qWait(50);
}

// The main window's print action is not offered on any tab of the Sedv
// window (it was on the results and report tabs); the report tab prints
// through its preview's "Drukuj", on the set-up's printer.
TEST_F(StationWindowsTest, SedvReportPrintsFromItsPreviewNotFromTheMainPrintButton)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    for (int tab = 0; tab < form->PPS_PageControl->count(); ++tab) {
        form->PPS_PageControl->setCurrentIndex(tab);
        // The state of the action is worked out by hand for the tab just shown, so the check does
        // not depend on when the main window would get round to it.
        window->UpdateActions();
        EXPECT_FALSE(window->actnPrint->isEnabled()) << form->PPS_PageControl->tabText(tab).toStdString();
    }
    form->PPS_PageControl->setCurrentWidget(form->PanelDoWst);
    ASSERT_NE(form->Podglad, nullptr);
    // The folder and the file printed into it are removed when this object goes out of scope, so
    // the pages have to be read before the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    // This printer is shared by the whole program. Its output file is noted and put back after the
    // click, or later printing would still go to a file in a folder that no longer exists.
    const QString file0 = QRProgramPrinter().outputFileName();
    QRProgramPrinter().setOutputFileName(pdf);
    form->Podglad->SBDrukuj->click();
    QRProgramPrinter().setOutputFileName(file0);
    const QStringList pages = PdfPages(pdf);
    // The number of pages is checked before the first is read, so a print that produced nothing
    // ends the test instead of indexing an empty list.
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Bez nazwy"))) << pages[0].toStdString();
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

// Looks at two available pumps for an inflow inside and one below their common range, and then at
// a single pump. The expected texts are made from the task's own results, so the test checks how
// they are shown and not the hydraulics.
TEST_F(StationWindowsTest, SedvResultsShowTheStartsOfTwoAvailablePumpsOnlyInsideTheirRange)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    // A label that does not exist gives "(none)", which no real label shows, so a missing label
    // cannot be mistaken for an empty one or for "brak ".
    const auto shown = [&](const char* name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the rows of the last fill
        const auto* label = form->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("(none)");
    };
    // The shortened word catches both "Dostępne" and "Dostępna". The headings are returned in the
    // order the page holds them, so the comparison below also fixes which block comes first.
    const auto headings = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList found;
        for (const QLabel* l : form->PPS_PageControl->widget(5)->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Dostępn")))
                found << l->text();
        return found;
    };
    task->AutomatycznyDoborZbiornika = false;
    task->Li_Pomp = 2;
    for (const char* qs : {"12", "1"}) { // the second lies below one pump's flow
        SCOPED_TRACE(qs);
        // The inflow is edited on the first tab, so the window goes back there before each typing
        // and on to the results afterwards.
        form->PPS_PageControl->setCurrentIndex(0);
        Type(form->Qs, QString::fromLatin1(qs));
        // The number of pumps is set again after typing, so the results are those of two pumps
        // whatever the change of inflow has done to it. The refresh then carries it to the window.
        task->Li_Pomp = 2;
        form->RefreshView();
        form->PPS_PageControl->setCurrentIndex(5);
        const TSedvWyniki& w = task->Wyniki();
        EXPECT_EQ(headings(), QStringList({"Dostępne 2 pompy ", "Dostępna 1 pompa"}));
        EXPECT_EQ(shown("LLwMax1"), StationForm::Fixed(w.LwMax1, 2));
        EXPECT_EQ(shown("LLwMax1_1"), StationForm::Fixed(w.LwMax1_1, 2));
        // These checks apply only if a working point for two pumps was found. Without one there is
        // no range to test against.
        if (w.two.Q > 0) {
            EXPECT_EQ(shown("LLwMax2"), StationForm::Fixed(w.LwMax2Al, 2));
            // The inflow must exceed what one pump gives and stay below what both give together.
            // With 10 for one pump and 8 for each of two, the range runs from 10 to 16: an inflow
            // of 12 gets a number, an inflow of 1 gets "brak ".
            const bool inRange = w.LwObl2 > 0 && w.one.Q < task->Qs && task->Qs < 2 * w.two.Q;
            EXPECT_EQ(shown("LLwObl2"), inRange ? StationForm::Fixed(w.LwObl2, 2) : QStringLiteral("brak "));
            // Says the lower end of the range once more without the formula above, so an error in
            // inRange cannot hide a number shown for an inflow that one pump handles alone.
            if (task->Qs <= w.one.Q)
                EXPECT_EQ(shown("LLwObl2"), QStringLiteral("brak "));
        }
        EXPECT_EQ(shown("LLwObl1"), w.LwObl1 > 0 ? StationForm::Fixed(w.LwObl1, 2) : QStringLiteral("brak "));
    }
    // One pump: the block of two available pumps keeps its captions, its
    // values are hidden with the second column.
    task->Li_Pomp = 1;
    form->RefreshView();
    EXPECT_EQ(headings(), QStringList({"Dostępne 2 pompy ", "Dostępna 1 pompa"}));
    // The search also finds labels that are merely invisible, so "(none)" means that these value
    // labels are not there at all when one pump is set.
    for (const char* name : {"LLwMax1_1", "LLwObl1_1", "LLwMax2", "LLwObl2"})
        EXPECT_EQ(shown(name), QStringLiteral("(none)")) << name;
    form->PPS_PageControl->setCurrentIndex(0);
    // The task was changed directly several times. Marking it as unchanged leaves the window
    // nothing to ask about when it closes.
    form->Zadanie()->TakeAsUnchanged();
    task->SetModified(false);
    form->close();
    QTest::qWait(50);
}

// Guards the mend: with a motor whose efficiency cannot be told (no current
// on its plate) the results tab showed its electric values as -1.00 and
// -1.0000 while the report printed "brak".
TEST_F(StationWindowsTest, SedvResultsShowElectricValuesThatDoNotApplyAsTheReportDoes)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    Type(form->Qs, QStringLiteral("30"));
    Type(form->Rz_kol, QStringLiteral("8"));
    form->PPS_PageControl->setCurrentIndex(1);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    TPPS_SedvZad* task = form->GetTask();
    int index = 0;
    // The pump is looked up by name because its place in the list depends on what the search
    // found. If it is missing, the index ends at the count and the ASSERT below stops the test.
    while (index < task->GetPompaCount() && task->GetPompa(index)->GetNazwa() != QLatin1String("KSB 80-200/4"))
        ++index;
    ASSERT_LT(index, task->GetPompaCount());
    form->PompyZnalez->WybierzPompe(index);
    // Two conditions make the case: the pump has a working point, so there are results to show,
    // and its motor has an efficiency of 0, which stands for one that cannot be told.
    ASSERT_TRUE(task->Wyniki().one.found());
    ASSERT_EQ(task->GetMotorEta(), 0);
    // The tab is found by its caption, so this part does not depend on the order of the tabs.
    for (int tab = 0; tab < form->PPS_PageControl->count(); ++tab)
        if (form->PPS_PageControl->tabText(tab) == QLatin1String("Wyniki"))
            form->PPS_PageControl->setCurrentIndex(tab);
    for (const char* caption : {"Moc elektryczna pobierana z sieci", "Sprawność agregatu",
                                "Całkowita moc pobierana z sieci", "Zużycie jednostkowe energii", "Koszt jednostkowy "})
        EXPECT_EQ(ResultsGridCell(form->WynikiGrid, QString::fromUtf8(caption), 1), QStringLiteral("brak")) << caption;
    // The pump's own efficiency does not need the motor's, so it must still be a number. This
    // shows that "brak" replaces only the values that depend on the motor.
    EXPECT_EQ(ResultsGridCell(form->WynikiGrid, QStringLiteral("Sprawność pompy"), 1),
              FormatFloat(QStringLiteral("0.00 "), task->Wyniki().one.EtaP));
    form->PPS_PageControl->setCurrentWidget(form->PanelDoWst);
    ASSERT_FALSE(form->Raport.isNull());
    // Page two is asked for alone, so PageText does not build the report again and the texts are
    // those of the report made for the tab.
    const QString page2 = PageText(*form->Raport, 2);
    // The value must be the very next text after its caption, so a "brak" printed elsewhere on the
    // page does not satisfy the check.
    for (const char* caption : {"Całkowita moc pobierana z sieci", "Sprawność agregatu", "Zużycie jednostkowe energii",
                                "Koszt jednostkowy"})
        EXPECT_TRUE(page2.contains(QString::fromUtf8(caption) + QStringLiteral("\nbrak\n"))) << caption;
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

TEST_F(StationWindowsTest, PelvReportWithThreePumpsKeepsResultsOnPageOneAndTheTankOnPageTwo)
{
    QStringList errors;
    TPPS_PelvForm* form = PelvWithThreePumps(errors);
    ASSERT_NE(form, nullptr);
    form->PPS_PageControl->setCurrentWidget(form->PanelDoWst);
    ASSERT_FALSE(form->Raport.isNull());
    // The two pages are read in the order they are declared, which matters because reading page
    // one is what builds the report.
    const QString page1 = PageText(*form->Raport, 1), page2 = PageText(*form->Raport, 2);
    EXPECT_TRUE(page1.contains(QStringLiteral("Obliczeniowe parametry pracy"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QStringLiteral("3 pompy")));
    EXPECT_TRUE(page1.contains(QStringLiteral("Elementy układu tłocznego")));
    EXPECT_TRUE(page1.contains(QStringLiteral("brak"))); // no second inflow
    EXPECT_TRUE(page2.contains(QStringLiteral("Wysokość zbiornika"))) << page2.toStdString();
    EXPECT_FALSE(page2.contains(QStringLiteral("Obliczeniowe parametry pracy")));
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

// The dialog is replaced by a function that turns the pipe and answers as a user would. The dialog
// counts its angle the other way round: it shows 360 minus the angle stored in the task.
TEST_F(StationWindowsTest, SedvAngleDialogStoresTheDraggedAngleOnOkOnly)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    TPPS_SedvZad* task = form->GetTask();
    // The known start makes the check inside the dialog meaningful, but 180 is its own mirror
    // image. Only the turn to 300 shows that the angle is converted both ways.
    ASSERT_EQ(task->KatNapl_1, 180);
    form->ExecAngleDialog = [](TDoplywPodKatem& d) {
        EXPECT_EQ(d.Rura(1)->Angle, 180); // 360 - 180
        d.Rura(1)->SetAngle(300);
        // The angle has been changed in the dialog by now, so a task still at 180 afterwards shows
        // that nothing is written before the answer is known.
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(form->SBKat, Qt::LeftButton);
    EXPECT_EQ(task->KatNapl_1, 180);
    form->ExecAngleDialog = [](TDoplywPodKatem& d) {
        d.Rura(1)->SetAngle(300);
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(form->SBKat, Qt::LeftButton);
    // The accepted 300 is stored as 360 - 300 = 60, and the edit in the window follows without a
    // separate refresh from here.
    EXPECT_EQ(task->KatNapl_1, 60);
    EXPECT_EQ(form->EditKat1->text(), QStringLiteral("60"));
    form->close();
    QTest::qWait(50);
}

// Runs the same steps on both stations and expects opposite answers, so neither a sector that is
// always shaded nor one that never is can pass.
TEST_F(StationWindowsTest, PelvAngleDialogShadesTheSectorNotRecommendedAndSedvsDoesNot)
{
    for (const char* station : {"Przepompownia PELVON", "Przepompownia SEDRIN"}) {
        SCOPED_TRACE(station);
        auto* form = Open<TZadForm>(QString::fromUtf8(station));
        ASSERT_NE(form, nullptr);
        // The form is held here by the type both stations share, so the button is looked up by its
        // object name.
        auto* button = form->findChild<QPushButton*>(QStringLiteral("SBKat"));
        ASSERT_NE(button, nullptr);
        // "asked" keeps the Sedv case honest: if the dialog never opened, "shaded" would stay
        // false and look like the right answer.
        bool shaded = false, asked = false;
        // The function refers to variables of this round of the loop, so it may only be called
        // while the round lasts. The click below calls it before going on.
        const auto answer = [&](TDoplywPodKatem& d) {
            asked = true;
            // Both the shaded sector and the label that explains it must be there to count as
            // shaded.
            shaded = d.NotRecommendedSectorShown() && d.findChild<QLabel*>(QStringLiteral("LabKatNiezalecane"));
            return int(QDialog::Rejected);
        };
        // The replacement has to be set on the real type of the window, which is found out here;
        // whatever is not the Pelv window can only be the Sedv one, given the two names in the
        // loop.
        if (auto* pelv = dynamic_cast<TPPS_PelvForm*>(form))
            pelv->ExecAngleDialog = answer;
        else
            static_cast<TPPS_SedvForm*>(form)->ExecAngleDialog = answer;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(asked);
        EXPECT_EQ(shaded, dynamic_cast<TPPS_PelvForm*>(form) != nullptr);
        form->Zadanie()->TakeAsUnchanged();
        form->Zadanie()->SetModified(false);
        form->close();
        QTest::qWait(50);
    }
}

// A refresh gives the tab a new simulation, so a run still going on the old one has to end first.
// The slow setting makes sure the run is still going when the refresh comes.
TEST_F(StationWindowsTest, SedvRefreshDuringARunStopsTheRunBeforeReplacingItMended)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    form->PPS_PageControl->setCurrentWidget(form->Symulacja);
    form->Symulacja->TB_Opoznienie->setValue(980);
    QTest::mouseClick(form->Symulacja->SBStart, Qt::LeftButton);
    ASSERT_TRUE(form->Symulacja->IsRunning());
    form->RefreshView();
    EXPECT_FALSE(form->Symulacja->IsRunning());
    EXPECT_FALSE(form->Symulacja->Timer->isActive());
    // No stored samples means that the tab already holds the new simulation and not the stopped
    // one with its part of the hour.
    EXPECT_EQ(form->Symulacja->Simulation()->Sim().StoredSamples(), 0);
    EXPECT_TRUE(form->Symulacja->SBStart->isEnabled());
    // At 20 ms a step this wait is long enough for about three ticks, so a timer left running
    // would have fired by now.
    QTest::qWait(60); // no tick reaches a freed run
    form->close();
    QTest::qWait(50);
}

// Adds one ring and takes it out again, comparing the number of elements and the height of the
// tank with those noted at the start.
TEST_F(StationWindowsTest, SedvTankEditorAddsAndRemovesRingsInManualDesign)
{
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad* task = form->GetTask();
    ASSERT_TRUE(task->TypZbStr.startsWith(QStringLiteral("ZelBB")));
    form->PPS_PageControl->setCurrentWidget(form->PaintBoxZbiornik->parentWidget());
    EXPECT_FALSE(form->BtnDodaj->isEnabled()); // automatic design
    task->AutomatycznyDoborZbiornika = false;
    // Changing the task alone does not unlock the buttons; the tab has to be refreshed to see that
    // the design is now manual.
    form->RefreshZbiornikTab();
    const int count = task->Zbiornik()->GetStackedCount();
    const double hzb = task->Hzb;
    ASSERT_EQ(form->ElemListBox->count(), count);
    // The list runs from top to bottom and the stack from bottom to top. With 4 elements the
    // bottom is row 3 and stack index 0; the new ring becomes stack index 1 and takes row 3, and
    // the bottom moves to row 4.
    form->ElemListBox->setCurrentRow(count - 1); // the bottom: a new ring goes right above it
    ASSERT_TRUE(form->BtnDodaj->isEnabled());
    EXPECT_FALSE(form->BtnUsun->isEnabled()); // the bottom stays
    // The name is read before the click, so it is the element chosen at that moment that must turn
    // up in the stack.
    const QString ring = form->DostElemListBox->currentItem()->text();
    QTest::mouseClick(form->BtnDodaj, Qt::LeftButton);
    EXPECT_EQ(task->Zbiornik()->GetStackedCount(), count + 1);
    EXPECT_EQ(task->Zbiornik()->GetStacked(1)->Section, ring);
    // The height of an element divided by 1000 is in the unit of Hzb, so a ring of 500 raises the
    // tank by 0.5.
    EXPECT_NEAR(task->Hzb, hzb + task->Zbiornik()->GetStacked(1)->H() / 1000, 1e-9);
    // The row is chosen explicitly, because removing acts on the selected element and the bottom
    // cannot be removed.
    form->ElemListBox->setCurrentRow(count - 1); // the new ring
    ASSERT_TRUE(form->BtnUsun->isEnabled());
    QTest::mouseClick(form->BtnUsun, Qt::LeftButton);
    EXPECT_EQ(task->Zbiornik()->GetStackedCount(), count);
    EXPECT_NEAR(task->Hzb, hzb, 1e-9);
    form->PPS_PageControl->setCurrentIndex(0);
    form->close();
    QTest::qWait(50);
}

// Guards the mend: a double click on the tank drawing opened nothing. It
// shows the drawing in the drawing window "Rysunek: Zbiornik", beside the
// station window (not modal), owned by it.
TEST_F(StationWindowsTest, SedvTankDrawingDoubleClickedOpensItsDrawingWindow)
{
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    // The window can show a drawing only if the task has a tank and the tank has a drawing, so
    // both are made sure of before the double click.
    ASSERT_NE(form->GetTask()->Zbiornik(), nullptr);
    ASSERT_NE(form->GetTask()->Zbiornik()->Drawing(), nullptr);
    form->PPS_PageControl->setCurrentWidget(form->PaintBoxZbiornik->parentWidget());
    QTest::mouseDClick(form->PaintBoxZbiornik, Qt::LeftButton, {}, form->PaintBoxZbiornik->rect().center());
    // The search goes through all descendants of the station window and must find exactly one, so
    // one double click must not open two windows.
    QList<TRysForm*> viewers = form->findChildren<TRysForm*>();
    ASSERT_EQ(viewers.size(), 1);
    QPointer<TRysForm> viewer = viewers.first();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Rysunek: Zbiornik"));
    // The same drawing object is compared, not an equal one: the viewer shows the tank's own
    // drawing.
    EXPECT_EQ(viewer->Drawing, form->GetTask()->Zbiornik()->Drawing());
    bool owned = false;   // freed with the station window
    // Climbs from the viewer through its parents until the station window is met, so an owner in
    // between is allowed.
    for (QObject* o = viewer; o && !owned; o = o->parent())
        owned = o == form;
    EXPECT_TRUE(owned);
    viewer->close();
    form->close();
    QTest::qWait(50);
}

// Guards the mend: the results of Sedv and Pelv stood in no group; they
// stand in the group "Przepompownia", as the other stations' do.
TEST_F(StationWindowsTest, SedvAndPelvResultsStandInTheGroupPrzepompownia)
{
    // Climbs from the label to the nearest group box around it and returns its title, or an empty
    // string if there is none. The depth of the layout in between does not matter.
    const auto group = [](QLabel* typPompy) {
        for (QWidget* w = typPompy; w; w = w->parentWidget())
            if (auto* box = qobject_cast<QGroupBox*>(w))
                return box->title();
        return QString();
    };
    auto* sedv = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedv, nullptr);
    EXPECT_EQ(group(sedv->TypPompy), QStringLiteral("Przepompownia"));
    sedv->close();
    auto* pelv = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelv, nullptr);
    EXPECT_EQ(group(pelv->TypPompy), QStringLiteral("Przepompownia"));
    pelv->close();
    QTest::qWait(50);
}

// Choosing a pump can change the tank after the data tab was last filled. The tab is visited again
// at the end, and each of its edits has to agree with the task as it is then.
TEST_F(StationWindowsTest, SedvDataTabShowsTheTankOfTheChosenPumpMended)
{
    auto* form = Open<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
    Type(form->Qs, QStringLiteral("30"));
    Type(form->Rz_kol, QStringLiteral("8"));
    TPPS_SedvZad* task = form->GetTask();
    const QString before = task->GetNazwaZbiornika();
    form->PPS_PageControl->setCurrentIndex(1);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    int row = -1;
    for (int i = 0; i < task->GetPompaCount(); ++i)
        if (task->GetPompa(i)->GetNazwa() == QLatin1String("KSB 80-200/4"))
            row = i;
    ASSERT_GE(row, 0);
    // The pump is chosen through the grid and the button, as a user does it. This relies on the
    // rows standing in the same order as the pumps in the task.
    form->PompyZnalez->Grid->selectRow(row);
    QTest::mouseClick(form->PompyZnalez->ButWybierz, Qt::LeftButton);
    // The test needs a pump that changes the tank. With the same tank as before, the comparisons
    // below would hold even if the tab were never filled anew.
    ASSERT_NE(task->GetNazwaZbiornika(), before) << "the pump's model takes another tank";
    form->PPS_PageControl->setCurrentIndex(0);
    const auto shown = [](double v) { return QLocale().toString(v, 'f', 2); };
    EXPECT_EQ(form->NazwaZbiornika->text(), task->GetNazwaZbiornika());
    // Pairs each edit with the value it has to show, so one loop checks them all and a failure
    // names the edit concerned.
    const struct {
        QLineEdit* edit;
        double value;
    } edits[] = {{form->HZbior, task->Hzb},        {form->HRet, task->HRet},     {form->HAlarm, task->Halarm},
                 {form->Hmin, task->GetHmin()},    {form->EditRzAlarm, task->Rz_alarm},
                 {form->Rz_max, task->Rz_max},     {form->Rz_min, task->Rz_min}, {form->Rz_dna, task->Rz_dna},
                 {form->Hw, task->GetHw()},        {form->Hg, task->GetHg()},    {form->EditQw, task->GetQw()}};
    for (const auto& e : edits)
        EXPECT_EQ(e.edit->text(), shown(e.value)) << e.edit->objectName().toStdString();
    form->close();
    QTest::qWait(50);
}

// Guards the mend: a steel tank chosen by hand kept the height it was built
// with: a bottom ordinate typed anew (Sedv) or the least level of a pump
// chosen after it (Pelv) gave the tank a new height on "Dane", while its
// drawing, on "Zbiornik" and in the report, stood at the old one until the
// tank dialog was confirmed again. The shell is made again as high as the
// levels need.
TEST_F(StationWindowsTest, AShellTankChosenByHandTakesTheHeightOfTheLevelsItsDrawingShows)
{
    // The sums are worked out anew first, so that Height belongs to the present elements of the
    // tank. Hzb times 1000 gives the unit of the drawing: 2.5 is drawn as 2500, give or take 0.5.
    const auto expectDrawnAtHeight = [](auto* task) {
        task->Zbiornik()->CalcSums();
        EXPECT_NEAR(task->Zbiornik()->Height, task->Hzb * 1000, 0.5);
    };
    {
        SCOPED_TRACE("Sedv");
        auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
        ASSERT_NE(form, nullptr);
        Type(form->Qs, QStringLiteral("30"));
        TPPS_SedvZad* task = form->GetTask();
        task->AutomatycznyDoborZbiornika = false;
        task->ChooseZbiornik(QStringLiteral("Stal2400"));
        form->RefreshView();
        expectDrawnAtHeight(task);
        const double hzb = task->Hzb;
        // The bottom is lowered by 0.5 with everything above it left alone, so the tank must grow
        // by as much.
        Type(form->Rz_dna, FormatFloat(QStringLiteral("0.00"), task->Rz_dna - 0.5));
        // The ordinate is typed with two decimals, which can shift it by up to 0.005, so the
        // change in height is compared to within 0.01. This check stops the test if typing has not
        // changed the height at all.
        ASSERT_NEAR(task->Hzb, hzb + 0.5, 0.01);
        expectDrawnAtHeight(task);
        form->close();
        QTest::qWait(50);
    }
    SCOPED_TRACE("Pelv");
    auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(form, nullptr);
    TPPS_PelvZad* task = form->GetTask();
    Type(form->Qs, QStringLiteral("20"));
    task->AutomatycznyDoborZbiornika = false;
    task->ChooseZbiornik(QStringLiteral("Stal1600"));
    form->RefreshView();
    const double hzb = task->Hzb;
    form->PPS_PageControl->setCurrentIndex(1);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    ASSERT_GT(task->GetPompaCount(), 0);
    // Pumps are chosen one after another until one changes the height of the tank. The loop ends
    // with that pump still chosen, so the check of the drawing applies to it.
    for (int i = 0; i < task->GetPompaCount() && task->Hzb == hzb; ++i)
        form->PompyZnalez->WybierzPompe(i);
    // If no pump has moved the bottom, the drawing would agree with the height without having been
    // made again, so the test must not go on.
    ASSERT_NE(task->Hzb, hzb) << "a pump whose least level moves the bottom";
    expectDrawnAtHeight(task);
    form->close();
    QTest::qWait(50);
}
