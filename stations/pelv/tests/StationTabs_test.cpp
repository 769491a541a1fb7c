// The tabs of the Sedv and Pelv station windows read back row by row as a
// user sees them, each tab held by one table: every control with its
// caption, hint, value in its format and its unit, opened from the main
// window's menu on the sample data.
#include "StationWindowFixture.h"
#include "ChartCheck.h"
#include "StationReport.h"
#include "TaskWindow.h"
#include "ShownRows.h"

#include "PelvRules.h"
#include "SedvRules.h"
#include "StationFormParts.h"
#include "ModalAnswers.h"
#include "TankChoiceDialog.h"
#include "WeightBars.h"
#include "VuxFormU.h"
#include "WetWellPanel.h"
#include "StartsChartView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVariant>
#include <cmath>
#include <functional>

namespace {

// Numbers in the user's locale, without a thousands separator.
QString Number(double v, int decimals)
{
    // A default-constructed QLocale follows the locale the program runs in, so the expected text
    // takes the same decimal mark as the window. Grouping is switched off because a thousands
    // separator would otherwise appear in large values: with a decimal comma, 1234.5 at two
    // decimals gives "1234,50".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', decimals);
}
QString Fixed2(double v) { return Number(v, 2); }
QString Fixed3(double v) { return Number(v, 3); }
// Takes metres and gives whole millimetres: 0.2 gives "200". The rounding to no decimals also
// absorbs the binary remainder of the multiplication.
QString Mm(double metres) { return Number(metres * 1000, 0); }

// A control of a tab: its object name, where its caption stands from it
// (rows, columns), the caption (none: a value without one), its hint and
// the text it shows (none: not compared).
template <class Task>
struct TTabRow {
    // Looked up with findChild, so it must match the control's objectName exactly; a wrong name
    // fails the lookup before the caption or hint is compared.
    const char* name;
    // The offset counts grid cells from the control to its caption: 0, -1 is the cell to its left
    // and -1, 0 the cell above. With 0, 0 the control's own text is taken, as for a check box that
    // carries its caption itself.
    int dr, dc;
    // A null pointer skips the comparison, while an empty string would demand an empty caption.
    const char* caption;
    // Compared for every row, so "" is a demand too: the control must have no tool tip. A hint
    // added to a control in the window has to be added to its row here.
    const char* hint;
    // Called when the row is checked, not when the table is built, so it reads the task as it
    // stands then. The window's text is therefore held against the task's value and not against a
    // fixed number. An empty function, written {}, leaves the text out.
    std::function<QString(Task&)> text;
};

// Form and Task are template parameters because the two station windows and their tasks are
// separate types that share member names. A control that isn't found ends this helper at once, so
// the rows after it go unchecked while the calling test continues; a wrong caption, hint or text
// is recorded and the loop goes on.
template <class Form, class Task>
void ExpectRows(Form* form, Task& task, const std::vector<TTabRow<Task>>& rows)
{
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The word "template" is needed because Form is a template parameter: without it the
        // compiler would read the "<" after findChild as a comparison.
        const auto* w = form->template findChild<QWidget*>(QLatin1String(r.name));
        ASSERT_NE(w, nullptr);
        if (r.caption)
            EXPECT_EQ(Beside(w, r.dr, r.dc), QString::fromUtf8(r.caption));
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(r.hint));
        if (r.text)
            EXPECT_EQ(Shown(w), r.text(task));
    }
}

// The data tab's rows of both windows.
template <class Task>
std::vector<TTabRow<Task>> DataRows()
{
    using T = Task;
    // The rows rely on both tasks naming these members alike. An "&" in a caption is the keyboard
    // mnemonic and belongs to the compared text. Combo boxes are compared through the same tables
    // the form offers: the task holds an index and kDrd or kDrt gives the text for it. In the
    // inflow panel the heads stand once over all rows, so the first inflow finds its head one row
    // up and the second two rows up.
    return {
        {"Qs", 0, -1, "Qs [m3/h]", "Maksymalny godzinowy dopływ ścieków", [](T& t) { return Fixed2(t.Qs); }},
        {"HZbior", 0, -1, "HZbior [m]", "Wysokość zbiornika", [](T& t) { return Fixed2(t.Hzb); }},
        {"Rz_terenu", 0, -1, "Rz &terenu", "Rzędna terenu", [](T& t) { return Fixed2(t.Rz_terenu); }},
        {"Rz_dopl", 0, -1, "Rz dopływu", "Rzędna dna króćca dopływu", [](T& t) { return Fixed2(t.Rz_dopl); }},
        {"Rz_tlocz", 0, -1, "Rz tlocz", "Rzędna osi króćca tłocznego", [](T& t) { return Fixed2(t.Rz_tlocz); }},
        {"Rz_kol", 0, -1, "Rz kol", "Rzędna wylotu rurociągu tłocznego", [](T& t) { return Fixed2(t.Rz_kolt); }},
        {"Pzt", 0, -1, "Pkt [MPa]", "Ciśnienie w kolektorze tłocznym", [](T& t) { return Fixed3(t.Pzt); }},
        {"HAlarm", 0, -1, "&HAlarm[m]=", "Wysokość alarmowa", [](T& t) { return Fixed2(t.Halarm); }},
        {"HRet", 0, -1, "H&Ret [m] =", "Wysokość retencyjna", [](T& t) { return Fixed2(t.HRet); }},
        {"Hmin", 0, -1, "H&Min [m] =", "Minimalny poziom cieczy", [](T& t) { return Fixed2(t.GetHmin()); }},
        {"H2Edit", 0, -1, "H2 [m]", "", [](T& t) { return Fixed2(t.H2); }},
        {"EditHnapl", 0, -1, "HNapł[m]=", "", [](T& t) { return Fixed2(t.Hdop); }},
        {"EditRzAlarm", 0, -1, "Rz Alarmowa", "", [](T& t) { return Fixed2(t.Rz_alarm); }},
        {"Rz_max", 0, -1, "Rz Max", "Rzedna górnego poziomu sciekow", [](T& t) { return Fixed2(t.Rz_max); }},
        {"Rz_min", 0, -1, "Rz Min", "Rzedna dolnego poziomu sciekow", [](T& t) { return Fixed2(t.Rz_min); }},
        {"Rz_dna", 0, -1, "Rz dna zbiornika", "Rzedna dna zbiornika", [](T& t) { return Fixed2(t.Rz_dna); }},
        {"EditQwp", 0, -1, "Q&wp [m3/h] =", "Wymagana wydajność pompowni", [](T& t) { return Fixed2(t.Qwp); }},
        {"EditQw", 0, -1, "Qw [m3/h] =", "", [](T& t) { return Fixed2(t.GetQw()); }},
        {"Hw", 0, -1, "Hw [m] =", "Wymagana wysokość podnoszenia", [](T& t) { return Fixed2(t.GetHw()); }},
        {"HstEdit", 0, -1, "Hst [m] =", "Wysokość strat ciśnienia na tloczeniu", [](T& t) { return Fixed2(t.GetHst()); }},
        {"Hg", 0, -1, "Hg [m]=", "Geometryczna wysokość podnoszenia", [](T& t) { return Fixed2(t.GetHg()); }},
        {"ComboDrd", 0, -1, "&Drd [mm]", "", [](T& t) { return StationForm::kDrd[t.TypDrd]; }},
        {"ComboDrt", 0, -1, "Drt [mm]", "", [](T& t) { return StationForm::kDrt[t.TypDrt]; }},
        {"NazwaZbiornika", 0, 0, nullptr, "", [](T& t) { return t.GetNazwaZbiornika(); }},
        // The inflow panel: a row per inflow under the heads "Kąt", "Średnica", "Rzędna".
        {"EditKat1", -1, 0, "Kąt", "", [](T& t) { return QLocale().toString(t.KatNapl_1); }},
        {"EditDrd1", -1, 0, "Średnica", "", [](T& t) { return Mm(t.GetDnDoplywu1()); }},
        {"EditRzDop1", -1, 0, "Rzędna", "", [](T& t) { return Fixed2(t.Rz_dopl); }},
        {"EditKat2", -2, 0, "Kąt", "", [](T& t) { return QLocale().toString(t.KatNapl_2); }},
        {"cbDrd2", -2, 0, "Średnica", "Średnica górnego rurociągu dopływowego",
         [](T& t) { return StationForm::kDrd[t.TypDrd2]; }},
        {"EditRzDop2", -2, 0, "Rzędna", "", [](T& t) { return Fixed2(t.Rz_dopl2); }},
    };
}

// Adds the two steps the tests share: showing a tab by its caption and closing a window without
// leaving changes behind. Both are templates, since they reach the page control and the task
// through members that the two forms have in common by name.
class StationTabsTest : public StationWindowsTest {
protected:
    // The form's tab of that caption shown.
    template <class Form>
    void ShowTab(Form* form, const QString& caption)
    {
        // The tab is searched by its caption, so the caption is tested along with it and the
        // position of the tab doesn't matter. The tank tab's caption differs between the two
        // windows, so callers pass the one of the window they opened.
        QTabWidget* tabs = form->PPS_PageControl;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption) {
                tabs->setCurrentIndex(i);
                return;
            }
        // Reached when no tab has that caption. The failure doesn't end the test: the checks after
        // it then run on the tab that was showing before.
        ADD_FAILURE() << caption.toStdString();
    }

    template <class Form>
    void Close(Form* form)
    {
        // The first tab is shown before the change marks are cleared, so whatever the switch
        // itself commits is covered by the clearing. Both marks go, the one of the form's Zadanie
        // and the one of the task, because a window that still counts as changed could ask about
        // saving, and a modal question would hold up the test.
        form->PPS_PageControl->setCurrentIndex(0);
        form->Zadanie()->TakeAsUnchanged();
        form->GetTask()->SetModified(false);
        form->close();
        // Runs the event loop for a moment, so that work the closing has put off is done before
        // the next window opens. The caller must not use the form after this.
        QTest::qWait(50);
    }
};

} // namespace

TEST_F(StationTabsTest, SedvDataTabShowsEveryEditAndTheInflowsWithTheirCaptionsHintsAndFormats)
{
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    // The inflow goes in through the edit, as a user types it, so the window works out its design
    // from it before the rows are read.
    Type(form->Qs, QStringLiteral("12"));
    TPPS_SedvZad& t = *form->GetTask();
    t.KatNapl_2 = 45; // a second angle of its own shows as the task holds it
    t.Rz_dopl2 = 97.5;
    // The angle and the level above were written straight into the task, past the edits, so the
    // window shows its earlier values until it is told to read the task again.
    form->RefreshView();
    auto rows = DataRows<TPPS_SedvZad>();
    // This check box exists under this name in the Sedv window only, so it isn't in the shared
    // rows. Its caption is its own text, hence 0, 0, and there is no value to compare.
    rows.push_back({"CheckBoxGora", 0, 0, "Górny", "", {}});
    ExpectRows(form, t, rows);
    // The table checked the column head over the angle; this is the name of the row, to the left
    // of the same edit.
    EXPECT_EQ(Beside(form->EditKat1, 0, -1), QStringLiteral("Dolny"));
    // These two repeat values that are set elsewhere on the tab: EditRzDop1 shows the same Rz_dopl
    // as the edit of that name. Being read-only, they can't drift away from their source.
    for (QLineEdit* computed : {form->EditDrd1, form->EditRzDop1})
        EXPECT_TRUE(computed->isReadOnly());
    Close(form);
}

TEST_F(StationTabsTest, PelvDataTabShowsThreeInflowsTheRiserAndTheBottomWithTheirCaptionsHintsAndFormats)
{
    auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(form, nullptr);
    Type(form->Qs, QStringLiteral("12"));
    TPPS_PelvZad& t = *form->GetTask();
    // The three fields of the third inflow get values of their own, so that an edit wired to the
    // first or second inflow by mistake would show a different number.
    t.KatNapl_3 = 300;
    t.Rz_dopl3 = 97.25;
    t.CzyDopl3 = true;
    form->RefreshView();
    using T = TPPS_PelvZad;
    auto rows = DataRows<T>();
    // The rows only Pelv has. The third inflow stands one row lower again, so its heads are three
    // rows up. PionPos counts from 1, so 1 is "Pion 50" and 6 is "< bez pionu >"; the list is
    // indexed with PionPos - 1. The riser's values build on each other: the number of working
    // risers gives the speed and the speed gives the loss, so all three edits must come from the
    // same state of the task.
    const std::vector<TTabRow<T>> own{
        {"CheckBoxGor2", 0, 0, "Górny 2", "", {}},
        {"CheckBoxGor3", 0, 0, "Górny 3", "", {}},
        {"EditKat3", -3, 0, "Kąt", "", [](T& t) { return QLocale().toString(t.KatNapl_3); }},
        {"cbDrd3", -3, 0, "Średnica", "", [](T& t) { return StationForm::kDrd[t.TypDrd3]; }},
        {"EditRzDop3", -3, 0, "Rzędna", "", [](T& t) { return Fixed2(t.Rz_dopl3); }},
        {"CBoxPion", 0, -1, "Pion", "", [](T& t) { return QStringList{"Pion 50", "Pion 65", "Pion 80", "Pion 100",
                                                                       "Pion 125", "< bez pionu >"}[t.PionPos - 1]; }},
        {"EditPionIlosc", -1, 0, "Ilość", "Liczba pracujących pionów",
         [](T& t) { return QString::number(t.GetPionLiczba()); }},
        {"EditPionPred", -1, 0, "Prędkość", "",
         [](T& t) { return Fixed2(t.GetPionV(t.GetPionLiczba())); }},
        {"EditPionOpor", -1, 0, "Opory", "",
         [](T& t) { return Fixed2(t.GetPionLoss(t.GetPionV(t.GetPionLiczba()))); }},
        {"EditDanG", 0, -1, "G dna [m]", "", [](T& t) { return Fixed2(t.GetGruboscDna()); }},
    };
    // The shared rows come first and Pelv's own after them, so one call checks both in one state
    // of the window.
    rows.insert(rows.end(), own.begin(), own.end());
    ExpectRows(form, t, rows);
    EXPECT_EQ(Beside(form->EditKat1, 0, -1), QStringLiteral("Dolny 1"));
    // The riser's units stand under its values.
    EXPECT_EQ(Beside(form->EditPionIlosc, 1, 0), QStringLiteral("[ m - szt.]"));
    EXPECT_EQ(Beside(form->EditPionPred, 1, 0), QStringLiteral("[ m/s ]"));
    EXPECT_EQ(Beside(form->EditPionOpor, 1, 0), QStringLiteral("[ m ]"));
    EXPECT_EQ(form->findChild<QGroupBox*>(QStringLiteral("PanelDanTlocz"))->title(), QStringLiteral("Tłoczenie"));
    Close(form);
}

TEST_F(StationTabsTest, SedvAndPelvPumpChoiceTabsShowTheRequiredDutyWithItsUnits)
{
    // A generic lambda, because the two forms are different types; it is compiled once for each.
    // It closes the window it was given, so the Sedv window is gone before the Pelv one is opened.
    const auto check = [this](auto* form) {
        Type(form->Qs, QStringLiteral("12"));
        ShowTab(form, QStringLiteral("Dobór pompy"));
        const auto& t = *form->GetTask();
        // The expected numbers are taken from the task after the inflow was typed and the tab
        // shown, so they belong to the same design as the labels.
        const struct {
            QLabel* value;
            const char* caption;
            double shown;
            const char* unit;
        } rows[] = {{form->LabQw, "Qw=", t.GetQw(), "[  m3/h ]"}, {form->LabHw, "Hw=", t.GetHw(), "[ m ]"}};
        for (const auto& r : rows) {
            EXPECT_EQ(Beside(r.value, 0, -1), QString::fromUtf8(r.caption));
            // The two blanks at the end are part of the label's text and are compared: a duty of
            // 12 reads "12,00  " where the decimal mark is a comma.
            EXPECT_EQ(r.value->text(), Fixed2(r.shown) + QStringLiteral("  "));
            EXPECT_EQ(Beside(r.value, 0, 1), QString::fromUtf8(r.unit));
        }
        // The heading stands one row above the first value and one column to its left, which is
        // right over the caption "Qw=".
        EXPECT_EQ(Beside(form->LabQw, -1, -1), QStringLiteral("Wymagane parametry pompy:"));
        EXPECT_EQ(form->SzukajBtn->text(), QStringLiteral("Szukaj"));
        Close(form);
    };
    auto* sedv = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedv, nullptr);
    check(sedv);
    auto* pelv = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelv, nullptr);
    check(pelv);
}

// Guards the mend: the pump-choice tab wrote Qw and Hw only when a tab
// was shown, so after a pump was chosen (which designs the tank again and
// moves the levels) the tab kept the Hw of the search before.
TEST_F(StationTabsTest, SedvAndPelvPumpChoiceTabsShowTheDutyASecondSearchRunsAt)
{
    // The function tankFor is passed in because each station finds the tank for a pump by its own
    // rules, and choosing a pump needs the rules of the window being tested.
    const auto check = [this](auto* form, const std::function<QString(const QString&, int)>& tankFor) {
        SearchAndChoose(form, QStringLiteral("30"), 2, tankFor);
        auto* task = form->GetTask();
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        // The first round compares right after the pump was chosen and then clicks "Szukaj"; the
        // second round compares what that search has left. The click at the end of the second
        // round starts one more search whose result isn't compared.
        for (const char* step : {"after the choice", "after the second search"}) {
            EXPECT_EQ(form->LabHw->text(), Fixed2(task->GetHw()) + QStringLiteral("  ")) << step;
            EXPECT_EQ(form->LabQw->text(), Fixed2(task->GetQw()) + QStringLiteral("  ")) << step;
            QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        }
        Close(form);
    };
    auto* sedv = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedv, nullptr);
    check(sedv, SedvRules::FindZbiornikForPump);
    auto* pelv = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelv, nullptr);
    check(pelv, PelvRules::FindZbiornikForPump);
}

// Guards the mend: after a pump was chosen the tank kept the openings and
// drawing made before the levels of its design were settled, and only
// showing "Zbiornik" made them again, so the report drew (and printed) the
// tank as it stood before.
TEST_F(StationTabsTest, SedvAndPelvReportDrawTheTankOfTheChosenPumpBeforeItsTabIsShown)
{
    // The tank tab is "Zbiornk" in Pelvon's window.
    const auto check = [this](auto* form, auto tankFor, const QString& tankTab) {
        ASSERT_NE(form, nullptr);
        SearchAndChoose(form, QStringLiteral("30"), 2, tankFor);
        auto* task = form->GetTask();
        ASSERT_NE(task->GetSelectedPompa(), nullptr);
        // Paints the tank drawing onto a page of 297 by 420 and collects the texts that were
        // painted. The drawing is asked from the task's tank on each call, so two calls show
        // whether the tank changed in between.
        const auto drawn = [task] {
            QStringList texts;
            for (const TPaintedText& t : PaintedTexts({297, 420}, [task](QPainter& p) {
                     StationReport::PaintTankDrawing(
                         [task](const TReadableBox& box) { return ReadableDrawing(*task->Zbiornik(), box); },
                         QRect(0, 0, 297, 420), p, 96);
                 }))
                texts << t.Text;
            // Sorted because only the set of texts matters: the order of painting may differ
            // without the drawing looking any different.
            texts.sort();
            return texts;
        };
        // The report is opened straight after the choice, before the tank tab was ever shown.
        // Opening the tank tab first would let it bring the tank up to date and the test would
        // prove nothing.
        ClickTabAsUser(form->PPS_PageControl, QStringLiteral("Raport"));
        const QStringList reported = drawn();
        // The drawing gives the height of the pipe's axis, so half the diameter is added to the
        // inflow's level: a level of 1.2 m and a diameter of 0.2 m make 1.3 m, looked for as
        // "1300".
        const QString inflowAxis = Mm(task->GetHDoplywu1() + task->GetDnDoplywu1() / 2);
        EXPECT_TRUE(reported.contains(inflowAxis)) << inflowAxis.toStdString() << " in " << reported.join(u' ').toStdString();
        const QString height = Mm(task->Hzb);
        EXPECT_TRUE(reported.contains(height)) << height.toStdString() << " in " << reported.join(u' ').toStdString();
        // Now the tank tab is visited and the report shown again. The same texts must come out,
        // which shows that the tank tab had nothing left to settle.
        ClickTabAsUser(form->PPS_PageControl, tankTab);
        ClickTabAsUser(form->PPS_PageControl, QStringLiteral("Raport"));
        EXPECT_EQ(drawn(), reported);
        Close(form);
    };
    // The opened form goes straight into the check, which tests it for null itself and closes it.
    // The second call therefore runs with the first window closed.
    check(OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")), SedvRules::FindZbiornikForPump,
          QStringLiteral("Zbiornik"));
    check(OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON")), PelvRules::FindZbiornikForPump,
          QStringLiteral("Zbiornk"));
}

TEST_F(StationTabsTest, SedvTankTabShowsTheTankValuesAndItsPipeConnectionsByLevelAndDiameter)
{
    auto* form = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(form, nullptr);
    Type(form->Qs, QStringLiteral("12"));
    TPPS_SedvZad& t = *form->GetTask();
    // The second inflow is switched on and given a level before the tab is shown; showing the tab
    // fills its controls from the task, so no separate refresh is needed here.
    t.CzyDopl2 = true;
    t.Rz_dopl2 = 97.5;
    ShowTab(form, QStringLiteral("Zbiornik"));
    using T = TPPS_SedvZad;
    // The tab's labels end in two blanks, which are compared as well. The tank's name in the first
    // row below ends in just one.
    const auto m = [](double v) { return Fixed2(v) + QStringLiteral("  "); };
    // The connections form a small grid with one column for each pipe: the levels stand one row
    // under the pipe's name and the diameters two rows under it. That is why the same captions
    // appear twice with different offsets.
    const std::vector<TTabRow<T>> rows{
        {"TypZbiornika", 0, 0, nullptr, "", [](T& t) { return t.GetNazwaZbiornika() + QLatin1Char(' '); }},
        {"Li_Pomp", 0, -1, "Liczba pomp [szt.]", "", [](T& t) { return QString::number(t.Li_Pomp) + "  "; }},
        {"LabVRet", 0, -1, "Objętość retencyjna [m3]", "", [m](T& t) { return m(t.GetVRet()); }},
        {"LabZbHdopl", 0, -1, "Wysokość dopływu [m]", "", [m](T& t) { return m(t.Hdop); }},
        {"LabZbHalarm", 0, -1, "Wysokość alarmowa [m]", "", [m](T& t) { return m(t.Halarm); }},
        {"LabZbHret", 0, -1, "Wysokość retencyjna [m]", "", [m](T& t) { return m(t.HRet); }},
        {"LabZbHmin", 0, -1, "Minimalny poziom cieczy [m]", "", [m](T& t) { return m(t.GetHmin()); }},
        {"LabZbHZb", 0, -1, "Wysokość zbiornika", "", [m](T& t) { return m(t.Hzb); }},
        {"LabMasaZb", 0, -1, "Masa zbiornika [kg]", "",
         [](T& t) { return Number(t.Zbiornik()->Masa, 0) + "  "; }},
        // The pipe connections: level and diameter under each pipe's head.
        {"EditZbHtlocz", -1, 0, "Tłoczenie", "", [](T& t) { return Mm(t.GetHTlocznego()); }},
        {"EditZbHdop1", -1, 0, "Dopływ 1", "", [](T& t) { return Mm(t.GetHDoplywu1()); }},
        {"EditZbHdop2", -1, 0, "Dopływ 2", "", [](T& t) { return Mm(t.GetHDoplywu2()); }},
        {"ComboZbDrt", -2, 0, "Tłoczenie", "", [](T& t) { return StationForm::kDrt[t.TypDrt]; }},
        {"ComboZbDrd1", -2, 0, "Dopływ 1", "", [](T& t) { return StationForm::kDrd[t.TypDrd]; }},
        {"ComboZbDrd2", -2, 0, "Dopływ 2", "", [](T& t) { return StationForm::kDrd[t.TypDrd2]; }},
    };
    ExpectRows(form, t, rows);
    // Makes sure the second inflow really lies above the zero of the heights; otherwise its row
    // could agree with the task while both show nothing but 0.
    EXPECT_GT(t.GetHDoplywu2(), 0);
    EXPECT_EQ(Beside(form->EditZbHtlocz, 0, -1), QStringLiteral("Poziom [mm]"));
    EXPECT_EQ(Beside(form->ComboZbDrt, 0, -1), QStringLiteral("Średnica [mm]"));
    EXPECT_TRUE(form->EditZbHdop1->isReadOnly());
    // A diameter chosen here is the task's and the data tab's, and marks the window.
    form->Zadanie()->TakeAsUnchanged();
    // Choosing through the combo box runs the window's own handler. The three checks after it
    // follow the choice to the task, to the combo box on the data tab and to the window's change
    // mark, which was cleared just before so that it can only come from this choice.
    form->ComboZbDrt->setCurrentIndex(4);
    EXPECT_EQ(t.TypDrt, 4);
    EXPECT_EQ(form->ComboDrt->currentIndex(), 4);
    EXPECT_TRUE(form->Modified());
    // The flag is written straight into the task, so the refresh is what carries it to the combo
    // box and disables it.
    t.CzyDopl2 = false;
    form->RefreshView();
    EXPECT_FALSE(form->ComboZbDrd2->isEnabled()) << "no second inflow, no diameter to choose";
    Close(form);
}

TEST_F(StationTabsTest, PelvTankTabShowsAFourthConnectionForTheThirdInflow)
{
    auto* form = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(form, nullptr);
    Type(form->Qs, QStringLiteral("12"));
    TPPS_PelvZad& t = *form->GetTask();
    // Without this flag the third inflow would not count, and the combo box checked below as
    // enabled would have no inflow to belong to.
    t.CzyDopl3 = true;
    t.Rz_dopl3 = 97.25;
    // This is the tank tab's caption as the Pelv window spells it; the search by caption needs the
    // exact text.
    ShowTab(form, QStringLiteral("Zbiornk"));
    using T = TPPS_PelvZad;
    const std::vector<TTabRow<T>> rows{
        {"EditZbHtlocz", -1, 0, "Tłoczenie", "", [](T& t) { return Mm(t.GetHTlocznego()); }},
        {"EditZbHdop1", -1, 0, "Dopływ 1", "", [](T& t) { return Mm(t.GetHDoplywu1()); }},
        {"EditZbHdop2", -1, 0, "Dopływ 2", "", [](T& t) { return Mm(t.GetHDoplywu2()); }},
        {"EditZbHdop3", -1, 0, "Dopływ 3", "", [](T& t) { return Mm(t.GetHDoplywu3()); }},
        {"ComboZbDrt", -2, 0, "Tłoczenie", "", [](T& t) { return StationForm::kDrt[t.TypDrt]; }},
        {"ComboZbDrd1", -2, 0, "Dopływ 1", "", [](T& t) { return StationForm::kDrd[t.TypDrd]; }},
        {"ComboZbDrd2", -2, 0, "Dopływ 2", "", [](T& t) { return StationForm::kDrd[t.TypDrd2]; }},
        {"ComboZbDrd3", -2, 0, "Dopływ 3", "", [](T& t) { return StationForm::kDrd[t.TypDrd3]; }},
    };
    ExpectRows(form, t, rows);
    // As with the second inflow in the Sedv test, the level must be more than zero for the
    // comparison of its row to mean anything.
    EXPECT_GT(t.GetHDoplywu3(), 0);
    EXPECT_TRUE(form->ComboZbDrd3->isEnabled());
    // The message comes from the design that the typed inflow leads to, so a change in the sample
    // data or in the height rules can make this line fail although the tab itself works. The
    // leading blank belongs to the label's text.
    EXPECT_EQ(form->LKomunikatHZB->text(), QStringLiteral(" Przekroczona zalecana wysokość zbiornika"));
    // The same path as for the discharge pipe: the choice on the tank tab must reach the task and
    // the combo box on the data tab.
    form->ComboZbDrd3->setCurrentIndex(2);
    EXPECT_EQ(t.TypDrd3, 2);
    EXPECT_EQ(form->cbDrd3->currentIndex(), 2);
    Close(form);
}

TEST_F(StationTabsTest, SedvAndPelvOptionsTabsShowTheTolerancesOptionsAndWeights)
{
    // The frost depth and the least pump flow are passed in because the two tasks keep them in
    // members with different names. Unlike the other checks in this document, this one leaves
    // closing the window to the caller.
    const auto check = [this](auto* form, double frost, double minQ, int delta) {
        ShowTab(form, QStringLiteral("Opcje zadania"));
        auto& t = *form->GetTask();
        // Each pair of edits reads as one inequality, for flow "min * Qw < Qr < max * Qw". The
        // text in the middle stands to the right of the lower limit and to the left of the upper
        // one, so it is expected twice. "(none)" is what is expected where no caption stands, here
        // to the left of the lower limit.
        const struct {
            QLineEdit* edit;
            const char* before;
            const char* after;
            QString text;
        } inequalities[] = {{form->QMin, "(none)", "* Qw  <  Qr  <", Fixed2(t.GetQMinTol())},
                            {form->QMax, "* Qw  <  Qr  <", "* Qw", Fixed2(t.GetQMaxTol())},
                            {form->HMin1, "(none)", "* Hw  <  Hr  <", Fixed2(t.GetHMinTol())},
                            {form->HMax1, "* Hw  <  Hr  <", "* Hw", Fixed2(t.GetHMaxTol())}};
        for (const auto& i : inequalities) {
            SCOPED_TRACE(i.edit->objectName().toStdString());
            EXPECT_EQ(Beside(i.edit, 0, -1), QString::fromUtf8(i.before));
            EXPECT_EQ(Beside(i.edit, 0, 1), QString::fromUtf8(i.after));
            EXPECT_EQ(i.edit->text(), i.text);
        }
        EXPECT_EQ(qobject_cast<QGroupBox*>(form->QMin->parentWidget())->title(), QStringLiteral("Tolerancja"));
        // The decimals differ on purpose: the frost depth and the flow show two, the energy price
        // one and the greatest tank height none. The height is therefore rounded in what the user
        // sees, while the task keeps the full number.
        const struct {
            QLineEdit* edit;
            const char* caption;
            QString text;
        } options[] = {{form->H_Zamarzania, "Głębokość przemarzania [m]", Fixed2(frost)},
                       {form->EKosztJednostkowy, "Koszt jednostkowy energii [PLN]",
                        Number(t.K_energii, 1)},
                       {form->EditQmin, "Minimalna wydajniść pompy [m3/h]", Fixed2(minQ)},
                       {form->MaxWysZbParEdit, "Maksymalna wysokość zbiornika [m]",
                        Number(t.HzbMax, 0)}};
        for (const auto& o : options) {
            SCOPED_TRACE(o.caption);
            EXPECT_EQ(Beside(o.edit, 0, -1), QString::fromUtf8(o.caption));
            EXPECT_EQ(o.edit->text(), o.text);
        }
        // "Współczynniki wagi": the search's weights as bars with their positions.
        TWeightBars* wagi = form->Wagi;
        EXPECT_EQ(wagi->title(), QStringLiteral("Współczynniki wagi"));
        EXPECT_EQ(Beside(wagi->TrackBarDELTA, 0, -1), QStringLiteral("Odchylenie"));
        EXPECT_EQ(Beside(wagi->TrackBarETA, 0, -1), QStringLiteral("Sprawność"));
        EXPECT_EQ(wagi->TrackBarDELTA->value(), delta);
        EXPECT_EQ(wagi->Edit_DELTA->text(), QString::number(delta));
        EXPECT_EQ(wagi->TrackBarDELTA->maximum(), 100);
        EXPECT_EQ(wagi->TrackBarDELTA->tickInterval(), 5);
        EXPECT_TRUE(wagi->Edit_ETA->isReadOnly());
        // The bar runs to 100 and the task holds the weight as a fraction, so position 70 becomes
        // 0.7. The edit beside the bar shows the position, not the fraction.
        wagi->TrackBarETA->setValue(70);
        EXPECT_DOUBLE_EQ(t.WeightEta, 0.7);
        EXPECT_EQ(wagi->Edit_ETA->text(), QStringLiteral("70"));
        // The button is looked for by its caption among the buttons of this tab, so the caption is
        // checked by finding it at all.
        QPushButton* domyslne = nullptr;
        for (auto* b : form->TabOpcje->template findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Domyślne"))
                domyslne = b;
        ASSERT_NE(domyslne, nullptr);
        EXPECT_EQ(domyslne->toolTip(), QStringLiteral("Wstawia domyślne Tolerancje"));
    };
    auto* sedv = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedv, nullptr);
    // The expected values are read from the open window's own task, so the test follows the
    // station's defaults. Only the position 50 of the deviation bar is fixed here.
    check(sedv, sedv->GetTask()->SedvHZamarzania, sedv->GetTask()->SedvMinQPompy, 50);
    Close(sedv);
    auto* pelv = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelv, nullptr);
    check(pelv, pelv->GetTask()->PelvHZamarzania, pelv->GetTask()->PelvMinQPompy, 50);
    Close(pelv);
}

namespace {

// A value of the results tab: its label's name, the row's caption and unit
// and the value's text.
struct TResultCell {
    // Holds a QString, not a plain pointer, because the names of the duty rows are put together at
    // run time from a row and a column number.
    QString name;
    const char* caption;
    QString text;
    // "(none)" is expected where the row has no unit, as for the pump's name.
    const char* unit;
};

// The value -1 stands for "no result" and reads "brak" without a blank at the end, while a number
// gets one: 12.5 gives "12,50 " where the decimal mark is a comma. The comparison with -1 is
// exact, so other values, 0 included, are written as numbers.
QString Result(double v, int decimals = 2)
{
    return v == -1 ? QStringLiteral("brak") : Number(v, decimals) + QLatin1Char(' ');
}
// Differs from Result in two ways that matter to the comparison: everything not above zero counts
// as missing, and the word then carries a blank. For 0 this gives "brak " where Result gives "0,00
// ".
QString Starts(double v) { return v > 0 ? Number(v, 2) + QLatin1Char(' ') : QStringLiteral("brak "); }

// Each value stands in its row between the row's caption and its unit.
void ExpectResults(QWidget* page, int unitColumn, const std::vector<TResultCell>& cells)
{
    // Labels replaced by a new fill still exist until their deferred deletion is carried out.
    // Without this line findChild could return an old label of the same name and the check would
    // read the values before the fill.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the labels of the last fill
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name.toStdString());
        const auto* label = page->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        // GridOf reports the label's own place. From it the caption is reached in column 0 with an
        // offset of -col, and the unit with unitColumn - col: a value in column 2 with the units
        // in column 4 looks two cells to the right. The same code thus serves each pump column.
        int row = 0, col = 0;
        ASSERT_NE(GridOf(label, row, col), nullptr);
        EXPECT_EQ(Beside(label, 0, -col), QString::fromUtf8(c.caption));
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(Beside(label, 0, unitColumn - col), QString::fromUtf8(c.unit));
    }
}

// The duty rows of column n of a station's results.
std::vector<TResultCell> DutyCells(int n, const TDutyRecord& d, double czP)
{
    // Joins the row's name and the pump column: "Qr" and 1 give "LQr1".
    const auto keep = [n](const char* row) { return QStringLiteral("L%1%2").arg(QLatin1String(row)).arg(n); };
    // The pumping time is held in hours and shown in minutes: 0.25 becomes "15,00 ". It is tested
    // for being above zero before the multiplication, because the -1 that marks a missing result
    // would otherwise turn into -60 and no longer be recognised. Energy and cost for each cubic
    // metre are small, so they show four decimals.
    return {
        {keep("Qr"), "Wydajność rzeczywista pompy", Result(d.Q), "[ m3/h ]"},
        {keep("Hr"), "Wysokość podnoszenia rzeczywista", Result(d.H), "[ m ]"},
        {keep("Pr"), "Pobór mocy przez pompę", Result(d.P), "[ kW ]"},
        {keep("Pel"), "Moc elektryczna pobierana z sieci", Result(d.Pel), "[ kW ]"},
        {keep("EtaP"), "Sprawność pompy", Result(d.EtaP), "[ - ]"},
        {keep("EtaA"), "Sprawność agregatu", Result(d.EtaA), "[ - ]"},
        {keep("Qc"), "Wydajność całkowita przepompowni", Result(d.Qc), "[ m3/h ]"},
        {keep("MocC"), "Całkowita moc pobierana z sieci", Result(d.MocC), "[ kW ]"},
        {keep("CzP"), "Czas pompowania", czP > 0 ? Result(czP * 60) : QStringLiteral("brak"), "[ min ]"},
        {keep("Ejed"), "Zużycie jednostkowe energii", Result(d.Ejed, 4), "[ kWh/m3 ]"},
        {keep("Kjed"), "Koszt jednostkowy ", Result(d.Kjed, 4), "[ PLN/m3 ]"},
    };
}

// A pump must have been chosen before the call, since its data are read through the selected pump.
// The filling time is turned from hours into minutes, and the greatest permitted number of starts
// is worked out from the pump's rated power.
template <class Task>
std::vector<TResultCell> PumpCells(Task& t)
{
    const TPompa* p = t.GetSelectedPompa();
    return {
        {"TypPompy", "Typ pompy", p->GetNazwa(), "(none)"},
        {"LabWyQn", "Wydajność nominalna", Result(p->GetQn()), "[ m3/h ]"},
        {"LabWyHn", "Wysokość podnoszenia nominalna", Result(p->GetHn()), "[ m ]"},
        {"LabWyPn", "Nominalna moc silnika", Result(p->GetPn()), "[ kW ]"},
        {"LabWyObroty", "Prędkość obrotowa", Result(p->GetN(), 0), "[ 1/min. ]"},
        {"CzasNapelniania", "Czas napełniania", Result(t.GetCzasNapelniania() * 60), "[ min ]"},
        {"LWMaxWlaczen", "Dopuszczalna liczba włączeń pompy", Result(t.GetLwDop(p->GetPn())), "[ 1/h ]"},
        {"LabLWPompow", "Max. liczba włączeń pompy w przepompowni", Result(t.GetLwPompowni()), "[ 1/h ]"},
    };
}

// The heads of the shown columns stand over their values, right-aligned as
// they are; the out-of-range panel would cover every duty row.
void ExpectColumnHeads(QWidget* page, int columns)
{
    // The list has three heads, so the number of columns passed in can be at most 3.
    const char* heads[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    for (int n = 1; n <= columns; ++n) {
        SCOPED_TRACE(n);
        const auto* head = page->findChild<QLabel*>(QStringLiteral("PanelPompy%1").arg(n));
        const auto* first = page->findChild<QLabel*>(QStringLiteral("LQr%1").arg(n));
        ASSERT_NE(head, nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(head->text(), QString::fromUtf8(heads[n - 1]));
        EXPECT_FALSE(head->isHidden());
        // Only the horizontal part of the alignment is compared; how the labels sit vertically is
        // left open.
        EXPECT_EQ(head->alignment() & Qt::AlignHorizontal_Mask, first->alignment() & Qt::AlignHorizontal_Mask);
        int row = 0, col = 0, headRow = 0, headCol = 0;
        GridOf(first, row, col);
        QGridLayout* grid = GridOf(head, headRow, headCol);
        EXPECT_EQ(headRow, row - 1) << "right over the column's first value";
        const auto* out = page->findChild<QLabel*>(QStringLiteral("Panel_brak%1").arg(n));
        int r = 0, c = 0, rows = 0, cols = 0;
        // Asks the grid for the place and the span of the panel that covers a column when its pump
        // is out of range. It must start in the row of the first duty value and reach over 11
        // rows, which is the number of rows DutyCells lists; a duty row added there needs a longer
        // span too.
        grid->getItemPosition(grid->indexOf(const_cast<QLabel*>(out)), &r, &c, &rows, &cols);
        EXPECT_EQ(col, headCol);
        EXPECT_EQ(r, row);
        EXPECT_EQ(rows, 11) << "from the real flow to the unit cost";
    }
}

} // namespace

// Guards the mend: "Maksymalna wysokość zbiornika" shows no decimals, and a
// click into it and Tab, then a save, stored its text: 5,6 became 6,0.
TEST_F(StationTabsTest, SedvAndPelvKeepTheMaximumTankHeightTypedThroughAClickTabAndSave)
{
    const auto check = [this](auto* form) {
        ASSERT_NE(form, nullptr);
        auto& task = *form->GetTask();
        // Keyboard focus needs an active window. Without it the edit might not get or lose the
        // focus, and the commit on leaving it would not be tested.
        QApplication::setActiveWindow(form->window());
        form->PPS_PageControl->setCurrentWidget(form->TabOpcje);
        QLineEdit* edit = form->MaxWysZbParEdit;
        edit->setFocus(Qt::MouseFocusReason);
        // The old text is selected so that the typed one replaces it instead of being added to it.
        edit->selectAll();
        // The number is formatted before it is typed, so it has the decimal mark that the edit
        // expects in the user's locale.
        QTest::keyClicks(edit, FormatFloat(QStringLiteral("0.0"), 5.6));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(task.HzbMax, 5.6);
        // Shown again, as a visit to another tab or "Otwórz" shows it: "6".
        form->PPS_PageControl->setCurrentIndex(0);
        // Going to another tab and back fills the edit from the task again, now rounded to no
        // decimals: 5.6 is shown as "6".
        form->PPS_PageControl->setCurrentWidget(form->TabOpcje);
        EXPECT_EQ(edit->text().trimmed().toStdString(), "6");
        // From here nothing is typed. The edit is only entered and left, and the rounded "6" must
        // not be taken for something the user entered.
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_Tab);
        // A second chance for the rounded text to be stored: after this commit the task must still
        // hold 5.6.
        CommitTypedText(form); // what a save does first
        EXPECT_DOUBLE_EQ(task.HzbMax, 5.6);
        Close(form);
    };
    check(OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")));
    check(OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON")));
}

TEST_F(StationTabsTest, SedvResultsTabShowsItsRowsUnderTheColumnsOfOneAndTwoPumps)
{
    TPPS_SedvForm* form = SedvWithPump();
    ASSERT_NE(form, nullptr);
    TPPS_SedvZad& t = *form->GetTask();
    ASSERT_NE(t.GetSelectedPompa(), nullptr);
    // Two pumps are needed for both columns to hold values; with another number the rows of the
    // second column could not be checked.
    ASSERT_EQ(t.Li_Pomp, 2);
    ShowTab(form, QStringLiteral("Wyniki"));
    QWidget* page = form->PPS_PageControl->currentWidget();
    const TSedvWyniki& w = t.Wyniki();
    std::vector<TResultCell> cells = PumpCells(t);
    for (const auto& c : DutyCells(1, w.one, w.CzP1))
        cells.push_back(c);
    for (const auto& c : DutyCells(2, w.two, w.CzP2))
        cells.push_back(c);
    // The starts for two pumps are shown only if the inflow is more than one pump delivers and
    // less than both do together. With 10 for one pump alone and 8 for each of two, an inflow of
    // 12 lies between 10 and 16 and is shown; an inflow of 9 reads "brak ".
    const bool lwObl2 = w.LwObl2 > 0 && w.one.Q < t.Qs && t.Qs < 2 * w.two.Q;
    // Some rows use Result and some Starts, because the two write a missing value differently. The
    // value LwObl1_1 depends on LwObl1: it is expected only when LwObl1 is above zero. The -1
    // passed otherwise merely leads Starts to its "brak ".
    const std::vector<TResultCell> starts{
        {"LLwMax1_1", "Maksymalna liczba włączeń pompy", Result(w.LwMax1_1), "[ 1/h ]"},
        {"LLwMax2", "Maksymalna liczba włączeń pompy", Result(w.LwMax2Al), "[ 1/h ]"},
        {"LLwObl1_1", "Liczba włączeń dla dopływu obliczeniowego", Starts(w.LwObl1 > 0 ? w.LwObl1_1 : -1), "[ 1/h ]"},
        {"LLwObl2", "Liczba włączeń dla dopływu obliczeniowego", Starts(lwObl2 ? w.LwObl2 : -1), "[ 1/h ]"},
        {"LLwMax1", "Maksymalna liczba włączeń pompy", Result(w.LwMax1), "[ 1/h ]"},
        {"LLwObl1", "Liczba włączeń dla dopływu obliczeniowego", Starts(w.LwObl1), "[ 1/h ]"},
    };
    cells.insert(cells.end(), starts.begin(), starts.end());
    // Column 4 holds the units here, after the caption and the pump columns; the Pelv page has
    // them in column 5.
    ExpectResults(page, 4, cells);
    ExpectColumnHeads(page, 2);
    EXPECT_EQ(form->PanelPompy2->toolTip(), QStringLiteral("Pracują dwie pompy równolegle"));
    EXPECT_EQ(form->PanelPompy1->toolTip(), QStringLiteral("Pracuje jedna pompa"));
    Close(form);
}

TEST_F(StationTabsTest, PelvResultsTabShowsItsRowsUnderTheColumnsOfTheStationsPumpsOnly)
{
    QStringList errors;
    TPPS_PelvForm* form = PelvWithThreePumps(errors);
    ASSERT_NE(form, nullptr);
    TPPS_PelvZad& t = *form->GetTask();
    ShowTab(form, QStringLiteral("Wyniki"));
    QWidget* page = form->PPS_PageControl->currentWidget();
    const TPelvWyniki& w = t.Wyniki();
    std::vector<TResultCell> cells = PumpCells(t);
    // A column without a real flow is left out, since its duty rows are not expected as ordinary
    // values. The arrays count from 0 and the pumps from 1, hence n - 1.
    for (int n = 1; n <= 3; ++n)
        if (w.Qr(n) > 0)
            for (const auto& c : DutyCells(n, w.duty[size_t(n - 1)], w.CzP[size_t(n - 1)]))
                cells.push_back(c);
    // A sample taken across the columns rather than the full set: flow, speed and loss in the
    // riser are read from the first, second and third column in turn. A mix-up of columns shows up
    // this way without listing each cell.
    const std::vector<TResultCell> rest{
        {"LQpio1", "Natężenie przepływu w pionie tłocznym", Result(w.Qpio[0]), "[ m3/h ]"},
        {"LVpio2", "Prędkość cieczy w pionie tłocznym", Result(w.Vpio[1]), "[ m/s ]"},
        {"LHpio3", "Straty w pionie tłocznym", Result(w.Hpio[2]), "[ m ]"},
        {"LabQmax3", "Dopływ ścieków dla 1-go maksimum", Result(w.QLwMax3), "[ m3/h ]"},
        {"LLwMax2", "Maksymalna liczba włączeń pompy", Starts(w.LwMax2Ret), "[ 1/h ]"},
        {"LLwObl3", "Liczba włączeń dla dopływu obliczeniowego", Starts(w.LwOblRazem3), "[ 1/h ]"},
        {"LabQmax1_2", "Dopływ ścieków dla 1-go maksimum", Result(w.QLwMax1), "[ m3/h ]"},
        {"LLwMax2_3", "Maksymalna liczba włączeń pompy", Starts(w.LwMax2_3), "[ 1/h ]"},
        {"LLwObl1_2", "Liczba włączeń dla dopływu obliczeniowego", Starts(w.LwObl1_1), "[ 1/h ]"},
    };
    cells.insert(cells.end(), rest.begin(), rest.end());
    ExpectResults(page, 5, cells);
    ExpectColumnHeads(page, 3);
    // Two pumps: the third column stays empty under its hidden head.
    t.Li_Pomp = 2;
    // The number of pumps is changed in the task alone, so the refresh has to rebuild the results.
    // The deferred deletions are then carried out, because labels waiting for theirs would still
    // be found by name and make the search below fail.
    form->RefreshView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The array counts from 0, so index 2 is the head of the third column.
    EXPECT_TRUE(form->PanelPompy[2]->isHidden());
    // The labels must be gone and not merely hidden or empty, which is why the search is expected
    // to return nothing.
    for (const char* name : {"LQr3", "LQpio3", "LVpio3", "LHpio3", "LabQmax3", "LLwMax3", "LLwObl3", "LabQmax2_3",
                             "LLwMax2_3", "LLwObl2_3"})
        EXPECT_EQ(page->findChild<QLabel*>(QLatin1String(name)), nullptr) << name;
    for (const QLabel* l : page->findChildren<QLabel*>())
        EXPECT_FALSE(l->text() == QStringLiteral("3/3 pompy") || l->text() == QStringLiteral("2/3 pompy")) << "a head of the hidden column";
    ExpectColumnHeads(page, 2);
    Close(form);
}

namespace {

// A tank choice dialog as a user reads it: each group's caption with its
// buttons (name, caption) in order, then the pump counts and the buttons.
QStringList TankChoiceRows(QWidget* modal)
{
    // The rows follow the order in which findChildren returns the controls, so the comparison also
    // holds the order of the groups and their buttons. A radio button without an object name gives
    // its caption alone after the indent, as the pump counts do. The window's title comes last.
    QStringList rows;
    for (const QGroupBox* box : modal->findChildren<QGroupBox*>()) {
        rows << box->objectName() + QStringLiteral(": ") + box->title();
        for (const QRadioButton* r : box->findChildren<QRadioButton*>())
            rows << QStringLiteral("  ") + (r->objectName().isEmpty() ? QString() : r->objectName() + QLatin1Char(' '))
                        + r->text();
    }
    for (const QPushButton* b : modal->findChildren<QPushButton*>())
        rows << QStringLiteral("button ") + b->text();
    rows << modal->windowTitle();
    return rows;
}

} // namespace

TEST_F(StationTabsTest, SedvAndPelvTankChoiceDialogsOfferTheirTanksByGroupWithTheirPumpCounts)
{
    // Builds the expected lines of one group, numbering the buttons from 1 in the order of the
    // diameters: "ZelBB" with 1000 first gives "  RadioButtonZelBB1 D = 1000".
    const auto tanks = [](const char* group, const char* stem, std::initializer_list<int> diameters) {
        QStringList rows{QString::fromUtf8(group)};
        int n = 0;
        for (int d : diameters)
            rows << QStringLiteral("  RadioButton%1%2 D = %3").arg(QLatin1String(stem)).arg(++n).arg(d);
        return rows;
    };
    const QStringList counts2{"LiczbaPompWZbiorniku: Liczba pomp w zbiorniku", "  1 pompa", "  2 pompy"};
    const QStringList tail{"button OK", "button Anuluj", "Wybór zbiornika"};
    const auto expectDialog = [&](auto* form, const QStringList& expected) {
        // The automatic choice of the tank is switched off first, so that the tank is the user's
        // to choose when the dialog is called for.
        form->GetTask()->AutomatycznyDoborZbiornika = false;
        form->RefreshView();
        QStringList shown;
        // The answer has to be in place before the click below: the modal dialog keeps that call
        // from returning, so the rows can only be read from inside the answer. It rejects the
        // dialog, which leaves the tank as it was.
        TModalAnswers answers({[&shown](QWidget* modal) {
            shown = TankChoiceRows(modal);
            static_cast<QDialog*>(modal)->reject();
        }});
        form->StatusPanelClick(2);
        // Shows that the dialog did open; otherwise the list of rows would simply be empty.
        EXPECT_TRUE(answers.AllGiven());
        // Both lists are joined into one text, so a failure prints the whole dialog and not just
        // the first row that differs.
        EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
        Close(form);
    };
    QStringList sedv = tanks("GroupBoxZelBB: Żelbeton \"Betpol\"", "ZelBB", {1000, 1200, 1600, 2000})
                       + tanks("GroupBoxZelBS: Żelbeton BS", "ZelBS", {1000, 1200, 1500})
                       + tanks("GroupBoxPoli: Polimerobeton", "Poli", {1000, 1200, 1500, 2000})
                       + tanks("GroupBoxStal: Stal", "Stal", {1200, 1400, 1600, 1800, 2000, 2400, 2500, 3000});
    sedv << counts2 << tail;
    auto* sedvForm = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedvForm, nullptr);
    expectDialog(sedvForm, sedv);
    QStringList pelv = tanks("GroupBoxPoli: Polimerobeton", "Poli", {1000, 1200, 1500, 2000})
                       + tanks("GroupBoxStal: Stal", "Stal", {1200, 1400, 1600, 1800, 2000, 2500});
    // The third pump count belongs to the group of counts, so it must be added before the buttons
    // and the title that end the list.
    pelv << counts2 << QStringLiteral("  3 pompy") << tail;
    auto* pelvForm = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelvForm, nullptr);
    expectDialog(pelvForm, pelv);
}

namespace {

// The levels of the data tab as shown.
template <class Form>
QString LevelsOf(Form* form)
{
    // The object name goes in front of each text, so a failure tells which edit changed. The head
    // Hw is read along with the levels.
    QStringList texts;
    for (QLineEdit* e : {form->Rz_dna, form->HZbior, form->EditHnapl, form->EditRzAlarm, form->Rz_max, form->Rz_min,
                         form->Hw})
        texts << e->objectName() + QStringLiteral(" ") + e->text();
    return texts.join(QLatin1Char('\n'));
}

// Shows the form's tank tab and goes back to "Dane": the levels are those
// before, shown and held.
template <class Form>
void ExpectTankTabChangesNothing(Form* form)
{
    // Compares twice: the texts as the user sees them and the numbers in the task. The texts alone
    // would miss small shifts, since 4.201 and 4.204 both read as 4.20 at two decimals.
    const auto* t = form->GetTask();
    const QString shown = LevelsOf(form);
    const double hzb = t->Hzb, hdop = t->Hdop, rzDna = t->Rz_dna;
    // The page is addressed by its widget, because its caption isn't the same in the two windows.
    form->PPS_PageControl->setCurrentWidget(form->ZbiornikPage);
    form->PPS_PageControl->setCurrentIndex(0);
    EXPECT_EQ(LevelsOf(form).toStdString(), shown.toStdString());
    EXPECT_NEAR(t->Hzb, hzb, 1e-9);
    EXPECT_NEAR(t->Hdop, hdop, 1e-9);
    EXPECT_NEAR(t->Rz_dna, rzDna, 1e-9);
}

// The tank of that radio button chosen in "Wybór zbiornika" and accepted.
template <class Form>
void ChooseTank(Form* form, const QString& radio)
{
    // Runs while the dialog is open: it selects the radio button by its object name and then
    // presses "OK", which accepts the dialog and lets the click on the status panel return. The
    // automatic choice must be off before, as the callers see to.
    TModalAnswers answers({[radio](QWidget* modal) {
        auto* button = modal->findChild<QRadioButton*>(radio);
        ASSERT_NE(button, nullptr);
        button->click();
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    }});
    form->StatusPanelClick(2);
    ASSERT_TRUE(answers.AllGiven());
}

// The radio buttons of a group of the tank dialog.
QStringList Radios(const char* stem, int count)
{
    // Numbers from 1 as the dialog does: "Stal" and 2 give RadioButtonStal1 and RadioButtonStal2.
    // A count larger than the group has buttons would make ChooseTank fail.
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("RadioButton%1%2").arg(QLatin1String(stem)).arg(i);
    return names;
}

} // namespace

// Guards the mend: showing the "Zbiornik" tab of a hand-made design took the
// height of a polymer-concrete or steel shell from its parts and moved the
// user's bottom, tank height and free height with it. Only a concrete tank
// stands as high as its rings; a shell keeps the levels the user typed, for
// every shell material of the tank dialog.
TEST_F(StationTabsTest, ShowingTheSedvTankTabKeepsTheLevelsTypedForAShellTank)
{
    const auto check = [this](auto* form, const char* radio) {
        SCOPED_TRACE(radio);
        ASSERT_NE(form, nullptr);
        auto* task = form->GetTask();
        task->AutomatycznyDoborZbiornika = false;
        form->RefreshView();
        ChooseTank(form, QLatin1String(radio));
        // The decimal mark is taken from the locale, so the edit reads 96.3 whatever mark the
        // system uses. The check after it makes sure the level was stored before anything is
        // compared with it.
        Type(form->Rz_dna, QStringLiteral("96") + QLocale().decimalPoint() + QStringLiteral("3"));
        ASSERT_DOUBLE_EQ(task->Rz_dna, 96.3);
        const auto levels = [form] {
            QStringList texts;
            for (QLineEdit* e : {form->Rz_dna, form->HZbior, form->EditHnapl, form->Rz_min, form->Rz_max})
                texts << e->text();
            return texts;
        };
        const QStringList typed = levels();
        const double hzb = task->Hzb, hdop = task->Hdop;
        // The visit to the tank tab is the step under test; the way back to the first tab shows
        // the levels again. Texts and stored numbers must both be as they were before.
        form->PPS_PageControl->setCurrentWidget(form->ZbiornikPage);
        form->PPS_PageControl->setCurrentIndex(0);
        EXPECT_EQ(levels(), typed);
        EXPECT_DOUBLE_EQ(task->Hzb, hzb);
        EXPECT_DOUBLE_EQ(task->Hdop, hdop);
        EXPECT_DOUBLE_EQ(task->Rz_dna, 96.3);
        Close(form);
    };
    // Two tanks of each shell material, by the dialog's lists: Poli1 and Poli3 are 1000 and 1500
    // across, Stal2 and Stal8 are 1400 and 3000. Each gets a freshly opened window, so no tank
    // inherits levels from the one before.
    for (const char* radio : {"RadioButtonPoli1", "RadioButtonPoli3", "RadioButtonStal2", "RadioButtonStal8"})
        check(OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")), radio);
}


// Guards the mend: in a hand-made design the tank tab settled what the data
// tab had left unsettled. After the tank dialog a concrete tank of rings
// stood as high as the rings of the earlier levels while the levels had
// moved (4,20 shown, 4,25 on the tab); a Pelv shell's height was rounded to
// its 100 mm step on the slab of the tank before (a polymer-concrete bottom
// is thicker than a steel one); and a bottom typed into "Rz dna zbiornika"
// of a Pelv tank left the height off its step, the tab then taking back the
// drop the user had typed. Now the dialog and the commit settle the tank as
// its tab would: every tank the two dialogs offer, chosen and then with a
// bottom typed where the bottom is the user's.
TEST_F(StationTabsTest, ShowingTheTankTabKeepsTheLevelsOfEveryTankTheDialogOffers)
{
    // Two decimals are chosen so that the bottom doesn't by itself fall on a level of whole 100
    // mm.
    const QString typed = QStringLiteral("96") + QLocale().decimalPoint() + QStringLiteral("33");
    const auto check = [&](auto* form, const QString& radio, bool pelv) {
        SCOPED_TRACE(radio.toStdString());
        ASSERT_NE(form, nullptr);
        auto* task = form->GetTask();
        task->AutomatycznyDoborZbiornika = false;
        form->RefreshView();
        ChooseTank(form, radio);
        // Checked once right after the dialog, before a level is typed, and once more after the
        // bottom was typed: the dialog and the commit must each leave a settled tank.
        ExpectTankTabChangesNothing(form);
        // Where the edit is disabled the bottom isn't the user's to set, so the typing and the
        // second check are left out.
        if (form->Rz_dna->isEnabled()) {
            Type(form->Rz_dna, typed);
            // A height on the 100 mm step gives a whole number when multiplied by 10. If the typed
            // bottom called for 4.27 m, the height would become 4.3 m and the bottom would go down
            // by 0.03 to 96.30.
            if (pelv) {
                // The height at its step, the bottom lowered by the excess.
                EXPECT_NEAR(task->Hzb * 10, std::round(task->Hzb * 10), 1e-6);
                EXPECT_LE(task->Rz_dna, 96.33 + 1e-9);
                // The bottom may go down by less than one step, and 96.33 less 0.10 is 96.23. A
                // greater drop would mean that the height was rounded by more than it needed.
                EXPECT_GT(task->Rz_dna, 96.23);
            } else {
                // A Sedv tank takes the typed bottom as it is, without rounding the height to a
                // step.
                EXPECT_DOUBLE_EQ(task->Rz_dna, 96.33);
            }
            ExpectTankTabChangesNothing(form);
        }
        Close(form);
    };
    // The counts match the groups that the dialog test expects: 4, 3, 4 and 8 tanks for Sedv, and
    // below 4 and 6 for Pelv. A tank added to a dialog must be counted here too, or it goes
    // unchecked.
    for (const QString& radio : Radios("ZelBB", 4) + Radios("ZelBS", 3) + Radios("Poli", 4) + Radios("Stal", 8))
        check(OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")), radio, false);
    for (const QString& radio : Radios("Poli", 4) + Radios("Stal", 6))
        check(OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON")), radio, true);
}

// Guards the mend: a pump chosen in a hand-made design brings its least
// level, which moves the bottom; a Sedv tank of rings kept its stack and the
// tab fitted the levels to it only when it was shown. The choice settles the
// tank now. Automatic designs at inflows that choose tanks of other sizes
// stay as they are too.
TEST_F(StationTabsTest, ShowingTheTankTabKeepsTheLevelsOfADesignAutomaticOrByHandWithAPump)
{
    using TankFor = std::function<QString(const QString&, int)>;
    // An empty tankFor means that no pump is chosen, and the check then ends after the automatic
    // design for the typed inflow.
    const auto check = [this](auto* form, const char* qs, bool byHand, const TankFor& tankFor) {
        SCOPED_TRACE(std::string(qs) + (byHand ? " by hand" : " automatic"));
        ASSERT_NE(form, nullptr);
        Type(form->Qs, QString::fromLatin1(qs));
        ExpectTankTabChangesNothing(form);
        if (tankFor) {
            // The switch to a design by hand comes after the automatic one was worked out and
            // checked, so the pump is chosen on top of levels that are already settled.
            if (byHand) {
                form->GetTask()->AutomatycznyDoborZbiornika = false;
                form->RefreshView();
            }
            SearchAndChoose(form, QString::fromLatin1(qs), 2, tankFor);
            ASSERT_NE(form->GetTask()->GetSelectedPompa(), nullptr);
            // Choosing a pump may leave another tab open, and the comparison starts and ends on
            // the first one.
            form->PPS_PageControl->setCurrentIndex(0);
            ExpectTankTabChangesNothing(form);
        }
        Close(form);
    };
    // The sample makers' pumps serve the smaller inflows.
    const struct {
        const char* qs;
        bool pump, byHand;
    } designs[] = {{"12", true, false}, {"12", true, true}, {"60", false, false}, {"140", false, false},
                   {"250", false, false}};
    // Each design runs in both windows, opened anew. Where no pump is to be chosen an empty
    // TankFor is passed, which the check tests like a flag.
    for (const auto& d : designs) {
        check(OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN")), d.qs, d.byHand,
              d.pump ? TankFor(SedvRules::FindZbiornikForPump) : TankFor());
        check(OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON")), d.qs, d.byHand,
              d.pump ? TankFor(PelvRules::FindZbiornikForPump) : TankFor());
    }
}

TEST_F(StationTabsTest, SedvAndPelvSimulationStartsAndReportTabsShowTheirSwitchesControlsAndCaptions)
{
    // The variants are passed in because the starts chart offers different ones in each station;
    // the rest of the three tabs is expected to be alike.
    const auto check = [this](auto* form, const QStringList& variants) {
        Type(form->Qs, QStringLiteral("12"));
        ShowTab(form, QStringLiteral("Symulacja pracy"));
        TWetWellPanel* p = form->Symulacja;
        // The colour is part of the expectation since the check box stands for a line of the
        // diagram: it is read from the box's "seriesColor" property. Two boxes may share a colour,
        // as the two inflow limits do.
        const struct {
            QCheckBox* box;
            const char* caption;
            const char* hint;
            QColor colour;
        } switches[] = {
            {p->CheckBoxPom, "Diagram pracy pomp", "Diagram załączonych pomp", Qt::red},
            {p->CheckBoxQs, "Qs [ m3/h ]", "Rzeczywisty dopływ ścieków", Qt::cyan},
            {p->CheckBoxQs200, "Dopływ 200% Qs [ m3/h ]", "Dopływ 200% Qs max obliczeniowego", Qt::yellow},
            {p->CheckBoxQs100, "Dopływ 100% Qs [ m3/h ]", "Dopływ 100% Qs max obliczeniowego", Qt::yellow},
            {p->CheckBoxPoz, "Poziom cieczy     [ m ]", "Poziom cieczy w zbiorniku", Qt::blue},
            {p->CheckBoxPoziomAlarmowy, "Poziom alarmowy [ m ]", "Poziom włączania alarmu = poziom dna dopływu",
             Qt::red},
            {p->CheckBoxPoziomMax1, "Poziom MAX        [ m ]", "Poziom załączania 1-szej pompy", Qt::red},
            {p->CheckBoxPoziomMin1, "Poziom MIN         [ m ]", "Poziom wyłączania 1-szej pompy", QColor(0, 255, 0)},
            {p->CheckBoxPoziomDna, "Poziom dna          [ m ]", "Poziom dna", QColor(0, 128, 0)},
        };
        for (const auto& sw : switches) {
            SCOPED_TRACE(sw.caption);
            EXPECT_EQ(sw.box->text(), QString::fromUtf8(sw.caption));
            EXPECT_EQ(sw.box->toolTip(), QString::fromUtf8(sw.hint));
            EXPECT_EQ(sw.box->property("seriesColor").template value<QColor>(), sw.colour);
            EXPECT_TRUE(sw.box->isChecked());
            // Asks whether the box was hidden explicitly, which doesn't depend on the window being
            // on the screen.
            EXPECT_FALSE(sw.box->isHidden());
        }
        EXPECT_EQ(Beside(p->EditQsSym, -1, 0), QStringLiteral("Natężenie dopływu ścieków Qs"));
        EXPECT_EQ(p->EditQsSym->text(), Fixed2(form->GetTask()->Qs));
        // The unit stands two cells to the right of the edit, not next to it.
        EXPECT_EQ(Beside(p->EditQsSym, 0, 2), QStringLiteral("[ m3/h ]"));
        EXPECT_EQ(Beside(p->TrackBar, 0, -1), QStringLiteral("20%"));
        EXPECT_EQ(Beside(p->TrackBar, 0, 1), QStringLiteral("200%"));
        EXPECT_EQ(p->TrackBar->toolTip(), QStringLiteral("Zmiana natężenia dopływu ścieków"));
        EXPECT_EQ(p->TrackBar->minimum(), 20);
        EXPECT_EQ(p->TrackBar->maximum(), 200);
        // The slider gives the inflow in percent of Qs, so 100 matches the edit above, which shows
        // the Qs that was typed.
        EXPECT_EQ(p->TrackBar->value(), 100);
        EXPECT_EQ(p->TrackBar->tickInterval(), 10);
        EXPECT_EQ(p->EditQsProcent->text(), QStringLiteral("100"));
        EXPECT_EQ(p->Godzina->text(), QStringLiteral("00:00"));
        EXPECT_EQ(p->TB_Opoznienie->maximum(), 1000);
        EXPECT_EQ(p->TB_Opoznienie->value(), 1000);
        EXPECT_EQ(p->TB_Opoznienie->tickInterval(), 50);
        EXPECT_EQ(Beside(p->TB_Opoznienie, -1, 0), QStringLiteral("Prędkość symulacji"));
        const QStringList buttons{p->SBStart->text(), p->SBStop->text(), p->SBDalej->text(), p->SBDoSchowka->text()};
        EXPECT_EQ(buttons, QStringList({"Start", "Stop", "Dalej", "Do schowka"}));
        EXPECT_EQ(p->SBDoSchowka->toolTip(), QStringLiteral("Kopiuj do schowka"));
        // The starts tab: the chart, its copy button and the variants the station draws.
        ShowTab(form, QStringLiteral("Liczba włączeń"));
        QStringList shown;
        // The captions are compared in the order the boxes are found, so a variant moved to
        // another place fails as well.
        for (const QCheckBox* box : form->StartsPage->template findChildren<QCheckBox*>())
            shown << box->text();
        EXPECT_EQ(shown, variants);
        QPushButton* copy = nullptr;
        for (QPushButton* b : form->StartsPage->template findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Do schowka"))
                copy = b;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->toolTip(), QStringLiteral("Kopiuj do schowka"));
        EXPECT_EQ(form->DoPliku->toolTip(), QStringLiteral("Zapis do pliku"));
        // The button must exist and carry its hint, yet stay hidden in this window.
        EXPECT_TRUE(form->DoPliku->isHidden());
        ShowTab(form, QStringLiteral("Raport"));
        // Only the inflow was typed and no pump chosen, so the report tab shows this message.
        EXPECT_EQ(form->PanelDoWst->text(), QStringLiteral("Nie wybrano pompy"));
        Close(form);
    };
    auto* sedv = OpenStation<TPPS_SedvForm>(QStringLiteral("Przepompownia SEDRIN"));
    ASSERT_NE(sedv, nullptr);
    // An empty list demands that the Sedv chart page has no check box at all.
    check(sedv, {});
    auto* pelv = OpenStation<TPPS_PelvForm>(QStringLiteral("Przepompownia PELVON"));
    ASSERT_NE(pelv, nullptr);
    check(pelv, {"1 pompa Vret", "1 pompa Vret+Vala", "1/2 pompa Vret i Vala", "2/2 pompy Vret",
                 "2/2 pompy Vret+Vala", "2/3 pompy Vret i Vala", "3/3 pompy Vret", "3/3 pompy Vret+Vala"});
}
