// The duty-point search as a user drives it on the sample data: "Punkt
// pracy" from the main window's menu, the duty point typed (also in l/s),
// the search run to its end, paused and aborted, the found pumps sorted by
// every column, a found pump's card and curves opened, and the task saved and read
// back with "Otwórz" showing the same list and the same chosen pump.
#include "card/CardCharakterystyka.h"
#include "IPumpCharSel.h"
#include "card/CardParametry.h"
#include "CardShown.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "ChartCheck.h"
#include "CustomPmpCharViewer.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "search/DutyPointCurve.h"
#include "Diagram.h"
#include "FlowUnits.h"
#include "FoundListCheck.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "pump/Pompa.h"
#include "search/MdiSibling.h"
#include "search/PmpZnalFrm.h"
#include "search/StdZadFrmU.h"
#include "search/ZakWyszF.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "ShellFixture.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"

#include <QMessageBox>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList Names(TZadSzukPomp* task)
{
    QStringList names;
    for (int i = 0; i < task->GetPompaCount(); ++i)
        names << task->GetPompa(i)->GetNazwa();
    return names;
}

class DutyPointWindowsTest : public SampleMainWindowTest {
protected:
    // A new duty-point task from the menu, with its window.
    TStdZadForm* OpenDutyPoint()
    {
        TTaskAction* entry = FindTask(window->mnuZadania, QStringLiteral("Punkt pracy"));
        EXPECT_NE(entry, nullptr);
        Q_EMIT window->mnuZadania->aboutToShow();
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        auto* form = qobject_cast<TStdZadForm*>(window->ActiveChildForm());
        EXPECT_NE(form, nullptr);
        form->ShowMessage = [this](const QString& text) { messages << text; };
        return form;
    }

    void Search(TStdZadForm* form)
    {
        QTest::mouseClick(form->StartSearchBtn, Qt::LeftButton);
    }

    // The card of the found pump in that row, opened with Enter.
    TFormPompy* OpenCard(TStdZadForm* form, int row)
    {
        TPompyZnalezFrm* found = form->ZnalezForm;
        found->Grid->setCurrentIndex(found->Grid->model()->index(row, 2));
        found->Grid->setFocus();
        QTest::keyClick(found->Grid, Qt::Key_Return);
        return qobject_cast<TFormPompy*>(window->ActiveChildForm());
    }

};


} // namespace

TEST_F(DutyPointWindowsTest, NewTaskShowsTheDutyPointAndTakesItInLitresPerSecond)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    EXPECT_EQ(form->QwEd->text(), QStringLiteral("10"));
    EXPECT_EQ(form->HwEd->text(), QStringLiteral("10"));
    EXPECT_EQ(form->HgEd->text(), QStringLiteral("0"));
    EXPECT_EQ(form->LabelQwJed->text(), QStringLiteral("[m3/h]"));
    // The flow axis ends at 1.4 * Qw rounded up; the curve gives 19.6 m at 14 m3/h.
    EXPECT_GE(form->RuraDiagram->GetMaxXR(), 14);
    double y = 0;
    form->RuraFunValue(14, y);
    EXPECT_NEAR(y, 19.6, 1e-9);

    FlowUnit = 0;
    form->RefreshView();
    EXPECT_EQ(form->LabelQwJed->text(), QStringLiteral("[l/s]"));
    Type(form->QwEd, QStringLiteral("10"));
    EXPECT_NEAR(task->GetQw(), 36, 1e-9);
    TModalAnswers refusal({Press(QMessageBox::Ok)});
    Type(form->HwEd, QStringLiteral("x"));   // not a number: refused, the task keeps its value
    EXPECT_EQ(refusal.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form->HwEd))});
    EXPECT_DOUBLE_EQ(task->GetHw(), 10);
    EXPECT_EQ(form->HwEd->text(), QStringLiteral("10"));
    task->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, SystemCurveChartShowsItsTitlesAndReadableScales)
{
    const TUserScreenSize screen(window);
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    const struct {
        const char* qw;
        const char* hw;
    } duties[] = {{"10", "10"}, {"2", "3"}, {"250", "45"}};
    for (const auto& d : duties) {
        SCOPED_TRACE(std::string(d.qw) + " " + d.hw);
        Type(form->QwEd, QString::fromLatin1(d.qw));
        Type(form->HwEd, QString::fromLatin1(d.hw));
        TDiagram* diagram = form->RuraDiagram;
        const QSize size = diagram->size();
        const auto texts =
            PaintedTexts(size, [&](QPainter& p) { diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        ExpectReadableChart(texts, diagram->GridClientRect(size),
                            {QStringLiteral("H [m]"), QStringLiteral("Q [m3/h]"),
                             QStringLiteral("Charakterystyka układu")});
    }
    form->GetTask()->SetModified(false);
    form->close();
}

// Guards the mend: 10 m3/h in l/s used to show as the raw 2.7777777778,
// scrolled to its end, and leaving the edit stored the shown text.
TEST_F(DutyPointWindowsTest, FlowInLitresPerSecondIsShownRoundedAndAnUntouchedEditKeepsIt)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    const quint8 unit = FlowUnit;
    FlowUnit = 0;
    form->RefreshView();
    const QChar sep = FormatSettings().DecimalSeparator;
    EXPECT_EQ(form->QwEd->text(), QStringLiteral("2") + sep + QStringLiteral("78"));
    EXPECT_EQ(form->LabelQwJed->text(), QStringLiteral("[l/s]"));
    form->QwEd->setFocus();
    form->HwEd->setFocus(); // leaves the flow edit untouched
    Q_EMIT form->QwEd->editingFinished();
    EXPECT_DOUBLE_EQ(task->GetQw(), 10);
    FlowUnit = unit;
    task->SetModified(false);
    form->close();
}

// Guards the mend: a head the task computed (a system's duty point) showed
// raw and cut, 45,1200822897172; it shows rounded as the flow does, and an
// untouched edit keeps the task's value.
TEST_F(DutyPointWindowsTest, ComputedHeadsAreShownRoundedAndUntouchedEditsKeepThem)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    const double hw = 45.1200822897172, hg = 12.3456789;
    task->SetHw(hw);
    task->SetHg(hg);
    form->RefreshView();
    const QChar sep = FormatSettings().DecimalSeparator;
    EXPECT_EQ(form->HwEd->text(), QStringLiteral("45") + sep + QStringLiteral("12"));
    EXPECT_EQ(form->HgEd->text(), QStringLiteral("12") + sep + QStringLiteral("35"));
    for (QLineEdit* edit : {form->HwEd, form->HgEd}) {
        edit->setFocus();
        form->QwEd->setFocus(); // leaves the edit untouched
        Q_EMIT edit->editingFinished();
    }
    EXPECT_DOUBLE_EQ(task->GetHw(), hw);
    EXPECT_DOUBLE_EQ(task->GetHg(), hg);
    task->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, SearchRunsToTheEndAndSortsByEveryColumn)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    ASSERT_TRUE(form->ZnalezForm);
    TPompyZnalezFrm* found = form->ZnalezForm;
    EXPECT_EQ(task->State, zspsWyniki);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const int count = task->GetPompaCount();
    ASSERT_GT(count, 1);
    // The weights are the task's even though "Ustawienia" was never shown.
    EXPECT_DOUBLE_EQ(task->WeightDelta, 0.2);
    EXPECT_DOUBLE_EQ(task->WeightEta, 0.8);
    EXPECT_EQ(found->LiczZnalEdit->text(), QString::number(count));
    EXPECT_EQ(found->StatusBar->currentMessage(), QStringLiteral("Wyszukiwanie zakończone"));
    EXPECT_EQ(form->StatusBar->currentMessage(), QStringLiteral("Wyszukiwanie zakończone"));
    EXPECT_FALSE(found->PrzerwijBtn->isEnabled());
    EXPECT_EQ(found->Grid->model()->rowCount(), count);
    EXPECT_EQ(found->SortColumn, found->FindColumn("WDOBR"));
    for (int i = 1; i < count; ++i)
        EXPECT_GE(task->GetPompa(i - 1)->WDobroci, task->GetPompa(i)->WDobroci);
    const QModelIndex score = found->Grid->model()->index(0, found->FindColumn("WDOBR"));
    EXPECT_EQ(score.data().toString(), FormatFloat("0.000", task->GetPompa(0)->WDobroci));

    // Every column but the row number sorts; the list follows its comparison.
    for (int col = 1; col < found->ColumnCount(); ++col) {
        found->SortByColumn(col);
        ASSERT_EQ(found->SortColumn, col);
        const TPompaCompare compare = found->GetColumnCompare(col, found->SortDescending[col]);
        for (int i = 1; i < count; ++i)
            EXPECT_LE(compare(task->GetPompa(i - 1), task->GetPompa(i)), 0) << col;
    }
    // "Nazwa" by a double click on its header: ascending, then descending.
    const int name = found->FindColumn("NAZWA");
    found->SortColumn = -1;
    found->SortDescending[name] = false;
    QHeaderView* header = found->Grid->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(name) + 5, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    QStringList names = Names(task);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    names = Names(task);
    EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));

    task->SetModified(false);
    form->close();
}

// Guards the mend: a single click on a column's title moved the red arrow
// there (and flipped it on the next click) while the rows stayed in score
// order. The arrow shows the order in force: a click changes neither.
TEST_F(DutyPointWindowsTest, ASingleClickOnATitleLeavesTheOrderAndItsArrow)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Search(form);
    TPompyZnalezFrm* found = form->ZnalezForm;
    ASSERT_TRUE(found);
    TStdZadSzukPomp* task = form->GetTask();
    QHeaderView* header = found->Grid->horizontalHeader();
    const int score = found->FindColumn("WDOBR");
    ASSERT_EQ(found->SortColumn, score);
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const QStringList inScoreOrder = Names(task);
    for (const char* key : {"NAZWA", "NAZWA", "WDOBR", "WDOBR"}) {
        SCOPED_TRACE(key);
        const int col = found->FindColumn(key);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
        QTest::qWait(QApplication::doubleClickInterval() + 50); // no double click
        EXPECT_EQ(Names(task), inScoreOrder);
        EXPECT_EQ(found->SortColumn, score);
        EXPECT_EQ(header->sortIndicatorSection(), score);
        EXPECT_EQ(header->sortIndicatorOrder(), order);
    }
    task->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, PauseKeepsTheWindowClosableAndAbortKeepsWhatWasFound)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    const int all = task->GetPompaCount();
    ASSERT_GT(all, 0);

    bool closableWhileSearching = true, closableWhilePaused = false;
    QString pausedStatus;
    int pauseTicks = 0;
    TPompyZnalezFrm* found = form->ZnalezForm;
    // Runs inside the search's event processing: pause at the first row,
    // look at the window, then end the search from the pause.
    QTimer pauser;
    pauser.setInterval(0);
    QObject::connect(&pauser, &QTimer::timeout, [&] {
        if (task->State == zspsSzukanie && task->RowsDone > 0) {
            closableWhileSearching = found->CloseQuery();
            found->PauzaBtnClick();
            found->RefreshView();
        } else if (task->State == zspsPauza && ++pauseTicks == 3) {
            closableWhilePaused = found->CloseQuery();
            pausedStatus = found->StatusBar->currentMessage();
            found->PrzerwijBtnClick();
        }
    });
    pauser.start();
    Search(form);
    pauser.stop();
    EXPECT_FALSE(closableWhileSearching);
    EXPECT_TRUE(closableWhilePaused);
    EXPECT_EQ(pausedStatus, QStringLiteral("Pauza"));
    EXPECT_EQ(task->State, zspsWyniki);
    EXPECT_LT(task->GetPompaCount(), all);
    EXPECT_EQ(found->LiczZnalEdit->text(), QString::number(task->GetPompaCount()));
    task->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, DroppedPumpIsTracedThroughTheNextSearch)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    ASSERT_GT(task->GetPompaCount(), 0);
    const QString name = task->GetPompa(0)->GetNazwa();
    form->LabSprawdzPompaDragDrop(name);
    EXPECT_EQ(task->ProbeName, name);
    EXPECT_EQ(form->LabSprawdzPompa->text(), name);
    EXPECT_EQ(form->LabWynikTestu->text(), QStringLiteral("Naciśnij  <Szukaj> na zakładce <Dobór pompy>"));
    // A pump that passes leaves no reason.
    Search(form);
    EXPECT_EQ(form->LabWynikTestu->text(), QStringLiteral(" Brak blędów "));
    // Once the head window misses it, the reason names the head.
    task->SetHMaxTol(0.85);
    task->SetHMinTol(0.8);
    Search(form);
    EXPECT_TRUE(form->LabWynikTestu->text().startsWith(QStringLiteral("Przekroczenie zakresu")))
        << form->LabWynikTestu->text().toStdString();
    task->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, DutyHeadOfZeroIsRefusedWithOneMessage)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Type(form->HwEd, QStringLiteral("0"));
    Search(form);
    EXPECT_EQ(messages, QStringList{"Wymagana wysokość podnoszenia Hw musi być większa od zera."});
    EXPECT_FALSE(form->ZnalezForm);
    EXPECT_EQ(form->GetTask()->State, zspsDane);
    form->GetTask()->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, ASearchThatFindsNoPumpSaysWhyUnderTheEmptyList)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Type(form->HwEd, QStringLiteral("5000"));
    Search(form);
    ASSERT_TRUE(form->ZnalezForm);
    EXPECT_EQ(form->GetTask()->GetPompaCount(), 0);
    EXPECT_EQ(form->ZnalezForm->LiczZnalEdit->text(), QStringLiteral("0"));
    const QString why = form->ZnalezForm->PowodLab->text();
    EXPECT_TRUE(why.startsWith(
        QStringLiteral("Nie znaleziono pomp: punkt pracy poza zakresem wszystkich pomp. Odrzucone: ")))
        << why.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    form->GetTask()->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, SettingsPageKeepsBadFactorsAndListsFollowTheirAnyBox)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    form->PageControlNaPunkt->setCurrentWidget(form->TabSheetUstawienia);
    EXPECT_EQ(form->QMin->text(), FormatFloat("0.00", 0.8));
    EXPECT_EQ(form->TrackBarDELTA->value(), 20);
    EXPECT_EQ(form->TrackBarETA->value(), 80);
    form->QMin->setText(QStringLiteral("0"));
    {
        TModalAnswers refusal({Press(QMessageBox::Ok)});
        form->PageControlNaPunkt->setCurrentWidget(form->TabSheetPunkt);
        EXPECT_EQ(refusal.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form->QMin))});
    }
    EXPECT_EQ(form->PageControlNaPunkt->currentWidget(), form->TabSheetUstawienia);
    form->QMin->setText(FormatFloat("0.00", 0.7));
    form->PageControlNaPunkt->setCurrentWidget(form->TabSheetPunkt);
    EXPECT_EQ(form->PageControlNaPunkt->currentWidget(), form->TabSheetPunkt);
    EXPECT_NEAR(task->GetQMinTol(), 0.7, 1e-9);

    ASSERT_GT(form->ZastosowaniaCLBox->count(), 1);
    form->ZastosowaniaCLBox->item(1)->setCheckState(Qt::Checked);
    EXPECT_FALSE(form->CBoxDowolneZas->isChecked());
    EXPECT_TRUE(form->CBoxFilZas->isChecked());
    QTest::mouseClick(form->CBoxDowolneZas, Qt::LeftButton, {}, QPoint(5, form->CBoxDowolneZas->height() / 2));
    EXPECT_TRUE(form->CBoxDowolneZas->isChecked());
    EXPECT_EQ(form->ZastosowaniaCLBox->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(form->CBoxFilZas->isChecked());
    task->SetModified(false);
    form->close();
}

// Guards the mend: the found list's flow titles were written when its
// window was made, so after another flow unit on "Ustawienia" the values
// came in the new unit under titles naming the old one, also after the
// next search.
// Guards the mend: in m3/s and m3/min the found list read its flows at two
// decimals (Qr 45,00 and 49,01 m3/h both "0,01"). In every unit the list
// tells apart the flows it tells apart in l/s.
TEST_F(DutyPointWindowsTest, FoundFlowsReadApartInEveryUnit)
{
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Search(form);
    ASSERT_TRUE(form->ZnalezForm);
    TPompyZnalezFrm* found = form->ZnalezForm;
    QAbstractItemModel* model = found->Grid->model();
    ASSERT_GT(model->rowCount(), 1);
    const auto column = [&](const char* key) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, found->FindColumn(key)).data().toString();
        return texts;
    };
    const auto distinct = [](QStringList texts) {
        texts.removeDuplicates();
        return texts.size();
    };
    ChangeFlowUnit(0, form);
    const qsizetype inLitres = distinct(column("Qr")), nominalInLitres = distinct(column("QN"));
    for (const quint8 unit : {0, 1, 2, 3, 4}) {
        ChangeFlowUnit(unit, form);
        const QStringList qr = column("Qr");
        EXPECT_GE(distinct(qr), inLitres) << GetFlowUnitLabel().toStdString();
        EXPECT_GE(distinct(column("QN")), nominalInLitres) << GetFlowUnitLabel().toStdString();
        EXPECT_EQ(qr.first(), FlowResultText(form->GetTask()->GetPompa(0)->Qr)) << GetFlowUnitLabel().toStdString();
    }
    form->GetTask()->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, FoundListTitlesNameTheFlowUnitChosenAfterTheSearch)
{
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Search(form);
    ASSERT_TRUE(form->ZnalezForm);
    TPompyZnalezFrm* found = form->ZnalezForm;
    const auto titles = [found] {
        QAbstractItemModel* model = found->Grid->model();
        return QStringList{model->headerData(found->FindColumn("QN"), Qt::Horizontal).toString(),
                           model->headerData(found->FindColumn("Qr"), Qt::Horizontal).toString()};
    };
    const QString before = GetFlowUnitLabel();
    ASSERT_EQ(titles(), (QStringList{"Qn " + before, "Qr " + before}));

    ClickTabAsUser(form->PageControlNaPunkt, QStringLiteral("Ustawienia"));
    QAbstractButton* other = nullptr;
    for (QAbstractButton* radio : form->RadioJedQ->buttons())
        if (!radio->isChecked())
            other = radio;
    ASSERT_NE(other, nullptr);
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, other->height() / 2));
    ClickTabAsUser(form->PageControlNaPunkt, QStringLiteral("Punkt pracy"));
    const QString after = GetFlowUnitLabel();
    ASSERT_NE(after, before);
    EXPECT_EQ(titles(), (QStringList{"Qn " + after, "Qr " + after}));
    const QModelIndex qr = found->Grid->model()->index(0, found->FindColumn("Qr"));
    EXPECT_EQ(qr.data().toString(), FlowResultText(form->GetTask()->GetPompa(0)->Qr));

    Search(form);
    EXPECT_EQ(titles(), (QStringList{"Qn " + after, "Qr " + after}));
    form->GetTask()->SetModified(false);
    form->close();
}

// Guards the mend: the order check read the lower factor with the
// settings' separator only, so "1,6" under a point (or "1.6" under a
// comma) passed it and the search then found nothing.
TEST_F(DutyPointWindowsTest, ALowerFactorAboveTheUpperIsRefusedWithEitherSeparator)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    const double keptMin = task->GetQMinTol();
    for (const char* lower : {"1,6", "1.6"}) {
        form->PageControlNaPunkt->setCurrentWidget(form->TabSheetUstawienia);
        form->QMax->setText(FormatFloat("0.00", 1.5));
        form->QMin->setText(QString::fromLatin1(lower));
        TModalAnswers refusal({Press(QMessageBox::Ok)});
        form->PageControlNaPunkt->setCurrentWidget(form->TabSheetPunkt);
        EXPECT_EQ(refusal.Messages.size(), 1) << lower;
        EXPECT_TRUE(refusal.Messages.value(0).startsWith(QStringLiteral("Dolna tolerancja Qw (%1) jest większa od górnej (%2)")
                                                             .arg(FloatToStr(1.6), FloatToStr(1.5))))
            << lower << " " << refusal.Messages.value(0).toStdString();
        EXPECT_EQ(form->PageControlNaPunkt->currentWidget(), form->TabSheetUstawienia) << lower;
        EXPECT_DOUBLE_EQ(task->GetQMinTol(), keptMin) << lower;
    }
    form->QMin->setText(FormatFloat("0.00", keptMin));
    task->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, ToleranceDialogTakesOnlyNumbers)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    struct Case {
        QChar typed, result;
    };
    for (const Case& c : {Case{'a', QChar()}, Case{',', separator}, Case{'.', separator}, Case{'7', '7'},
                          Case{'-', '-'}, Case{QChar(8), QChar(8)}}) {
        QChar key = c.typed;
        TRangeSearchForm::QMinEdKeyPress(key);
        EXPECT_EQ(key, c.result) << int(c.typed.unicode());
    }
    TRangeSearchForm dialog;
    dialog.SetQMin(0.85);
    EXPECT_EQ(dialog.QMinEd->text(), FormatFloat("0.00", 0.85));
    EXPECT_NEAR(dialog.GetQMin(), 0.85, 1e-12);
}

// Guards the mend: the tolerance dialog's first factors read "0.9" and
// "1.1" under any settings.
TEST_F(DutyPointWindowsTest, ToleranceDialogFirstShowsItsFactorsWithTheUsersSeparatorMended)
{
    TRangeSearchForm dialog;
    EXPECT_EQ(QStringList({dialog.QMinEd->text(), dialog.QMaxEd->text(), dialog.HMinEd->text(), dialog.HMaxEd->text()}),
              QStringList({FloatToStr(0.9), FloatToStr(1.1), FloatToStr(0.9), FloatToStr(1.1)}));
}

// Guards the mend: the tolerance dialog offered minimise and maximise; it
// has the dialog border of the program's other dialogs, opened from its
// task window's button.
TEST_F(DutyPointWindowsTest, ToleranceDialogHasOnlyTitleAndCloseMended)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Qt::WindowFlags flags;
    QString title;
    QTimer::singleShot(0, form, [&] {
        auto* dialog = qobject_cast<TRangeSearchForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        flags = dialog->windowFlags();
        title = dialog->windowTitle();
        dialog->reject();
    });
    form->TolBtn->click();
    EXPECT_EQ(title, QStringLiteral("Tolerancja punktu pracy"));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testAnyFlags(Qt::WindowMinMaxButtonsHint));
    form->close();
}

// Guards the mend: after a unit chosen in the duty point's "Ustawienia" the
// card's data sheet, which its report prints, showed the flows of the old
// unit beside the new unit's label ("12,50 [m3/h]" for 45,00 m3/h).
// The found list is worked with keys alone: it takes the focus when the
// search shows it, Down and Enter (or a space) open the card of a row, and
// Tab leaves the list instead of walking its cells.
TEST_F(DutyPointWindowsTest, FoundListTakesTheFocusOpensACardByKeysAndTabLeavesIt)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(window);
    Search(form);
    TPompyZnalezFrm* found = form->ZnalezForm;
    ASSERT_TRUE(found);
    ASSERT_GT(form->GetTask()->GetPompaCount(), 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), found->Grid);
    for (const Qt::Key open : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(found->Grid, Qt::Key_Down);
        QTest::keyClick(found->Grid, open);
        auto* card = qobject_cast<TFormPompy*>(window->ActiveChildForm());
        ASSERT_NE(card, nullptr) << int(open);
        EXPECT_EQ(card->Pompa()->GetNazwa(), found->GetPompa(found->Grid->currentIndex().row())->GetNazwa());
        card->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->MdiClient->setActiveSubWindow(found->MdiSubWindow());
        found->Grid->setFocus();
    }
    QTest::keyClick(found->Grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), found->Grid);
    EXPECT_TRUE(found->Grid->selectionModel()->isRowSelected(found->Grid->currentIndex().row(), {}));
    form->GetTask()->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, TheCardsDataSheetReadsItsFlowsInTheUnitOfItsLabels)
{
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    ChangeFlowUnit(0, form);
    Search(form);
    ASSERT_TRUE(form->ZnalezForm);
    TFormPompy* card = OpenCard(form, 0);
    ASSERT_NE(card, nullptr);
    TPompa* pump = card->Pompa();
    ASSERT_NE(pump, nullptr);
    for (const quint8 unit : {1, 4, 3, 2, 0}) {
        ChangeFlowUnit(unit, form);
        SCOPED_TRACE(GetFlowUnitLabel().toStdString());
        EXPECT_EQ(card->Parametry->labQrVal->text(), FlowResultText(pump->Qr));
        EXPECT_EQ(card->Parametry->labQWym->text(), FlowResultText(task->GetQw()));
        EXPECT_EQ(card->Parametry->labQrJedn->text(), GetFlowUnitLabel());
    }
    card->close();
    task->SetModified(false);
    form->close();
}

// Guards the mend: a unit chosen while a card was open left its chart on the
// flow axis it opened with ("Q [l/s]" and the l/s scale beside a data sheet
// in m3/s). The card's chart follows the unit, and a card opened after the
// change reads its flow axis in that unit too.
TEST_F(DutyPointWindowsTest, TheCardsChartReadsItsFlowAxisInEveryUnit)
{
    const auto restoreUnit = qScopeGuard([unit = FlowUnit] { FlowUnit = unit; });
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    ChangeFlowUnit(0, form);
    Search(form);
    TPompyZnalezFrm* found = form->ZnalezForm;
    ASSERT_TRUE(found);
    const auto openCard = [&] { return OpenCard(form, 0); };
    const auto expectFlowAxis = [](TFormPompy* card) {
        card->PakietPompy->setCurrentWidget(card->TabCharakterystyka);
        TDiagram* chart = card->Charakterystyka->Diagram;
        EXPECT_EQ(card->Charakterystyka->QDescr->Text().toStdString(), ("Q " + GetFlowUnitLabel()).toStdString());
        EXPECT_NEAR(chart->GetXJednostki(), M3hToFlowUnit(1), M3hToFlowUnit(1) * 1e-9);
        EXPECT_GE(chart->GetMaxXR(), card->Pompa()->GetH_QMax() * (1 - 1e-9));
        ExpectScaleReadsItsValues(chart->XScaleTexts(), chart->XScaleValues(), "flow axis");
        const QSize size = chart->size();
        const auto texts = PaintedTexts(size, [&](QPainter& p) { chart->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        const QRectF frame = chart->GridClientRect(size);
        ExpectReadableScale(BottomScale(texts, frame), frame, TAxisEdge::Bottom);
    };
    TFormPompy* card = openCard();
    ASSERT_NE(card, nullptr);
    for (const quint8 unit : {4, 3, 1, 2, 0}) {
        ChangeFlowUnit(unit, form);
        SCOPED_TRACE("changed while open " + GetFlowUnitLabel().toStdString());
        expectFlowAxis(card);
    }
    card->close();
    for (const quint8 unit : {4, 3}) {
        ChangeFlowUnit(unit, form);
        SCOPED_TRACE("opened after the change " + GetFlowUnitLabel().toStdString());
        card = openCard();
        ASSERT_NE(card, nullptr);
        expectFlowAxis(card);
        card->close();
    }
    form->GetTask()->SetModified(false);
    form->close();
}

TEST_F(DutyPointWindowsTest, FoundPumpOpensItsCurvesAndTheTaskComesBackWithOtworz)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    TPompyZnalezFrm* found = form->ZnalezForm;
    ASSERT_TRUE(found);
    ASSERT_GT(task->GetPompaCount(), 2);

    found->Grid->setCurrentIndex(found->Grid->model()->index(1, 2));
    found->Grid->setFocus();
    QTest::keyClick(found->Grid, Qt::Key_Return);
    // The pump card opens with the duty point the search found.
    auto* card = qobject_cast<TFormPompy*>(window->ActiveChildForm());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Pompa(), task->GetPompa(1));
    EXPECT_FALSE(card->Parametry->gbWymagane->isHidden());
    EXPECT_EQ(card->Parametry->labQrVal->text(), FormatFloat("0.00", M3hToFlowUnit(task->GetPompa(1)->Qr)));
    EXPECT_TRUE(card->Charakterystyka->CharSelFun->GetIsOn());   // the search's system curve
    card->close();

    // The curves of the same pump in the viewer.
    auto* viewer = new TCustomPmpCharViewer;
    viewer->SetPompa(task->GetPompa(1));
    ShowBeside(found, viewer);
    ASSERT_EQ(window->ActiveChildForm(), viewer);
    EXPECT_EQ(viewer->Pompa(), task->GetPompa(1));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Podgląd charakterystyk [%1]").arg(task->GetPompa(1)->GetNazwa()));
    // Its four curves only: the head diagram holds the pump's head curve.
    int headCurves = 0;
    for (int i = 0; i < viewer->HDiag->ItemCount(); ++i)
        headCurves += qobject_cast<TDiagFunction*>(viewer->HDiag->GetItem(i)) != nullptr;
    EXPECT_EQ(headCurves, 1);
    EXPECT_NE(viewer->HDiagFun->Drawer(), nullptr);
    viewer->Zoom(viewer->PDiag);
    EXPECT_FALSE(viewer->HDiag->isVisible());
    EXPECT_EQ(viewer->PDiag->GetYCells(), 10);
    viewer->Zoom(nullptr);
    EXPECT_TRUE(viewer->HDiag->isVisible());
    EXPECT_EQ(viewer->PDiag->GetYCells(), 5);
    viewer->close();

    task->SetNumerWybranejPompy(2);
    const QStringList names = Names(task);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("punkt.tbz"));
    task->SaveToFile(file);
    // Closed, the task is read afresh (an open window of it comes forward).
    CloseChildWindows();
    ASSERT_TRUE(window->MdiClient->subWindowList().isEmpty());

    window->OpenTaskFile(file);
    QCoreApplication::processEvents();
    TStdZadForm* back = nullptr;
    for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
        if (auto* f = qobject_cast<TStdZadForm*>(sub->widget()))
            back = f;
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->ZnalezForm);
    EXPECT_EQ(Names(back->GetTask()), names);
    EXPECT_EQ(back->GetTask()->GetNumerWybranejPompy(), 2);
    EXPECT_EQ(back->ZnalezForm->Grid->currentIndex().row(), 2);
    EXPECT_EQ(back->ZnalezForm->LiczZnalEdit->text(), QString::number(names.size()));
    back->close();
}

// The pump card, its four-pane viewer and a motor card open at their own
// window sizes, not at what their layouts would ask for.
TEST_F(DutyPointWindowsTest, MendedFaultMdiChildrenOpenAtTheirOwnSizes)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    Search(form);
    form->GetTask()->SetModified(false);   // no question on close after a failed check
    TPompyZnalezFrm* found = form->ZnalezForm;
    ASSERT_TRUE(found);
    const int count = form->GetTask()->GetPompaCount();
    const auto openCard = [&](int row) { return OpenCard(form, row); };
    TFormPompy* card = openCard(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->size(), QSize(800, 620));
    TCustomPmpCharViewer* viewer = card->Charakterystyka->mnu4PolaClick();
    ASSERT_EQ(window->ActiveChildForm(), viewer);
    EXPECT_EQ(viewer->size(), QSize(700, 500));
    card->close();

    QWidget* motorCard = nullptr;
    for (int row = 1; row < count && !motorCard; ++row) {
        card = openCard(row);
        ASSERT_NE(card, nullptr);
        if (!card->Silnik->bbtnProdSiln->isHidden())
            motorCard = card->Silnik->OpenMotorCard();
        card->close();
    }
    ASSERT_NE(motorCard, nullptr) << "no found pump with a motor of a known maker";
    EXPECT_EQ(window->ActiveChildForm(), motorCard);
    EXPECT_EQ(motorCard->size(), QSize(640, 480));
    motorCard->close();
    form->GetTask()->SetModified(false);
    form->close();
}

// Guards the mend: after a search at Hw 10 a typed Hw 14 left every found
// pump with its point on the older system curve; the card showed it beside
// "Hw 14,00" and the chart of the new curve. The points follow the new curve.
TEST_F(DutyPointWindowsTest, ATypedDutyHeadMovesTheFoundPumpsPointsOntoTheNewCurve)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    TPompyZnalezFrm* found = form->ZnalezForm;
    ASSERT_TRUE(found);
    ASSERT_GT(task->GetPompaCount(), 1);
    TPompa* pump = task->GetPompa(1);
    const double searchedHr = pump->Hr;
    Type(form->HwEd, QStringLiteral("14"));
    ASSERT_NEAR(task->GetHw(), 14, 1e-12);
    for (int i = 0; i < task->GetPompaCount(); ++i) {
        TPompa* p = task->GetPompa(i);
        if (p->Qr > 0)
            EXPECT_NEAR(p->Hr, task->GetCharSel()->GetSystemH(p->Qr), 0.01) << p->GetNazwa().toStdString();
    }
    EXPECT_GT(pump->Hr, searchedHr);

    // Scored for the new head, the list may stand in another order.
    found->Grid->setCurrentIndex(found->Grid->model()->index(task->PumpList.IndexOf(pump), 2));
    found->Grid->setFocus();
    QTest::keyClick(found->Grid, Qt::Key_Return);
    auto* card = qobject_cast<TFormPompy*>(window->ActiveChildForm());
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->Pompa(), pump);
    EXPECT_EQ(card->Parametry->labHrVal->text(), FormatFloat("0.00", pump->Hr));
    EXPECT_EQ(card->Parametry->labQrVal->text(), FormatFloat("0.00", M3hToFlowUnit(pump->Qr)));
    card->close();
    task->SetModified(false);
}

// Guards the mend: after a search at Hw 10 a typed Hw 8 moved the found
// pumps' points but left their scores and order of Hw 10 (ZWP 40-200/4
// 0,675 second, where a new search scores it 0,620 ninth), and YRD 40-100,
// regulated by its impeller, with its nominal 1,100 kW and an efficiency of
// that power (0,198) in place of the 0,370 kW and 0,588 of its adjusted
// curve. Weights moved after the search scored nothing again; pumps whose
// new point the search rejects kept their score, often first. The kept list
// now reads as a new search of the same data, pumps it would reject scoring
// none, the chosen pump still chosen, also when saved and opened again.
TEST_F(DutyPointWindowsTest, AKeptListIsScoredAndOrderedForTheDutyPointAndWeightsTyped)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    ASSERT_GT(task->GetPompaCount(), 3);
    const QString chosen = task->GetPompa(3)->GetNazwa();
    task->SetNumerWybranejPompy(3);

    int rejected = 0;
    const auto expectAsNewSearch = [&](const char* step) -> int {
        SCOPED_TRACE(step);
        ExpectListScoredAsTheSearchScoresIt(task, &rejected);
        const QList<TKeptPump> kept = KeptList(task);
        EXPECT_TRUE(task->GetSelectedPompa() && task->GetSelectedPompa()->GetNazwa() == chosen);
        const int keptRegulated = int(std::count_if(kept.begin(), kept.end(), [](const TKeptPump& p) {
            return p.name == QLatin1String("YRD 40-100");
        }));
        Search(form);
        ExpectKeptListAsFound(kept, task);
        return keptRegulated;
    };
    Type(form->HwEd, QStringLiteral("8"));
    EXPECT_EQ(expectAsNewSearch("Hw 8"), 1);
    const int yrd = int(KeptNames(KeptList(task)).indexOf(QStringLiteral("YRD 40-100")));
    ASSERT_GE(yrd, 0);
    EXPECT_NEAR(task->GetPompa(yrd)->Pr, 0.370, 0.0005);
    EXPECT_NEAR(task->GetPompa(yrd)->GetETAr(), 0.588, 0.0005);

    task->SetNumerWybranejPompy(int(KeptNames(KeptList(task)).indexOf(chosen)));
    Type(form->HwEd, QStringLiteral("14"));
    // Pumps that no longer meet the system curve score nothing and say so.
    const int scoreColumn = form->ZnalezForm->FindColumn(QStringLiteral("WDOBR"));
    int without = 0;
    for (int i = 0; i < task->GetPompaCount(); ++i)
        if (!task->GetPompa(i)->HasWorkPoint()) {
            ++without;
            EXPECT_EQ(form->ZnalezForm->Grid->model()->index(i, scoreColumn).data().toString(), QStringLiteral("brak"));
        }
    EXPECT_GT(without, 0);
    expectAsNewSearch("Hw 14");
    // Some the search would now reject: kept to be seen, below the others.
    EXPECT_GT(rejected, 0);

    form->PageControlNaPunkt->setCurrentWidget(form->TabSheetUstawienia);
    task->SetNumerWybranejPompy(int(KeptNames(KeptList(task)).indexOf(chosen)));
    form->TrackBarETA->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form->TrackBarETA, Qt::Key_PageDown);
    ASSERT_LT(task->WeightEta, 0.8);
    expectAsNewSearch("weight of efficiency");

    // Saved after a change, ordered by name, and opened again: the list as
    // it stood, its chosen pump chosen.
    task->SetNumerWybranejPompy(int(KeptNames(KeptList(task)).indexOf(chosen)));
    Type(form->HwEd, QStringLiteral("9"));
    const int byScore = int(KeptNames(KeptList(task)).indexOf(chosen));
    QHeaderView* header = form->ZnalezForm->Grid->horizontalHeader();
    const int nameColumn = form->ZnalezForm->FindColumn(QStringLiteral("NAZWA"));
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                       QPoint(header->sectionViewportPosition(nameColumn) + 5, header->height() / 2));
    ASSERT_NE(KeptNames(KeptList(task)).indexOf(chosen), byScore);
    EXPECT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
    const QStringList names = KeptNames(KeptList(task));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("punkt.tbz"));
    task->SaveToFile(file);
    CloseChildWindows();
    auto* back = qobject_cast<TStdZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(KeptNames(KeptList(back->GetTask())), names);
    ASSERT_NE(back->GetTask()->GetSelectedPompa(), nullptr);
    EXPECT_EQ(back->GetTask()->GetSelectedPompa()->GetNazwa(), chosen);
    back->GetTask()->SetModified(false);
    back->close();
}

// A card open beside the duty point while each input its working point
// depends on is typed shows the present point, power and efficiency (or
// "brak" where the curve misses the new system curve), as a card opened
// afresh shows them; saved and opened again, the card of the same pump
// shows the same.
TEST_F(DutyPointWindowsTest, AnOpenCardFollowsEveryTypedInputAndComesBackThroughOtworz)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    ASSERT_GT(task->GetPompaCount(), 1);
    const auto shown = [](TFormPompy* card) {
        QStringList texts = CardPointShown(card);
        // The chart's system curve and tolerance box (its report prints it).
        const auto* duty = qobject_cast<const TDutyPointDiagFun*>(card->Charakterystyka->CharSelFun->Drawer());
        if (!duty)
            return texts << QStringLiteral("no system curve");
        for (const double v : {duty->Qw, duty->Hw, duty->Hg, duty->QMin, duty->QMax, duty->HMin, duty->HMax})
            texts << QString::number(v, 'g', 6);
        return texts;
    };
    TFormPompy* card = OpenCard(form, 1);
    ASSERT_NE(card, nullptr);
    TPompa* pump = card->Pompa();
    const QString name = pump->GetNazwa();
    QStringList last;
    for (const auto& [edit, text] : {std::pair{form->HwEd, "14"}, {form->QwEd, "12"}, {form->HwEd, "9"}}) {
        SCOPED_TRACE(text);
        Type(edit, QString::fromLatin1(text));
        last = shown(card);
        card->close();
        TFormPompy* fresh = OpenCard(form, int(task->PumpList.IndexOf(pump)));
        ASSERT_NE(fresh, nullptr);
        ASSERT_EQ(fresh->Pompa(), pump);
        EXPECT_EQ(shown(fresh), last) << "the open card against one opened afresh";
        card = fresh;
    }
    card->close();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("karta.tbz"));
    task->SaveToFile(file);
    CloseChildWindows();
    auto* back = qobject_cast<TStdZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(back, nullptr);
    const int row = int(KeptNames(KeptList(back->GetTask())).indexOf(name));
    ASSERT_GE(row, 0);
    TFormPompy* reopened = OpenCard(back, row);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(shown(reopened), last);
    reopened->close();
    back->GetTask()->SetModified(false);
    back->close();
}

// Guards the mend: a list kept through a change of the duty point was
// scored again, but held only the pumps of the older point (44 where a new
// search found 49) with nothing saying so. The list says it was searched
// for earlier data until a new search; weights, which order it only, leave
// it current.
TEST_F(DutyPointWindowsTest, AListOfAnEarlierDutyPointSaysSoUntilANewSearch)
{
    TStdZadForm* form = OpenDutyPoint();
    ASSERT_NE(form, nullptr);
    TStdZadSzukPomp* task = form->GetTask();
    Search(form);
    ASSERT_GT(task->GetPompaCount(), 1);
    QLabel* line = form->ZnalezForm->EarlierDataLab;
    EXPECT_FALSE(line->isVisibleTo(form->ZnalezForm));
    form->PageControlNaPunkt->setCurrentWidget(form->TabSheetUstawienia);
    form->TrackBarETA->setFocus();
    QTest::keyClick(form->TrackBarETA, Qt::Key_PageDown);
    EXPECT_FALSE(line->isVisibleTo(form->ZnalezForm)) << "a weight changes no pump of the list";
    QStringList kept = Names(task);
    kept.sort();
    form->PageControlNaPunkt->setCurrentIndex(0);
    Type(form->HwEd, QStringLiteral("14"));
    EXPECT_TRUE(line->isVisibleTo(form->ZnalezForm));
    EXPECT_EQ(line->text(), QStringLiteral("Lista wyszukana dla wcześniejszych danych – „Szukaj” znajdzie pompy dla obecnych"));
    Search(form);
    QStringList found = Names(task);
    found.sort();
    EXPECT_NE(found, kept) << "the earlier list holds the pumps a new search lists";
    EXPECT_FALSE(line->isVisibleTo(form->ZnalezForm));
    task->SetModified(false);
    form->close();
}
