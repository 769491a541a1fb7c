// The two tank windows opened from the main window's menu on the generated
// sample data: the outlet-pressure slider of a main without pressure, the
// warning after a unit longer than the lower tank, the level control of
// either tank, levels refused below 0 in both editors, the pressure-switch
// question on leaving "Dane", and a user's walk through each window: every
// tab, a search and a chosen pump, a run stopped and continued with a slider
// moved, the report as PDF, saving and reopening.
#include "EditN.h"
#include "IPumpCharSel.h"
#include "LayoutCheck.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "PdfText.h"
#include "FoundListCheck.h"
#include "SampleMainWindow.h"
#include "StudVelmPompyZnalezForm.h"
#include "StudZbVelmSymul.h"
#include "SymulDrawer.h"
#include "TaskWindow.h"
#include "VelmChannels.h"
#include "VelmOpenTank.h"
#include "VelmPanels.h"
#include "VelmRaport.h"
#include "VelmSetups.h"
#include "VelmSlider.h"
#include "ZbiorVelmCisnForm.h"
#include "ZbiorVelmCisnZad.h"
#include "ZbiorVelmOtwForm.h"
#include "ZbiorVelmOtwZad.h"
#include "pump/Pompa.h"
#include "UserNumber.h"
#include "MdiContents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <type_traits>

namespace {

const QString kCisnEntry = QStringLiteral("Zbiornik-> Zbiornik ciśnieniowy");
const QString kOtwEntry = QStringLiteral("Zbiornik-> Zbiornik otwarty");
const QString kUnitWarning = QStringLiteral("Wymagany płaszcz przyspieszający opływ wody wzdłuż silnika\n"
                                            "Długość agregatu większa od długości zbiornika");

// The pressure tank's tee at the ground with its switch at 0.1..0.4 MPa:
// the delivery main (115 m, no pressure) lies between the settings.
void SetPressureTank(TZbiorVelmCisnZad& task)
{
    task.SetRz_Troj(100);
    task.SetH_DnaZbCisn(0.5);
    task.SetP_ZalCisn_MPa(0.1);
    task.SetP_WylCisn_MPa(0.4);
}

// The upper tank 2 m x 2 m filled between 0.5 and 1.5 m, drawn at 3 m3/h.
void SetUpperTank(TZbiorVelmOtwZad& task)
{
    task.SetA_zb2(2);
    task.SetB_zb2(2);
    task.SetPozZ2min(0.5);
    task.SetPozZ2max(1.5);
    task.SetQz2(3);
    task.SetSterZb2(true);
}

class ZbiorVelmWindows : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseChildWindows();
    }

    TZbiorVelmCisnForm* OpenCisn()
    {
        auto* form = qobject_cast<TZbiorVelmCisnForm*>(OpenTaskWindow(window, kCisnEntry));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* task = qobject_cast<TZbiorVelmCisnZad*>(form->GetVelmZad());
        SetTank(*task);
        SetSuctionTank(*task);
        SetPressureTank(*task);
        return form;
    }

    TZbiorVelmOtwForm* OpenOtw()
    {
        auto* form = qobject_cast<TZbiorVelmOtwForm*>(OpenTaskWindow(window, kOtwEntry));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* task = qobject_cast<TZbiorVelmOtwZad*>(form->GetVelmZad());
        SetTank(*task);
        SetSuctionTank(*task);
        SetUpperTank(*task);
        return form;
    }

    // Searches on "Dobór pomp" and chooses the pump of that row with
    // "Wybierz pompę", its message answered.
    static void SearchAndChooseRow(TZbiorVelmAbstrForm* form, int row)
    {
        form->PageControl->setCurrentWidget(form->DoborTab);
        form->SzukajBtn->click();
        ASSERT_GT(form->GetVelmZad()->GetPompaCount(), row);
        form->ZnalezPompForm->Grid->setCurrentIndex(form->ZnalezPompForm->Grid->model()->index(row, 2));
        TModalAnswers answers({Press(QMessageBox::Ok)});
        form->ZnalezPompForm->WybierzBtn->click();
    }

    // Searches on "Dobór pomp" and chooses the pump of that name with
    // "Wybierz pompę"; the texts of the messages that followed.
    static QStringList Choose(TZbiorVelmAbstrForm* form, const QString& name)
    {
        form->PageControl->setCurrentWidget(form->DoborTab);
        form->SzukajBtn->click();
        EXPECT_NE(form->ZnalezPompForm, nullptr);
        if (!form->ZnalezPompForm)
            return {};
        QTableView* grid = form->ZnalezPompForm->Grid;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, 2).data().toString() == name)
                grid->setCurrentIndex(grid->model()->index(row, 2));
        TModalAnswers answers({Press(QMessageBox::Ok)});
        form->ZnalezPompForm->WybierzBtn->click();
        EXPECT_EQ(form->GetVelmZad()->GetWybranaPompa()->GetNazwa(), name);
        return answers.Messages;
    }

    // A user's walk through a tank window: every tab, a pump chosen, a run
    // stopped and continued with a slider moved, saved and opened again.
    // input: the run's value the slider moves, in the slider's unit.
    template <class Form>
    void Walk(Form* form, TVelmSlider* slider, const std::function<double(TStudZbVelmSymul*)>& input)
    {
        // The window's frame in the main window, as large as the user may make it.
        QWidget* frame = MdiFrameOf(form);
        (frame ? frame : form)->resize(1560, 880);
        for (int i = 0; i < form->PageControl->count(); ++i) {
            TModalAnswers answers({Press(QMessageBox::Yes)});
            form->PageControl->setCurrentIndex(i);
            QCoreApplication::processEvents();
            EXPECT_EQ(form->PageControl->currentIndex(), i);
            EXPECT_EQ(LayoutFaults(form, form->GetTytulZadania()).join(u'\n').toStdString(), "") << i;
            if (form->PageControl->currentWidget() == form->RaportTab)
                EXPECT_NE(form->Raport(), nullptr); // the set's own report
        }
        TStudZbiorVelmAbstrZad* task = form->GetVelmZad();
        ASSERT_NO_FATAL_FAILURE(SearchAndChooseRow(form, 0));
        ASSERT_NE(task->GetWybranaPompa(), nullptr);
        const QString pump = task->GetWybranaPompa()->GetNazwa();
        form->PageControl->setCurrentWidget(form->WynikiTab);
        EXPECT_EQ(form->PumpPanels->EditTypPompy->text(), pump);
        EXPECT_FALSE(form->LabPlaszcz->isHidden());

        form->PageControl->setCurrentWidget(form->SymulacjaTab);
        form->SymulStartBtn->click();
        TStudZbVelmSymul* symul = task->GetSymul();
        ASSERT_TRUE(symul->IsRunning());
        symul->Stop(); // the test steps by hand, not on the timer
        symul->Start();
        for (int i = 0; i < 30; ++i)
            symul->Step();
        form->SymulStopBtn->click();
        EXPECT_FALSE(symul->IsRunning());
        EXPECT_EQ(form->SymulTimePanel->text(), "00:01:00");
        slider->Track->setValue(30);
        const double moved = TVelmSlider::TrackBarToValue(30, slider->Scale());
        form->SymulContinueBtn->click();
        EXPECT_TRUE(symul->IsRunning());
        for (int i = 0; i < 30; ++i)
            symul->Step();
        form->SymulStopBtn->click();
        EXPECT_EQ(form->SymulTimePanel->text(), "00:02:00");
        EXPECT_GT(moved, 0);
        EXPECT_NEAR(input(symul), moved, 1e-9);
        EXPECT_EQ(LayoutFaults(form, form->GetTytulZadania()).join(u'\n').toStdString(), "");

        QTemporaryDir dir;
        // The report of the run's set, saved as PDF and read back.
        form->PageControl->setCurrentWidget(form->RaportTab);
        ASSERT_NE(form->Raport(), nullptr);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
            form->Raport()->ExportToPdf(pdf);
            const QString text = PdfText(pdf);
            EXPECT_TRUE(text.contains(pump)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Zadanie: Zbiornik otwarty ->"))) << text.toStdString();
            // The pressure tank's report names the tank the list shows.
            if constexpr (std::is_same_v<Form, TZbiorVelmCisnForm>) {
                const QString tank = form->Hydrofor->ComboZbiornik->currentText();
                EXPECT_FALSE(tank.isEmpty());
                EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Nazwa zbiornika")), tank);
            }
        }
        const QString file = dir.filePath(QStringLiteral("zbiornik.tbz"));
        {
            TModalAnswers save({[&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            }});
            form->ZapiszJakoClick();
        }
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_FALSE(task->Modified());
        const double a = qobject_cast<TZbiorVelmAbstrZad*>(task)->A_zb1;
        CloseChildWindows();
        window->OpenTaskFile(file);
        auto* reopened = qobject_cast<Form*>(window->ActiveChildForm());
        ASSERT_NE(reopened, nullptr);
        ASSERT_NE(reopened->GetVelmZad()->GetWybranaPompa(), nullptr);
        EXPECT_EQ(reopened->GetVelmZad()->GetWybranaPompa()->GetNazwa(), pump);
        EXPECT_EQ(reopened->Zb1->EditA->Value(), a);
        EXPECT_EQ(reopened->windowTitle(),
                  QStringLiteral("ZADANIE: %1, PROJECT: zbiornik.tbz").arg(reopened->GetTytulZadania()));
    }

    // Types into an edit and leaves it; the texts of the messages met.
    static QStringList Type(QLineEdit* edit, const QString& text)
    {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        TypeInto(edit, text);
        return answers.Messages;
    }
};

TEST_F(ZbiorVelmWindows, MenuEntriesOpenTheTankWindowsWithTheirTitles)
{
    TZbiorVelmCisnForm* cisn = OpenCisn();
    ASSERT_NE(cisn, nullptr);
    EXPECT_EQ(cisn->windowTitle(), "ZADANIE: R-K ZBIORNIK otwarty -> ZBIORNIK ciśnieniowy, PROJECT: BezNazwy");
    TZbiorVelmOtwForm* otw = OpenOtw();
    ASSERT_NE(otw, nullptr);
    EXPECT_EQ(otw->windowTitle(), "ZADANIE: R-K ZBIORNIK otwarty -> ZBIORNIK otwarty, PROJECT: BezNazwy");
    // The open tank has no delivery pressure.
    EXPECT_TRUE(otw->P_kolT_Edit->isHidden());
    EXPECT_FALSE(cisn->P_kolT_Edit->isHidden());
}

TEST_F(ZbiorVelmWindows, OutletPressureSliderSpansFiftyKilopascalsWithoutMainPressure)
{
    TZbiorVelmCisnForm* form = OpenCisn();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetVelmZad()->P_kolT_MPa, 0);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    ASSERT_EQ(form->PageControl->currentWidget(), form->SymulacjaTab);
    EXPECT_NEAR(form->PkolTSlider->Scale(), 0.05, 1e-12); // MPa
    EXPECT_EQ(form->PkolTSlider->Track->value(), 0);
    // Both edits only show.
    EXPECT_TRUE(form->PkolTSlider->Edit->isReadOnly());
    EXPECT_TRUE(form->Qz1Slider->Edit->isReadOnly());
    // The track sets the outlet pressure of the run, shown in kPa.
    form->PkolTSlider->Track->setValue(50);
    EXPECT_NEAR(form->GetVelmZad()->GetSymul()->P_kolT_Pa, 25000, 1e-6);
    EXPECT_EQ(form->PkolTSlider->Edit->text(), "25");
}

TEST(ZbiorVelmCisnFormRescale, OutletScaleFollowsTheMainPressure)
{
    const struct {
        double p, scale, expected; // MPa
    } cases[] = {
        {0, 0, 0.05},      // no pressure: 50 kPa
        {0, 0.5, 0.05},
        {0.25, 0, 0.5},    // first showing
        {0.25, 0.5, 0.5},  // inside the scale: kept
        {0.6, 0.5, 1.2},   // reaches the scale
        {0.05, 0.5, 0.1},  // a fifth of the scale or less
        {0.11, 0.5, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TZbiorVelmCisnForm::PkolTRescale(c.p, c.scale), c.expected, 1e-12) << c.p << " " << c.scale;
}

TEST_F(ZbiorVelmWindows, UnitLongerThanTheLowerTankWarnsInTwoLines)
{
    const struct {
        const char* pump; // unit length
        bool warned;
    } cases[] = {{"VZH 8-4", true},   // 1.1 m in a tank 1 m long
                 {"VZH 6-4", false}}; // 0.9 m
    for (const auto& c : cases) {
        TZbiorVelmCisnForm* form = OpenCisn();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Choose(form, QLatin1String(c.pump)), c.warned ? QStringList{kUnitWarning} : QStringList{}) << c.pump;
        CloseChildWindows();
    }
    TZbiorVelmOtwForm* otw = OpenOtw();
    ASSERT_NE(otw, nullptr);
    EXPECT_EQ(Choose(otw, QStringLiteral("VZH 8-4")), QStringList{kUnitWarning});
    EXPECT_NEAR(ChosenUnitLength(*otw->GetZbiorZad()), 1.1, 1e-9);
}

TEST_F(ZbiorVelmWindows, ClearingATanksControlDisablesOnlyItsFieldsAndKeepsTheValues)
{
    TZbiorVelmOtwForm* form = OpenOtw();
    ASSERT_NE(form, nullptr);
    TZbiorVelmOtwZad* task = qobject_cast<TZbiorVelmOtwZad*>(form->GetVelmZad());
    const auto fields = [](TVelmOpenTank* tank) {
        return QList<QLineEdit*>{tank->EditQ,   tank->EditA,       tank->EditB,      tank->EditMax,
                                 tank->EditMin, tank->EditSterMax, tank->EditSterMin};
    };
    const struct {
        TVelmOpenTank* cleared;
        TVelmOpenTank* other;
        const bool* flag;
    } cases[] = {{form->Zb1, form->Zb2, &task->SterZb1}, {form->Zb2, form->Zb1, &task->SterZb2}};
    for (const auto& c : cases) {
        c.other->CheckSter->setChecked(true);
        task->SetSterZb1(true);
        task->SetSterZb2(true);
        const QStringList texts = [&] {
            QStringList t;
            for (QLineEdit* e : fields(c.cleared))
                t << e->text();
            return t;
        }();
        task->SetModified(false);
        c.cleared->CheckSter->click();
        EXPECT_FALSE(*c.flag) << c.cleared->Def.Number;
        EXPECT_TRUE(task->Modified());
        QStringList after;
        for (QLineEdit* e : fields(c.cleared)) {
            EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
            after << e->text();
        }
        EXPECT_EQ(after, texts);
        for (QLineEdit* e : fields(c.other))
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        c.cleared->CheckSter->click();
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(c.cleared->EditA->isEnabled());
    }
    EXPECT_EQ(task->A_zb1, 1);
    EXPECT_EQ(task->PozZ2max, 1.5);
    // The pressure tank window has one tank to control; its pressures stay.
    TZbiorVelmCisnForm* cisn = OpenCisn();
    ASSERT_NE(cisn, nullptr);
    cisn->Zb1->CheckSter->click();
    EXPECT_FALSE(cisn->Zb1->EditQ->isEnabled());
    EXPECT_TRUE(cisn->P_WylCisn_Edit->isEnabled());
    EXPECT_TRUE(cisn->EditNPoZb->isEnabled());
}

TEST_F(ZbiorVelmWindows, LevelsGoThroughTheTaskAndAreRefusedBelowZeroInBothEditorsMended)
{
    TZbiorVelmOtwForm* form = OpenOtw();
    ASSERT_NE(form, nullptr);
    TZbiorVelmOtwZad* task = qobject_cast<TZbiorVelmOtwZad*>(form->GetVelmZad());
    const struct {
        TEditN* edit;
        TEditN* twin; // the same level in the other editor
        const double* level;
    } cases[] = {// each lower level before its upper one: the two stay in order
                 {form->Zb1->EditSterMin, form->Zb1->EditMin, &task->PozZ1min},
                 {form->Zb1->EditMax, form->Zb1->EditSterMax, &task->PozZ1max},
                 {form->Zb2->EditMin, form->Zb2->EditSterMin, &task->PozZ2min},
                 {form->Zb2->EditSterMax, form->Zb2->EditMax, &task->PozZ2max}};
    for (const auto& c : cases) {
        const double before = *c.level;
        task->SetModified(false);
        EXPECT_EQ(Type(c.edit, QStringLiteral("-1")), QStringList{"Wartość nie może być ujemna"})
            << c.edit->objectName().toStdString();
        EXPECT_EQ(*c.level, before);
        EXPECT_FALSE(task->Modified());
        EXPECT_NEAR(c.edit->Value(), before, 1e-12);
        EXPECT_EQ(Type(c.edit, QStringLiteral("0.8")), QStringList{});
        EXPECT_NEAR(*c.level, 0.8, 1e-12);
        EXPECT_TRUE(task->Modified());
        EXPECT_EQ(c.twin->text(), c.edit->text());
    }
    // A lower level above the upper one: refused naming the field.
    const QStringList refused = Type(form->Zb2->EditSterMin, QStringLiteral("1"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.constFirst().startsWith(QStringLiteral("Wartość pola „Zmin zbiornika 2 [m]”")));
    EXPECT_NEAR(task->PozZ2min, 0.8, 1e-12);
    // The water temperature: refused outside 0..25 °C, the old one shown again.
    EXPECT_EQ(Type(form->EditTemp, QStringLiteral("26")).size(), 1);
    EXPECT_EQ(task->GetTemp(), 10);
    EXPECT_NEAR(form->EditTemp->Value(), 10, 1e-12);
    EXPECT_EQ(Type(form->EditTemp, QStringLiteral("25")), QStringList{});
    EXPECT_EQ(task->GetTemp(), 25);
    // The results panel follows: 1 m2 between 0.8 and 0.8 m.
    EXPECT_EQ(form->Zb1->EditWynVRet->text(), UserNumber("0.00"));
    EXPECT_EQ(form->Zb1->EditWynV->text(), UserNumber("0.80"));
}

TEST_F(ZbiorVelmWindows, TypedFlowsRescaleTheirSliders)
{
    TZbiorVelmOtwForm* form = OpenOtw();
    ASSERT_NE(form, nullptr);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    EXPECT_NEAR(form->Qz1Slider->Scale(), 8, 1e-12); // twice 4 m3/h
    EXPECT_NEAR(form->Qz2Slider->Scale(), 6, 1e-12);
    form->PageControl->setCurrentWidget(form->DaneTab);
    const struct {
        TEditN* edit;
        TVelmSlider* slider;
        const char* typed;
        double scale;
    } cases[] = {{form->Zb1->EditQ, form->Qz1Slider, "5", 10},   // above half the scale
                 {form->Zb1->EditQ, form->Qz1Slider, "4", 10},   // inside: kept
                 {form->Zb1->EditQ, form->Qz1Slider, "1", 2},    // a tenth or less
                 {form->Zb2->EditQ, form->Qz2Slider, "0.5", 1}};
    for (const auto& c : cases) {
        Type(c.edit, QLatin1String(c.typed));
        EXPECT_NEAR(c.slider->Scale(), c.scale, 1e-12) << c.typed;
    }
    // The slider's edit takes a value above the scale as the new scale.
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    Type(form->Qz2Slider->Edit, QStringLiteral("3"));
    EXPECT_NEAR(form->Qz2Slider->Scale(), 3, 1e-12);
    EXPECT_EQ(form->Qz2Slider->Track->value(), 100);
    EXPECT_NEAR(form->GetVelmZad()->GetSymul()->Qz, 3, 1e-12);
}

TEST_F(ZbiorVelmWindows, LeavingDataAsksWhenTheMainPressureLiesOutsideTheSwitch)
{
    TZbiorVelmCisnForm* form = OpenCisn();
    ASSERT_NE(form, nullptr);
    auto* task = qobject_cast<TZbiorVelmCisnZad*>(form->GetVelmZad());
    // The main 115 m + 0.3 MPa (145.6 m) above the cut-out level (141.3 m).
    task->SetP_kolT_MPa(0.3);
    {
        TModalAnswers answers({Press(QMessageBox::No)});
        form->PageControl->setCurrentWidget(form->OpcjeTab);
        EXPECT_EQ(answers.Messages, QStringList{"Ciśnienie w kolektorze tłocznym musi się zawierać\r"
                                                "między dolną i górną nastawą łącznika ciśnieniowego\r"
                                                "Kontynuować?"});
        EXPECT_EQ(form->PageControl->currentWidget(), form->DaneTab);
    }
    {
        TModalAnswers answers({Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->OpcjeTab);
        EXPECT_EQ(answers.Messages.size(), 1);
        EXPECT_EQ(form->PageControl->currentWidget(), form->OpcjeTab);
    }
    // Inside the settings: nothing asked.
    form->PageControl->setCurrentWidget(form->DaneTab);
    task->SetP_kolT_MPa(0.2);
    TModalAnswers answers({});
    form->PageControl->setCurrentWidget(form->WynikiTab);
    EXPECT_TRUE(answers.Messages.isEmpty());
}

TEST_F(ZbiorVelmWindows, DefaultChartPlacesTheChannelsFromTheTasksData)
{
    TZbiorVelmCisnForm* form = OpenCisn();
    ASSERT_NE(form, nullptr);
    form->GetVelmZad()->SetP_kolT_MPa(0.2);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    const struct {
        const char* row;
        int band;
        double span; // in the row's unit
    } cases[] = {{"Q pompy", 7, 20},   // 2 * 7.5 m3/h
                 {"Qz 1", 2, 8},       // 2 * 4 m3/h
                 {"Z zb1", 1, 5},      // 2 * 2.5 m
                 {"P wylot", 4, 400},  // 2 * 0.2 MPa in kPa
                 {"P zb cis", 3, 800}, // 2 * 0.4 MPa
                 {"Z zb cis", 3, 0.9}};
    for (const auto& c : cases) {
        const int i = form->Rows->RowOf(QLatin1String(c.row));
        ASSERT_GE(i, 0) << c.row;
        EXPECT_EQ(form->Rows->Widgets(i).Band->currentText(), QString::number(c.band)) << c.row;
        EXPECT_NEAR(form->Rows->Widgets(i).Span->Value(), c.span, 1e-9) << c.row;
        EXPECT_NEAR(form->Rows->RangeOf(i)->PartMin, c.band / 10.0, 1e-12) << c.row;
    }
    // Alarms keep their own band of creation.
    const int alarm = form->Rows->RowOf(QStringLiteral("Alarm Q"));
    EXPECT_NEAR(form->Rows->RangeOf(alarm)->PartMin, 0.9, 1e-12);
    EXPECT_NEAR(form->Rows->RangeOf(alarm)->PartMax, 0.95, 1e-12);
}

TEST_F(ZbiorVelmWindows, WalkThroughTheTankToPressureTankWindow)
{
    TZbiorVelmCisnForm* form = OpenCisn();
    ASSERT_NE(form, nullptr);
    Walk(form, form->PkolTSlider, [](TStudZbVelmSymul* s) { return s->P_kolT_Pa / 1e6; });
}

TEST_F(ZbiorVelmWindows, WalkThroughTheTankToOpenTankWindow)
{
    TZbiorVelmOtwForm* form = OpenOtw();
    ASSERT_NE(form, nullptr);
    Walk(form, form->Qz2Slider, [](TStudZbVelmSymul* s) { return s->Qz; });
}

} // namespace

// The heads beside the drawing read in the user's separator: to eight
// significant digits in the open-tank window, at two decimals in the
// pressure-tank window.
TEST_F(ZbiorVelmWindows, HeadsBesideTheDrawingShowTheirWindowsFormatInTheUsersSeparator)
{
    TZbiorVelmOtwForm* otw = OpenOtw();
    ASSERT_NE(otw, nullptr);
    TZbiorVelmCisnForm* cisn = OpenCisn();
    ASSERT_NE(cisn, nullptr);
    auto* otwTask = qobject_cast<TZbiorVelmOtwZad*>(otw->GetVelmZad());
    auto* cisnTask = qobject_cast<TZbiorVelmCisnZad*>(cisn->GetVelmZad());
    otwTask->SetRz_kolT(otwTask->Rz_kolT + 0.125);
    cisnTask->SetRz_kolT(cisnTask->Rz_kolT + 0.125);
    for (TZbiorVelmAbstrForm* form : {static_cast<TZbiorVelmAbstrForm*>(otw), static_cast<TZbiorVelmAbstrForm*>(cisn)})
        form->RefreshView();
    const double hgOtw = otwTask->GetHgeo();
    const double hwOtw = otwTask->GetHw();
    EXPECT_NEAR(hgOtw, 17.125, 1e-9);
    const struct {
        QLineEdit* edit;
        QString shown;
    } cases[] = {{otw->EditNDanHg, UserNumber("17.125")},
                 {otw->EditHg, UserNumber("17.125")},
                 {otw->EditHst, UserNumber("0")},
                 {cisn->EditNDanHg, FixedFloat(cisnTask->GetHgeo(), 2)},
                 {cisn->EditHw, FixedFloat(cisnTask->GetHw(), 2)}};
    for (const auto& c : cases)
        EXPECT_EQ(c.edit->text().toStdString(), c.shown.toStdString()) << c.edit->objectName().toStdString();
    // The required head to its eight digits, the separator the user's.
    double hw = 0;
    ASSERT_TRUE(TryStrToFloat(otw->EditHw->text(), hw, FormatSettings()));
    EXPECT_NEAR(hw, hwOtw, 1e-7 * hwOtw);
    EXPECT_NE(otw->EditHw->text(), FixedFloat(hwOtw, 2));
}

// Guards the mend: a chosen pump kept the duty point of its search after the
// delivery ordinate was typed anew, in "Wyniki", the found list, the report
// and the saved file, beside the new required head.
TEST_F(ZbiorVelmWindows, ATypedDeliveryOrdinateMovesTheChosenPumpsDutyPointOntoTheNewSystemCurve)
{
    QTemporaryDir dir;
    for (const bool pressure : {true, false}) {
        SCOPED_TRACE(pressure ? "pressure tank" : "open tank");
        TZbiorVelmAbstrForm* form = pressure ? static_cast<TZbiorVelmAbstrForm*>(OpenCisn()) : OpenOtw();
        ASSERT_NE(form, nullptr);
        TStudZbiorVelmAbstrZad* task = form->GetVelmZad();
        ASSERT_NO_FATAL_FAILURE(SearchAndChooseRow(form, 0));
        TPompa* pump = task->GetWybranaPompa();
        ASSERT_NE(pump, nullptr);
        const double searchedHr = pump->Hr;
        form->PageControl->setCurrentWidget(form->DaneTab);
        Type(form->Rz_kolT_Edit, QStringLiteral("112"));
        ASSERT_NEAR(task->Rz_kolT, 112, 1e-12);
        IPumpCharSel* sel = task->GetCharSel();
        EXPECT_LT(pump->Hr, searchedHr - 1);
        EXPECT_NEAR(pump->Hr, sel->GetSystemH(pump->Qr), 0.01) << "the point lies on the present system curve";
        {
            TModalAnswers answers({Press(QMessageBox::Yes)});
            form->PageControl->setCurrentWidget(form->WynikiTab);
        }
        EXPECT_EQ(form->PumpPanels->EditQr->text(), FixedFloat(pump->Qr, 2));
        EXPECT_EQ(form->PumpPanels->EditHr->text(), FixedFloat(pump->Hr, 2));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            form->PageControl->setCurrentWidget(form->RaportTab);
            ASSERT_NE(form->Raport(), nullptr);
            const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
            form->Raport()->ExportToPdf(pdf);
            const QString text = PdfText(pdf);
            EXPECT_TRUE(text.contains(FixedFloat(pump->Hr, 2))) << text.toStdString();
            EXPECT_FALSE(text.contains(FixedFloat(searchedHr, 2))) << text.toStdString();
            // No casing round the motor in a tank: no velocity past it, as
            // "Wyniki" shows it.
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("v opł +\\[m/s\\] +brak"))))
                << text.toStdString();
        }
        const double qr = pump->Qr;
        const QString file = dir.filePath(pressure ? QStringLiteral("cisn.tbz") : QStringLiteral("otw.tbz"));
        {
            TModalAnswers save({[&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            }});
            form->ZapiszJakoClick();
        }
        CloseChildWindows();
        window->OpenTaskFile(file);
        auto* reopened = qobject_cast<TZbiorVelmAbstrForm*>(window->ActiveChildForm());
        ASSERT_NE(reopened, nullptr);
        ASSERT_NE(reopened->GetVelmZad()->GetWybranaPompa(), nullptr);
        EXPECT_NEAR(reopened->GetVelmZad()->GetWybranaPompa()->Qr, qr, 1e-9);

        // Delivered far above what the pump can lift: it keeps no point, and
        // "Wyniki", the found list and the report say "brak", not 0,00.
        reopened->PageControl->setCurrentWidget(reopened->DaneTab);
        Type(reopened->Rz_kolT_Edit, QStringLiteral("900"));
        {
            TModalAnswers answers({Press(QMessageBox::Yes)});
            reopened->PageControl->setCurrentWidget(reopened->WynikiTab);
        }
        EXPECT_EQ(reopened->PumpPanels->EditQr->text(), QStringLiteral("brak"));
        EXPECT_EQ(reopened->PumpPanels->EditHr->text(), QStringLiteral("brak"));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            reopened->PageControl->setCurrentWidget(reopened->RaportTab);
            const QString pdf = dir.filePath(QStringLiteral("brak.pdf"));
            reopened->Raport()->ExportToPdf(pdf);
            const QString text = PdfText(pdf);
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Qr +\\[m3/h\\] +brak")))) << text.toStdString();
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Hr +\\[m\\] +brak")))) << text.toStdString();
        }
        CloseChildWindows();
    }
}

// Guards the mend: after a typed delivery ordinate the listed pumps' points
// followed, but their scores (also of pumps turned "brak") and order stayed
// those of the search. The list reads as the search judges its pumps on the
// typed data, the chosen pump still chosen, in both tank windows.
TEST_F(ZbiorVelmWindows, AKeptListIsScoredAndOrderedForTheTypedDeliveryOrdinate)
{
    for (const bool pressure : {true, false}) {
        SCOPED_TRACE(pressure ? "pressure tank" : "open tank");
        TZbiorVelmAbstrForm* form = pressure ? static_cast<TZbiorVelmAbstrForm*>(OpenCisn()) : OpenOtw();
        ASSERT_NE(form, nullptr);
        TStudZbiorVelmAbstrZad* task = form->GetVelmZad();
        ASSERT_NO_FATAL_FAILURE(SearchAndChooseRow(form, 1));
        ASSERT_NE(task->GetWybranaPompa(), nullptr);
        const QString chosen = task->GetWybranaPompa()->GetNazwa();
        for (const char* ordinate : {"112", "125"}) {
            SCOPED_TRACE(ordinate);
            form->PageControl->setCurrentWidget(form->DaneTab);
            Type(form->Rz_kolT_Edit, QString::fromLatin1(ordinate));
            ASSERT_NE(task->GetWybranaPompa(), nullptr);
            EXPECT_EQ(task->GetWybranaPompa()->GetNazwa(), chosen);
            ExpectListScoredAsTheSearchScoresIt(task);
        }
        // The weights moved after the search score the list again.
        const double eta = task->WeightEta;
        form->PageControl->setCurrentWidget(form->OpcjeTab);
        form->TrackBarETA->setValue(10);
        ASSERT_NE(task->WeightEta, eta);
        ExpectListScoredAsTheSearchScoresIt(task);
        task->SetModified(false);
        CloseChildWindows();
    }
}
