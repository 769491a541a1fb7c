// The window the Velm sets share: Start and Dalej follow the chosen pump,
// the window length of at least 10 minutes, the question on closing and the
// free name proposed for a new task.
#include "PlayedPicture.h"
#include "ElementOfLoss.h"
#include "LayoutCheck.h"
#include "ModalAnswers.h"
#include "NonFiniteTexts.h"
#include "NumberEdit.h"
#include "PdfText.h"
#include "PrinterToPdf.h"
#include "pipeline/r_opor.h"
#include "QRPrinter.h"
#include "Stud_ZbOtwVelmRaport.h"
#include "StudVelmPompyZnalezForm.h"
#include "StudZbVelmSymul.h"
#include "StudZbiorVelmAbstrForm.h"
#include "Stud_ZbOtwVelmZad.h"
#include "SymulDrawer.h"
#include "SysUtils.h"
#include "VelmSample.h"
#include "UserNumber.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>

namespace {

// The smallest concrete form of the shared window: it fills in the title, the default chart and
// the report that the base asks its descendants for. SetDefaultChart draws nothing and counts its
// calls, so a test can tell exactly when the base wanted a default chart.
class TTestVelmForm : public TStudZbiorVelmAbstrForm {
public:
    // The base puts this between "ZADANIE: " and ", PROJECT: ", which is how the title checked in
    // the first test comes about.
    QString GetTytulZadania() const override { return QStringLiteral("R-K STUDNIA"); }
    void SetDefaultChart() override { ++defaultCharts; }
    // The base keeps the returned report only while its tab is in use: the report test sees it
    // destroyed after a change of tab and again on closing.
    TVelmRaport* CreateRaport() override { return new TStud_ZbOtwVelmRaport(this); }
    int defaultCharts = 0;
};

// A well set whose window is set as the task's own window would be.
class TWellWithWindow : public TStud_ZbOtwVelmZad {
public:
    using TStud_ZbOtwVelmZad::SetForm;
};

// Joins one well task and one window in both directions for each test: the window reads and writes
// the task, and the task refreshes the window. Both links are made in SetUp and undone in
// TearDown, before either member is destroyed.
class VelmBaseWindowTest : public VelmSampleTest {
protected:
    void SetUp() override
    {
        VelmSampleTest::SetUp();
        // A skip in the base SetUp returns only from that method, so without this check the set-up
        // below would go on in a test already marked as skipped.
        if (IsSkipped())
            return;
        // The well's data goes in before the window is attached, so the window first shows a
        // filled task.
        SetWell(task_);
        // As the task's own window: its changes refresh the window.
        task_.SetForm(&form_);
        form_.SetZadanie(&task_);
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed. Clearing both pointers here keeps either
        // destructor from reaching the other object through an old link.
        task_.SetForm(nullptr);
        form_.SetZadanie(nullptr);
    }

    // Members are destroyed in reverse order, so the window goes first, while the task still
    // exists. Keep this order when adding members.
    TWellWithWindow task_;
    TTestVelmForm form_;
};

TEST_F(VelmBaseWindowTest, StartAndDalejNeedAChosenPump)
{
    EXPECT_FALSE(form_.SymulStartBtn->isEnabled());
    EXPECT_FALSE(form_.SymulContinueBtn->isEnabled());
    EXPECT_FALSE(form_.SymulStopBtn->isEnabled());
    // An assertion, not an expectation: without a chosen pump the checks below would say nothing
    // about the buttons.
    ASSERT_TRUE(ChoosePump(task_, QStringLiteral("VGL 4-8")));
    form_.RefreshView();
    EXPECT_TRUE(form_.SymulStartBtn->isEnabled());
    // Nothing simulated yet: nothing to continue.
    EXPECT_FALSE(form_.SymulContinueBtn->isEnabled());
    EXPECT_EQ(form_.windowTitle(), "ZADANIE: R-K STUDNIA, PROJECT: BezNazwy");
}

// Follows the user's path: the duty point on the selection tab, the search, the list of found
// pumps, the choice. The chosen pump is an index into the task's found pumps, with -1 for none,
// and Start is enabled only while there is one.
TEST_F(VelmBaseWindowTest, SearchShowsTheFoundPumpsAndChoosingOneEnablesStart)
{
    form_.PageControl->setCurrentWidget(form_.DoborTab);
    EXPECT_EQ(form_.LabDobQw2->text(), UserNumber("4.00 "));
    EXPECT_EQ(form_.LabDobHw2->text(), FormatFloat(QStringLiteral("0.00 "), task_.GetHw()));
    // The list window does not exist until the first search makes it.
    EXPECT_EQ(form_.ZnalezPompForm, nullptr);
    QTest::mouseClick(form_.SzukajBtn, Qt::LeftButton);
    ASSERT_NE(form_.ZnalezPompForm, nullptr);
    ASSERT_GT(task_.GetPompaCount(), 0);
    EXPECT_EQ(form_.ZnalezPompForm->Grid->model()->rowCount(), task_.GetPompaCount());
    // Row 0 is what matters: the chosen number is expected to be 0 below, so the grid's rows run
    // in the same order as the task's pumps.
    form_.ZnalezPompForm->Grid->setCurrentIndex(form_.ZnalezPompForm->Grid->model()->index(0, 2));
    // A shroud warning, if the pump needs one, is answered.
    TModalAnswers answers({Press(QMessageBox::Ok)});
    QTest::mouseClick(form_.ZnalezPompForm->WybierzBtn, Qt::LeftButton);
    EXPECT_EQ(task_.GetNumerWybranejPompy(), 0);
    // Whether the warning comes depends on the pump that heads the list, so the expected count is
    // taken from the task and not fixed at one.
    EXPECT_EQ(answers.Messages.size(), task_.NeedsPlaszcz() ? 1 : 0);
    EXPECT_TRUE(form_.SymulStartBtn->isEnabled());
    // A new search chooses no pump.
    QTest::mouseClick(form_.SzukajBtn, Qt::LeftButton);
    EXPECT_EQ(task_.GetNumerWybranejPompy(), -1);
    EXPECT_FALSE(form_.SymulStartBtn->isEnabled());
}

// Covers the two ways a search comes to nothing. When there is no duty head a message box gives
// the reason and no list is examined; when a search ran but rejected every pump, the reason stands
// in the label of the list window.
TEST_F(VelmBaseWindowTest, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    const QString other = QStringLiteral("Nie znaleziono pomp. Odrzucone: ");
    const struct {
        const char* name;
        std::function<void(TWellWithWindow&)> change;
        QString headline, reason;
    } cases[] = {
        // More than the well gives: no duty head, so no search; "Szukaj" says why.
        {"a flow far beyond the well", [](TWellWithWindow& t) { t.SetQw(10000); }, {},
         QStringLiteral("Studnia nie da wymaganej wydajności Qw")},
        {"a casing narrower than every pump", [](TWellWithWindow& t) { t.SetD_stud_wew(0.02); }, other,
         QStringLiteral("pompa lub silnik nie mieści się w studni (")},
    };
    form_.PageControl->setCurrentWidget(form_.DoborTab);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what the previous case changed, so the flow of 10000 does not carry over into
        // the narrow casing case. The casing is then set to 0.11, which the second case replaces
        // with 0.02.
        SetWell(task_);
        task_.SetD_stud_wew(0.11);
        c.change(task_);
        TModalAnswers answers({Press(QMessageBox::Ok)});
        QTest::mouseClick(form_.SzukajBtn, Qt::LeftButton);
        // An empty headline marks the case answered by a message box; the rest of the loop
        // concerns the list window only.
        if (c.headline.isEmpty()) {
            EXPECT_EQ(task_.GetPompaCount(), 0);
            ASSERT_EQ(answers.Messages.size(), 1);
            EXPECT_TRUE(answers.Messages.first().startsWith(c.reason)) << answers.Messages.first().toStdString();
            continue;
        }
        ASSERT_NE(form_.ZnalezPompForm, nullptr);
        EXPECT_EQ(task_.GetPompaCount(), 0);
        const QString shown = form_.ZnalezPompForm->PowodLab->text();
        EXPECT_TRUE(shown.startsWith(c.headline) && shown.contains(c.reason)) << shown.toStdString();
    }
}

TEST_F(VelmBaseWindowTest, ATaskWithFoundPumpsShowsThemAtOnce)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    task.Search();
    ASSERT_GT(task.GetPompaCount(), 0);
    // The window is made after the search, so the list it shows can only come from SetZadanie
    // finding pumps already in the task.
    TTestVelmForm form;
    form.SetZadanie(&task);
    ASSERT_NE(form.ZnalezPompForm, nullptr);
    EXPECT_EQ(form.ZnalezPompForm->Zadanie(), &task);
    form.SetZadanie(nullptr);
}

// Each row holds an edit, its text at the start, the text to type, and a pointer to the task's own
// field with the value expected there. Reading through the pointer after Return shows that the
// entry reached the task, not just the edit.
TEST_F(VelmBaseWindowTest, DataTabShowsAndWritesTheSharedDataOnlyWhenTyped)
{
    const struct {
        QLineEdit* edit;
        const char* shown;
        const char* typed;
        const double* field;
        double value;
    } cases[] = {{form_.Rz_ter_Edit, "100", "101.5", &task_.Rz_ter, 101.5},
                 {form_.Qw_Edit, "4", "6", &task_.Qw, 6},
                 {form_.Rz_kolT_Edit, "105", "104", &task_.Rz_kolT, 104},
                 {form_.P_kolT_Edit, "0.25", "0.3", &task_.P_kolT_MPa, 0.3},
                 {form_.EditRzPompy, "70", "72", &task_.Rz_pompy, 72}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.edit->text(), UserNumber(c.shown)) << c.typed;
        // Leaving an edit untouched changes nothing.
        task_.SetModified(false);
        // Return on an untouched edit must not write back the shown text: that text is rounded for
        // display, and writing it would also mark the task as changed.
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_FALSE(task_.Modified()) << c.typed;
        // The text is typed key by key because typing sets the edit's modified flag, which setText
        // would clear.
        c.edit->clear();
        QTest::keyClicks(c.edit, QLatin1String(c.typed));
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_NEAR(*c.field, c.value, 1e-12) << c.typed;
        EXPECT_TRUE(task_.Modified()) << c.typed;
    }
    // The label is on another tab, yet it already follows the 6 typed into Qw by the second row of
    // the table.
    EXPECT_EQ(form_.LabDobQw2->text(), UserNumber("6.00 "));
    // The set's delivery pipeline, empty yet: no loss.
    EXPECT_EQ(form_.KopEdit->text(), UserNumber("0.00"));
    EXPECT_TRUE(form_.KopEdit->isReadOnly());
}

TEST_F(VelmBaseWindowTest, OptionsShowAndWriteTolerancesWeightsCostAndPressure)
{
    EXPECT_EQ(form_.QTolMinEdit->text(), UserNumber("0.95"));
    EXPECT_EQ(form_.QTolMaxEdit->text(), UserNumber("1.20"));
    EXPECT_EQ(form_.EditNKosztJed->text(), UserNumber("0.30"));
    EXPECT_EQ(form_.EditNOpPbar->text(), UserNumber("1013.0"));
    // The track bar works in whole hundredths of the weight: a weight of 0.7 stands at 70, as the
    // end of this test checks in the other direction.
    EXPECT_EQ(form_.TrackBarETA->value(), qRound(task_.WeightEta * 100));
    const struct {
        QLineEdit* edit;
        const char* typed;
        const double* field;
        double value;
    } cases[] = {{form_.QTolMaxEdit, "1.3", &task_.QTolMax, 1.3},
                 {form_.HTolMinEdit, "0,9", &task_.HTolMin, 0.9},
                 {form_.EditNKosztJed, "0.55", &task_.K_energii, 0.55},
                 {form_.EditNOpPbar, "980", &task_.Pbar, 98000}};
    for (const auto& c : cases) {
        task_.SetModified(false);
        c.edit->clear();
        QTest::keyClicks(c.edit, QLatin1String(c.typed));
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_NEAR(*c.field, c.value, 1e-9) << c.typed;
        EXPECT_TRUE(task_.Modified()) << c.typed;
    }
    // Not a number: a message, and the value stays.
    TModalAnswers answers({Press(QMessageBox::Ok)});
    form_.QTolMinEdit->clear();
    QTest::keyClicks(form_.QTolMinEdit, QStringLiteral("abc"));
    QTest::keyClick(form_.QTolMinEdit, Qt::Key_Return);
    EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form_.QTolMinEdit))});
    EXPECT_EQ(task_.QTolMin, 0.95);
    // After a refusal the edit goes back to the task's value, so the window does not keep showing
    // "abc" over a stored 0.95.
    EXPECT_EQ(form_.QTolMinEdit->text(), UserNumber("0.95"));
    form_.TrackBarETA->setValue(70);
    EXPECT_EQ(form_.EditETA->text(), "70");
    EXPECT_NEAR(task_.WeightEta, 0.7, 1e-12);
}

// Takes a run through Start, Stop and Dalej with the buttons, while the time itself is advanced by
// direct calls of Step.
TEST_F(VelmBaseWindowTest, RunShowsItsClockStopsAndContinues)
{
    ASSERT_TRUE(ChoosePump(task_, QStringLiteral("VGL 4-8")));
    form_.PageControl->setCurrentWidget(form_.SymulacjaTab);
    form_.resize(1000, 600);
    form_.show();
    QTest::mouseClick(form_.SymulStartBtn, Qt::LeftButton);
    TStudZbVelmSymul* symul = task_.GetSymul();
    ASSERT_TRUE(symul->IsRunning());
    symul->Stop();   // the test steps by hand, not on the timer
    symul->Start();
    for (int i = 0; i < 30; ++i)
        symul->Step();
    // Thirty steps make one minute on the clock, so each step advances the simulated time by 2 s.
    EXPECT_EQ(form_.SymulTimePanel->text(), "00:01:00");
    EXPECT_FALSE(form_.SymulStartBtn->isEnabled());
    EXPECT_TRUE(form_.SymulStopBtn->isEnabled());
    QTest::mouseClick(form_.SymulStopBtn, Qt::LeftButton);
    EXPECT_FALSE(symul->IsRunning());
    EXPECT_TRUE(form_.SymulStartBtn->isEnabled());
    EXPECT_TRUE(form_.SymulContinueBtn->isEnabled());
    QTest::mouseClick(form_.SymulContinueBtn, Qt::LeftButton);
    EXPECT_TRUE(symul->IsRunning());
    // A run started anew would stand near 0, so 60 s or more shows that Dalej went on from where
    // the run stopped. It is not compared for equality because the timer may already have added a
    // step.
    EXPECT_GE(symul->GetTime(), 60);
    symul->Stop();
    // The speed track shows and sets the simulator's speed.
    form_.SymulSpeedTrack->setValue(25);
    EXPECT_NEAR(symul->GetSpeed(), 0.25, 0.01);
}

// The count goes 1, 2 for two showings before any run, stays at 2 for a showing after Start, and
// reaches 3 only through the button. A chart the user has run with is therefore not replaced by
// merely changing tabs.
TEST_F(VelmBaseWindowTest, DefaultChartOnEveryShowingBeforeTheFirstStartAndOnDomyslne)
{
    ASSERT_TRUE(ChoosePump(task_, QStringLiteral("VGL 4-8")));
    form_.show();
    form_.PageControl->setCurrentWidget(form_.SymulacjaTab);
    EXPECT_EQ(form_.defaultCharts, 1);
    form_.PageControl->setCurrentWidget(form_.DaneTab);
    form_.PageControl->setCurrentWidget(form_.SymulacjaTab);
    EXPECT_EQ(form_.defaultCharts, 2);
    QTest::mouseClick(form_.SymulStartBtn, Qt::LeftButton);
    task_.GetSymul()->Stop();
    form_.PageControl->setCurrentWidget(form_.DaneTab);
    form_.PageControl->setCurrentWidget(form_.SymulacjaTab);
    EXPECT_EQ(form_.defaultCharts, 2);
    QTest::mouseClick(form_.SymulDomyslneBtn, Qt::LeftButton);
    EXPECT_EQ(form_.defaultCharts, 3);
}

TEST(VelmBaseWindowHelpers, EditColoursMarkErrorsAndReadOnlyResults)
{
    // One edit serves all the cases, so each call must replace the colours left by the one before.
    // The last case proves it: an editable edit without an error returns to the application's
    // palette after cyan.
    QLineEdit edit;
    const struct {
        bool readOnly, error, highlight;
        // An error wins over everything: red even when the edit is read-only and highlighted. The
        // highlight shows as cyan only on a read-only edit.
        QColor base, text;
    } cases[] = {{false, true, false, Qt::red, Qt::white},
                 {true, true, true, Qt::red, Qt::white},
                 {true, false, true, Qt::cyan, Qt::black},
                 {false, false, true, QApplication::palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Text)}};
    for (const auto& c : cases) {
        edit.setReadOnly(c.readOnly);
        TStudZbiorVelmAbstrForm::SetEditColors(&edit, c.error, c.highlight);
        EXPECT_EQ(edit.palette().color(QPalette::Base), c.base);
        EXPECT_EQ(edit.palette().color(QPalette::Text), c.text);
    }
    TStudZbiorVelmAbstrForm::SetEditEditable(&edit, false);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::cyan));
    TStudZbiorVelmAbstrForm::SetEditEditable(&edit, true);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST(VelmBaseWindowHelpers, NegativeValuesAreRefusedWithAMessage)
{
    // Zero is on the accepted side of the limit. The message list is compared whole, so an
    // accepted value must also bring up no box.
    const struct {
        double value;
        bool accepted;
    } cases[] = {{-0.01, false}, {0, true}, {3, true}};
    for (const auto& c : cases) {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        EXPECT_EQ(TStudZbiorVelmAbstrForm::CheckNonNegative(nullptr, c.value), c.accepted) << c.value;
        EXPECT_EQ(answers.Messages, c.accepted ? QStringList{} : QStringList{"Wartość nie może być ujemna"}) << c.value;
    }
}

// Division n covers the part from n/10 to (n + 1)/10 of the height, so 3 gives 0.3 to 0.4.
// Division 10 gives 1.0 to 1.1, just above the top. The values always span the whole height, here
// from 40 to 40 + 2.5 = 42.5.
TEST(VelmBaseWindowHelpers, RangeDivisionCoversItsTenthOfTheHeight)
{
    const struct {
        int division;
        double partMin, partMax;
    } cases[] = {{10, 1.0, 1.1}, {0, 0.0, 0.1}, {3, 0.3, 0.4}};
    for (const auto& c : cases) {
        TSymulRange range;
        TStudZbiorVelmAbstrForm::SetRangeDivision(&range, 2.5, 40, c.division);
        EXPECT_NEAR(range.PartMin, c.partMin, 1e-12) << c.division;
        EXPECT_NEAR(range.PartMax, c.partMax, 1e-12) << c.division;
        EXPECT_EQ(range.ValMin, 40);
        EXPECT_EQ(range.ValMax, 42.5);
    }
}

TEST(VelmBaseWindowHelpers, TrackBarMapsZeroToScaleAndBackAScaleOfZeroCountingAsOne)
{
    // The position is value / scale * 100: 0.3 at a scale of 0.6 gives 50. With a scale of 0 taken
    // as 1 there is no division by zero, and 0.25 gives 25. TrackValue must lead back to the same
    // value.
    const struct {
        double value, scale;
        int position;
    } cases[] = {{0.3, 0.6, 50}, {0.6, 0.6, 100}, {0, 0.6, 0}, {0.25, 0, 25}};
    for (const auto& c : cases) {
        EXPECT_EQ(TStudZbiorVelmAbstrForm::TrackPosition(c.value, c.scale, 100), c.position) << c.value;
        EXPECT_NEAR(TStudZbiorVelmAbstrForm::TrackValue(c.position, c.scale, 100), c.value, 1e-12) << c.value;
    }
}

TEST_F(VelmBaseWindowTest, SimulationTimeIsAtLeastTenMinutes)
{
    // The edit takes minutes and the simulator keeps seconds: "45" becomes 2700. "10" lies exactly
    // on the limit and is accepted, while "5" is refused and leaves the 1800 s, shown again as
    // "30".
    const struct {
        const char* typed;
        double endTime;  // s
        bool refused;
    } cases[] = {{"5", 1800, true}, {"45", 2700, false}, {"10", 600, false}};
    for (const auto& c : cases) {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        form_.EditNSymCzas->setText(QLatin1String(c.typed));
        QTest::keyClick(form_.EditNSymCzas, Qt::Key_Return);
        EXPECT_EQ(task_.GetSymul()->GetEndTime(), c.endTime) << c.typed;
        EXPECT_EQ(answers.Messages,
                  c.refused ? QStringList{NumberFieldMessage(NumberFieldOf(form_.EditNSymCzas))} : QStringList{})
            << c.typed;
        EXPECT_EQ(form_.EditNSymCzas->text(), c.refused ? "30" : c.typed) << c.typed;
        // Returns to 30 minutes so that no case depends on the length accepted by the one before.
        task_.GetSymul()->SetEndTime(1800);
    }
}

// Guards the mend: boxes made without a title showed the executable's name
// "tarsil"; a refused number says "Błąd", the run's length below its ten
// minutes included.
TEST_F(VelmBaseWindowTest, MessageBoxesCarryBladOrTheProgramsCaption)
{
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* title;
    } cases[] = {{form_.QTolMinEdit, "abc", "Błąd"}, {form_.EditNSymCzas, "5", "Błąd"}};
    for (const auto& c : cases) {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        c.edit->setText(QLatin1String(c.typed));
        // setText clears the modified flag, and Return on an unmodified edit writes nothing, so
        // the flag is set by hand to have the text read.
        c.edit->setModified(true);
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_EQ(answers.Titles, QStringList{QString::fromUtf8(c.title)}) << c.typed;
    }
}

TEST_F(VelmBaseWindowTest, NanAndInfinityAreRefusedByTheOptionsAndTheRunLength)
{
    for (const QString& text : NonFiniteTexts()) {
        // Two answers, one for each field's refusal. The first message is compared before the
        // second field is touched, and the total is checked at the end of the round.
        TModalAnswers answers({Press(QMessageBox::Ok), Press(QMessageBox::Ok)});
        form_.QTolMinEdit->setText(text);
        form_.QTolMinEdit->setModified(true);
        QTest::keyClick(form_.QTolMinEdit, Qt::Key_Return);
        EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form_.QTolMinEdit))});
        EXPECT_EQ(task_.QTolMin, 0.95) << text.toStdString();
        // An endless run would never end.
        form_.EditNSymCzas->setText(text);
        QTest::keyClick(form_.EditNSymCzas, Qt::Key_Return);
        EXPECT_EQ(task_.GetSymul()->GetEndTime(), 1800) << text.toStdString();
        EXPECT_EQ(form_.EditNSymCzas->text(), "30");
        EXPECT_EQ(answers.Messages.size(), 2);
    }
}

// An unchanged task closes without a question. For a changed one Cancel keeps the window open and
// No lets it close; exactly one question is asked in both cases.
TEST_F(VelmBaseWindowTest, ClosingAsksOnlyForAChangedTask)
{
    const struct {
        bool modified;
        QMessageBox::StandardButton answer;
        bool closes;
        int questions;
    } cases[] = {{false, QMessageBox::NoButton, true, 0},
                 {true, QMessageBox::Cancel, false, 1},
                 {true, QMessageBox::No, true, 1}};
    for (const auto& c : cases) {
        task_.SetModified(c.modified);
        TModalAnswers answers({Press(c.answer)});
        EXPECT_EQ(form_.CloseQuery(), c.closes);
        EXPECT_EQ(answers.Messages.size(), c.questions);
    }
}

TEST_F(VelmBaseWindowTest, PlikMenuListsItsCommands)
{
    QStringList titles;
    // A separator has no text of its own, so it is written as "-" to have its place in the menu
    // checked too.
    for (const QAction* a : form_.WQ_MainMenu->actions())
        titles << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(titles, QStringList({"Zapisz", "Zapisz jako...", "-", "Zamknij"}));
}

TEST_F(VelmBaseWindowTest, NewTaskIsProposedTheNextFreeNameInArchiwumAlsoUnderAPercentFolder)
{
    QTemporaryDir temp;
    // The second folder carries "%s" and "%d": a path passed through a formatting call as part of
    // its pattern would come out altered.
    for (const QString sub : {QStringLiteral("program"), QStringLiteral("pro%sgram%d")}) {
        const QString program = temp.filePath(sub);
        const QString archiwum = QDir(program).filePath(QStringLiteral("Archiwum"));
        ASSERT_TRUE(QDir().mkpath(archiwum));
        EXPECT_EQ(form_.ProposedFileName(program), archiwum + "/BezNazwy000.tbz");
        // An empty file is enough to take a name: the proposal then moves from 000 to 001.
        QFile taken(archiwum + "/BezNazwy000.tbz");
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.close();
        EXPECT_EQ(form_.ProposedFileName(program), archiwum + "/BezNazwy001.tbz");
    }
    // A task with a file keeps it.
    const QString file = temp.filePath(QStringLiteral("studnia.tbz"));
    // Saving gives the task its file name, which then wins over the folder passed to
    // ProposedFileName.
    task_.SaveToFile(file);
    EXPECT_EQ(form_.ProposedFileName(temp.path()), file);
}

} // namespace

namespace {

// "Page size: W x H pts" of pdfinfo; empty size without the tool.
QSizeF PdfPageSize(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    const auto m = size.match(QString::fromUtf8(p.readAllStandardOutput()));
    // A default QSizeF has both sides at -1, so when no size could be read the landscape check of
    // width above height fails instead of passing.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

} // namespace

// Guards the mend: a picture made by rendering the tab's widgets lost the
// edits' values and parts of the captions.
TEST_F(VelmBaseWindowTest, DataTabPrintsEveryCaptionAndValueOnALandscapePage)
{
    form_.resize(1000, 700);
    form_.show();
    ASSERT_TRUE(form_.CanPrint());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dane.pdf"));
    {
        // The printer object lives only for this block, so it is gone before the PDF is read.
        const TPrinterToPdf printer(pdf);
        form_.PrintView();
    }
    const QString text = PdfText(pdf);
    const struct {
        const char* caption;
        const char* value;
    } rows[] = {{"Rz terenu [m]", "100"}, {"Qw [m3/h]", "4"},      {"Rz kolT [m]", "105"},
                {"P kolT [MPa]", "0.25"},  {"Rz pompy [m]", "70"}};
    for (const auto& row : rows)
        EXPECT_EQ(PdfTextAfter(text, QString::fromUtf8(row.caption)), UserNumber(row.value)) << row.caption;
    const QSizeF page = PdfPageSize(pdf);
    EXPECT_GT(page.width(), page.height());
    form_.PageControl->setCurrentWidget(form_.OpcjeTab);
    // Whether the window can print follows the tab in front: the data tab can be printed, the
    // options tab cannot.
    EXPECT_FALSE(form_.CanPrint());

    // The same picture goes to the clipboard as SVG and as a bitmap.
    form_.CopyDaneToClipboard();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasImage());
    const QString svg = QString::fromUtf8(copied->data(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Rz terenu [m]")));
    // The angle brackets tie the match to the whole text of an SVG element, so a value cut short
    // or run together with its caption would not be found.
    EXPECT_TRUE(svg.contains(QStringLiteral(">105<")));
}

// Guards the mend: on a laptop screen the tab draws its schematic smaller
// to fit, and the printed picture of the tab drew it at its own size, over
// the groups beside and below it. The picture draws it where and as large as
// the tab does.
TEST_F(VelmBaseWindowTest, DataPictureDrawsTheSchematicAsTheTabShowsIt)
{
    // Larger than the 1000 x 700 window, so the tab has to shrink it, and plain red, so that its
    // pixels can be told from the rest of the picture.
    QPixmap schematic(1200, 900);
    schematic.fill(Qt::red);
    form_.DaneImg->setPixmap(schematic);
    form_.resize(1000, 700);
    form_.show();
    // Lets the pending layout work finish first; the label's place and size read next would
    // otherwise be those from before the layout.
    QCoreApplication::processEvents();
    // The label's rectangle in the tab's coordinates, the same ones the picture is expected to
    // draw in.
    const QRect label(form_.DaneImg->mapTo(form_.DaneTab, QPoint(0, 0)), form_.DaneImg->size());
    ASSERT_LT(label.width(), schematic.width()); // the tab shows it smaller
    const QPicture picture = form_.DanePicture();
    const QRect bounds = picture.boundingRect();
    const QImage played = PlayedPicture(picture);
    // Grows to enclose each pure red pixel. The played image starts at the top left of the
    // picture's bounds, so that corner is added to bring a pixel back to the tab's coordinates.
    QRect red;
    for (int y = 0; y < played.height(); ++y)
        for (int x = 0; x < played.width(); ++x)
            if (played.pixel(x, y) == qRgb(255, 0, 0))
                red |= QRect(bounds.topLeft() + QPoint(x, y), QSize(1, 1));
    ASSERT_FALSE(red.isEmpty());
    EXPECT_TRUE(label.contains(red)) << red.x() << "," << red.y() << " " << red.width() << "x" << red.height();
}

TEST_F(VelmBaseWindowTest, RaportTabBuildsTheReportOnceWithTheDataPictureAndAnotherTabDropsIt)
{
    form_.resize(1000, 700);
    form_.show();
    form_.PageControl->setCurrentWidget(form_.RaportTab);
    TVelmRaport* raport = form_.Raport();
    ASSERT_NE(raport, nullptr);
    EXPECT_EQ(raport->Zadanie(), &task_);
    form_.RefreshView();
    // The same pointer after a refresh: the report is built once and kept while its tab stays in
    // front.
    EXPECT_EQ(form_.Raport(), raport);
    EXPECT_FALSE(form_.CanPrint()); // the preview's own "Drukuj" prints it
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    raport->ExportToPdf(pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Zadanie: Studnia głębinowa -> zbiornik otwarty")));
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Rz terenu [m]")), UserNumber("100"));
    // A QPointer turns null when its object is destroyed, so it can be asked after the drop, when
    // the plain pointer may no longer be used.
    QPointer<TVelmRaport> gone = raport;
    form_.PageControl->setCurrentWidget(form_.DaneTab);
    form_.RefreshView();
    EXPECT_EQ(form_.Raport(), nullptr);
    EXPECT_TRUE(gone.isNull());

    // Closing the window drops a report too.
    form_.PageControl->setCurrentWidget(form_.RaportTab);
    gone = form_.Raport();
    ASSERT_FALSE(gone.isNull());
    TVuxForm::TCloseAction action = TVuxForm::caHide;
    // Called directly, as the closing handler would be, so the drop of the report is checked
    // without the window really closing.
    form_.FormClose(&form_, action);
    EXPECT_TRUE(gone.isNull());
}

// The pipeline's window stays open beside the set's window (no longer a
// modal run that took the change back on closing): an element the window
// adds changes the task and its loss field at once.
TEST_F(VelmBaseWindowTest, KopShowsThePipelineAtQwAndAChangedLossChangesTheTask)
{
    TKopZad* kop = task_.GetKopT();
    // Cleared before the pipeline's window opens, so a changed task at the end is due to what
    // happens from here on.
    task_.SetModified(false);
    QTest::mouseClick(form_.KopBtn, Qt::LeftButton);
    auto* w = qobject_cast<TRura*>(kop->Form());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The pipeline takes over the set's required flow, the 4 shown in Qw on the data tab.
    EXPECT_NEAR(kop->GetQm3h(), 4, 1e-9);
    kop->ElList()->Add(ElementOfLoss(2.0, 4));
    w->ElementsChanged(); // as the window's own element editing ends
    EXPECT_TRUE(task_.Modified());
    EXPECT_EQ(form_.KopEdit->text(), UserNumber("2.00"));
    EXPECT_EQ(form_.KopBtn->toolTip(), QStringLiteral("Kalkulator Oporów Przepływu"));
    w->close();
}

TEST_F(VelmBaseWindowTest, EachSetsSchematicLoadsFromTheVelmPictures)
{
    for (const char* name : {"VelmStudZbCisn.bmp", "VelmStudZbOtw.bmp", "VelmZbZbCisn.bmp", "VelmZbZbOtw.bmp"}) {
        // A new window for each name, so a picture left from the previous one cannot pass for a
        // successful load.
        TTestVelmForm form;
        form.LoadDaneImage(QString::fromLatin1(name));
        EXPECT_FALSE(form.DaneImg->pixmap().isNull()) << name;
        EXPECT_EQ(form.DaneImg->pixmap().size(), QSize(520, 400)) << name;
    }
}

TEST_F(VelmBaseWindowTest, EveryPageLaysOutCleanlyWithItsSchematicAndReport)
{
    // Loaded before the window is shown, so the pages are laid out around a schematic of real size
    // and not an empty label.
    form_.LoadDaneImage(QStringLiteral("VelmStudZbCisn.bmp"));
    form_.resize(1000, 700);
    form_.show();
    // The faults are compared as a list with an empty one, so a failure shows which faults were
    // found and not just how many.
    EXPECT_EQ(LayoutFaultsOfAllPages(&form_, QStringLiteral("TStudZbiorVelmAbstrForm")), QStringList());
}
