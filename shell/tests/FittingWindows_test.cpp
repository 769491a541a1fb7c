// The selection with fitting as a user drives it on the sample data: the
// task from the menu, the duty point typed, the search run from its tab to
// the result list with the regulation columns, a pump chosen, and the
// motor page with its factors, bars and the motors that fit.
#include "ChartCheck.h"
#include "DataSet.h"
#include "Diagram.h"
#include "DbgEx.h"
#include "EditN.h"
#include "Field.h"
#include "fitting/StoczYorvPmpZnalFormU.h"
#include "fitting/StoczYorvZadFrmU.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "motors/MotorElektr.h"
#include "motors/MotorFormU.h"
#include "NumberEdit.h"
#include "pump/Pompa.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "TaskLauncher.h"
#include "UserNumber.h"

#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMap>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

class FittingWindowsTest : public SampleMainWindowTest {
protected:
    TStoczYorvZadForm* OpenFitting()
    {
        TTaskAction* entry = FindTask(window->mnuZadania, QStringLiteral("Dobór pomp z dopasowaniem"));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        Q_EMIT window->mnuZadania->aboutToShow();
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        auto* form = qobject_cast<TStoczYorvZadForm*>(window->ActiveChildForm());
        EXPECT_NE(form, nullptr);
        if (form)
            form->ShowMessage = [this](const QString& text) { messages << text; };
        return form;
    }

    // Duty point typed, search run from its tab, the first pump chosen.
    TStoczYorvPmpZnalForm* SearchAndChoose(TStoczYorvZadForm* form)
    {
        Type(form->EditQw, QStringLiteral("30"));
        Type(form->EditHw, QStringLiteral("20"));
        form->Zakladki->setCurrentWidget(form->DoborPompSheet);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        TStoczYorvPmpZnalForm* found = form->ZnalezForm;
        EXPECT_NE(found, nullptr);
        if (!found || form->GetTask()->GetPompaCount() == 0)
            return nullptr;
        found->Grid->setCurrentIndex(found->Grid->model()->index(0, 2));
        QTest::mouseClick(found->WybPmpBtn, Qt::LeftButton);
        return found;
    }
};

} // namespace

TEST_F(FittingWindowsTest, SearchFromItsTabListsFittedPumpsWithTheirRegulation)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zadanie: Dobór pomp z dopasowaniem"));
    EXPECT_EQ(form->Zakladki->currentWidget(), form->QHSheet);
    TStoczYorvZad* task = form->GetTask();
    TStoczYorvPmpZnalForm* found = SearchAndChoose(form);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(task->GetQw(), 30);
    EXPECT_DOUBLE_EQ(task->GetHw(), 20);
    EXPECT_EQ(form->QwLab->text(), FormatFloat(QStringLiteral("0.00"), 30));
    EXPECT_EQ(found->parentWidget(), form->SearchDockPanel);
    EXPECT_EQ(found->Grid->model()->rowCount(), task->GetPompaCount());

    QAbstractItemModel* grid = found->Grid->model();
    const QStringList headers = {"Sprawność", "d2 / n", "id", "Nom"};
    for (int col = 8; col <= 11; ++col)
        EXPECT_EQ(grid->headerData(col, Qt::Horizontal).toString(), headers.at(col - 8));
    for (int row = 0; row < grid->rowCount(); ++row) {
        EXPECT_EQ(grid->index(row, 10).data().toString(), QStringLiteral("D"));
        EXPECT_FALSE(grid->index(row, 9).data().toString().isEmpty());
    }
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    EXPECT_EQ(task->GetNumerWybranejPompy(), 0);

    // Sorting by the fitted regulation value keeps the chosen pump chosen.
    TPompa* chosen = task->GetSelectedPompa();
    found->SortByColumn(9);
    for (int row = 1; row < grid->rowCount(); ++row)
        EXPECT_LE(grid->index(row - 1, 9).data().toString().replace(',', '.').toDouble(),
                  grid->index(row, 9).data().toString().replace(',', '.').toDouble());
    EXPECT_EQ(task->GetSelectedPompa(), chosen);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ForgetTaskChanges(window);
    form->close();
}

// Guards the mends: a new task's own duty point (10 m3/h, 10 m) found no
// pump, so a first search was empty; the search tab showed the point
// without its units.
TEST_F(FittingWindowsTest, TheFirstSearchOnTheTasksOwnDutyPointFindsPumpsShownWithUnits)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    TStoczYorvZad* task = form->GetTask();
    EXPECT_DOUBLE_EQ(task->GetQw(), 10);
    EXPECT_DOUBLE_EQ(task->GetHw(), 10);
    form->Zakladki->setCurrentWidget(form->DoborPompSheet);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    EXPECT_GT(task->GetPompaCount(), 0);
    // Each value with its unit right after it.
    QStringList line;
    QLayout* top = form->DoborPompSheet->layout()->itemAt(0)->layout();
    ASSERT_NE(top, nullptr);
    for (int i = 0; i < top->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(top->itemAt(i)->widget()))
            line << label->text().trimmed();
    EXPECT_EQ(line, (QStringList{"Qw =", UserNumber("10.00"), "[m3/h]", "Hw =", UserNumber("10.00"), "[ m ]"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ForgetTaskChanges(window);
    form->close();
}

// Whether the scale's values step evenly by a round step (1, 2, 4, 5 or 8
// times a power of ten), as a reader reads a chart's scale.
bool RoundEvenSteps(const std::vector<TPaintedText>& scale)
{
    std::vector<double> values;
    for (const TPaintedText& t : scale)
        values.push_back(QString(t.Text).replace(',', '.').toDouble());
    std::sort(values.begin(), values.end());
    if (values.size() < 2)
        return false;
    const double step = values[1] - values[0];
    for (size_t i = 2; i < values.size(); ++i)
        if (std::fabs(values[i] - values[i - 1] - step) > 1e-9 * step)
            return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    const double round[] = {1, 2, 4, 5, 8};
    return std::any_of(std::begin(round), std::end(round), [&](double m) { return std::fabs(mantissa - m) < 1e-6; });
}

TEST_F(FittingWindowsTest, DutyPointChartHasAxisTitlesAndRoundEvenScales)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    Type(form->EditQw, QStringLiteral("30"));
    Type(form->EditHw, QStringLiteral("20"));
    QCoreApplication::processEvents();
    TDiagram* chart = form->DiagramQH;
    const QSize size = chart->size();
    const auto texts = PaintedTexts(size, [&](QPainter& p) { chart->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    const QRectF frame = chart->GridClientRect(size);
    ExpectReadableChart(texts, frame, {QStringLiteral("Q [m3/h]"), QStringLiteral("H [m]")});
    EXPECT_TRUE(RoundEvenSteps(BottomScale(texts, frame)));
    EXPECT_TRUE(RoundEvenSteps(LeftScale(texts, frame)));
    ForgetTaskChanges(window);
    form->close();
}

TEST_F(FittingWindowsTest, MotorPageDeratesAndListsTheMotorsInRange)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    TStoczYorvZad* task = form->GetTask();
    ASSERT_NE(SearchAndChoose(form), nullptr);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    TDataSet* motors = task->MotorDataSet();
    ASSERT_NE(motors, nullptr);
    EXPECT_EQ(form->M_DataSource->DataSet(), motors);
    EXPECT_FALSE(form->MinMPnEdit->isEnabled());   // set by the tables in mode "wg Norma"
    EXPECT_EQ(form->labMPZnWart->text(),
              Format(QStringLiteral("(%.1f ... %.1f)"), task->GetMinMPn(), task->GetMaxMPn()));

    // The altitude bar at its end: 4000 m divides the lower factor by 0.77.
    const double atSea = task->GetMinMPnFak();
    form->trckMotH_mnpm->setValue(form->trckMotH_mnpm->maximum());
    EXPECT_EQ(task->GetH_mnpm(), 4000);
    EXPECT_NEAR(task->GetMinMPnFak(), atSea / 0.77, 1e-9);

    // A typed upper factor sets the ratio; a factor of 0 or less is refused.
    Type(form->MaxMPnEdit, QStringLiteral("3"));
    EXPECT_NEAR(task->GetNormaMaxFak(), 3 / task->GetMinMPnFak(), 1e-9);
    form->cmbRodzajOdniesiania->setCurrentIndex(1);
    form->cmbRodzajOdniesianiaClick();
    EXPECT_EQ(task->GetMotRodzajZakr(), TStoczYorvZad::szrzUser);
    EXPECT_TRUE(form->MinMPnEdit->isEnabled());
    const double before = task->GetMinMPnFak();
    form->MinMPnEdit->setText(QStringLiteral("-1"));
    {
        TModalAnswers refusal({Press(QMessageBox::Ok)});
        EXPECT_FALSE(form->MinMPnEdit->DoAccept());
        EXPECT_EQ(refusal.Messages, QStringList{NumberFieldMessage(NumberFieldOf(form->MinMPnEdit))});
    }
    EXPECT_EQ(task->GetMinMPnFak(), before);

    // A wide user range lists motors, each within it.
    Type(form->MinMPnEdit, QStringLiteral("0,1"));
    Type(form->MaxMPnEdit, QStringLiteral("50"));
    QTest::mouseClick(form->bbtnDobierzSilniki, Qt::LeftButton);
    const int rows = form->M_DBGrid->model()->rowCount();
    EXPECT_GT(rows, 0);
    for (motors->First(); !motors->Eof(); motors->Next()) {
        const double pzn = motors->FieldByName(QStringLiteral("M_PZN"))->AsFloat();
        EXPECT_GE(pzn, task->GetMinMPn());
        EXPECT_LE(pzn, task->GetMaxMPn());
    }
    ForgetTaskChanges(window);
    form->close();
}

// Guards the mend: the motor grid was empty on its first showing after the
// pump was chosen, and only "Dobierz silniki" listed the motors. It lists
// them at once, the same ones.
TEST_F(FittingWindowsTest, MotorGridListsTheMotorsOnItsFirstShowing)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(SearchAndChoose(form), nullptr);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    QCoreApplication::processEvents();
    const int shown = form->M_DBGrid->model()->rowCount();
    QTest::mouseClick(form->bbtnDobierzSilniki, Qt::LeftButton);
    const int listed = form->M_DBGrid->model()->rowCount();
    EXPECT_GT(listed, 0);
    EXPECT_EQ(shown, listed);
    ForgetTaskChanges(window);
    form->close();
}

TEST_F(FittingWindowsTest, MotorDetailsButtonOpensTheMotorCard)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(SearchAndChoose(form), nullptr);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    form->cmbRodzajOdniesiania->setCurrentIndex(1);
    form->cmbRodzajOdniesianiaClick();
    Type(form->MinMPnEdit, QStringLiteral("0,1"));
    Type(form->MaxMPnEdit, QStringLiteral("50"));
    QTest::mouseClick(form->bbtnDobierzSilniki, Qt::LeftButton);
    TDataSet* motors = form->GetTask()->MotorDataSet();
    ASSERT_NE(motors, nullptr);
    QTableView* grid = form->M_DBGrid;
    ASSERT_GT(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Szczegóły"));

    // The "..." of the first row opens that motor's card beside the task.
    const QModelIndex button = grid->model()->index(0, 4);
    grid->scrollTo(button);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(button).center());
    auto* card = qobject_cast<TMotorForm*>(window->ActiveChildForm());
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Motor(), nullptr);
    EXPECT_EQ(card->Motor()->GetNazwa(), motors->FieldByName(QStringLiteral("ID_NAZWA"))->AsString().trimmed());
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(card->edMocZnam->text().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    card->close();
    ForgetTaskChanges(window);
    form->close();
}

// Guards the mends: reopened through "Otwórz", a task with "Pwmax" chosen
// showed "P zn (0,0 ... 0,0)" and no motors (the fitted curve its power
// comes from is not in the file) and the norm factors of no pump; the
// temperature checked came back as 0 and a new one typed was neither a
// change nor saved; "Dobór pomp" was empty although the file holds the
// found pumps.
TEST_F(FittingWindowsTest, PwmaxTemperatureAndFoundPumpsComeBackThroughSaveAndOtworz)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(SearchAndChoose(form), nullptr);
    TStoczYorvZad* task = form->GetTask();
    const int found = task->GetPompaCount();
    form->Zakladki->setCurrentWidget(form->QHSheet);
    QTest::mouseClick(form->TempChk, Qt::LeftButton, {}, QPoint(5, form->TempChk->height() / 2));
    ASSERT_TRUE(task->GetSprawdzajTEMP());
    Type(form->TempEd, QStringLiteral("5"));
    ASSERT_EQ(task->Temp, 5);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    form->cmbKtoraMocPompy->setCurrentIndex(TStoczYorvZad::szkpPwMax);
    form->cmbKtoraMocPompyClick();
    ASSERT_GT(task->GetRefPower(), 0);
    const QString range = form->labMPZnWart->text();
    const double minFactor = task->GetMinMPnFak(), maxFactor = task->GetMaxMPnFak();
    QTest::mouseClick(form->bbtnDobierzSilniki, Qt::LeftButton);
    const int motors = form->M_DBGrid->model()->rowCount();
    ASSERT_GT(motors, 0);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dopasowanie.tbz"));
    AnswerSaveDialog(form, file);
    form->SaveChanges();
    ASSERT_TRUE(QFile::exists(file));
    CloseTaskWindows(window);

    form = qobject_cast<TStoczYorvZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(form, nullptr);
    task = form->GetTask();
    EXPECT_FALSE(task->Modified());
    EXPECT_EQ(task->Temp, 5);
    EXPECT_TRUE(form->TempChk->isChecked());
    EXPECT_EQ(form->TempEd->text(), QStringLiteral("5"));
    form->Zakladki->setCurrentWidget(form->DoborPompSheet);
    ASSERT_NE(form->ZnalezForm, nullptr);
    EXPECT_EQ(form->ZnalezForm->Grid->model()->rowCount(), found);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    EXPECT_EQ(form->labMPZnWart->text(), range);
    EXPECT_NEAR(task->GetMinMPnFak(), minFactor, 1e-9);
    EXPECT_NEAR(task->GetMaxMPnFak(), maxFactor, 1e-9);
    EXPECT_EQ(form->M_DBGrid->model()->rowCount(), motors);

    form->Zakladki->setCurrentWidget(form->QHSheet);
    Type(form->TempEd, QStringLiteral("95"));
    EXPECT_EQ(task->Temp, 95);
    EXPECT_TRUE(task->Modified());
    ForgetTaskChanges(window);
    form->close();
}

// Guards the mend: a new search cleared the chosen pump but "Dobór
// silnika" went on listing the old pump's motors, whose cards opened.
TEST_F(FittingWindowsTest, ANewSearchLeavesNoMotorsOfThePumpItCleared)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(SearchAndChoose(form), nullptr);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    ASSERT_GT(form->M_DBGrid->model()->rowCount(), 0);
    form->Zakladki->setCurrentWidget(form->DoborPompSheet);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    ASSERT_EQ(form->GetTask()->GetSelectedPompa(), nullptr);
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetTask()->MotorDataSet(), nullptr);
    EXPECT_EQ(form->M_DBGrid->model()->rowCount(), 0);
    EXPECT_EQ(form->labMPZnWart->text(), Format(QStringLiteral("(%.1f ... %.1f)"), 0.0, 0.0));
    ForgetTaskChanges(window);
    form->close();
}

namespace {

// The found list's rows as shown, by pump name (column 2).
QMap<QString, QStringList> ShownRowsByName(QTableView* grid)
{
    QMap<QString, QStringList> rows;
    QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col < model->columnCount(); ++col)
            cells << model->index(row, col).data().toString();
        rows.insert(model->index(row, 2).data().toString(), cells);
    }
    return rows;
}

} // namespace

// Guards the mend: after the chosen pump's Hw (or Qw) changed, "Dobór pomp"
// went on showing every pump with its efficiency, d2/n and energy of the
// older point and "Dobór silnika" the motors of its older power, nothing
// saying so. The list, the chosen pump and its motors follow the point as a
// new search and choice on it give them.
TEST_F(FittingWindowsTest, ADutyPointTypedAfterTheChoiceFitsTheListAndItsMotorsAgain)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    TStoczYorvPmpZnalForm* found = SearchAndChoose(form);
    ASSERT_NE(found, nullptr);
    TStoczYorvZad* task = form->GetTask();
    const QString chosen = task->GetSelectedPompa()->GetNazwa();
    for (const auto& [edit, value] : {std::pair{form->EditHw, "22"}, std::pair{form->EditQw, "27"}}) {
        SCOPED_TRACE(value);
        form->Zakladki->setCurrentWidget(form->QHSheet);
        Type(edit, QString::fromLatin1(value));
        form->Zakladki->setCurrentWidget(form->DoborPompSheet);
        const QMap<QString, QStringList> kept = ShownRowsByName(found->Grid);
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        ASSERT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
        form->Zakladki->setCurrentWidget(form->DobSilnSheet);
        const QString keptRange = form->labMPZnWart->text();
        const int keptMotors = form->M_DBGrid->model()->rowCount();

        form->Zakladki->setCurrentWidget(form->DoborPompSheet);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        const QMap<QString, QStringList> searched = ShownRowsByName(found->Grid);
        int shared = 0;
        for (auto it = searched.begin(); it != searched.end(); ++it)
            if (kept.contains(it.key())) {
                ++shared;
                // The row number aside: the rows may stand elsewhere.
                EXPECT_EQ(kept.value(it.key()).mid(1), it.value().mid(1)) << it.key().toStdString();
            }
        EXPECT_GT(shared, 0);
        const QStringList names = searched.keys();
        ASSERT_TRUE(names.contains(chosen));
        for (int row = 0; row < found->Grid->model()->rowCount(); ++row)
            if (found->Grid->model()->index(row, 2).data().toString() == chosen)
                found->Grid->setCurrentIndex(found->Grid->model()->index(row, 2));
        QTest::mouseClick(found->WybPmpBtn, Qt::LeftButton);
        ASSERT_EQ(task->GetSelectedPompa()->GetNazwa(), chosen);
        form->Zakladki->setCurrentWidget(form->DobSilnSheet);
        EXPECT_EQ(keptRange, form->labMPZnWart->text());
        EXPECT_EQ(keptMotors, form->M_DBGrid->model()->rowCount());
    }
    ForgetTaskChanges(window);
    form->close();
}

// Guards the mend: a head typed after a search that leaves pumps without a
// working point showed their "d2 / n" fitted to the older point beside
// "brak" in every other result, and the chosen one's motor page a power
// range "(0,0 ... 0,0)". The fitted trim and the range read "brak" too;
// the nominal trim stays, as data of the pump.
TEST_F(FittingWindowsTest, APumpWithoutAPointShowsNoFittedTrimNorMotorPowerRange)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    TStoczYorvPmpZnalForm* found = SearchAndChoose(form);
    ASSERT_NE(found, nullptr);
    TStoczYorvZad* task = form->GetTask();
    form->Zakladki->setCurrentWidget(form->QHSheet);
    Type(form->EditHw, QStringLiteral("40"));
    form->Zakladki->setCurrentWidget(form->DoborPompSheet);
    QAbstractItemModel* model = found->Grid->model();
    const int trim = found->FindColumn(QStringLiteral("D2/N")), nominal = found->FindColumn(QStringLiteral("D2/N_NOM"));
    int without = 0;
    for (int row = 0; row < task->GetPompaCount(); ++row) {
        TPompa* pump = task->GetPompa(row);
        if (pump->HasWorkPoint() || TStoczYorvZad::GetRegKind(pump).isEmpty())
            continue;
        ++without;
        SCOPED_TRACE(pump->GetNazwa().toStdString());
        EXPECT_EQ(model->index(row, trim).data().toString(), QStringLiteral("brak"));
        EXPECT_NE(model->index(row, nominal).data().toString(), QStringLiteral("brak"));
    }
    EXPECT_GT(without, 0) << "no regulated pump lost its point at Hw 40";
    // The chosen one among them: no power range for its motor either.
    ASSERT_NE(task->GetSelectedPompa(), nullptr);
    ASSERT_FALSE(task->GetSelectedPompa()->HasWorkPoint());
    form->Zakladki->setCurrentWidget(form->DobSilnSheet);
    EXPECT_EQ(form->labMPZnWart->text(), QStringLiteral("brak"));
    ForgetTaskChanges(window);
    form->close();
}

// Guards the mend: reopened, "d2 / n" and "Nom" read 0,0 for every listed
// pump but the chosen one (only its fitted curve was made again). A
// reopened task shows every figure it showed when saved.
TEST_F(FittingWindowsTest, EveryListedPumpShowsItsFiguresAfterSaveAndOtworz)
{
    TStoczYorvZadForm* form = OpenFitting();
    ASSERT_NE(form, nullptr);
    TStoczYorvPmpZnalForm* found = SearchAndChoose(form);
    ASSERT_NE(found, nullptr);
    ASSERT_GT(form->GetTask()->GetPompaCount(), 1);
    const QMap<QString, QStringList> shown = ShownRowsByName(found->Grid);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dopasowanie.tbz"));
    AnswerSaveDialog(form, file);
    form->SaveChanges();
    CloseTaskWindows(window);

    form = qobject_cast<TStoczYorvZadForm*>(OpenThroughOtworz(window, file));
    ASSERT_NE(form, nullptr);
    form->Zakladki->setCurrentWidget(form->DoborPompSheet);
    ASSERT_NE(form->ZnalezForm, nullptr);
    EXPECT_EQ(ShownRowsByName(form->ZnalezForm->Grid), shown);
    EXPECT_FALSE(form->GetTask()->Modified());
    ForgetTaskChanges(window);
    form->close();
}
