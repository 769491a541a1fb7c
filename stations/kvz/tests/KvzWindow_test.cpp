// The Kvz station window opened from the main window's menu on the
// generated sample data: typed data, the status bar's choices and dialogs,
// every tab, the pump search, the simulation, the tank's DXF file and the
// task saved and opened again.
#include "DiagFunction.h"
#include "ChartCheck.h"
#include "DoplywPodKatemKvz.h"
#include "EditN.h"
#include "FlowUnits.h"
#include "TypedNumber.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "KvzDataSketch.h"
#include "KvzResultsChart.h"
#include "NonFiniteTexts.h"
#include "PPS_KvzForm.h"
#include "PPS_KvzRap.h"
#include "PPS_KvzWlascRysZbForm.h"
#include "PPS_KvzZbiornik.h"
#include "PP_PompyZnalezFormU.h"
#include "PSZbiornik.h"
#include "PullOutPanel.h"
#include "StartsChart.h"
#include "StartsChartView.h"
#include "SysUtils.h"
#include "WetWellPanel.h"
#include "WetWellSim.h"
#include "XanDataMU.h"
#include "dxf/DXFDraws.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "ps_TypPompy.h"
#include "QRPaintBox.h"
#include "pump/Pompa.h"
#include "search/PumpProbeBox.h"
#include "../../common/tests/support/ResultsGridCell.h"
#include "ShownRows.h"
#include "WeightBars.h"

#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "PdfText.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "TaskWindow.h"

#include <QStandardPaths>

#include <QAbstractButton>
#include <QApplication>
#include <QtTest/QTest>
#include <QButtonGroup>
#include <QImage>
#include <QPainter>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Both captions serve twice, to find the menu entry and to build the expected window title, so
// they have to match the program's text letter for letter.
const QString kSewage = QStringLiteral("Przepompownia ścieków KESTROL typ QZK");
const QString kRain = QStringLiteral("Przepompownia wód deszczowych KESTROL typ QZJ");

// Answers the next popup menu with its item of that text.
void AnswerNextMenu(const QString& item)
{
    // The zero timer fires when the event loop next turns, which is while the opened menu waits
    // for a choice. It therefore has to be armed before the click that opens the menu. The item is
    // found by its whole text; without a match nothing is triggered and nothing closed.
    QTimer::singleShot(0, [item] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
                for (QAction* a : menu->actions())
                    if (a->text() == item) {
                        // Triggering runs the action but leaves the popup open. Closing the menu
                        // ends its wait, so that the click which opened it can return to the test.
                        a->trigger();
                        menu->close();
                        return;
                    }
    });
}

// Open fills form and task, and the other helpers work on the window opened last. Messages gather
// in shown and questions in asked, while answer is the reply given to each question, No until a
// test changes it.
class KvzWindow : public SampleMainWindowTest {
protected:
    // The questions are answered No before closing, because a changed task asks whether to save
    // and would hold the closing up. All station windows are gone through, not just form, since
    // some tests open two.
    void TearDown() override
    {
        if (window) {
            for (TPPS_KvzForm* f : window->findChildren<TPPS_KvzForm*>())
                f->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::No); };
            window->MdiClient->closeAllSubWindows();
            // processEvents alone may leave deleteLater objects alive, so their deletion is sent
            // by hand. The forms then go while the fixture that their hooks point into still
            // exists.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The station of that menu entry, opened as a user does; messages are collected.
    void Open(const QString& caption)
    {
        // A window that did not open, or is of another kind, gives null and ends this helper only,
        // so callers that must stop wrap the call in ASSERT_NO_FATAL_FAILURE. Each call replaces
        // form and task.
        form = qobject_cast<TPPS_KvzForm*>(OpenTaskWindow(window, caption));
        ASSERT_NE(form, nullptr) << caption.toStdString();
        task = form->GetTask();
        ASSERT_NE(task, nullptr);
        form->ShowMessage = [this](const QString& text, const QString&) { shown << text; };
        // The hook reads answer at the moment a question is put, so a test can change the reply
        // long after Open. The question's title is dropped and its text kept.
        form->AskYesNoCancel = [this](const QString& text, const QString&) {
            asked << text;
            return int(answer);
        };
    }

    // setText does not emit editingFinished, the signal of a user leaving the field, so it is
    // emitted by hand; without it the text would stand in the field and the form would not be told
    // that typing is over.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        Q_EMIT edit->editingFinished();
    }

    // Up to six decimals are typed and trailing zeros dropped: 1.23456 goes in whole, while a
    // seventh decimal would be rounded away before the form sees it.
    void Type(QLineEdit* edit, double value) { Type(edit, FormatFloat(QStringLiteral("0.######"), value)); }

    // The station of the walk: 10 m3/h, 2 m deep inflow.
    void EnterStation()
    {
        // Ordinates in metres: with the terrain at 100 the inflow at 98 lies 2 m deep, the
        // discharge at 99 lies 1 m deep, and the outlet at 104 stands 4 m above the ground.
        Type(form->EditRz_terenu, 100);
        Type(form->EditRz_dopl, 98);
        Type(form->EditRz_tlocz, 99);
        Type(form->EditRz_kol, 104);
        // The field takes a flow in the current unit, so this is 10 m3/h while FlowUnit is 1, and
        // 36 m3/h if l/s is chosen.
        Type(form->EditQs, 10);
    }

    // Pages are found by caption, so their order may change without touching the tests. The switch
    // itself is not checked here: the form may keep its options page when a value there is
    // refused, and a test relies on seeing that.
    void ShowPage(const QString& caption)
    {
        QTabWidget* tabs = form->PPS_PageControl;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption) {
                tabs->setCurrentIndex(i);
                return;
            }
        FAIL() << caption.toStdString();
    }

    // The report of the "Raport" tab.
    TPPS_KvzRap* ShownReport()
    {
        // The page is opened first, since a report may be built or replaced by showing it, and a
        // pointer taken earlier could be out of date. The cast gives null when there is no station
        // report, so callers check the result.
        ShowPage(QStringLiteral("Raport"));
        return qobject_cast<TPPS_KvzRap*>(form->Raport.data());
    }

    // Types the walk's station, searches and takes the first row. Anything a test typed into those
    // five fields before is overwritten. Which pump stands first depends on the sample data, so
    // tests compare with GetSelectedPompa and not with a fixed name.
    void ChooseFirstPump()
    {
        EnterStation();
        ShowPage(QStringLiteral("Dobór pompy"));
        form->SzukajBtn->click();
        ASSERT_GT(task->GetPompaCount(), 0);
        // The row has to be selected before the button is clicked, as the button takes the pump of
        // the selected row.
        form->PompyZnalez->Grid->selectRow(0);
        form->PompyZnalez->ButWybierz->click();
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
    }

    // Switches the design from automatic to manual through the menu of status panel 0. Tests need
    // this before they touch fields and panels that automatic mode keeps to itself, and the
    // assertion stops them if the switch did not happen.
    void Manual()
    {
        ShowPage(QStringLiteral("Dane"));
        AnswerNextMenu(QStringLiteral("Dobór ręczny"));
        form->StatusPanelClick(0);
        ASSERT_FALSE(task->AutomatycznyDoborZbiornika);
    }

    TPPS_KvzForm* form = nullptr;
    TPPS_KvzForm* other = nullptr;
    TPPS_KvzZad* task = nullptr;
    QStringList shown, asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
};

TEST_F(KvzWindow, BothMenuEntriesOpenTheWindowWithItsTabsInOrder)
{
    Open(kRain);
    other = form;
    EXPECT_FALSE(task->IsSewage());
    // Before a task has a file its project reads "Bez Nazwy"; once it is opened from a file, the
    // file's name stands there.
    EXPECT_EQ(form->windowTitle(), "ZADANIE: " + kRain + ", PROJEKT: Bez Nazwy");
    Open(kSewage);
    EXPECT_TRUE(task->IsSewage());
    EXPECT_EQ(form->windowTitle(), "ZADANIE: " + kSewage + ", PROJEKT: Bez Nazwy");
    const QStringList tabs{"Dane", "Zbiornik", "Dobór pompy", "Symulacja pracy", "Liczba włączeń", "Wyniki",
                           "Raport", "Opcje zadania"};
    // The count is asserted first so that the loop can neither miss an extra tab nor run past a
    // missing one.
    ASSERT_EQ(form->PPS_PageControl->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(form->PPS_PageControl->tabText(i), tabs[i]);
    // Tests address the panels by index, so their order is part of the contract: 0 design mode, 1
    // tank, 2 number of pumps, 3 chosen pump, 4 pump type, 5 discharge pipeline, 6 siphon, 7
    // outlet.
    ASSERT_EQ(form->StatusPanels.size(), 8u);
    EXPECT_EQ(form->StatusPanels[0]->text(), "Dobór automatyczny");
    EXPECT_EQ(form->StatusPanels[3]->text(), "Nie wybrano pompy");
}

// Guards the mend: every panel was at least 150 px, not the widths the
// status bar is designed with; a text wider than its panel widens it.
TEST_F(KvzWindow, StatusPanelsStandAtTheirDesignedWidthsWiderOnlyForTheirTexts)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    // The layout gives the panels their widths while events are processed; measured earlier they
    // could still have none.
    QApplication::processEvents();
    const int widths[] = {110, 110, 60, 130, 110, 110, 110, 110};
    for (size_t i = 0; i < form->StatusPanels.size(); ++i) {
        const QLabel* panel = form->StatusPanels[i];
        SCOPED_TRACE(panel->text().toStdString());
        // The width a text needs is its advance plus the frame on both sides. A 110 px panel whose
        // text needs 90 stays at 110, while one whose text needs 130 has to be 130 to 138 wide.
        const int text = panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->frameWidth();
        EXPECT_GE(panel->width(), std::max(widths[i], text));
        // Eight pixels of play for the text's own margin; a panel wider than that has been
        // stretched by something other than its text.
        EXPECT_LE(panel->width(), std::max(widths[i], text + 8));
    }
    // The label is looked up by object name, as it is not among the eight StatusPanels.
    const auto* spare = form->StatusBar->findChild<QLabel*>(QStringLiteral("KvzStatusSpare"));
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->width(), 50);
}

TEST_F(KvzWindow, RetypedValuesChangeNothingAndClosingAsksOnlyAfterAChange)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    EXPECT_NEAR(task->Qs, 10, 1e-12);
    EXPECT_GT(task->Qwp, 0);
    // Saved: nothing to ask.
    QTemporaryDir dir;
    // Two steps: SaveToFile writes the task to a path in the temporary folder, then ZapiszClick
    // runs the window's own save. After both, neither the task nor the window has anything left to
    // ask about.
    task->SaveToFile(dir.filePath(QStringLiteral("kvz.tbz")));
    form->ZapiszClick();
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(asked.isEmpty());
    // The same text retyped is the same inflow.
    const double qwp = task->Qwp;
    // The field shows two decimals while the task holds the full number. Putting the shown text
    // back must neither round the held flow, nor move the required capacity worked out with it,
    // nor mark the task as changed.
    Type(form->EditQs, form->EditQs->text());
    EXPECT_NEAR(task->Qs, 10, 1e-12);
    EXPECT_NEAR(task->Qwp, qwp, 1e-12);
    Type(form->EditRz_terenu, form->EditRz_terenu->text());
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(asked.isEmpty());
    // A change asks once.
    Type(form->EditQs, 12);
    // Cancel is the reply that keeps a window open, so a false CloseQuery together with one entry
    // in asked shows that the question was put, once, and obeyed.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_EQ(asked.size(), 1);
}

// Guards the mend: a flow typed in m3/s that differed from the held one
// only in its sixth decimal was compared at five decimals of the unit and
// dropped without a word. A typed number that differs is taken; only the
// shown text kept keeps the held value.
TEST_F(KvzWindow, AFlowTypedInCubicMetresPerSecondIsTakenToItsLastDecimal)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // FlowUnit is shared by the whole program, so its value is kept here and put back at the end
    // for the tests that follow.
    const quint8 unit = FlowUnit;
    ChangeFlowUnit(4, window);
    // The last two numbers differ in the seventh decimal alone, 0.0000001 m3/s or 0.00036 m3/h, so
    // a comparison at fewer decimals would take the third for a repeat of the second.
    for (const char* typed : {"0,0123456", "0,012349", "0,0123491"}) {
        Type(form->EditQs, QString::fromLatin1(typed));
        double inUnit = 0;
        // The expected number is read from the same text with the program's own typed-number
        // reader, which takes the comma.
        ASSERT_TRUE(TryStrToFloatTyped(QString::fromLatin1(typed), inUnit));
        // Flows are held in m3/h, 3600 times the value in m3/s: 0.0123456 becomes 44.44416.
        EXPECT_NEAR(task->Qs, inUnit * 3600, 1e-9) << typed;
    }
    const double held = task->Qs;
    Type(form->EditQs, form->EditQs->text()); // the shown text kept
    // Compared exactly, without a tolerance: the held number itself has to survive, not one read
    // back from the shown text.
    EXPECT_EQ(task->Qs, held);
    ChangeFlowUnit(unit, window);
}

TEST_F(KvzWindow, AutomaticModeRedesignsAndMarksTheLevelsAqua)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // In automatic mode the program works these four out itself, so the fields are locked and
    // carry an aqua background to show it.
    for (QLineEdit* e : {form->EditHRet, form->EditRz_dna, form->EditQwp, form->EditQw}) {
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_TRUE(e->styleSheet().contains(QStringLiteral("#00ffff"))) << e->objectName().toStdString();
    }
    EXPECT_FALSE(form->CBoxPion->isEnabled());
    // The geometric head stands twice, on the sketch and in the column, never typed.
    for (QLineEdit* e : {form->EditHg, form->EditHgeo}) {
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_EQ(e->text(), FormatFloat(QStringLiteral("0.00"), task->GetHg())) << e->objectName().toStdString();
    }
    // Panels of the manual mode ignore clicks.
    form->StatusPanelClick(2);
    // The click on the pump count must pass without a menu; no answer has been armed for one, and
    // the panel keeps its sunken look.
    EXPECT_EQ(form->StatusPanels[2]->frameShadow(), QFrame::Sunken);
    ASSERT_NO_FATAL_FAILURE(Manual());
    EXPECT_TRUE(form->EditHRet->isEnabled());
    // The switch to manual may leave its mark on the window or on the task, and either is enough
    // for the closing question.
    EXPECT_TRUE(form->Modified() || task->Modified());
}

TEST_F(KvzWindow, OutletPositionSiphonAndPumpCountFollowTheirRules)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // "Kolektor" shows the collector's pressure; "Studnia" zeroes and hides it.
    form->SetStudnia(false);
    // isHidden tells the field's own state, whereas isVisible would also depend on the page and
    // the window being shown.
    EXPECT_FALSE(form->EditPzt->isHidden());
    Type(form->EditPzt, 0.05);
    EXPECT_NEAR(task->Pzt, 0.05, 1e-12);
    // Going back to "Studnia" has to drop the 0.05 typed before, or a pressure that is no longer
    // in sight would go on counting.
    form->SetStudnia(true);
    EXPECT_EQ(task->Pzt, 0);
    EXPECT_TRUE(form->EditPzt->isHidden());
    // The station's position by H2, and H2 by the position.
    Type(form->EditH2, 0.1);
    // A cover above the ground means a station outside the traffic path; a height of 0 already
    // counts as inside it.
    EXPECT_TRUE(form->RBPozaCiagiem->isChecked());
    Type(form->EditH2, 0);
    EXPECT_TRUE(form->RBWCiagu->isChecked());
    // Each row starts with a height of the wrong sign for the position about to be chosen, so the
    // click has to replace it: 0.3 turns into -0.25 in the traffic path, and -0.3 into 0.25
    // outside it.
    const struct {
        double h2;
        bool teren;
        double expected;
    } positions[] = {{0.3, false, -0.25}, {-0.3, true, 0.25}};
    for (const auto& p : positions) {
        task->H2 = p.h2;
        // The task is first put in the opposite position and the view refreshed. The radio button
        // clicked next is then not yet checked, and the click is a real change.
        task->CzyTeren = !p.teren;
        form->RefreshView();
        (p.teren ? form->RBPozaCiagiem : form->RBWCiagu)->click();
        EXPECT_NEAR(task->H2, p.expected, 1e-12) << p.h2;
    }
    // Either discharge kind takes the outlet as the siphon's top.
    for (const bool siphon : {true, false}) {
        // Zeroed so that the outlet's ordinate found afterwards can only have been written by
        // SetSiphon.
        task->Rz_TloMax = 0;
        form->SetSiphon(siphon);
        EXPECT_EQ(task->CzyLewar, siphon);
        EXPECT_NEAR(task->Rz_TloMax, task->Rz_kolt, 1e-12);
        EXPECT_EQ(form->EditRzMax->isHidden(), !siphon);
    }
    // Two pumps in the smallest steel tank: refused.
    ASSERT_NO_FATAL_FAILURE(Manual());
    // Tank and pump count are set on the task directly, past the tank dialog, to reach the
    // smallest steel tank with one pump; the refresh then brings the window in line.
    task->TypZbStr = QStringLiteral("Stal800");
    task->Li_Pomp = 1;
    form->RefreshView();
    AnswerNextMenu(QStringLiteral("2 Pompy"));
    form->StatusPanelClick(2);
    EXPECT_EQ(task->Li_Pomp, 1);
    // value(0) gives an empty text when no message came, so a missing refusal fails the comparison
    // and does not index an empty list.
    EXPECT_EQ(shown.value(0), "Za mała średnica zbiornika");
}

// Guards the mend: "H2" refused a negative height, though choosing the
// traffic path stores -0.25. A cover below the terrain is taken, and H2 not
// above 0 puts the station in the traffic path.
TEST_F(KvzWindow, H2TakesACoverBelowTheTerrainAsInTheTrafficPath)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // The cases jump between the two positions so that each typed height has to move the radio
    // buttons, down to the limit: 0.1 is outside the traffic path, 0 is inside.
    const struct {
        const char* typed;
        double h2;
        bool inTrafficPath;
    } cases[] = {{"-0,3", -0.3, true}, {"0,1", 0.1, false}, {"-0,25", -0.25, true},
                 {"0,25", 0.25, false}, {"0", 0, true}};
    // No dialog is expected, so no answers are prepared; a refusal would be collected in Messages
    // and fail the check at the end.
    TModalAnswers answers({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(form->EditH2, QString::fromLatin1(c.typed));
        EXPECT_NEAR(task->H2, c.h2, 1e-12);
        EXPECT_EQ(task->CzyTeren, !c.inTrafficPath);
        EXPECT_EQ(form->RBWCiagu->isChecked(), c.inTrafficPath);
        EXPECT_EQ(form->EditH2->text(), FormatFloat(QStringLiteral("0.00"), c.h2));
    }
    // Two channels are watched: modal boxes land in answers, messages sent through the form's hook
    // land in shown.
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
}

TEST_F(KvzWindow, BottomThicknessAnglesAndDistancesRefuseTextThatIsNoNumber)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_NO_FATAL_FAILURE(Manual());
    // Manual mode, this tank and the traffic path together are meant to leave all six fields below
    // open for typing, which the loop asserts before it uses each one.
    task->TypZbStr = QStringLiteral("Pol1500");
    form->RBWCiagu->click();
    form->RefreshView();
    // Each row carries a small function that reads the stored value afresh, because the bottom's
    // thickness comes from a getter and the others are plain members.
    const struct {
        QLineEdit* edit;
        const char* typed;
        std::function<double()> value;
    } edits[] = {{form->EditGdna, "0.35", [this] { return task->GetGr_dna(); }},
                 {form->EditKat1, "90", [this] { return task->KatNapl_1; }},
                 {form->EditKatRozdziel, "45", [this] { return task->KatRozdziel; }},
                 {form->EditKatWentyl, "30", [this] { return task->KatWentyl; }},
                 {form->EditLrozdziel, "1.5", [this] { return task->LRozdziel; }},
                 {form->EditLwentyl, "2.25", [this] { return task->LWentyl; }}};
    // To the texts that name no finite number come a word and a number with two commas.
    QStringList refused = NonFiniteTexts();
    refused << QStringLiteral("abc") << QStringLiteral("1,2,3");
    for (const auto& e : edits) {
        ASSERT_TRUE(e.edit->isEnabled()) << e.edit->objectName().toStdString();
        Type(e.edit, QString::fromLatin1(e.typed));
        // A good number goes in first. Both the stored value and the text the field shows for it
        // are kept as what each refused text must fall back to.
        const double stored = e.value();
        EXPECT_NEAR(stored, QString::fromLatin1(e.typed).toDouble(), 1e-12) << e.typed;
        const QString shownText = e.edit->text();
        for (const QString& text : refused) {
            // A refusal opens a message box, so its OK has to be prepared before the text is
            // typed, afresh for each text.
            TModalAnswers refusal({Press(QMessageBox::Ok)});
            Type(e.edit, text);
            // The expected message is built from the field's own description, so exactly one box
            // has to appear and it has to speak of this field.
            EXPECT_EQ(refusal.Messages, QStringList(NumberFieldMessage(NumberFieldOf(e.edit))))
                << e.edit->objectName().toStdString();
            EXPECT_EQ(e.value(), stored) << e.edit->objectName().toStdString() << " " << text.toStdString();
            EXPECT_EQ(e.edit->text(), shownText);
        }
    }
}

TEST_F(KvzWindow, DialogsOfTheDataTabChangeTheTaskAndMarkIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_NO_FATAL_FAILURE(Manual());
    // Clears the task's mark and runs the window's save, so that the next closing question can
    // come only from the step tested after it.
    const auto saved = [this] {
        task->SetModified(false);
        form->ZapiszClick();
    };
    QTemporaryDir dir;
    task->SaveToFile(dir.filePath(QStringLiteral("kvz.tbz")));
    saved();
    // Tank choice: the tank, its pumps and the position come back.
    form->ExecTankDialog = [](TPSZbiornik& d) {
        // The hook stands in for the user: it fills the dialog's result fields and accepts, and
        // the form then carries them over to the task.
        d.NazwaZb = QStringLiteral("Pol1500");
        d.LiPomp = 3;
        d.Teren = false;
        return int(QDialog::Accepted);
    };
    form->StatusPanelClick(1);
    EXPECT_EQ(task->TypZbStr, "Pol1500");
    EXPECT_EQ(task->Li_Pomp, 3);
    EXPECT_FALSE(task->CzyTeren);
    // With the reply still No the window may close, so the return value alone proves nothing; that
    // a question was put is the sign of a change.
    EXPECT_TRUE(form->CloseQuery() == false || !asked.isEmpty());
    // Emptied here and not again in this test, so the sizes expected below count on: 1 after the
    // angles, 2 after the pump type, 3 after the pipelines.
    asked.clear();
    saved();
    // Inflow angles in whole degrees.
    form->ExecAngleDialog = [](TDoplywPodKatemKvz& d) { // stubs turned as a drag turns them
        // A stub stands at 360 minus the inflow's angle. Turned to 259.6 it means 100.4, stored as
        // 100; turned to 159.4 it means 200.6, stored as 201.
        d.Rura(1)->SetAngle(360 - 100.4);
        d.Rura(2)->SetAngle(360 - 200.6);
        return int(QDialog::Accepted);
    };
    form->sbKat->click();
    EXPECT_EQ(task->KatNapl_1, 100);
    EXPECT_EQ(task->KatNapl_2, 201);
    // From here on a question is answered with Cancel, so CloseQuery has to return false for each
    // change.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_EQ(asked.size(), 1);
    saved();
    // Pump type.
    form->ExecTypPompy = [](TPsTypPompy& d) {
        d.ZRozdrabniaczem->setChecked(true);
        return int(QDialog::Accepted);
    };
    form->StatusPanelClick(4);
    EXPECT_TRUE(task->Rozdrabniacz);
    EXPECT_EQ(form->StatusPanels[4]->text(), "Z rozdrabniaczem");
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_EQ(asked.size(), 2);
    saved();
    // Inflows 2 and 3 and a second discharge pipeline.
    form->CheckDopl3->click();
    // Ticking the third inflow also has to open its angle field for typing.
    EXPECT_TRUE(task->CzyDopl3);
    EXPECT_TRUE(form->EditKat3->isEnabled());
    form->SpeedBut2rury->click();
    EXPECT_FALSE(task->CzyJednaRu);
    EXPECT_EQ(form->StatusPanels[5]->text(), "Podwójny");
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_EQ(asked.size(), 3);
}

TEST_F(KvzWindow, WithoutTheFittingsTableRiserAndPipeChoicesSaySoAndChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_NO_FATAL_FAILURE(Manual());
    // A table name that does not exist leaves the form without risers and pipes to offer;
    // HasElementTable confirms that before the choices are tried.
    form->LoadElementLists(QStringLiteral("BRAK_ARMATURY"));
    ASSERT_FALSE(form->HasElementTable());
    // The state before the choices, compared afterwards to show that neither of them touched the
    // task.
    const qint32 typPio = task->GetTypPio();
    const int pipes = task->GetKopTlocz()->ElList()->GetCount();
    form->ChooseRiser(2);
    form->ChoosePipe(2, 1);
    EXPECT_EQ(task->GetTypPio(), typPio);
    EXPECT_EQ(task->GetKopTlocz()->ElList()->GetCount(), pipes);
    // One message for each of the two choices, the first naming the table that is looked for.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("ELEM_KVZ")));
}

TEST_F(KvzWindow, RiserAndPipesComeFromTheFittingsTable)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_NO_FATAL_FAILURE(Manual());
    ASSERT_TRUE(form->HasElementTable());
    // The risers the table holds, or a message when it holds none.
    form->ChooseRiser(0);
    // The riser table may be empty in the sample data, so both outcomes are accepted. The choice
    // counts from 0 and the stored type from 1: record 0 gives type 1.
    if (form->RiserRecords() > 0) {
        EXPECT_EQ(task->GetTypPio(), 1);
        EXPECT_NE(task->PionElem(), nullptr);
    } else {
        EXPECT_EQ(shown.size(), 1);
        // The expected message is cleared, because the test ends by demanding that none was shown
        // while pipes were chosen.
        shown.clear();
    }
    ASSERT_GT(form->PipeRecords(), 0);
    // With pipe 1 in place a new pipe 2 goes to position 1; choosing
    // another pipe there replaces it.
    TElemList* list = task->GetKopTlocz()->ElList();
    // Two different records are needed, one to put in place and one to replace it with.
    ASSERT_GT(form->PipeRecords(), 1);
    // The first argument is the pipe, counted from 1, the second the record in the table, counted
    // from 0. PipeIndex then tells the pipe's position in the element list, negative when there is
    // no such pipe.
    form->ChoosePipe(1, 0);
    ASSERT_EQ(task->PipeIndex(1), 0);
    // No second pipe yet: its choice reads "nie ma", not "nie_ma".
    ASSERT_LT(task->PipeIndex(2), 0);
    EXPECT_EQ(form->CBoxRura[1]->placeholderText(), "nie ma");
    // The count is taken with pipe 1 already in the list, so adding pipe 2 must give one more and
    // replacing it must give no further one.
    const int before = list->GetCount();
    form->ChoosePipe(2, 0);
    ASSERT_EQ(list->GetCount(), before + 1);
    ASSERT_EQ(task->PipeIndex(2), 1);
    const QString first = list->GetElem(1)->Nazwa();
    // The same pipe with another record: the list keeps its length and the element at position 1
    // gets another name. Had the pipe been appended, the length would show it.
    form->ChoosePipe(2, 1);
    EXPECT_EQ(list->GetCount(), before + 1);
    EXPECT_NE(list->GetElem(1)->Nazwa(), first);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(KvzWindow, RiserSpeedBelowRecommendedIsRed)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // The expectation follows the speed the task works out, so the test holds for either outcome:
    // below 0.8 the field is red and not aqua, from 0.8 up it is aqua and not red.
    const bool slow = task->RiserVelocity() < 0.8;
    EXPECT_EQ(form->EditPionPred->styleSheet().contains(QStringLiteral("#ff0000")), slow);
    EXPECT_EQ(form->EditPionPred->styleSheet().contains(QStringLiteral("#00ffff")), !slow);
}

TEST_F(KvzWindow, OptionsDefaultsAreStoredOnLeavingAndNonPositiveValuesRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // A tolerance other than the default 2.5, so that the default's arrival can be told from the
    // value that was there.
    task->SetQMaxTol(1.5);
    ShowPage(QStringLiteral("Opcje zadania"));
    form->ButDomyslne->click();
    // Nothing reaches the task before the tab is left.
    EXPECT_NE(task->GetQMaxTol(), 2.5);
    // Leaving the page is the moment the fields are read and stored; the check after it makes sure
    // the page really changed.
    ShowPage(QStringLiteral("Dane"));
    EXPECT_EQ(form->PPS_PageControl->tabText(form->PPS_PageControl->currentIndex()), "Dane");
    EXPECT_NEAR(task->GetQMaxTol(), 2.5, 1e-12);
    EXPECT_NEAR(task->GetQMinTol(), 0.5, 1e-12);
    EXPECT_NEAR(task->GetHMaxTol(), 2.5, 1e-12);
    EXPECT_NEAR(task->GetHMinTol(), 0.5, 1e-12);
    EXPECT_NEAR(task->MinPrzykrycie, 1.2, 1e-12);
    EXPECT_NEAR(task->Ro_ciecz, 1020, 1e-12);
    EXPECT_NEAR(task->K_energii, 0.3, 1e-12);
    // A cleared tolerance or density keeps the tab and stores nothing.
    for (QLineEdit* QWidget : {form->QMin, form->ro, form->H_Zamarzania}) {
        ShowPage(QStringLiteral("Opcje zadania"));
        // A valid new tolerance is typed beside the bad field. If the fields were stored one by
        // one, 3 would reach the task before the 0 is refused, so finding 2.5 shows that all are
        // stored or none.
        form->QMax->setText(QStringLiteral("3"));
        QWidget->setText(QStringLiteral("0"));
        shown.clear();
        ShowPage(QStringLiteral("Wyniki"));
        EXPECT_EQ(form->PPS_PageControl->currentWidget(), form->TabOpcje);
        EXPECT_EQ(shown.size(), 1);
        EXPECT_NEAR(task->GetQMaxTol(), 2.5, 1e-12);
        // Puts the task's values back into the fields, or the 0 typed in this round would still be
        // refused in the next one and on the way out.
        form->FillOpcje();
    }
    ShowPage(QStringLiteral("Dane"));
}

// Guards the mend: the siphon's duty without a point (its flow kept as -1
// m3/h) showed "-0,28" in l/s and a head of 0,00, while the report said
// "brak". Both values show "brak" in every flow unit.
TEST_F(KvzWindow, SiphonWithoutADutyPointShowsBrakInEveryFlowUnit)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    form->SetSiphon(true);
    // A siphon top far under the outlet: the fall beyond it runs the flow
    // past the end of the pump's curve, no duty point there.
    Type(form->EditRzMax, task->Rz_kolt - 300);
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    // The search and the choice of a pump must not have switched the siphon off, or the rows
    // looked for below would not be there.
    ASSERT_TRUE(task->CzyLewar);
    // The rows under the siphon's heading: caption and first column.
    const auto siphonRows = [this] {
        // Walks the grid from top to bottom and collects "caption: value" for each captioned row
        // below the siphon's heading. A cell without a label reads as an empty text.
        QGridLayout* grid = form->WynikiGrid;
        const auto text = [grid](int row, int col) {
            QLayoutItem* item = grid->itemAtPosition(row, col);
            const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            return label ? label->text().trimmed() : QString();
        };
        QStringList rows;
        bool under = false;
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (under && !text(row, 0).isEmpty())
                rows << text(row, 0) + QStringLiteral(": ") + text(row, 1);
            // The flag is raised after the row has been handled, so the heading itself is not
            // collected.
            under = under || text(row, 0) == QStringLiteral("Parametry pracy pompy przy przepływie grawitacyjnym za lewarem");
        }
        return rows;
    };
    // Unit 0 is l/s and unit 1 m3/h. Ending with 1 leaves the shared flow unit at m3/h for later
    // tests.
    for (int unit : {0, 1}) {
        SCOPED_TRACE(unit);
        ShowPage(QStringLiteral("Opcje zadania"));
        form->RadioJedQ->button(unit)->click();
        ASSERT_EQ(FlowUnit, unit);
        ShowPage(QStringLiteral("Wyniki"));
        ASSERT_FALSE(task->Siphon1.Found());
        // Labels of an earlier fill wait for their deferred deletion; it is sent now so that the
        // rows read are those of this unit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(siphonRows(), (QStringList{"Wydajność rzeczywista pompy: brak",
                                              "Wysokość podnoszenia rzeczywista: brak"}));
    }
    ShowPage(QStringLiteral("Dane"));
}

TEST_F(KvzWindow, FlowUnitChangeShowsFlowsInLitresPerSecond)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Opcje zadania"));
    // The ids of the radio buttons are the values of FlowUnit, so button 0 chooses l/s.
    form->RadioJedQ->button(0)->click();
    EXPECT_EQ(FlowUnit, 0);
    EXPECT_EQ(form->LabQsJedn->text(), "Qs [l/s]");
    EXPECT_EQ(form->Wykresy->DiagHDescQjed->Text(), "Q [l/s]");
    // The chart keeps its flows in m3/h and scales the axis: 1 m3/h is 1/3.6 l/s.
    EXPECT_NEAR(form->Wykresy->DiagWynH->GetXJednostki(), 1 / 3.6, 1e-12);
    // The head scale reads with a decimal whatever steps the pump's curve brings.
    EXPECT_GE(form->Wykresy->dFunWynH->GetDecYScale(), 1);
    // Typed in l/s, stored in m3/h: 10 l/s is 36 m3/h and shows as 10.00.
    ShowPage(QStringLiteral("Dane"));
    Type(form->EditQs, 10);
    EXPECT_NEAR(task->Qs, 36, 1e-9);
    EXPECT_EQ(form->EditQs->text(), FormatFloat(QStringLiteral("0.00"), 10));
    // The simulated inflow too: 100 % of 36 m3/h.
    ShowPage(QStringLiteral("Symulacja pracy"));
    EXPECT_EQ(form->Symulacja->LabSymQs->text(), "[l/s]");
    EXPECT_EQ(form->Symulacja->CheckBoxQs->text(), "Qs [ l/s ]");
    EXPECT_EQ(form->Symulacja->CheckBoxQs100->text(), "Dopływ 100% Qs [ l/s ]");
    EXPECT_EQ(form->Symulacja->CheckBoxQs200->text(), "Dopływ 200% Qs [ l/s ]");
    // The simulation's inflow starts from the task's 36 m3/h and has to be converted as well, so
    // it reads 10.00 and not 36.00.
    EXPECT_EQ(form->Symulacja->EditQsSym->text(), FormatFloat(QStringLiteral("0.00"), 10));
    ShowPage(QStringLiteral("Opcje zadania"));
    form->RadioJedQ->button(1)->click();
    EXPECT_EQ(FlowUnit, 1);
    // The caption changes while another page is in front, so the simulation panel has to follow
    // the unit without being opened again.
    EXPECT_EQ(form->Symulacja->CheckBoxQs->text(), "Qs [ m3/h ]");
    ShowPage(QStringLiteral("Dane"));
}

TEST_F(KvzWindow, ManualControlLeavesStartsEmptyAndDesignInflowCellsBrak)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ASSERT_NO_FATAL_FAILURE(Manual());
    ShowPage(QStringLiteral("Opcje zadania"));
    // A click on a disabled box does nothing, so the box is checked first; otherwise the test
    // could pass over the very choice it is about.
    ASSERT_TRUE(form->CheckSterAutomat->isEnabled());
    form->CheckSterAutomat->click();
    EXPECT_FALSE(task->SterAutomat);
    ShowPage(QStringLiteral("Wyniki"));
    for (int n = 1; n <= task->Li_Pomp; ++n) {
        // The rows of earlier fills go first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* cell = form->findChild<QLabel*>(QStringLiteral("LLwObl%1").arg(n));
        ASSERT_NE(cell, nullptr) << n;
        // The trailing blank belongs to the cell's text, which is compared whole.
        EXPECT_EQ(cell->text(), "brak ");
    }
    ShowPage(QStringLiteral("Liczba włączeń"));
    // Without automatic control there are no starts to count: the chart has no curve and is
    // hidden, and the simulation cannot be started.
    EXPECT_TRUE(form->LiczbaWlaczen->Spec().curves.empty());
    EXPECT_TRUE(form->LiczbaWlaczen->isHidden());
    EXPECT_FALSE(form->Symulacja->SBStart->isEnabled());
}

// Guards the mend: a pump whose motor plate has no current gives no
// electric values; the results tab showed them as -1.00 where the report
// prints "brak".
TEST_F(KvzWindow, ResultsShowElectricValuesThatDoNotApplyAsTheReportDoes)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // Outlet and inflow are raised above the walk's values so that the search lists the pump
    // looked for by name below.
    Type(form->EditRz_kol, 110);
    Type(form->EditQs, 30);
    ShowPage(QStringLiteral("Dobór pompy"));
    form->SzukajBtn->click();
    int index = 0;
    // Stops at the pump's position or at the count when it is not in the list, which the assertion
    // then catches. The position is used as the grid row too, so grid and task have to keep the
    // same order.
    while (index < task->GetPompaCount() && task->GetPompa(index)->GetNazwa() != QLatin1String("HX 80-250/4"))
        ++index;
    ASSERT_LT(index, task->GetPompaCount());
    form->PompyZnalez->Grid->selectRow(index);
    form->PompyZnalez->ButWybierz->click();
    // An efficiency of 0 stands for a motor without the data, while the duty point itself exists.
    // The "brak" below therefore comes from the motor and not from a missing duty.
    ASSERT_EQ(task->GetMotorEta(), 0);
    ASSERT_GT(task->Duty1.Flow(), 0);
    ShowPage(QStringLiteral("Wyniki"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the rows of earlier fills
    for (const char* caption : {"Moc elektryczna pobierana z sieci", "Sprawność agregatu",
                                "Całkowita moc pobierana z sieci", "Zużycie jednostkowe energii", "Koszt jednostkowy "})
        EXPECT_EQ(ResultsGridCell(form->WynikiGrid, QString::fromUtf8(caption), 1), QStringLiteral("brak")) << caption;
    // The pump's own efficiency does not depend on the motor, so it stays a number in the very
    // same column.
    EXPECT_EQ(ResultsGridCell(form->WynikiGrid, QStringLiteral("Sprawność pompy"), 1),
              FormatFloat(QStringLiteral("0.00 "), task->Duty1.PumpEfficiency()));
}

TEST_F(KvzWindow, RainStationWithTwoPumpsAndOneDutyPointShowsPozaParametramiPracy)
{
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    // Two pumps and an empty second duty are written into the task by hand. A recalculation would
    // overwrite them, so from here on the results are merely filled in again.
    task->Li_Pomp = 2;
    task->Duty2.Pump.Q = 0;
    task->Duty2.Pump.Qc = 0;
    ShowPage(QStringLiteral("Zbiornik")); // a page change fills the results without recalculating
    ShowPage(QStringLiteral("Wyniki"));
    form->FillWyniki();
    // Index 1 belongs to the column of two pumps. The notice and the column's head exclude each
    // other, so one has to be hidden when the other shows.
    EXPECT_FALSE(form->Panel_brak[1]->isHidden());
    EXPECT_EQ(static_cast<QLabel*>(form->Panel_brak[1])->text(), "2 pompy\nPoza\nparametrami\npracy");
    EXPECT_TRUE(form->PanelPompy[1]->isHidden());
    EXPECT_EQ(form->TypPompy->text(), task->GetSelectedPompa()->GetNazwa());
    // Without a duty point the system curve of two pumps is 0, not a division by zero.
    EXPECT_EQ(form->Wykresy->SystemHead(2, 10), 0);
}

TEST_F(KvzWindow, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    // The field is given as a pointer to member, because no window is open yet when the table is
    // built; each round applies it to the form it has just opened.
    const struct {
        const char* name;
        QLineEdit* TPPS_KvzForm::*edit;
        double value;
    } cases[] = {
        {"a collector far above every pump", &TPPS_KvzForm::EditRz_kol, 1000},
        {"an inflow far beyond every pump", &TPPS_KvzForm::EditQs, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Open(kSewage));
        EnterStation();
        Type(form->*c.edit, c.value);
        ShowPage(QStringLiteral("Dobór pompy"));
        form->SzukajBtn->click();
        // The empty result has to agree in three places: the task's list, the counter over the
        // grid and the reason under it.
        EXPECT_EQ(task->GetPompaCount(), 0);
        EXPECT_EQ(form->PompyZnalez->LiczZnalEdit->text(), QStringLiteral("0"));
        // The text is compared up to "Odrzucone:", since what follows depends on the pumps in the
        // sample data.
        EXPECT_TRUE(form->PompyZnalez->PowodLab->text().startsWith(
            QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: ")))
            << form->PompyZnalez->PowodLab->text().toStdString();
        // The window is closed before the next round, which then starts from a new task with
        // nothing typed or rejected.
        CloseChildWindows();
    }
}

TEST_F(KvzWindow, EveryTabShowsWithAPumpAndTheSimulationRunsPausesAndStopsOnClose)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    // Each page is brought up once with a pump chosen, and none of them may raise a message.
    for (int i = 0; i < form->PPS_PageControl->count(); ++i)
        form->PPS_PageControl->setCurrentIndex(i);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    // The system curve of one pump runs through its duty point.
    if (task->Duty1.Flow() > 0)
        EXPECT_NEAR(form->Wykresy->SystemHead(1, task->Duty1.Flow()), task->Duty1.Head(), 1e-9);
    ShowPage(QStringLiteral("Symulacja pracy"));
    TWetWellPanel* panel = form->Symulacja;
    // The second switch-on level is a matter of the rain water station, so its switch stays out of
    // sight here.
    EXPECT_TRUE(panel->CheckBoxPoziomMax2->isHidden()); // sewage
    ASSERT_TRUE(panel->SBStart->isEnabled());
    panel->SBStartClick();
    ASSERT_TRUE(panel->IsRunning());
    // The steps are called directly, so their number is exact and does not depend on how fast a
    // timer fires.
    for (int i = 0; i < 50; ++i)
        panel->Tick();
    panel->SBStopClick();
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_TRUE(panel->SBDalej->isEnabled());
    panel->SBDalejClick();
    for (int i = 0; i < 50; ++i)
        panel->Tick();
    // 50 steps before the pause and 50 after it: going on must add to the stored samples and not
    // begin a new run.
    EXPECT_EQ(panel->Simulation()->Sim().StoredSamples(), 100);
    // A refresh during the run stops it before replacing it.
    form->RefreshView();
    EXPECT_FALSE(panel->IsRunning());
    panel->SBStartClick();
    ASSERT_TRUE(panel->IsRunning());
    // Closing during a run takes two stages. CloseQuery refuses and stops the run, then the next
    // Tick emits closeAfterRun, which is the signal that the window may now go. The flag catches
    // that signal.
    bool closedAfterRun = false;
    QObject::connect(panel, &TWetWellPanel::closeAfterRun, form, [&closedAfterRun] { closedAfterRun = true; });
    answer = QMessageBox::No;
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_FALSE(panel->IsRunning());
    // The last step after the stop is called by hand, because it is this one that sends the
    // signal.
    panel->Tick();
    EXPECT_TRUE(closedAfterRun);
}

// Whether the tank box shows picture with its bottom centre at place: every
// pixel the picture covers in colour.
bool ShowsPumpAt(const QImage& box, const QImage& picture, const TPumpPlace& place)
{
    // The place gives the middle of the bottom edge. For a 17 x 50 picture the top left corner is
    // therefore 8 pixels left of place.x and 50 above place.bottom.
    const QPoint origin(place.x - picture.width() / 2, place.bottom - picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255 && box.pixel(origin + QPoint(x, y)) != picture.pixel(x, y))
                return false;
    // Half-transparent edge pixels were left out, as they blend with the tank behind. A picture
    // without a solid pixel would also end here, so the test checks colours inside the pictures
    // first.
    return true;
}

// Guards the mend: the tank of the simulation showed no pumps. Each pump
// stands on its place in the window's own upright picture, 17 x 50 pixels,
// black while stopped and red while running.
TEST_F(KvzWindow, SimulationTankShowsEachPumpBlackStoppedAndRedRunning)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Symulacja pracy"));
    TWetWellPanel* panel = form->Symulacja;
    // The same method draws both states, true for running and false for stopped, and these two
    // pictures are the patterns searched for in the tank.
    const QImage running = panel->PumpPicture(true), stopped = panel->PumpPicture(false);
    ASSERT_EQ(running.size(), QSize(17, 50));
    ASSERT_EQ(stopped.size(), QSize(17, 50));
    EXPECT_EQ(running.pixelColor(8, 20), QColor(Qt::red));
    EXPECT_EQ(stopped.pixelColor(8, 20), QColor(Qt::black));
    EXPECT_EQ(running.pixelColor(0, 0).alpha(), 0); // transparent round the pump
    const QRect box = panel->ZbiornikSymulacja->rect();
    // The places are worked out for the box's own rectangle, the one that is grabbed, so that
    // positions and pixels share one coordinate system.
    const std::vector<TPumpPlace> places = panel->Simulation()->PumpPlaces(box);
    ASSERT_EQ(places.size(), size_t(task->Li_Pomp));
    // Converted to the 32 bit format with alpha so that pixel values can be compared directly with
    // those of the pictures.
    const auto shown = [panel] { return panel->ZbiornikSymulacja->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    QImage tank = shown();
    for (size_t k = 0; k < places.size(); ++k)
        EXPECT_TRUE(ShowsPumpAt(tank, stopped, places[k])) << "pump " << k + 1 << " stopped";
    panel->SBStartClick();
    // Runs until some pump switches on, with 2000 steps as the limit, so that a tank which never
    // fills fails the assertion below and does not loop for ever.
    for (int i = 0; i < 2000 && panel->Simulation()->StateCode() == 0; ++i)
        panel->Tick();
    // Each bit of the code is one pump, the lowest bit the first. A code of 2 would mean pump 1
    // stopped and black, pump 2 running and red.
    const int code = panel->Simulation()->StateCode();
    ASSERT_NE(code, 0) << "no pump ran";
    // The run is halted before the picture is taken, so that tank and code belong to the same
    // moment.
    panel->SBStopClick();
    tank = shown();
    for (size_t k = 0; k < places.size(); ++k)
        EXPECT_TRUE(ShowsPumpAt(tank, (code & (1 << k)) ? running : stopped, places[k])) << "pump " << k + 1;
}

TEST_F(KvzWindow, ReportTabShowsTheStationReportWithTheResultsChart)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    TPPS_KvzRap* raport = ShownReport();
    ASSERT_NE(raport, nullptr);
    // The report has to print this window's task and not a copy left from another.
    EXPECT_EQ(raport->Zadanie(), task);
    EXPECT_TRUE(raport->SchematicFile().startsWith(QStringLiteral("PW1"))) << raport->SchematicFile().toStdString();
    // The chart page paints the window's results diagram.
    QImage page(300, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter canvas(&page);
    raport->Charakterystyka->OnPrint(page.rect(), canvas, 1.0);
    canvas.end();
    int painted = 0;
    // Every third pixel in both directions is looked at, 10000 in all, of which more than 100 must
    // not be white. An empty page gives 0.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            painted += page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(painted, 100);
}

// The duty point's disc was as many device pixels across as on the screen:
// on a page at the printer's resolution a speck.
TEST_F(KvzWindow, ReportsChartCarriesTheDutyPointAsLargeAsTheWindowShowsIt)
{
    // The chart is painted on a page many times larger than on the screen, where a disc of fixed
    // pixel size would nearly vanish.
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    TPPS_KvzRap* raport = ShownReport();
    ASSERT_NE(raport, nullptr);
    // The chart's box as the page records it: some 2600 pixels across.
    QImage page(2600, 2600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter canvas(&page);
    raport->Charakterystyka->OnPrint(page.rect(), canvas, 600);
    canvas.end();
    // Its curves are green, blue, magenta and cyan: its red is the discs.
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The limits let in the softened edges of a disc but none of the curve colours. A disc
            // 36 pixels across has about 1018 such pixels, so the bound below rules out a speck.
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(red, 1000);
}

TEST_F(KvzWindow, RainStationWithThreePumpsShowsEverySwitchOnLevel)
{
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ASSERT_NO_FATAL_FAILURE(Manual());
    // The position is left as the dialog brings it; tank and pump count are what this test needs,
    // as a third switch-on level takes three pumps.
    form->ExecTankDialog = [](TPSZbiornik& d) {
        d.NazwaZb = QStringLiteral("Pol1500");
        d.LiPomp = 3;
        return int(QDialog::Accepted);
    };
    form->StatusPanelClick(1);
    ASSERT_EQ(task->Li_Pomp, 3);
    EXPECT_EQ(form->StatusPanels[2]->text(), " 3 - pompy ");
    ShowPage(QStringLiteral("Symulacja pracy"));
    TWetWellPanel* panel = form->Symulacja;
    EXPECT_FALSE(panel->CheckBoxPoziomMax2->isHidden());
    EXPECT_FALSE(panel->CheckBoxPoziomMax3->isHidden());
    // Every switch ticked from the start, in its caption and colour.
    const QColor red(Qt::red);
    // Each switch is checked for its tick, its exact caption with the blanks that line up the
    // units, and its colour, both as a property and in the style sheet.
    const struct {
        QCheckBox* box;
        const char* caption;
        QColor colour;
    } switches[] = {{panel->CheckBoxQs, "Qs [ m3/h ]", QColor(Qt::cyan)},
                    {panel->CheckBoxPoz, "Poziom cieczy     [ m ]", QColor(Qt::blue)},
                    {panel->CheckBoxPom, "Diagram pracy pomp", red},
                    {panel->CheckBoxPoziomAlarmowy, "Poziom alarmowy [ m ]", red},
                    {panel->CheckBoxPoziomMax1, "Poziom MAX 1      [ m ]", red},
                    {panel->CheckBoxPoziomMin1, "Poziom MIN         [ m ]", QColor(0, 255, 0)},
                    {panel->CheckBoxPoziomDna, "Poziom dna          [ m ]", QColor(0, 128, 0)},
                    {panel->CheckBoxQs100, "Dopływ 100% Qs [ m3/h ]", QColor(Qt::yellow)},
                    {panel->CheckBoxQs200, "Dopływ 200% Qs [ m3/h ]", QColor(Qt::yellow)},
                    {panel->CheckBoxPoziomMax2, "Poziom MAX 2       [ m ]", red},
                    {panel->CheckBoxPoziomMax3, "Poziom MAX 3       [ m ]", red}};
    for (const auto& c : switches) {
        EXPECT_TRUE(c.box->isChecked()) << c.caption;
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.box->property("seriesColor").value<QColor>(), c.colour) << c.caption;
        EXPECT_TRUE(c.box->styleSheet().contains(c.colour.name())) << c.caption;
    }
    EXPECT_EQ(panel->TB_Opoznienie->value(), 900);
    // The level chart draws the alarm line and the three switch-on lines.
    const TWetWellSim& sim = panel->Simulation()->Sim();
    const QImage charts = panel->PaintBoxSymulacji->grab().toImage();
    // The grabbed picture can be wider than the widget on a scaled screen, so the chart's x is
    // multiplied by the ratio of the two widths before a column is read.
    const int x = qRound(sim.TimeToX(3100)) * charts.width() / panel->PaintBoxSymulacji->width();
    // Runs down that column and stores the rows where a red line begins. A line two pixels thick
    // counts once, because its second row directly follows the stored one.
    std::vector<int> redRows;
    for (int y = sim.LevelChartRect.top(); y <= sim.LevelChartRect.bottom(); ++y)
        if (charts.pixelColor(x, y) == red && (redRows.empty() || redRows.back() != y - 1))
            redRows.push_back(y);
    EXPECT_EQ(redRows.size(), 4u) << "Hal, HMax1, HMax2, HMax3";
    // The clock tells the simulated time with its seconds.
    panel->SBStartClick();
    // One step moves the simulated time on by ten seconds.
    panel->Tick();
    EXPECT_EQ(panel->Godzina->text(), "00:00:10");
    panel->SBStopClick();
    ShowPage(QStringLiteral("Wyniki"));
    // Whether three pumps reach a duty point depends on the sample pump, so either the column's
    // head or the notice may show, but not both and not neither.
    EXPECT_NE(form->PanelPompy[2]->isHidden(), form->Panel_brak[2]->isHidden());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
}

TEST_F(KvzWindow, NoInflowDisablesAndClearsTheInflowPercentageLinesUntilThereIsAnInflowAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Symulacja pracy"));
    EXPECT_TRUE(form->Symulacja->CheckBoxQs100->isEnabled());
    // The inflow is taken away on the task itself; leaving the page and coming back makes the
    // panel read it.
    task->Qs = 0;
    ShowPage(QStringLiteral("Dane"));
    ShowPage(QStringLiteral("Symulacja pracy"));
    // What cannot be worked out without an inflow is told, not thrown.
    for (const QString& text : shown)
        EXPECT_EQ(text, "Dzielenie przez zero");
    // A percentage of no inflow has no meaning, so both lines are locked and lose their ticks.
    for (QCheckBox* box : {form->Symulacja->CheckBoxQs100, form->Symulacja->CheckBoxQs200}) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
    }
    // An inflow brings the lines back as the user left them: a new task,
    // which opens without an inflow, starts with both ticked.
    const auto inflow = [this](double qs) {
        task->Qs = qs;
        ShowPage(QStringLiteral("Dane"));
        ShowPage(QStringLiteral("Symulacja pracy"));
    };
    inflow(10);
    for (QCheckBox* box : {form->Symulacja->CheckBoxQs100, form->Symulacja->CheckBoxQs200}) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(box->isChecked());
    }
    // The user unticks one line. Losing the inflow then clears both, and its return has to bring
    // back the user's state, 100% off and 200% on: the forced clearing must not be taken for the
    // user's choice.
    form->Symulacja->CheckBoxQs100->click();
    inflow(0);
    inflow(10);
    EXPECT_FALSE(form->Symulacja->CheckBoxQs100->isChecked());
    EXPECT_TRUE(form->Symulacja->CheckBoxQs200->isChecked());
}

// Guards the mend: the simulation clock was small plain text above the
// buttons. It stands under the speed bar, "Do schowka" below it, in
// centred lime digits 24 px high on grey 160/160/160.
TEST_F(KvzWindow, SimulationClockShowsCentredLimeDigitsOnGreyUnderTheSpeedBar)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Symulacja pracy"));
    TWetWellPanel* panel = form->Symulacja;
    // One step sets the clock to a known 00:00:10, and stopping keeps it there while it is
    // measured.
    panel->SBStartClick();
    panel->Tick();
    panel->SBStopClick();
    QCoreApplication::processEvents();
    form->MdiSubWindow()->resize(1250, 720); // its size on a 1600 x 1000 screen
    // The new window size reaches the widgets when events are processed, so positions are read
    // after that.
    QCoreApplication::processEvents();
    QLabel* clock = panel->Godzina;
    ASSERT_EQ(clock->text(), "00:00:10");
    const QWidget* options = clock->parentWidget();
    // Widgets in different containers have positions that cannot be compared; mapped to the
    // clock's parent they can.
    const auto frame = [options](const QWidget* w) { return QRect(w->mapTo(options, QPoint()), w->size()); };
    EXPECT_GE(frame(clock).top(), frame(panel->TB_Opoznienie).bottom()) << "under the speed bar";
    EXPECT_GE(frame(panel->SBDoSchowka).top(), frame(clock).bottom());
    // The start button's lower edge is above 0, so it has a real place and the comparison after it
    // means something.
    EXPECT_GT(frame(panel->SBStart).bottom(), 0);
    EXPECT_LT(frame(panel->SBStart).bottom(), frame(clock).top()) << "below the buttons";

    const QImage shot = clock->grab().toImage();
    const QColor grey(160, 160, 160), lime(0, 255, 0);
    // Two opposite corners, one pixel inside the edge, show that the grey fills the whole label
    // and not just the space round the text.
    EXPECT_EQ(shot.pixelColor(1, 1), grey);
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2), grey);
    QRect digits; // their ink, edges blended into the grey
    bool solid = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Ink is where green exceeds both red and blue by more than 40. In the grey the three
            // are equal, so it does not count, while an edge blended halfway does. The rectangle
            // grows to enclose all such pixels.
            const QColor c = shot.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                digits |= QRect(x, y, 1, 1);
            // One pixel of pure lime is enough to show the digits' real colour; without it the
            // rectangle might enclose blended pixels of another green.
            solid = solid || c == lime;
        }
    ASSERT_TRUE(solid) << "lime digits";
    // The height of the ink is measured, not the font size asked for, with one pixel of play.
    EXPECT_NEAR(digits.height(), 24, 1);
    // The free space on the left has to equal that on the right within two pixels, and likewise
    // above and below.
    EXPECT_NEAR(digits.left(), shot.width() - 1 - digits.right(), 2) << "centred";
    EXPECT_NEAR(digits.top(), shot.height() - 1 - digits.bottom(), 2) << "centred";
}

// Guards the mend: the starts tab showed "Do pliku", which saved the chart;
// the tab has only "Do schowka" in sight, and the hidden button does nothing.
TEST_F(KvzWindow, StartsTabShowsNoDoPlikuAndItsHiddenButtonDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Liczba włączeń"));
    QStringList buttons;
    // findChildren also returns hidden buttons, so those out of sight are sorted out before the
    // texts are compared.
    for (const QPushButton* b : form->StartsPage->findChildren<QPushButton*>())
        if (b->isVisible())
            buttons << b->text();
    EXPECT_EQ(buttons, QStringList{QStringLiteral("Do schowka")});
    bool asked = false;
    // Should a dialog open after all, the handler notes it and closes it, so the test fails and
    // does not hang on a dialog nobody answers.
    TModalAnswers answers({[&asked](QWidget* modal) {
        asked = true;
        modal->close();
    }});
    // click works on a hidden button as long as it is enabled, so the handler behind it can still
    // be tried.
    form->DoPliku->click();
    // A short wait gives a dialog opened through the event loop time to appear before its absence
    // is believed.
    QTest::qWait(30);
    EXPECT_FALSE(asked);
}

TEST_F(KvzWindow, StartsAndSimulationChartsShowTheirTitlesAndReadableScales)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Liczba włączeń"));
    const TStartsChartSpec& spec = form->LiczbaWlaczen->Spec();
    // The chart is painted once more with the page's own data and the texts it draws are
    // collected, so titles and scales are compared as text and not by pixels.
    const auto starts = PaintedTexts(kStartsChartSize, [&](QPainter& p) { PaintStartsChart(p, spec); });
    ExpectReadableChart(starts, StartsChartFrame(spec.axes),
                        {QStringLiteral("Liczba      Liczba włączeń pomp w zależności od napływu ścieków"),
                         QStringLiteral("Napływ %")});
    ShowPage(QStringLiteral("Symulacja pracy"));
    const TWetWellPanel* panel = form->Symulacja;
    const TWetWellSim& sim = form->Symulacja->Simulation()->Sim();
    // Painted at the size of the panel's box, which the level chart's rectangle refers to; another
    // size would set texts and frame apart.
    const auto charts =
        PaintedTexts(panel->PaintBoxSymulacji->size(), [&](QPainter& p) { panel->PaintWholeCharts(p); });
    ExpectReadableChart(charts, sim.LevelChartRect, {QStringLiteral("[m]"), QStringLiteral("[min]")});
}

TEST_F(KvzWindow, ResultsChartShowsItsTitlesAndReadableScalesInTheUsersFlowUnit)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Wyniki"));
    TDiagram* chart = form->Wykresy->DiagWynH;
    const QSize size = chart->size();
    // Size and rectangle are those of the chart in the window, so the scale is judged as the user
    // sees it.
    const auto texts = PaintedTexts(size, [&](QPainter& p) { chart->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    ExpectReadableChart(texts, chart->GridClientRect(size),
                        {QStringLiteral("H [m]"), QStringLiteral("Q ") + GetFlowUnitLabel()});
    // Guards the mend: the axis ended at the pumps' allowed flow, the set's
    // curve running out of the frame. It covers the whole curve.
    const double curveEnd = task->GetSelectedPompa()->GetCharData()->GetQMax() * task->Li_Pomp;
    // Pumps side by side add their flows, so the set's curve ends at one pump's largest flow times
    // their number: 40 for each of two pumps needs an axis up to 80.
    EXPECT_GE(chart->GetMaxXR(), curveEnd - 1e-9);
}

TEST_F(KvzWindow, TankDrawingSavesAsDxfAndItsPropertiesMarkTheTask)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ShowPage(QStringLiteral("Zbiornik"));
    // Showing this page turns the drawing on and going back to "Dane" turns it off again, which
    // the last check of this test confirms.
    EXPECT_TRUE(task->RysujZbiornik);
    ASSERT_NE(task->Zbiornik(), nullptr);
    ASSERT_TRUE(form->BtnZapiszDxf->isEnabled());
    EXPECT_EQ(form->LabZbLi_Pomp->text(), QString::number(task->Li_Pomp) + " ");
    QTemporaryDir dir;
    // The name is given without an extension, and the form adds ".dxf" to it; the file is looked
    // for under the full name.
    const QString file = dir.filePath(QStringLiteral("zbiornik"));
    form->AskDxfFileName = [file] { return file; };
    form->BtnZapiszDxf->click();
    QFile dxf(file + ".dxf");
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    // ENTITIES is the section of a DXF file that holds the drawn objects, so its presence shows
    // that more than an empty file was written.
    EXPECT_TRUE(dxf.readAll().contains("ENTITIES"));
    // The drawing's properties: a switch turned off is a change to save.
    task->SaveToFile(dir.filePath(QStringLiteral("kvz.tbz")));
    form->ZapiszClick();
    form->ExecDrawingDialog = [](TPPS_KvzWlascRysZbForm& d) {
        // Turns one of the drawing's boxes over and accepts, the smallest change the dialog can
        // make; the task was saved just before, so the closing question must come from it.
        d.findChildren<QCheckBox*>().last()->click();
        return int(QDialog::Accepted);
    };
    form->BtnWlasciwosci->click();
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_FALSE(asked.isEmpty());
    ShowPage(QStringLiteral("Dane"));
    EXPECT_FALSE(task->RysujZbiornik);
}

TEST_F(KvzWindow, SavedTaskOpensAgainWithOtworz)
{
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    EnterStation();
    Type(form->EditRz_kol, 105.5);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("deszcz.tbz"));
    task->SaveToFile(file);
    form->ZapiszClick();
    EXPECT_TRUE(QFile::exists(file));
    // The window closed, the file is read afresh (an open one comes forward).
    CloseChildWindows();
    // No window may be left, or opening the file could merely bring the old one forward and read
    // nothing.
    ASSERT_TRUE(window->MdiClient->subWindowList().isEmpty());
    window->OpenTaskFile(file);
    // The earlier form and task went with their window, so both pointers are fetched again before
    // use.
    form = qobject_cast<TPPS_KvzForm*>(window->ActiveChildForm());
    ASSERT_NE(form, nullptr);
    task = form->GetTask();
    EXPECT_FALSE(task->IsSewage());
    EXPECT_NEAR(task->Rz_kolt, 105.5, 1e-12);
    EXPECT_NEAR(task->Qs, 10, 1e-12);
    // The rain station is recognised from the file alone, and the project now carries the file's
    // name.
    EXPECT_EQ(form->windowTitle(), "ZADANIE: " + kRain + ", PROJEKT: deszcz.tbz");
}

// Guards the mend: a task saved with its tank chosen by hand opened again
// with no tank drawing and its zoom and save buttons greyed until the
// design was made automatic.
TEST_F(KvzWindow, AHandMadeDesignOpensAgainWithItsTankDrawing)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_NO_FATAL_FAILURE(Manual());
    ShowPage(QStringLiteral("Zbiornik"));
    ASSERT_TRUE(form->BtnZapiszDxf->isEnabled());
    // The height of the manual design is kept as a number, because the task holding it goes with
    // the window.
    const double hzb = task->Hzb;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("reczny.tbz"));
    task->SaveToFile(file);
    form->ZapiszClick();
    CloseChildWindows();
    window->OpenTaskFile(file);
    form = qobject_cast<TPPS_KvzForm*>(window->ActiveChildForm());
    ASSERT_NE(form, nullptr);
    task = form->GetTask();
    // The design mode has to come from the file; had it turned automatic, the tank would be drawn
    // by another way and the test would show nothing.
    ASSERT_FALSE(task->AutomatycznyDoborZbiornika);
    ShowPage(QStringLiteral("Zbiornik"));
    EXPECT_TRUE(form->BtnZapiszDxf->isEnabled());
    // Tank, drawing and first item are checked in this order, each being needed to reach the next.
    ASSERT_NE(task->Zbiornik(), nullptr);
    ASSERT_NE(task->Zbiornik()->Drawing(), nullptr);
    EXPECT_NE(task->Zbiornik()->Drawing()->Items.First(), nullptr) << "the tank is drawn";
    EXPECT_NEAR(task->Hzb, hzb, 1e-9);
    // Reading the file and drawing the tank must not mark the task, or closing it untouched would
    // ask to save.
    EXPECT_FALSE(task->Modified()) << "nothing changed by opening";
}

} // namespace

TEST_F(KvzWindow, RainCloudsShowOnlyOverARainWaterStation)
{
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    other = form;
    // isVisibleTo leaves aside whether the window itself is in sight and tells whether the cloud
    // would show with its form. The picture is checked too, as an empty label also counts as
    // visible.
    for (QLabel* cloud : form->Chmury) {
        EXPECT_TRUE(cloud->isVisibleTo(form)) << cloud->objectName().toStdString();
        EXPECT_FALSE(cloud->pixmap().isNull()) << cloud->objectName().toStdString();
    }
    // form now stands for the second window; the clouds are the same labels there, kept hidden.
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    for (QLabel* cloud : form->Chmury)
        EXPECT_FALSE(cloud->isVisibleTo(form)) << cloud->objectName().toStdString();
}

TEST_F(KvzWindow, DataTabSketchFollowsOutletSiphonPositionAndTank)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(Manual());
    // A reference to the sketch the widget paints from, so the later checks read its current state
    // without fetching it again.
    const TKvzSketch& sketch = form->TloDaneKvz->Sketch();
    // The state a new manual task starts from: outlet into a well, outside the traffic path, no
    // siphon. Each of the three is turned over below.
    EXPECT_TRUE(sketch.studnia && sketch.teren && !sketch.lewar);
    // Each menu gets its answer just before its own panel is clicked, since one armed answer
    // serves one menu.
    AnswerNextMenu(QStringLiteral("Lewar"));
    form->StatusPanelClick(6);
    AnswerNextMenu(QStringLiteral("Kolektor"));
    form->StatusPanelClick(7);
    form->RBWCiagu->click();
    EXPECT_TRUE(sketch.lewar);
    EXPECT_FALSE(sketch.studnia);
    EXPECT_FALSE(sketch.teren);
    // The level fields stand right of their level arrows, on their lines.
    const struct {
        // The field and the height in the sketch at which its level line is drawn, from the
        // discharge at 232 down to the bottom at 368.
        QLineEdit* edit;
        int line;
    } levels[] = {{form->EditRz_tlocz, 232}, {form->EditRz_dopl, 266}, {form->EditRzAlarm, 287},
                  {form->EditRz_max, 308},   {form->EditRz_min, 340},  {form->EditRz_dna, 368}};
    for (const auto& l : levels) {
        EXPECT_EQ(l.edit->parentWidget(), form->TloDaneKvz) << l.edit->objectName().toStdString();
        EXPECT_GT(l.edit->x(), 410);
        // Asks whether the line's height falls within the field, taking a point just inside its
        // left edge; the exact offset is left open so that the font may change the field's height.
        EXPECT_TRUE(l.edit->geometry().contains(l.edit->x() + 1, l.line)) << l.edit->objectName().toStdString();
    }
    // A shallow discharge pipe adds its dimension beside the cover field.
    Type(form->EditRz_tlocz, task->Rz_terenu - 0.1);
    // The discharge was set 0.1 m under the terrain, far less than the 1.2 m default frost depth,
    // so the sketch shows the dimension and its field appears.
    EXPECT_TRUE(sketch.shallow);
    EXPECT_FALSE(form->EditZamarz->isHidden());
}

TEST(KvzSketch, LinesStandWhereTheirVariantPutsThem)
{
    // Black pixel expected (or not) at a point of the 750 x 400 sketch.
    const struct {
        // Members not named in a row keep their defaults, so {} is the plain sketch and each other
        // row changes one thing. Rows often come in pairs: the terrain line stands at 162, and
        // with teren false it is gone from there and stands at 190.
        TKvzSketch sketch;
        QPoint at;
        bool black;
        const char* what;
    } cases[] = {
        {{}, {50, 162}, true, "terrain outside a traffic path"},
        {{.teren = false}, {50, 190}, true, "terrain in a traffic path"},
        {{.teren = false}, {50, 162}, false, "no terrain line at 162 in a traffic path"},
        {{}, {400, 15}, true, "discharge length"},
        {{}, {700, 124}, false, "no siphon top without a siphon"},
        {{.lewar = true}, {700, 124}, true, "siphon top"},
        {{.lewar = true}, {300, 35}, true, "length to the siphon"},
        {{}, {595, 100}, true, "well outlet's extension line"},
        {{.studnia = false}, {608, 100}, true, "collector outlet's extension line"},
        {{}, {300, 377}, true, "foundation level of a concrete tank"},
        {{.stal = true}, {300, 377}, false, "no foundation level line for a steel tank"},
        {{.stal = true}, {50, 368}, true, "steel tank's slab"},
        {{}, {700, 340}, true, "switch-off level carried to the outlet"},
        {{}, {375, 300}, true, "level chain"},
        {{}, {735, 250}, true, "geometric head"},
        {{}, {295, 200}, false, "no cover dimension"},
        {{.shallow = true}, {295, 200}, true, "cover dimension of a shallow pipe"},
    };
    for (const auto& c : cases) {
        // A fresh white picture for each case, so that no line of an earlier variant can answer
        // for this one.
        QImage img(kKvzSketchSize, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        PaintKvzSketch(p, c.sketch);
        // The painter is ended before pixels are read, so that all drawing has reached the
        // picture.
        p.end();
        // Just pure black counts as a line, and a false row asks merely that the point is not
        // black, whatever else may lie there.
        EXPECT_EQ(img.pixelColor(c.at) == QColor(Qt::black), c.black) << c.what;
    }
    // The inflow arrow is blue.
    QImage img(kKvzSketchSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintKvzSketch(p, {});
    p.end();
    EXPECT_EQ(img.pixelColor(60, 259), QColor(0, 0, 255));
}

TEST_F(KvzWindow, PanelsSlideOutAndBackAndKeepTheirPlacesForTheNextWindow)
{
    // The form savers hang under the program's data module.
    auto module = std::make_unique<TTarslDataModule>();
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    // The order matters for the checks on parked buttons: each is compared with the ones stored
    // before it.
    TPullOutPanel* const panels[] = {form->PanDoplyw, form->PanTlocz, form->PanUstaw};
    // Shown: pipeline, settings and inflows in a row under the sketch.
    EXPECT_EQ(form->PanTlocz->pos(), QPoint(0, 400));
    EXPECT_EQ(form->PanUstaw->pos(), QPoint(359, 400));
    EXPECT_EQ(form->PanDoplyw->y(), 400);
    // A lower bound is enough here: the inflow panel has to start right of the settings, and the
    // intersection checks below rule out an overlap.
    EXPECT_GE(form->PanDoplyw->x(), 541);
    for (TPullOutPanel* p : panels)
        EXPECT_FALSE(p->geometry().intersects(form->TloDaneKvz->geometry())) << p->objectName().toStdString();
    EXPECT_FALSE(form->PanDoplyw->geometry().intersects(form->PanUstaw->geometry()));
    EXPECT_FALSE(form->PanUstaw->geometry().intersects(form->PanTlocz->geometry()));
    // Each title button parks its panel with only the button in sight, the
    // parked buttons one under another, and brings it back.
    std::vector<QRect> buttons;
    for (TPullOutPanel* p : panels) {
        const QPoint shown = p->pos();
        p->ToggleButton->click();
        EXPECT_TRUE(p->IsHidden()) << p->objectName().toStdString();
        // The button's rectangle is brought into the coordinates of the panel's parent, where it
        // can be compared with the visible area and with the other buttons.
        const QRect button(p->mapToParent(p->ToggleButton->pos()), p->ToggleButton->size());
        EXPECT_GE(button.left(), 0) << p->objectName().toStdString();
        EXPECT_GE(button.top(), 0) << p->objectName().toStdString();
        // Nothing of a parked panel but its button stays in sight: no cut
        // labels above it.
        const QRegion drawn = (p->mask().isEmpty() ? QRegion(p->rect()) : p->mask()).translated(p->pos());
        // What the parent can show of the panel: its mask, or its whole rectangle when it has
        // none, cut at the parent's edges.
        const QRegion inSight = drawn & QRegion(p->parentWidget()->rect());
        // After the button and a border of two pixels round it are taken away, nothing may be left
        // of the visible part.
        EXPECT_TRUE((inSight - QRegion(button.adjusted(-2, -2, 2, 2))).isEmpty()) << p->objectName().toStdString();
        for (const QRect& other : buttons)
            EXPECT_FALSE(button.intersects(other)) << p->objectName().toStdString();
        buttons.push_back(button);
    }
    // The second click on each button brings its panel back out; the discharge panel is then
    // checked at its first place.
    for (TPullOutPanel* p : panels)
        p->ToggleButton->click();
    EXPECT_EQ(form->PanTlocz->pos(), QPoint(0, 400));
    // A panel dragged out of its parked place counts as shown: its button parks it.
    form->PanUstaw->Toggle();
    // Moving the panel by code changes its place but is not a drag, so the mouse events that
    // follow are needed for the panel to work out anew whether it is parked.
    form->PanUstaw->move(form->PanUstaw->pos() + QPoint(200, 200));
    const QPoint grab(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, grab, form->PanUstaw->mapToGlobal(grab), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->PanUstaw, &press);
    // Five pixels to the right with the left button held: a short but real movement between press
    // and release.
    QMouseEvent drag(QEvent::MouseMove, grab + QPoint(5, 0), form->PanUstaw->mapToGlobal(grab + QPoint(5, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->PanUstaw, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, grab, form->PanUstaw->mapToGlobal(grab), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->PanUstaw, &release);
    EXPECT_FALSE(form->PanUstaw->IsHidden());
    form->PanUstaw->ToggleButton->click();
    // The button has to send the panel to its fixed parked place, not back to where the drag
    // began.
    EXPECT_EQ(form->PanUstaw->pos(), form->PanUstaw->HiddenPos());
    // Places kept for the next window, the other kind of station too.
    form->PanTlocz->move(40, 420);
    const QPoint parked = form->PanUstaw->pos();
    // One panel is shown at a place of its own, one is parked, and this one is left 60 pixels
    // above its parked place, a place neither shown nor parked. Closing the window stores all
    // three.
    form->PanDoplyw->move(form->PanDoplyw->HiddenPos() - QPoint(0, 60));
    CloseChildWindows();
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    // The window is of the other station kind, so finding the places again shows that both kinds
    // share them.
    EXPECT_EQ(form->PanTlocz->pos(), QPoint(40, 420));
    EXPECT_FALSE(form->PanTlocz->IsHidden());
    EXPECT_EQ(form->PanUstaw->pos(), parked);
    EXPECT_TRUE(form->PanUstaw->IsHidden());
    // Saved further up than its parked place, a panel comes back parked.
    EXPECT_EQ(form->PanDoplyw->pos(), form->PanDoplyw->HiddenPos());
    EXPECT_TRUE(form->PanDoplyw->IsHidden());
    // Back to the shown places for the windows after this one.
    form->PanTlocz->move(0, 400);
    // These two came back parked, so one click on each brings them out; the discharge panel was
    // already out and needed just a move.
    for (TPullOutPanel* p : {form->PanDoplyw, form->PanUstaw})
        p->ToggleButton->click();
    // Done here and not left to TearDown, which runs after the local module has been destroyed.
    CloseChildWindows(); // before the module goes
}

TEST_F(KvzWindow, NewTaskWithoutInflowKeepsTheChosenPumpAndSearchesAgainAlikeMended)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_EQ(task->Qs, 0) << "a new task has no inflow";
    // The four ordinates are typed singly, because EnterStation would also type an inflow and this
    // test is about a task without one.
    Type(form->EditRz_terenu, 100);
    Type(form->EditRz_dopl, 98);
    Type(form->EditRz_tlocz, 99);
    Type(form->EditRz_kol, 104);
    // Returns the required flow and head as shown before the search, then the names of the pumps
    // found in their order. Two equal lists mean that both searches had the same aim and the same
    // result.
    const auto search = [this] {
        ShowPage(QStringLiteral("Dobór pompy"));
        const QString qw = form->LabQw->text(), hw = form->LabHw->text();
        form->SzukajBtn->click();
        QStringList found{qw, hw};
        for (int i = 0; i < task->GetPompaCount(); ++i)
            found << task->GetPompa(i)->GetNazwa();
        return found;
    };
    const QStringList first = search();
    // The first two entries are the flow and the head, so a pump was found when there are more
    // than two.
    ASSERT_GT(first.size(), 2) << "the search finds pumps";
    form->PompyZnalez->Grid->selectRow(0);
    form->PompyZnalez->ButWybierz->click();
    const TPompa* pump = task->GetSelectedPompa();
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(form->StatusPanels[3]->text(), pump->GetNazwa());
    ShowPage(QStringLiteral("Dane"));
    EXPECT_EQ(shown, QStringList()) << "coming back to the data asks nothing";
    ShowPage(QStringLiteral("Wyniki"));
    // The filling time divides by the inflow, so with none it has to read "brak", while the pump's
    // real flow does not depend on the inflow and stays a number.
    EXPECT_EQ(ResultsGridCell(form->WynikiGrid, QStringLiteral("Czas napełniania"), 1), QStringLiteral("brak"))
        << "no inflow fills nothing";
    EXPECT_NE(ResultsGridCell(form->WynikiGrid, QStringLiteral("Wydajność rzeczywista pompy"), 1),
              QStringLiteral("brak"));
    // Choosing the pump and looking at its results must not have altered the required duty that
    // the next search starts from.
    EXPECT_EQ(search(), first) << "the next search looks with the same values and finds the same pumps";
    EXPECT_EQ(shown, QStringList());
}

TEST_F(KvzWindow, OptionsTabShowsTolerancesParametersControlUnitsAndTheSearchWeights)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ShowPage(QStringLiteral("Opcje zadania"));
    // The text between two fields serves both: "<  Qr  <  Qw *" stands right of the lower
    // tolerance and left of the upper one. The upper one has nothing on its right, hence "(none)".
    const struct {
        QLineEdit* edit;
        const char* caption;
        QString text;
        const char* unit;
    } rows[] = {
        {form->QMin, "Qw *", FormatFloat(QStringLiteral("0.00"), task->GetQMinTol()), "<  Qr  <  Qw *"},
        {form->HMin1, "Hw *", FormatFloat(QStringLiteral("0.00"), task->GetHMinTol()), "<  Hr  <  Hw *"},
        {form->QMax, "<  Qr  <  Qw *", FormatFloat(QStringLiteral("0.00"), task->GetQMaxTol()), "(none)"},
        {form->HMax1, "<  Hr  <  Hw *", FormatFloat(QStringLiteral("0.00"), task->GetHMaxTol()), "(none)"},
        {form->H_Zamarzania, "Głębokość przemarzania", FormatFloat(QStringLiteral("0.00"), task->MinPrzykrycie),
         "[ m ]"},
        {form->EKosztJednostkowy, "Koszt jednostkowy energii", FormatFloat(QStringLiteral("0.0"), task->K_energii),
         "[ PLN ]"},
        {form->EditRoBet, "Gęstość betonu na fundament", FormatFloat(QStringLiteral("0.0"), task->Ro_bet),
         "[ kg/m3 ]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(Beside(r.edit, 0, -1), QString::fromUtf8(r.caption));
        EXPECT_EQ(r.edit->text(), r.text);
        EXPECT_EQ(Beside(r.edit, 0, 1), QString::fromUtf8(r.unit));
    }
    EXPECT_EQ(form->CheckSterAutomat->text(), QStringLiteral("Sterowanie automatyczne"));
    // "Współczynniki wagi": the search's weights, each shown in the edit beside its bar.
    TWeightBars* wagi = form->Wagi;
    EXPECT_EQ(wagi->title(), QStringLiteral("Współczynniki wagi"));
    // The weights are fractions in the task and whole percent on the bars: 0.35 is a bar at 35
    // with "35" beside it.
    const struct {
        QSlider* bar;
        QLineEdit* edit;
        const char* caption;
        double weight;
    } bars[] = {{wagi->TrackBarDELTA, wagi->Edit_DELTA, "Odchylenie", task->WeightDelta},
                {wagi->TrackBarETA, wagi->Edit_ETA, "Sprawność", task->WeightEta}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(Beside(b.bar, 0, -1), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.bar->value(), qRound(b.weight * 100));
        EXPECT_EQ(b.edit->text(), QString::number(b.bar->value()));
        EXPECT_TRUE(b.edit->isReadOnly());
        EXPECT_EQ(b.bar->tickInterval(), 5);
    }
    // Moving a bar reaches the task at once, without leaving the page, unlike the tolerances,
    // which wait for that.
    wagi->TrackBarDELTA->setValue(35);
    EXPECT_DOUBLE_EQ(task->WeightDelta, 0.35);
    EXPECT_EQ(wagi->Edit_DELTA->text(), QStringLiteral("35"));
    ShowPage(QStringLiteral("Dane"));
}

TEST_F(KvzWindow, ResultsHeadsStandOverTheirColumnsAndTheOutOfRangePanelOverEveryDutyRow)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Wyniki"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const char* heads[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    // Only as many columns are checked as the task has pumps, since the others have no duty to
    // show.
    for (int n = 1; n <= task->Li_Pomp; ++n) {
        SCOPED_TRACE(n);
        auto* head = qobject_cast<QLabel*>(form->PanelPompy[size_t(n - 1)]);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->text(), QString::fromUtf8(heads[n - 1]));
        int row = 0, col = 0;
        // Finds the layout the head lies in and fills in its row and column; captions take column
        // 0, so n pumps stand in column n.
        QGridLayout* grid = GridOf(head, row, col);
        ASSERT_EQ(grid, form->WynikiGrid);
        EXPECT_EQ(col, n);
        EXPECT_EQ(head->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_NE(ResultsGridCell(form->WynikiGrid, QStringLiteral("Wydajność rzeczywista pompy"), n),
                  QStringLiteral("(none)"));
        int r = 0, c = 0, rows = 0, cols = 0;
        // Reads where the notice begins and how many rows and columns it spans. It has to start
        // directly under the head, or part of the duty rows would show through.
        grid->getItemPosition(grid->indexOf(form->Panel_brak[size_t(n - 1)]), &r, &c, &rows, &cols);
        EXPECT_EQ(r, row + 1);
        EXPECT_EQ(rows, 15) << "from the real flow to the riser's loss";
    }
    ShowPage(QStringLiteral("Dane"));
}

TEST_F(KvzWindow, DataTabShowsEveryValueWithItsHintInItsFormat)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // The expected flows are the task's own numbers in m3/h without conversion, so the table holds
    // in this unit alone.
    ASSERT_EQ(FlowUnit, 1) << "flows in m3/h";
    const auto f2 = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    const auto f0 = [](double v) { return FormatFloat(QStringLiteral("0"), v); };
    // The texts are made from the task's values after typing, so the table checks formats and not
    // results. Diameters are held in metres and shown in millimetres with at least three digits,
    // 0.08 as "080"; the cover is the terrain less the discharge, here 100 - 99, "1.00".
    const struct {
        QLineEdit* edit;
        const char* hint;
        QString text;
    } rows[] = {
        {form->EditQs, "Maksymalny godzinowy dopływ ścieków", f2(task->Qs)},
        {form->EditQwp, "Wymagana wydajność pompowni", f2(task->Qwp)},
        {form->EditQw, "Wymagana wydajność pompy", f2(task->GetQw())},
        {form->EditHw, "Wymagana wysokość podnoszenia", f2(task->GetHw())},
        {form->EditHst, "Wysokość strat ciśnienia na tłoczeniu", f2(task->GetHst())},
        {form->EditHsw, "Straty w pionie tłocznym", f2(task->GetHstWew())},
        {form->EditHgeo, "Geometryczna wysokość podnoszenia", f2(task->GetHg())},
        {form->EditHg, "Geometryczna wysokość podnoszenia", f2(task->GetHg())},
        {form->EditHZbior, "Wysokość zbiornika", f2(task->Hzb)},
        {form->EditRz_terenu, "Rzędna terenu", f2(task->Rz_terenu)},
        {form->EditH2, "Wysokość włazu nad terenem", f2(task->H2)},
        {form->EditHmin, "Minimalny poziom cieczy", f2(task->GetHmin())},
        {form->EditHRet, "Wysokość retencyjna", f2(task->HRet)},
        {form->EditHAlarm, "Wysokość alarmowa", f2(task->Halarm)},
        {form->EditHnapl, "Wysokość napływu", f2(task->Hdop)},
        {form->EditRz_dna, "Rzędna dna zbiornika", f2(task->Rz_dna)},
        {form->EditRz_min, "Rzędna poziomu wyłączenia pompy", f2(task->Rz_min)},
        {form->EditRz_max, "Rzędna poziomu załączenia pompy", f2(task->Rz_max)},
        {form->EditRzAlarm, "Rzędna poziomu alarmowego", f2(task->Rz_alarm)},
        {form->EditRz_dopl, "Rzędna dna króćca dopływu", f2(task->Rz_dopl)},
        {form->EditRz_tlocz, "Rzędna osi króćca tłocznego", f2(task->Rz_tlocz)},
        {form->EditRz_kol, "Rzędna wylotu rurociągu tłocznego", f2(task->Rz_kolt)},
        {form->EditPzt, "Ciśnienie w kolektorze tłocznym", FormatFloat(QStringLiteral("0.000"), task->Pzt)},
        {form->EditRz_posadowienia, "Rzędna posadowienia zbiornika", f2(task->FoundationLevel())},
        {form->EditLtlocz, "Długość rurociągu tłocznego", f0(task->GetTloczDlug())},
        {form->EditZamarz, "Rurociąg tłoczny powyżej głębokości przemarzania", f2(task->Rz_terenu - task->Rz_tlocz)},
        {form->EditRzDop1, "Rzędna dna króćca dopływu 1", f2(task->Rz_dopl)},
        {form->EditDrd1, "Średnica dopływu 1", FormatFloat(QStringLiteral("000"), task->GetInflowD1() * 1000)},
        {form->EditKat1, "Kąt dopływu 1", FormatFloat(QStringLiteral("0.##"), task->KatNapl_1)},
        {form->EditPionIlosc, "Liczba pracujących pionów", f0(task->GetPionLiczba())},
        {form->EditPionPred, "Prędkość w pionie", f2(task->RiserVelocity())},
        {form->EditPionOpor, "Straty w pionie", f2(task->RiserLoss())},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hint);
        EXPECT_EQ(r.edit->toolTip(), QString::fromUtf8(r.hint));
        EXPECT_EQ(r.edit->text(), r.text);
    }
    EXPECT_EQ(form->NazwaZbiornika->text(), task->GetNazwaZbiornika());
    EXPECT_EQ(form->LabDaneOznacz->text(), task->GetStationCode());
}

TEST_F(KvzWindow, TankTabShowsTheTankDataAndTheFoundationWithTheirCaptionsFormatsAndUnits)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_NO_FATAL_FAILURE(Manual());
    // The mass is set to 0 on purpose to get the field's red state, which the test looks at before
    // typing a mass.
    Type(form->EditMzb, 0.0);
    ShowPage(QStringLiteral("Zbiornik"));
    // The labels end in two blanks that keep the numbers off the edge, so the expected text
    // carries them too.
    const auto m = [](double v) { return FormatFloat(QStringLiteral("0.00"), v) + QStringLiteral("  "); };
    const auto f2 = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    const auto f0 = [](double v) { return FormatFloat(QStringLiteral("0"), v); };
    // Caption left of each value, unit right of it ("(none)": in the caption).
    const struct {
        // Labels and edit fields stand in one table, so the row holds a plain widget and Shown
        // reads the text of either kind.
        QWidget* value;
        const char* caption;
        QString text;
        const char* unit;
    } rows[] = {
        {form->LabZbTypZbiornika, "Typ zbiornika", task->GetNazwaZbiornika() + " ", "(none)"},
        {form->LabZbHZb, "Wysokość zbiornika [m]", m(task->Hzb), "(none)"},
        {form->LabZbVRet, "Objętość retencyjna [m3]", m(task->RetentionVolume()), "(none)"},
        {form->LabZbHMin, "Minimalny poziom cieczy [m]", m(task->GetHmin()), "(none)"},
        {form->LabZbHRet, "Wysokość retencyjna [m]", m(task->HRet), "(none)"},
        {form->LabZbHAlarm, "Wysokość alarmowa [m]", m(task->Halarm), "(none)"},
        {form->LabZbPDopl, "Wysokość dopływu nad dnem [m]", m(task->Rz_dopl - task->Rz_dna), "(none)"},
        {form->LabZbPtlocz, "Wysokość tłoczenia nad dnem [m]", m(task->Rz_tlocz - task->Rz_dna), "(none)"},
        {form->LabZbLi_Pomp, "Liczba pomp [szt.]", QString::number(task->Li_Pomp) + " ", "(none)"},
        {form->LabZbDrd, "Średnica dopływu [mm]", FormatFloat(QStringLiteral("000"), task->GetInflowD() * 1000) + " ",
         "(none)"},
        {form->EditRz_wg, "Rzędna wód gruntowych   Rz wg", f2(task->Rz_wg), "[ m ]"},
        {form->EditMzb, "Masa zbiornika                   M zb", f0(task->Masa_Zb), "[ kg ]"},
        {form->LabFunda_a, "Bok fundamentu a", f2(task->FundBok), "[ m ]"},
        {form->LabFunda_H, "Grubość fundamentu H", f2(task->FundGrub), "[ m ]"},
        {form->LabFunda_M, "Masa fundamentu M", f0(task->FundMasa), "[ kg ]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value->objectName().toStdString());
        EXPECT_EQ(Beside(r.value, 0, -1), QString::fromUtf8(r.caption));
        EXPECT_EQ(Shown(r.value), r.text);
        EXPECT_EQ(Beside(r.value, 0, 1), QString::fromUtf8(r.unit));
    }
    EXPECT_EQ(qobject_cast<QGroupBox*>(form->LabZbHZb->parentWidget())->title(), QStringLiteral(" Dane zbiornika"));
    // A tank without its mass cannot be checked against uplift: red until it has one.
    EXPECT_TRUE(form->EditMzb->styleSheet().contains(QStringLiteral("#ff0000")));
    Type(form->EditMzb, 450);
    EXPECT_EQ(form->EditMzb->text(), QStringLiteral("450"));
    EXPECT_FALSE(form->EditMzb->styleSheet().contains(QStringLiteral("#ff0000")));
    // Too high a tank is told under its data.
    EXPECT_EQ(form->LPrzekroczona->text(), QStringLiteral("Przekroczona maksymalna wysokość zbiornika"));
    // The warning's text is there from the start and merely hidden, so text and visibility are
    // checked apart.
    EXPECT_TRUE(form->LPrzekroczona->isHidden());
    // One metre over the largest height allowed. The label on this page is filled when the page is
    // shown, hence the way over "Dane" and back.
    Type(form->EditHZbior, task->MaxHzb + 1);
    ShowPage(QStringLiteral("Dane"));
    ShowPage(QStringLiteral("Zbiornik"));
    EXPECT_EQ(form->LabZbHZb->text(), m(task->MaxHzb + 1));
    EXPECT_FALSE(form->LPrzekroczona->isHidden());
    const QString buttons[] = {form->BtnPowieksz->text(), form->BtnZapiszDxf->text(), form->BtnWlasciwosci->text()};
    EXPECT_EQ(QStringList(std::begin(buttons), std::end(buttons)),
              (QStringList{"Powiększ rysunek w osobnym oknie", "Zapisz rysunek do pliku", "Właściwości rysunku"}));
    ShowPage(QStringLiteral("Dane"));
}

TEST_F(KvzWindow, PumpChoiceTabShowsTheRequiredDutyInTheUsersFlowUnit)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    ASSERT_EQ(FlowUnit, 1);
    // In m3/h the number is the task's own, in l/s it is divided by 3.6, so 36 would read 10.00.
    // The head has one unit and must stay the same in both rounds.
    for (int unit : {1, 0}) { // m3/h, l/s
        SCOPED_TRACE(unit);
        ShowPage(QStringLiteral("Opcje zadania"));
        form->RadioJedQ->button(unit)->click();
        ShowPage(QStringLiteral("Dobór pompy"));
        const struct {
            QLabel* value;
            const char* caption;
            double shown;
            QString unit;
        } rows[] = {{form->LabQw, "Qw=", M3hToFlowUnit(task->GetQw()), GetFlowUnitLabel()},
                    {form->LabHw, "Hw=", task->GetHw(), QStringLiteral("[ m ]")}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.caption);
            EXPECT_EQ(Beside(r.value, 0, -1), QString::fromUtf8(r.caption));
            EXPECT_EQ(r.value->text(), FormatFloat(QStringLiteral("0.00"), r.shown) + QStringLiteral("  "));
            EXPECT_EQ(Beside(r.value, 0, 1), r.unit);
        }
        // One row up and one column to the left of the flow: the heading over both lines.
        EXPECT_EQ(Beside(form->LabQw, -1, -1), QStringLiteral("Wymagane parametry pompy:"));
        EXPECT_EQ(form->SzukajBtn->text(), QStringLiteral("Szukaj"));
    }
    ShowPage(QStringLiteral("Opcje zadania"));
    // Chooses m3/h again, as the unit is shared by all windows and tests.
    form->RadioJedQ->button(1)->click();
    ShowPage(QStringLiteral("Dane"));
}

TEST_F(KvzWindow, TankChoiceDialogOffersThinAndThickWalledTanksThePumpCountsAndThePosition)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    ASSERT_NO_FATAL_FAILURE(Manual());
    // Set on the task directly, so that the dialog has a known tank, pump count and position to
    // show as checked.
    task->TypZbStr = QStringLiteral("Pol1200");
    task->Li_Pomp = 2;
    task->CzyTeren = false;
    // The dialog as a user reads it: each group's caption and its buttons
    // (checked "*", disabled "-"), then the buttons under them.
    QStringList shown;
    form->ExecTankDialog = [&shown](TPSZbiornik& d) {
        // The hook takes the place of running the dialog, so the dialog is shown here by hand to
        // be read in its finished state.
        d.show();
        for (const QGroupBox* box : d.findChildren<QGroupBox*>()) {
            shown << box->title();
            for (const QRadioButton* r : box->findChildren<QRadioButton*>())
                shown << QStringLiteral("  ") + r->text() + (r->isChecked() ? "*" : "") + (r->isEnabled() ? "" : "-");
        }
        for (const QPushButton* b : d.findChildren<QPushButton*>())
            shown << QStringLiteral("button ") + b->text();
        shown << d.windowTitle();
        // Rejected, so the last check can show that looking at the dialog leaves the task alone.
        return int(QDialog::Rejected);
    };
    form->StatusPanelClick(1);
    // Builds the expected lines of one group, with an asterisk after the checked diameter; an
    // empty text checks none.
    const auto tanks = [](const char* caption, QStringList diameters, const QString& checked) {
        QStringList rows{QString::fromUtf8(caption)};
        for (const QString& d : diameters)
            rows << QStringLiteral("  ") + d + (d == checked ? "*" : "");
        return rows;
    };
    // "1200" occurs in both groups, but the tank Pol1200 is a thick-walled one, so the mark may
    // stand in the second group only.
    QStringList expected = tanks("Zbiorniki cienkościenne ( TWS, PE )",
                                 {"600", "700", "800", "1000", "1200", "1400", "1500", "1600", "1800", "2000", "2200",
                                  "2400", "2500", "2800"},
                                 QString())
                           + tanks("Zbiorniki grubościenne ( PMB, KBZ )",
                                   {"1000", "1200", "1400", "1500", "1600", "1800", "2000", "2500", "3000"},
                                   QStringLiteral("1200"));
    // Two pumps are checked as in the task, and the third choice is disabled for a tank of this
    // size.
    expected << "Liczba pomp" << "  1 pompa" << "  2 pompy*" << "  3 pompy-";
    expected << QString::fromUtf8("Położenie przepompowni") << QString::fromUtf8("  Poza ciągiem komunikacyjnym")
             << QString::fromUtf8("  W ciągu komunikacyjnym*");
    expected << "button OK" << "button Anuluj" << QString::fromUtf8("Wybór zbiornika");
    // Joined to one text line by line, so that a failure prints both lists and the differing line
    // can be seen.
    EXPECT_EQ(shown.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(task->TypZbStr, QStringLiteral("Pol1200")) << "cancelled: nothing changes";
}

TEST_F(KvzWindow, InflowAnglesDialogShowsAStubInItsColourForEachInflowOfTheTask)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // The third inflow is switched on and the second left off, to show that a stub is drawn by its
    // own switch and not by how many inflows there are.
    form->CheckDopl3->click();
    ASSERT_TRUE(task->CzyDopl3);
    ASSERT_FALSE(task->CzyDopl2);
    Type(form->EditKat1, 30);
    Type(form->EditKat3, 200);
    // Each stub: its colour, the angle it stands at (360 minus the task's),
    // the angle given back and whether it is drawn.
    struct TShownStub {
        QColor colour;
        double angle, task;
        bool drawn;
    };
    // The results are gathered outside the hook, because the dialog and its stubs are at hand just
    // while the hook runs.
    std::vector<TShownStub> stubs;
    QStringList texts;
    form->ExecAngleDialog = [&](TDoplywPodKatemKvz& d) {
        d.show();
        // Rendered to a picture so that the colour found at a stub's middle tells whether the stub
        // is really drawn.
        QImage shot(d.size(), QImage::Format_RGB32);
        d.render(&shot);
        for (int n = 1; n <= 3; ++n) {
            const InflowStub::TRura* r = d.Rura(n);
            const QPoint mid = r->GetBounds().center(); // the stub's middle
            // Each inflow has its own colour: the first blue, the second yellow, the third green.
            const QColor colour = n == 1 ? QColor(0, 0, 255) : n == 2 ? QColor(255, 255, 0) : QColor(0, 255, 0);
            stubs.push_back({colour, r->Angle, d.GetAngle(n), shot.pixelColor(mid) == colour});
        }
        for (const QPushButton* b : d.findChildren<QPushButton*>())
            texts << b->text();
        texts << d.windowTitle();
        return int(QDialog::Rejected);
    };
    form->sbKat->click();
    // The angles typed as 30 and 200 stand at 360 - 30 = 330 and 360 - 200 = 160. The second stub
    // keeps its angle but is not drawn.
    const std::vector<TShownStub> expected{{QColor(0, 0, 255), 330, 30, true},
                                           {QColor(255, 255, 0), 360 - task->KatNapl_2, task->KatNapl_2, false},
                                           {QColor(0, 255, 0), 160, 200, true}};
    ASSERT_EQ(stubs.size(), expected.size());
    for (size_t i = 0; i < stubs.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(stubs[i].angle, expected[i].angle);
        EXPECT_EQ(stubs[i].task, expected[i].task);
        EXPECT_EQ(stubs[i].drawn, expected[i].drawn);
    }
    EXPECT_EQ(texts, (QStringList{"OK", "Anuluj", QString::fromUtf8("Kąty dopływu")}));
    EXPECT_EQ(task->KatNapl_1, 30) << "cancelled: the angles stay";
}

TEST_F(KvzWindow, DrawingPropertiesDialogShowsTheSizesTheDrawingUsedAndTheTasksSwitches)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    // One size given by hand and two switches turned off. The dialog must show the 30 in an open
    // field with its "domyślna" box empty, while the other two sizes stay at their defaults.
    task->RysZ_HGrot = 30;
    task->RysZ_CzyRysPozDopl2 = false;
    task->RysZ_CzyRysPozMin = false;
    // Showing the page makes the drawing, and with it the sizes the drawing used; the dialog shows
    // these for the fields left at default.
    ShowPage(QStringLiteral("Zbiornik"));
    const TPPS_KvzZbiornik* tank = task->Zbiornik();
    ASSERT_NE(tank, nullptr);
    // Each size: caption, editor, unit and its "domyślna" box in a row.
    QStringList sizes, switches, texts;
    form->ExecDrawingDialog = [&](TPPS_KvzWlascRysZbForm& d) {
        const struct {
            TEditN* edit;
            QCheckBox* automatic;
        } rows[] = {{d.edHTxt, d.chkDefHTxt}, {d.edHGrot, d.chkDefHGrot}, {d.edOdlWym, d.chkDefOdlWym}};
        // Each size becomes one line: caption, value, unit and box, with "-" after the value of a
        // locked field and "*" after a ticked box.
        for (const auto& r : rows)
            sizes << Beside(r.edit, 0, -1) + " | " + r.edit->text() + (r.edit->isEnabled() ? "" : "-") + " | "
                         + Beside(r.edit, 0, 1) + " | " + Beside(r.edit, 0, 2) + (r.automatic->isChecked() ? "*" : "");
        // The boxes named "domyślna" belong to the sizes and were read above; what remains are the
        // switches of the drawing.
        for (const QCheckBox* b : d.findChildren<QCheckBox*>())
            if (b->text() != QStringLiteral("domyślna"))
                switches << b->text() + (b->isChecked() ? "*" : "");
        for (const QPushButton* b : d.findChildren<QPushButton*>())
            texts << b->text();
        texts << d.windowTitle();
        return int(QDialog::Rejected);
    };
    form->BtnWlasciwosci->click();
    const auto f2 = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    EXPECT_EQ(sizes.join('\n').toStdString(),
              (QStringList{" Wysokość tekstu | " + f2(tank->TextHeight) + "- | [ mm ] | domyślna*",
                           " Wysokość grotu | " + f2(30) + " | [ mm ] | domyślna",
                           " Odległość między\n wymiarami | " + f2(tank->DimDist) + "- | [ mm ] | domyślna*"})
                  .join('\n')
                  .toStdString());
    // The two switches turned off on the task, level 2 and the minimum level, are the ones without
    // an asterisk.
    EXPECT_EQ(switches, (QStringList{"Rysuj fundament*", "Rysuj poziom 1*", "Rysuj poziom 2", "Rysuj poziom 3*",
                                     "Rysuj poziom alarmowy*", "Rysuj poziom maksymalny*", "Rysuj poziom minimalny",
                                     "Rysuj poziom tłoczenia*"}));
    EXPECT_EQ(texts, (QStringList{"Zamknij", QString::fromUtf8("Właściwości rysunku zbiornika")}));
    ShowPage(QStringLiteral("Dane"));
}

// Guards the mend: a flow typed in any unit reached the task only when it
// differed from the held one at one decimal of the unit shown, so 0,012 m3/s
// over 20 m3/h, or 0,00012 l/s over 0, was shown but never held.
TEST_F(KvzWindow, AFlowTypedInAnyUnitIsTheTasksAndAClickAndTabKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    const quint8 unit = FlowUnit;
    // A field can take the keyboard focus only in the active window, and the Tab below depends on
    // that.
    QApplication::setActiveWindow(window);
    // All five units with seven flows, from values far below the decimals shown up to 99999, the
    // same typed number meaning another flow in each unit.
    for (const quint8 u : {0, 1, 2, 3, 4})
        for (const double typed : {0.0001, 0.00012, 0.005, 0.012, 1.23456, 12.345, 99999.0}) {
            FlowUnit = u;
            // A known other flow goes in first, so that the number typed next is a change and
            // cannot be found in the task from the round before.
            Type(form->EditQs, 20);
            form->RefreshView();
            Type(form->EditQs, typed);
            SCOPED_TRACE(QStringLiteral("unit %1, Qs %2 shown %3").arg(u).arg(typed).arg(form->EditQs->text()).toStdString());
            // The tolerance grows with the flow, as a fixed one would be too loose for 0.0001 l/s
            // and too tight for 99999 m3/s.
            EXPECT_NEAR(task->Qs, FlowUnitToM3h(typed), FlowUnitToM3h(typed) * 1e-9);
            // A click into the field and Tab, nothing typed.
            form->EditQs->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(form->EditQs, Qt::Key_Tab);
            // The field may show fewer decimals than the task holds, so leaving it untouched must
            // not read the shown text back.
            EXPECT_NEAR(task->Qs, FlowUnitToM3h(typed), FlowUnitToM3h(typed) * 1e-9);
        }
    FlowUnit = unit;
}

// Guards the mend: after a unit chosen in another window the "Dobór pompy"
// line read "Qw= 0,00 [l/s]" while Qw was 4,00 l/s (the label followed, the
// number not), and the sketch's caption read "Qs [m3/m".
TEST_F(KvzWindow, TheDutyLineAndTheFlowCaptionsFollowAUnitChosenElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    const quint8 unit = FlowUnit;
    // Each unit differs from the one before it, so each step is a real change. The pump page is
    // not opened, so its label has to follow while out of sight.
    for (const quint8 u : {3, 0, 1, 2, 4}) {
        ChangeFlowUnit(u, window); // as the duty point's "Ustawienia" does
        SCOPED_TRACE(GetFlowUnitLabel().toStdString());
        // The label's trailing blanks are cut off before the comparison.
        EXPECT_EQ(form->LabQw->text().trimmed(), FlowResultText(task->GetQw()));
        EXPECT_EQ(form->LabQwJedn->text(), GetFlowUnitLabel());
        EXPECT_EQ(form->LabQsJedn->text(), QStringLiteral("Qs ") + GetFlowUnitLabel());
        // A longer unit needs more room: the label has to be at least as wide as its text asks
        // for, or the caption is cut.
        EXPECT_GE(form->LabQsJedn->width(), form->LabQsJedn->sizeHint().width());
    }
    ChangeFlowUnit(unit, window);
}

// Guards the mend: an option typed on "Opcje zadania" reached the task only
// when the tab was left, so Ctrl+S there saved the old value and the close
// question asked nothing.
TEST_F(KvzWindow, AnOptionTypedIsSavedAndAskedForWithoutLeavingItsTab)
{
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    EnterStation();
    QTemporaryDir dir;
    task->SaveToFile(dir.filePath(QStringLiteral("kvz.tbz")));
    // Takes the saved state as the one to compare with, so that a later question can come from the
    // typed price alone.
    form->Zadanie()->TakeAsUnchanged();
    ShowPage(QStringLiteral("Opcje zadania"));
    // Real key strokes, and no editingFinished as Type would send: the focus stays in the field,
    // which is the state a user is in when saving with the keyboard.
    const auto typeWithKeys = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    typeWithKeys(form->EKosztJednostkowy, QStringLiteral("0.4"));
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_EQ(asked.size(), 1);
    // CloseQuery itself has to take over the text still being typed; otherwise it would compare
    // the old price and ask nothing.
    EXPECT_DOUBLE_EQ(task->K_energii, 0.4);
    typeWithKeys(form->EKosztJednostkowy, QStringLiteral("0.55"));
    // Saving has to do the same with a second price, and afterwards nothing may be left marked as
    // changed.
    form->ZapiszClick();
    EXPECT_DOUBLE_EQ(task->K_energii, 0.55);
    EXPECT_FALSE(task->Modified());
}

// Guards the mend: a typed outlet ordinate dropped the chosen pump, yet the
// results chart kept drawing its duty points and curves on the old scale.
TEST_F(KvzWindow, ADroppedPumpLeavesTheResultsChartWithoutDutyPoints)
{
    // Both kinds of station go through the same steps, each in a window of its own.
    for (const QString& entry : {kSewage, kRain}) {
        SCOPED_TRACE(entry.toStdString());
        ASSERT_NO_FATAL_FAILURE(Open(entry));
        ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
        ShowPage(QStringLiteral("Wyniki"));
        TDiagram* chart = form->Wykresy->DiagWynH;
        // Paints the chart into a picture and counts the pixels of pure red, the colour of the
        // duty points; 0 means that none is drawn.
        const auto redPixels = [chart] {
            QImage image(chart->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            chart->PaintTo(painter, image.rect(), false);
            painter.end();
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    red += image.pixel(x, y) == qRgb(255, 0, 0);
            return red;
        };
        ASSERT_GT(redPixels(), 0) << "the duty points of the chosen pump";
        ShowPage(QStringLiteral("Dane"));
        // Changing the outlet with a pump chosen puts a question, and Yes lets the change drop the
        // pump.
        answer = QMessageBox::Yes;
        // An outlet 3 m higher asks for another head, so the pump chosen for the old one can no
        // longer stand.
        TypeInto(form->EditRz_kol, FormatFloat(QStringLiteral("0.##"), task->Rz_kolt + 3));
        ASSERT_EQ(task->GetSelectedPompa(), nullptr) << "the choice is dropped";
        ShowPage(QStringLiteral("Wyniki"));
        EXPECT_EQ(redPixels(), 0);
        // The pump's curve has to be off as well, not just the discs on it.
        EXPECT_FALSE(form->Wykresy->dFunWynH->GetIsOn());
        // Nothing was searched on the new data: no reason why none was found.
        ShowPage(QStringLiteral("Dobór pompy"));
        EXPECT_FALSE(form->PompyZnalez->PowodLab->isVisible()) << form->PompyZnalez->PowodLab->text().toStdString();
        // Back to No before closing, so that the changed task is not saved on the way out and the
        // next round starts from the usual reply.
        answer = QMessageBox::No;
        window->MdiClient->closeAllSubWindows();
        // The closed window is really deleted here, before the next station opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Guards the mend: without a duty point of the first pump the results tab
// showed the station's starts as "brak" while the report printed "0,00".
TEST_F(KvzWindow, StarlessStationPrintsBrakWhereItsResultsShowIt)
{
    // The printed text is read with an outside tool; on a machine without it the test is skipped
    // and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext";
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    // An empty duty is put in after the pump was chosen, so the pump stays while its duty point is
    // missing. From here on nothing may recalculate, or the duty would come back.
    task->Duty1 = TKvzDuty{}; // the first pump without a duty point
    ASSERT_LE(task->MaxStarts(), 0);
    ShowPage(QStringLiteral("Zbiornik")); // a page change fills the results without recalculating
    ShowPage(QStringLiteral("Wyniki"));
    form->FillWyniki();
    EXPECT_EQ(ResultsGridCell(form->WynikiGrid, QStringLiteral("Max. liczba włączeń pompy w przepompowni"), 1).trimmed(),
              QStringLiteral("brak"));
    TPPS_KvzRap* raport = ShownReport();
    ASSERT_NE(raport, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kvz.pdf"));
    raport->ExportToPdf(pdf);
    // Looks in the PDF's text for what follows the caption, so screen and print are held to the
    // same word.
    EXPECT_EQ(PdfTextAfter(PdfText(pdf), QStringLiteral("Liczba włączeń pompy w przepompowni")),
              QStringLiteral("brak [ 1/h ]"));
}

// Guards the mend: an energy price typed on "Opcje zadania" reached the
// task, but "Wyniki" and the report went on with the cost of the older
// price until a save refreshed the window (and after a second change again
// the older one). Leaving "Opcje" works the results out again.
TEST_F(KvzWindow, ANewEnergyPriceCostsTheResultsAndTheReportAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open(kRain));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ShowPage(QStringLiteral("Wyniki"));
    // The energy for a cubic metre does not depend on its price, so it is read once and serves
    // both rounds.
    const double energy = task->Duty1.EnergyPerM3();
    // Two prices in turn, because the second change has to replace the first and not fall back to
    // an earlier cost.
    for (const double price : {1.2, 0.45}) {
        SCOPED_TRACE(price);
        ShowPage(QStringLiteral("Opcje zadania"));
        form->EKosztJednostkowy->setFocus();
        form->EKosztJednostkowy->selectAll();
        QTest::keyClicks(form->EKosztJednostkowy, FormatFloat(QStringLiteral("0.00"), price));
        ShowPage(QStringLiteral("Wyniki"));
        ASSERT_DOUBLE_EQ(task->K_energii, price);
        // The cost is energy times price: 0.1 at a price of 1.2 gives 0.12, and at 0.45 gives
        // 0.045.
        EXPECT_NEAR(task->Duty1.CostPerM3(), energy * price, 1e-9);
        TPPS_KvzRap* raport = ShownReport();
        ASSERT_NE(raport, nullptr);
        // Without the tool just the printed part is passed over; the checks on the task above
        // still run for both prices.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            continue;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kvz.pdf"));
        raport->ExportToPdf(pdf);
        // The report prints the cost with four decimals, so the expected text is rounded the same
        // way.
        EXPECT_TRUE(PdfText(pdf).contains(FormatFloat(QStringLiteral("0.0000"), energy * price)))
            << FormatFloat(QStringLiteral("0.0000"), energy * price).toStdString();
    }
}

// Guards the mend: a report shown once kept the flow unit it was built in
// when another window chose a new one (816,0 [l/min] beside a chart in
// m3/s), also after "Wyniki" and back. A kept report is built again when
// anything it prints changes.
TEST_F(KvzWindow, AShownReportFollowsAFlowUnitChosenElsewhere)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext";
    ASSERT_NO_FATAL_FAILURE(Open(kSewage));
    const quint8 unit = FlowUnit;
    // Chosen before the report is first shown, so that l/min is the unit the report is built in.
    ChangeFlowUnit(2, window); // l/min
    ASSERT_NO_FATAL_FAILURE(ChooseFirstPump());
    ASSERT_NE(ShownReport(), nullptr);
    QTemporaryDir dir;
    // Events are processed first, so that a rebuild waiting in the queue is done. The report is
    // fetched from the form on each call, as a pointer kept from before could belong to a replaced
    // one.
    const auto printed = [&] {
        QCoreApplication::processEvents();
        const QString pdf = dir.filePath(QStringLiteral("kvz.pdf"));
        form->Raport->ExportToPdf(pdf);
        return PdfText(pdf);
    };
    EXPECT_TRUE(printed().contains(QStringLiteral("[l/min]")));
    ChangeFlowUnit(4, window); // m3/s, as the duty point's "Ustawienia" does
    QString text = printed();
    // Both halves are needed: the old unit gone from the whole print and the new one in it, so a
    // report converted in part does not pass.
    EXPECT_FALSE(text.contains(QStringLiteral("[l/min]")));
    EXPECT_TRUE(text.contains(QStringLiteral("m3/s")));
    // Leaving the page and returning must not bring an older report back.
    ShowPage(QStringLiteral("Wyniki"));
    ShowPage(QStringLiteral("Raport"));
    text = printed();
    EXPECT_FALSE(text.contains(QStringLiteral("[l/min]")));
    ChangeFlowUnit(unit, window);
}
