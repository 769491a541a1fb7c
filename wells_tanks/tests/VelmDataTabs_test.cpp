// The "Dane" tabs of the four Velm windows opened from the main window's
// menu, read back row by row as a user reads them: each field's caption,
// hint and shown value; and the ranges the run's length and the water's
// temperature declare, typed into with keys.
#include "PlayedPicture.h"
#include "EditN.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "SampleMainWindow.h"
#include "ShownRows.h"
#include "StudVelmAbstrForm.h"
#include "Stud_ZbCisnVelmForm.h"
#include "Stud_ZbOtwVelmForm.h"
#include "StudZbVelmSymul.h"
#include "StudZbiorVelmAbstrZad.h"
#include "SysUtils.h"
#include "UserNumber.h"
#include "TaskWindow.h"
#include "VelmOpenTank.h"
#include "VelmPanels.h"
#include "VelmSetups.h"
#include "ZbiorVelmCisnForm.h"
#include "ZbiorVelmOtwForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

// The caption a user reads beside a field: the label naming it as its
// buddy, else the label left of it in its grid or form.
QString CaptionOf(const QWidget* field)
{
    // The buddy is looked for first and in the whole window, because a label and its field need
    // not share a parent. Only a field without one is judged by its place in a layout.
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    // Once the field is found in a grid, its caption is the neighbour in the same row, one column
    // to the left.
    if (int row = 0, col = 0; GridOf(field, row, col))
        return Beside(field, 0, -1);
    const QWidget* parent = field->parentWidget();
    // Layouts are children of the widget they arrange, so the form layouts are reached from the
    // field's parent. The cast is there only because Qt's lookup takes a non-const widget; the
    // field is not changed.
    for (const QFormLayout* form : parent->findChildren<QFormLayout*>())
        if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(field))))
            return label->text();
    // A visible marker instead of an empty string, so that a field with no caption differs from
    // one whose caption is empty.
    return QStringLiteral("(none)");
}

// The hint of the caption beside a field, as for CaptionOf.
QString CaptionHintOf(const QWidget* field)
{
    // Only a buddy label is looked up here; a field captioned merely by its place in a grid or
    // form gives "(none)".
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->toolTip();
    return QStringLiteral("(none)");
}

// Two fixed decimals, for the fields that pad their value; the others are compared with
// FloatToStr.
QString F2(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// One expected row of a tab. The field must not be null, since it is dereferenced at once. An
// empty hint demands that the field has none, while an empty text skips the value.
struct TDataRow {
    const QWidget* field;
    const char* caption;
    const char* hint;
    QString text; // empty: not read
};

// Compares the rows one by one, with the caption as trace so that a failure names its field. The
// texts are matched letter for letter, including the "&" that marks a shortcut key and trailing
// spaces, so they must be written here just as the windows hold them.
void ExpectRows(const std::vector<TDataRow>& rows)
{
    for (const TDataRow& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(CaptionOf(r.field), QString::fromUtf8(r.caption));
        EXPECT_EQ(r.field->toolTip(), QString::fromUtf8(r.hint));
        if (!r.text.isEmpty()) {
            const auto* edit = qobject_cast<const QLineEdit*>(r.field);
            // Only line edits have a text to read, so a row for a combo box has to leave its text
            // empty. A failure here ends the remaining rows of the call.
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), r.text);
        }
    }
}

class VelmDataTabs : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        // The window may be null when the set-up did not get as far as creating it.
        if (window) {
            // The modified mark is cleared on each open form's task before closing, so that a test
            // which ended early does not leave changed tasks for the closing to deal with. The
            // forms are searched under the top-level widgets, wherever they are nested.
            for (QWidget* w : QApplication::topLevelWidgets())
                for (auto* f : w->findChildren<TStudZbiorVelmAbstrForm*>())
                    if (f->GetVelmZad())
                        f->GetVelmZad()->SetModified(false);
            CloseTaskWindows(window);
        }
    }

    // Opens a window by its menu entry and brings "Dane" to the front. The entry has to match the
    // menu's text, uneven spaces around the arrow included. Form may be a common base class, as
    // the cast then still succeeds. On failure the result is null, so callers assert it before
    // use.
    template <class Form>
    Form* Open(const char* entry)
    {
        auto* form = qobject_cast<Form*>(OpenTaskWindow(window, QString::fromUtf8(entry)));
        EXPECT_NE(form, nullptr);
        if (form)
            form->PageControl->setCurrentWidget(form->DaneTab);
        return form;
    }

    // Typed into edit and left with Tab; the messages it brought (and,
    // when asked, their boxes' titles and icons).
    static QStringList TypeAndLeave(QLineEdit* edit, const QString& text, QStringList* titles = nullptr,
                                    QList<QMessageBox::Icon>* icons = nullptr)
    {
        // The answers must be in place before the first key: a message box runs its own event
        // loop, and the key press that raised it returns only after the box is closed.
        TModalAnswers answers({[icons](QWidget* modal) {
            // The icon is read before Ok is pressed, while the box is still open. Icons are
            // appended to the caller's list, whereas the titles below replace it, so a caller that
            // loops has to clear the icons itself.
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && icons)
                *icons << box->icon();
            Press(QMessageBox::Ok)(modal);
        }});
        // Focus changes are delivered only in the active window, and the test relies on the edit
        // losing focus to have its text taken.
        QApplication::setActiveWindow(edit->window());
        edit->setFocus(Qt::MouseFocusReason);
        // Selecting the old text lets the typed keys replace it instead of being inserted into it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Tab moves the focus on, which is the moment the field checks and stores its value.
        QTest::keyClick(edit, Qt::Key_Tab);
        // Handles events still queued, so that a message posted late is answered before the
        // answers are read.
        QCoreApplication::processEvents();
        if (titles)
            *titles = answers.Titles;
        return answers.Messages;
    }
};

TEST_F(VelmDataTabs, WellToPressureTankWindowDataTabCaptionsHintsAndValues)
{
    auto* form = Open<TStud_ZbCisnVelmForm>("Studnia -> Zbiornik ciśnieniowy");
    ASSERT_NE(form, nullptr);
    TStudVelmAbstrZad* task = form->GetStudZad();
    SetWell(*task);
    // SetWell writes to the task directly, so the fields show its values only after a refresh.
    form->RefreshView();
    // The ground and water levels here have two fixed decimals, unlike most other inputs. The
    // depths are differences of levels: the well's depth is ground minus bottom, the pipe's length
    // ground minus pump. Rows with {} have only their caption and hint checked.
    ExpectRows({
        {form->Rz_ter_Edit, "Rz &terenu [m]", "Rzędna terenu [m]", F2(task->Rz_ter)},
        {form->Qw_Edit, "&Qw [m3/h]", "Wymagana wydajność układu", FloatToStr(task->Qw)},
        {form->Rz_kolT_Edit, "Rz kolT [m]", "Rzędna kolektora tłocznego", FloatToStr(task->Rz_kolT)},
        {form->P_kolT_Edit, "P kolT [MPa]", "Ciśnienie w kolektorze tłocznym",
         FloatToStr(task->P_kolT_MPa)},
        {form->EditRzPompy, "Rz pompy [m]", "Rzędna kołnierza pompy", FloatToStr(task->Rz_pompy)},
        {form->KopEdit, "Straty KOP [m]", "", {}},
        {form->Rz_wod_Edit, "Rz &wody [m]", "Rzędna wód podziemnych", F2(task->Rz_wod_podziem)},
        {form->Rz_dna_Edit, "Rz &dna [m]", "Rędna dna studni", FloatToStr(task->Rz_dna)},
        {form->ComboDstud, "Średnica", "Dostępne średnice studni", {}},
        {form->D_stud_Edit, "&D wew.stud. [mm]", "Średnica studni", {}},
        {form->Wsp_przep_Combo, "Grunt", "Wartości wsp.przepuszczalności", {}},
        {form->Wsp_przep_Edit, "&k [m/d]", "Współczynnik przepuszczalności gruntu", {}},
        {form->Q_ujecia_Edit, "Q ujecia [m3/h]", "Maksymalna wydajność studni", FloatToStr(task->Q_wod_praw)},
        {form->EditNDaneSstudni, "S studni [m]", "Depresja studni (pozwolenie wodno-prawne)", FloatToStr(task->S_wod_praw)},
        {form->EditTemp, "Temp [°C]", "Temperatura wody w studni", FloatToStr(task->Temp)},
        {form->Rz_lustra_Edit, "Rz lustra [m]", "Rzędna lustra dynamicznego", {}},
        {form->EditHstud, "H stud [m]", "Głębokość studni", F2(task->Rz_ter - task->Rz_dna)},
        {form->EditHrur, "H rur [m]", "Długość rurociągu w studni", F2(task->Rz_ter - task->Rz_pompy)},
        {form->EditGwod, "G wody [m]", "Poziom lustra ststycznego", F2(task->Rz_ter - task->Rz_wod_podziem)},
        {form->EditDep, "Depresja [m]", "Wielkość depresji S dla Wymaganej wydajności Qw", {}},
        {form->EditHwod, "H wody [m]", "Wysokość warstwy wodonośnej", F2(task->Rz_wod_podziem - task->Rz_dna)},
        {form->EditHg, "Hg [m]", "Geometryczna wysokość podnoszenia", {}},
    });
    // The derived rows' captions carry their fields' hints.
    EXPECT_EQ(CaptionHintOf(form->EditHstud), QStringLiteral("Głębokość studni"));
    EXPECT_EQ(CaptionHintOf(form->EditHrur), QStringLiteral("Długość rurociągu w studni"));
}

TEST_F(VelmDataTabs, WellToOpenTankWindowDataTabCaptionsHintsAndValues)
{
    auto* form = Open<TStud_ZbOtwVelmForm>("Studnia -> Zbiornik otwarty");
    ASSERT_NE(form, nullptr);
    TStudVelmAbstrZad* task = form->GetStudZad();
    SetWell(*task);
    form->RefreshView();
    // The ground and water levels are shown here without padding, while the pressure tank window
    // gives them two decimals. Two separate fields carry the caption "Hg [m]", and both are
    // checked.
    ExpectRows({
        {form->Rz_ter_Edit, "Rz &terenu [m]", "Rzędna terenu [m]", FloatToStr(task->Rz_ter)},
        {form->Qw_Edit, "&Qw [m3/h]", "Wymagana wydajność układu", FloatToStr(task->Qw)},
        {form->EditRzPompy, "Rz pompy [m]", "Rzędna kołnierza pompy", FloatToStr(task->Rz_pompy)},
        {form->KopEdit, "Straty KOP [m]", "", {}},
        {form->Rz_wod_Edit, "Rz &wod [m]", "Rzędna wód podziemnych", FloatToStr(task->Rz_wod_podziem)},
        {form->Rz_dna_Edit, "Rz &dna [m]", "Rędna dna studni", FloatToStr(task->Rz_dna)},
        {form->Q_ujecia_Edit, "Q ujecia [m3/h]", "Maksymalna wydajność studni", FloatToStr(task->Q_wod_praw)},
        {form->EditTemp, "Temp [°C]", "Temperatura wody w studni", FloatToStr(task->Temp)},
        {form->EditHstud, "H stud [m]", "", F2(task->Rz_ter - task->Rz_dna)},
        {form->EditHrur, "H rur [m]", "", F2(task->Rz_ter - task->Rz_pompy)},
        {form->EditGwod, "G wody [m]", "Poziom lustra ststycznego", F2(task->Rz_ter - task->Rz_wod_podziem)},
        {form->EditDep, "Depresja [m]", "Wielkość depresji S dla Wymaganej wydajności Qw", {}},
        {form->EditHwod, "H wody [m]", "Wysokość warstwy wodonośnej", F2(task->Rz_wod_podziem - task->Rz_dna)},
        {form->EditHg, "Hg [m]", "Geometryczna wysokość podnoszenia", {}},
        {form->EditNHw, "Hw [m]", "Wymagana wysokość podnoszenia", {}},
        {form->EditNHst, "H st [m]", "Wysokość strat przepływu dla wydajności wymaganej Qw", {}},
        {form->EditNHg, "Hg [m]", "Geometryczna wysokość podnoszenia", {}},
    });
    // "H st [m]" names the loss in the pipeline, its field the loss at Qw.
    EXPECT_EQ(CaptionHintOf(form->EditNHst), QStringLiteral("Wysokość strat w rurociągu"));
    // Open has put "Dane" in front, so the field is hidden in its own right and not merely by
    // lying on a covered tab.
    EXPECT_FALSE(form->P_kolT_Edit->isVisible());
}

TEST_F(VelmDataTabs, TankToPressureTankWindowDataTabCaptionsHintsAndValues)
{
    auto* form = Open<TZbiorVelmCisnForm>("Zbiornik-> Zbiornik ciśnieniowy");
    ASSERT_NE(form, nullptr);
    TStudZbiorVelmAbstrZad* task = form->GetVelmZad();
    // No sample is loaded here: the fields are compared with the task as the window opened it. The
    // levels come from the Zb1 panel, which holds two pairs of them with differently worded hints.
    ExpectRows({
        {form->Rz_ter_Edit, "Rz &terenu [m]", "Rzędna terenu [m]", FloatToStr(task->Rz_ter)},
        {form->Qw_Edit, "&Qw [m3/h]", "", FloatToStr(task->Qw)},
        {form->EditRzPompy, "Rz_pompy", "Rzędna położenia pompy", FloatToStr(task->Rz_pompy)},
        {form->EditNDanZpompy, "Z pompy ", "Poziom położenia pompy [m]", {}},
        {form->EditNDanRz_wod, "Rz_wody", "Rzędna lustra wody", {}},
        {form->EditNDanZzb1, "Zzb1 [m]", "Poziom cieczy w zbiorniku [m]", {}},
        {form->EditTemp, "Temp [°C]", "", FloatToStr(task->Temp)},
        {form->Zb1->EditMax, "Z1 max", "Poziom wyłączenia pompy [m]", {}},
        {form->Zb1->EditMin, "Z1 min", "Poziom załączenia pompy [m]", {}},
        {form->Zb1->EditSterMax, "Zmax", "Poziom wyłączania pompy [m]", {}},
        {form->Zb1->EditSterMin, "Zmin", "Poziom załączania pompy [m]", {}},
    });
}

TEST_F(VelmDataTabs, TankToOpenTankWindowDataTabCaptionsHintsAndValues)
{
    auto* form = Open<TZbiorVelmOtwForm>("Zbiornik-> Zbiornik otwarty");
    ASSERT_NE(form, nullptr);
    TStudZbiorVelmAbstrZad* task = form->GetVelmZad();
    // Zb1 gives the levels that switch the pump, Zb2 the highest and lowest level of the other
    // tank, hence the different hints for similar captions.
    ExpectRows({
        {form->Rz_ter_Edit, "Rz &terenu [m]", "Rzędna terenu [m]", FloatToStr(task->Rz_ter)},
        {form->Qw_Edit, "&Qw [m3/h]", "", FloatToStr(task->Qw)},
        {form->EditRzPompy, "Rz_pompy", "Rzędna położenia pompy", FloatToStr(task->Rz_pompy)},
        {form->EditNDanZpompy, "Z pompy ", "Poziom położenia pompy [m]", {}},
        {form->EditTemp, "Temp [°C]", "", FloatToStr(task->Temp)},
        {form->Zb1->EditSterMax, "Zmax [m]", "Poziom wyłączenia pompy [m]", {}},
        {form->Zb1->EditSterMin, "Zmin [m]", "Poziom załączenia pompy [m]", {}},
        {form->Zb2->EditMax, "Z2 max", "Maksymalny poziom cieczy w zbiorniku [m]", {}},
        {form->Zb2->EditMin, "Z2 min", "Minimalny poziom cieczy w zbiorniku [m]", {}},
    });
    EXPECT_FALSE(form->P_kolT_Edit->isVisible());
}

// Guards the mend: the fields showed two or three fixed decimals ("10,00",
// "0,300", "0,94" for a 0.942 m tank). Each window shows each number as its
// layout gives: the shortest form with up to N significant digits, or N
// decimals, in the user's separator (written here with a point); read back
// after the task's value was set.
// The tab's picture (print, reports, clipboard) shows each caption on the
// colour the tab shows it on: the yellow "Sterowanie", "P max [MPa]",
// "Z max [m]" and the level check boxes printed on white.
TEST_F(VelmDataTabs, DataPictureShowsTheYellowCaptionsOnYellow)
{
    // Compares the tab as drawn on screen with its recorded picture. The two numbers are the least
    // count of yellow captions and, among them, of yellow check boxes. An assertion inside ends
    // only this window's check, and the next window is still tried.
    const auto check = [](TStudZbiorVelmAbstrForm* form, int atLeast, int checkBoxes) {
        ASSERT_NE(form, nullptr);
        // Settles the positions first, since the corners computed below must agree with both
        // images.
        form->DaneTab->layout()->activate();
        const QImage shown = form->DaneTab->grab().toImage();
        const QPicture picture = form->DanePicture();
        const QRect bounds = picture.boundingRect();
        const QImage played = PlayedPicture(picture);
        const QRgb yellow = qRgb(255, 255, 0);
        int yellowCaptions = 0, yellowChecks = 0;
        for (QWidget* w : form->DaneTab->findChildren<QWidget*>()) {
            // Visibility is asked relative to the tab, which leaves out captions this kind of
            // window hides.
            if (!w->isVisibleTo(form->DaneTab) || !(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)))
                continue;
            // The point is near the top right corner, where no text is expected: a label 80 wide
            // is sampled at x = 78, y = 1 of its own area.
            const QPoint corner = w->mapTo(form->DaneTab, QPoint(w->width() - 2, 1)); // beside a box's tick
            // The screen decides which captions count, so one newly made yellow is covered without
            // a list of names to maintain.
            if (shown.pixel(corner) != yellow)
                continue;
            ++yellowCaptions;
            yellowChecks += qobject_cast<QCheckBox*>(w) != nullptr;
            // The played image begins at the picture's bounding rectangle, not at the tab's
            // origin. With bounds starting at (5, 3), the tab's point (78, 21) is found at (73,
            // 18).
            const QPoint at = corner - bounds.topLeft();
            ASSERT_TRUE(played.rect().contains(at));
            EXPECT_EQ(played.pixel(at), yellow) << w->objectName().toStdString() << " "
                                                << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                                             : qobject_cast<QCheckBox*>(w)->text())
                                                       .toStdString();
        }
        // Without these minimums a tab that had lost its yellow captions would pass, as the loop
        // would have compared nothing.
        EXPECT_GE(yellowCaptions, atLeast);
        EXPECT_GE(yellowChecks, checkBoxes);
    };
    check(Open<TStud_ZbCisnVelmForm>("Studnia -> Zbiornik ciśnieniowy"), 3, 0);
    check(Open<TZbiorVelmCisnForm>("Zbiornik-> Zbiornik ciśnieniowy"), 3, 0);
    // The only window here that must also show a yellow check box.
    check(Open<TZbiorVelmOtwForm>("Zbiornik-> Zbiornik otwarty"), 3, 1);
    check(Open<TStud_ZbOtwVelmForm>("Studnia -> Zbiornik otwarty"), 3, 0);
}

TEST_F(VelmDataTabs, FieldsShowTheDigitsOrDecimalsOfTheirWindow)
{
    // The field is found by its object name and the property by its declared name. The value is
    // set on the task, and shown is the expected text with a point as separator.
    struct TCase {
        const char* field;
        const char* property;
        double value;
        const char* shown;
    };
    // With five significant digits 0.123456 becomes 0.12346, and 0.3 stays unpadded; with two
    // decimals 101.5 becomes 101.50. One property may appear in two fields under different rules,
    // as the tank's height does with 0.942 and 0.94. A window's cases share one task, so earlier
    // values remain: with Rz_ter 100 and Hg_s 2, Rz_kolT 115.125 gives 15.125 + 2 = 17.125.
    const struct {
        const char* entry;
        std::vector<TCase> cases;
    } windows[] = {
        {"Studnia -> Zbiornik ciśnieniowy",
         {{"Rz_ter_Edit", "Rz_ter", 100.123, "100.12"},
          {"Qw_Edit", "Qw", 4.125, "4.125"},
          {"Rz_kolT_Edit", "Rz_kolT", 105.4567, "105.4567"},
          {"P_kolT_Edit", "P_kolT_MPa", 0.3, "0.3"},
          {"P_kolT_Edit", "P_kolT_MPa", 0.123456, "0.12346"},
          {"EditRzPompy", "Rz_pompy", 70.125, "70.125"},
          {"Rz_wod_Edit", "Rz_wod_podziem", 90.123, "90.12"},
          {"Rz_dna_Edit", "Rz_dna", 50.1234, "50.123"},
          {"Q_ujecia_Edit", "Q_wod_praw", 10, "10"},
          {"EditNDepQuj", "Q_wod_praw", 10.123456, "10.123456"},
          {"EditNDaneSstudni", "S_wod_praw", 5, "5"},
          {"EditNDepSstu", "S_wod_praw", 5.123456, "5.123456"},
          {"EditTemp", "Temp", 10, "10"},
          {"EditTemp", "Temp", 12.3456, "12.346"},
          {"EditNOpLuz", "ProcLuzuStudni", 12.5, "12.5"},
          {"P_WylCisn_Edit", "P_WylCisn_MPa", 0.45, "0.45"},
          {"P_ZalCisn_Edit", "P_ZalCisn_MPa", 0.25, "0.25"},
          {"EditNPoZb", "P0_ZbCisn_MPa", 0.12345, "0.12345"},
          {"EditRz_troj", "Rz_Troj", 101.5, "101.50"},
          {"EditHdna", "H_DnaZbCisn", 1.5, "1.50"},
          {"H_ZbCisn_Edit", "H_ZbCisn", 0.942, "0.942"},
          {"D_ZbCisn_Edit", "D_ZbCisn", 0.5512, "0.5512"},
          {"EditWynHydrH", "H_ZbCisn", 0.942, "0.94"}}},
        {"Studnia -> Zbiornik otwarty",
         {{"Rz_ter_Edit", "Rz_ter", 100.123, "100.123"},
          {"Rz_wod_Edit", "Rz_wod_podziem", 90.1234, "90.123"},
          {"EditNDanQz2", "Qz", 2.125, "2.125"},
          {"EditNDanAzb2", "A_zb", 1.125, "1.125"},
          {"EditWynAzb", "A_zb", 1.125, "1.125"},
          {"EditNSterZ2max", "PoziomMax", 2.375, "2.375"},
          {"EditTemp", "Temp", 12.3456, "12.346"}}},
        {"Zbiornik-> Zbiornik ciśnieniowy",
         {{"Rz_ter_Edit", "Rz_ter", 100.123, "100.123"},
          {"P_kolT_Edit", "P_kolT_MPa", 0.123456, "0.12346"},
          {"EditNDanZpompy", "Z_pompy", 4.125, "4.125"},
          {"EditNDanAzb1", "A_zb1", 1.125, "1.125"},
          {"EditTemp", "Temp", 12.3456, "12.3456"},
          {"P_WylCisn_Edit", "P_WylCisn_MPa", 0.45, "0.45"},
          {"EditNPoZb", "P0_ZbCisn_MPa", 0.12345, "0.12345"},
          {"EditRz_troj", "Rz_Troj", 101.5, "101.50"},
          {"EditHdna", "H_DnaZbCisn", 1.5, "1.50"},
          {"H_ZbCisn_Edit", "H_ZbCisn", 0.942, "0.942"}}},
        {"Zbiornik-> Zbiornik otwarty",
         {{"Rz_ter_Edit", "Rz_ter", 100, "100"},
          {"EditNDanZzb1", "Hg_s", 2, "2"},
          {"EditNDanHgKolT", "Hg_t", 15.125, "15.125"},
          {"EditNDanHg", "Rz_kolT", 115.125, "17.125"},
          {"EditHg", "Rz_kolT", 115.125, "17.125"},
          {"EditNDanAzb2", "A_zb2", 1.125, "1.125"},
          {"EditTemp", "Temp", 12.3456, "12.3456"}}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.entry);
        auto* form = Open<TStudZbiorVelmAbstrForm>(w.entry);
        ASSERT_NE(form, nullptr);
        for (const TCase& c : w.cases) {
            SCOPED_TRACE(c.field);
            auto* field = form->findChild<QLineEdit*>(QLatin1String(c.field));
            ASSERT_NE(field, nullptr);
            // Setting a property the task does not declare returns false, so a misspelt name fails
            // here and not as a wrong text.
            ASSERT_TRUE(form->GetVelmZad()->setProperty(c.property, c.value));
            // The property is set behind the window's back, so the field has to be told to read it
            // again.
            form->RefreshView();
            EXPECT_EQ(field->text(), UserNumber(c.shown));
        }
        // Each window is closed before the next entry is opened, with the modified mark cleared
        // first; TearDown does the same only for what is still open.
        form->GetVelmZad()->SetModified(false);
        CloseTaskWindows(window);
    }
}

// "Hg [m]" of both well windows shows two decimals, as its neighbours do.
TEST_F(VelmDataTabs, WellWindowsShowTheGeometricHeadWithTwoDecimals)
{
    for (const bool pressureTank : {true, false}) {
        // Both well forms share this base class, which has the "Hg [m]" field and the well task.
        auto* form = Open<TStudVelmAbstrForm>(pressureTank ? "Studnia -> Zbiornik ciśnieniowy"
                                                           : "Studnia -> Zbiornik otwarty");
        ASSERT_NE(form, nullptr);
        TStudVelmAbstrZad* task = form->GetStudZad();
        SetWell(*task);
        task->SetRz_kolT(120.3);
        form->RefreshView();
        const double hg = task->GetHgeo();
        // The sample must give a head with two digits before the point, so that the text has a
        // known shape such as "31.40". A change to the sample that leaves this range stops the
        // test here.
        ASSERT_GE(hg, 10);
        ASSERT_LT(hg, 99.5);
        EXPECT_EQ(form->EditHg->text(), FormatFloat(QStringLiteral("0.00"), hg));
        task->SetModified(false);
        CloseTaskWindows(window);
    }
}

// Typed with keys, a pre-charge pressure keeps its five digits.
TEST_F(VelmDataTabs, TypedPreChargePressureKeepsFiveDigits)
{
    auto* form = Open<TStud_ZbCisnVelmForm>("Studnia -> Zbiornik ciśnieniowy");
    ASSERT_NE(form, nullptr);
    // UserNumber writes the decimal separator the user's settings expect, so the typed keys are
    // read as a number. The empty list means that no message came up.
    EXPECT_EQ(TypeAndLeave(form->EditNPoZb, UserNumber("0.12345")), QStringList{});
    // The task and the field are both checked: a value rounded on storing fails here, one rounded
    // only for display fails on the next line.
    EXPECT_NEAR(form->GetVelmZad()->P0_ZbCisn_MPa, 0.12345, 1e-12);
    EXPECT_EQ(form->EditNPoZb->text(), UserNumber("0.12345"));
    form->GetVelmZad()->SetModified(false);
}

// Guards the mend: the water's temperature outside 0..25 °C was refused in
// a box titled "Błąd". It is the maker's warning: titled "Uwaga", with the
// warning icon; a number refused elsewhere keeps "Błąd".
TEST_F(VelmDataTabs, WaterTemperatureWarningIsTitledUwaga)
{
    auto* form = Open<TStudZbiorVelmAbstrForm>("Studnia -> Zbiornik ciśnieniowy");
    ASSERT_NE(form, nullptr);
    auto* temp = form->findChild<QLineEdit*>(QStringLiteral("EditTemp"));
    ASSERT_NE(temp, nullptr);
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    // One value above the range and one below it; both must bring the same kind of box.
    for (const char* typed : {"26", "-1"}) {
        SCOPED_TRACE(typed);
        const QStringList messages = TypeAndLeave(temp, QString::fromLatin1(typed), &titles, &icons);
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(titles, QStringList{QStringLiteral("Uwaga")});
        EXPECT_EQ(icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        // TypeAndLeave adds to this list, so without clearing it the second value would be
        // compared with two icons.
        icons.clear();
    }
    auto* qw = form->findChild<QLineEdit*>(QStringLiteral("Qw_Edit"));
    ASSERT_NE(qw, nullptr);
    // The counterpart: a negative flow is refused by the general rule, whose box keeps the title
    // for errors.
    EXPECT_EQ(TypeAndLeave(qw, QStringLiteral("-5"), &titles).size(), 1);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Błąd")});
    form->GetVelmZad()->SetModified(false);
}

// Guards the mend: the run's length declared -10080..10080 minutes and the
// water's temperature -100..1000 °C, so a refusal named a range the windows
// never took. Each declares what its window takes, and says so.
TEST_F(VelmDataTabs, RunLengthAndWaterTemperatureDeclareTheRangesTheWindowsTake)
{
    // The text is compared whole, line breaks included, both as the field's declared message and
    // as the one that appears after typing.
    const QString warning = QStringLiteral("Zbyt wysoka/niska temperatura pompowanej wody\r\n"
                                           "Maksymalna temperatura wody 25°C.\r\n"
                                           "W przypadku występowania temperatur wyższych każdorazowo\r\n"
                                           "kontaktować się z producentem.");
    for (const char* entry : {"Studnia -> Zbiornik ciśnieniowy", "Studnia -> Zbiornik otwarty",
                              "Zbiornik-> Zbiornik ciśnieniowy", "Zbiornik-> Zbiornik otwarty"}) {
        SCOPED_TRACE(entry);
        auto* form = Open<TStudZbiorVelmAbstrForm>(entry);
        ASSERT_NE(form, nullptr);
        TStudZbiorVelmAbstrZad* task = form->GetVelmZad();
        auto* temp = form->findChild<QLineEdit*>(QStringLiteral("EditTemp"));
        ASSERT_NE(temp, nullptr);
        // The declarations are read from the fields themselves, so the message expected later is
        // the one the field announces.
        const TNumberField czas = NumberFieldOf(form->EditNSymCzas), t = NumberFieldOf(temp);
        EXPECT_EQ(NumberFieldMessage(czas),
                  QStringLiteral("Wartość pola „Czas symulacji [min]” musi leżeć w przedziale od 10 do 10080."));
        EXPECT_EQ(NumberFieldMessage(t), warning);
        EXPECT_EQ(t.min, 0);
        EXPECT_EQ(t.max, 25);

        // The ends 0 and 25 belong to the range, and their nearest whole neighbours -1 and 26 do
        // not.
        const struct {
            const char* typed;
            bool taken;
        } temps[] = {{"26", false}, {"-1", false}, {"0", true}, {"25", true}, {"1000", false}};
        for (const auto& c : temps) {
            SCOPED_TRACE(c.typed);
            // Read anew for each case, because an accepted value becomes the one a later refusal
            // must keep: after 25 is taken, typing 1000 has to leave 25.
            const double before = task->Temp;
            const QStringList messages = TypeAndLeave(temp, QString::fromLatin1(c.typed));
            EXPECT_EQ(messages, c.taken ? QStringList{} : QStringList{warning});
            EXPECT_EQ(task->Temp, c.taken ? QString::fromLatin1(c.typed).toDouble() : before);
        }

        {
            // Leaving "Dane" may ask about the permit or the switch: Yes.
            TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
            // The answers live only in this block, so they are gone before TypeAndLeave sets up
            // its own for the typing below.
            form->PageControl->setCurrentWidget(form->SymulacjaTab);
        }
        // A question answered otherwise could keep the window on "Dane", and the length field
        // could then not be typed into.
        ASSERT_EQ(form->PageControl->currentWidget(), form->SymulacjaTab);
        // Lengths are typed in minutes and kept in seconds: 45 gives 2700 and the upper limit
        // 10080 gives 604800. A refused length is written as the starting 1800.
        const struct {
            const char* typed;
            double endTime; // s
        } lengths[] = {{"5", 1800}, {"20000", 1800}, {"-45", 1800}, {"45", 2700}, {"10080", 604800}};
        for (const auto& c : lengths) {
            SCOPED_TRACE(c.typed);
            // Task and field both go back to 30 minutes before each case, so that a length
            // accepted earlier cannot be taken for the outcome of this one.
            task->GetSymul()->SetEndTime(1800);
            form->EditNSymCzas->setText(QStringLiteral("30"));
            const QStringList messages = TypeAndLeave(form->EditNSymCzas, QString::fromLatin1(c.typed));
            // An end time other than the starting one marks an accepted length, so an accepted
            // case of 30 minutes cannot be put in the table.
            const bool taken = c.endTime != 1800;
            EXPECT_EQ(messages, taken ? QStringList{} : QStringList{NumberFieldMessage(czas)});
            EXPECT_EQ(task->GetSymul()->GetEndTime(), c.endTime);
            // After a refusal the field returns to the last good text instead of keeping what was
            // typed.
            EXPECT_EQ(form->EditNSymCzas->text(), taken ? QString::fromLatin1(c.typed) : QStringLiteral("30"));
        }
        form->PageControl->setCurrentWidget(form->DaneTab);
        CloseTaskWindows(window);
    }
}

} // namespace
