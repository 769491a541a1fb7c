// The well -> pressure tank window opened from the main window's menu on the
// generated sample data, as a new user goes through it: the well's data with
// its casing and soil lists, the questions on leaving "Dane", every tab, a
// search and a chosen pump, a run stopped and continued with the outlet
// pressure moved, saving and reopening.
#include "EditN.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "SampleMainWindow.h"
#include "ShellFixture.h"
#include "StudVelmPompyZnalezForm.h"
#include "StudZbVelmSymul.h"
#include "Stud_ZbCisnVelmForm.h"
#include "Stud_ZbCisnVelmZad.h"
#include "SymulDrawer.h"
#include "SysUtils.h"
#include "TaskLauncher.h"
#include "TaskWindow.h"
#include "VelmChannels.h"
#include "VelmPanels.h"
#include "VelmSlider.h"
#include "pump/Pompa.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

const QString kEntry = QStringLiteral("Studnia -> Zbiornik ciśnieniowy");

class StudZbCisnVelmWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        form = qobject_cast<TStud_ZbCisnVelmForm*>(OpenTaskWindow(window, kEntry));
        ASSERT_NE(form, nullptr);
        task = form->GetCisnZad();
        ASSERT_NE(task, nullptr);
    }

    void TearDown() override
    {
        if (task)
            task->SetModified(false);
        if (window)
            CloseTaskWindows(window);
    }

    void Type(QLineEdit* edit, double value) { TypeInto(edit, FormatFloat(QStringLiteral("0.######"), value)); }

    // The well of the walk: 10 m to the water in a 40 m aquifer, a 152 mm
    // casing in clean gravel, 10 m3/h permitted, 4 m3/h wanted at 105 m
    // against 0.25 MPa, the third standard pressure tank switching at 0.4
    // and 0.25 MPa.
    void EnterWell()
    {
        Type(form->Rz_ter_Edit, 100);
        Type(form->Rz_wod_Edit, 90);
        Type(form->Rz_dna_Edit, 50);
        Type(form->EditRzPompy, 70);
        Type(form->Rz_kolT_Edit, 105);
        Type(form->P_kolT_Edit, 0.25);
        Type(form->Qw_Edit, 4);
        form->ComboDstudClick(3);
        form->ComboRodzDepresji->setCurrentIndex(1);
        Q_EMIT form->ComboRodzDepresji->activated(1);
        form->Wsp_przep_ComboChange(1);
        Type(form->Q_ujecia_Edit, 10);
        Type(form->EditNDaneSstudni, 5);
        Type(form->EditRz_troj, 101);
        Type(form->P_WylCisn_Edit, 0.4);
        Type(form->P_ZalCisn_Edit, 0.25);
    }

    // Searches and chooses the first pump found; the shroud warning, if
    // any, answered.
    void ChooseFirstPump()
    {
        form->PageControl->setCurrentWidget(form->DoborTab);
        QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
        ASSERT_NE(form->ZnalezPompForm, nullptr);
        ASSERT_GT(task->GetPompaCount(), 0);
        form->ZnalezPompForm->Grid->setCurrentIndex(form->ZnalezPompForm->Grid->model()->index(0, 2));
        TModalAnswers answers({Press(QMessageBox::Ok)});
        QTest::mouseClick(form->ZnalezPompForm->WybierzBtn, Qt::LeftButton);
        ASSERT_NE(task->GetWybranaPompa(), nullptr);
    }

    TStud_ZbCisnVelmForm* form = nullptr;
    TStud_ZbCisnVelmZad* task = nullptr;
};

TEST_F(StudZbCisnVelmWindow, OpensFromTheMenuWithItsTitleWhileTheOtherSetsStayDisabled)
{
    EXPECT_EQ(form->windowTitle(), "ZADANIE: R-K STUDNIA -> ZBIORNIK ciśnieniowy, PROJECT: BezNazwy");
    EXPECT_EQ(form->PageControl->currentWidget(), form->DaneTab);
    // Sets whose windows do not exist yet open none (not the plain search).
    for (const char* other : {"Studnia -> Zbiornik otwarty"}) {
        TTaskAction* entry = FindTask(window->mnuZadania, QString::fromUtf8(other));
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isEnabled()) << other;
    }
}

TEST_F(StudZbCisnVelmWindow, CasingRowsSetBothDiametersReadOnlyAndOtherUnlocksTheField)
{
    form->ComboDstudClick(1);
    EXPECT_DOUBLE_EQ(task->D_stud * 1000, 127);
    EXPECT_NEAR(task->D_stud_wew * 1000, 115.8, 1e-9);
    EXPECT_EQ(form->D_stud_Edit->text(), "115.8");
    EXPECT_TRUE(form->D_stud_Edit->isReadOnly());
    form->ComboDstudClick(0);
    EXPECT_NEAR(task->D_stud_wew * 1000, 115.8, 1e-9);
    EXPECT_FALSE(form->D_stud_Edit->isReadOnly());
    Type(form->D_stud_Edit, 120);
    EXPECT_NEAR(task->D_stud_wew, 0.12, 1e-12);
    {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        Type(form->D_stud_Edit, 0);
        ASSERT_EQ(answers.Messages.size(), 1);
        EXPECT_EQ(answers.Messages.constFirst(), "Średnica studni musi być większa od 0");
    }
    EXPECT_NEAR(task->D_stud_wew, 0.12, 1e-12);
    EXPECT_EQ(form->D_stud_Edit->text(), "120");
}

TEST_F(StudZbCisnVelmWindow, PermitDepressionHidesThePermeabilityAndTheBottomSetsTheImpermeableLayer)
{
    EnterWell();
    EXPECT_FALSE(form->Wsp_przep_Edit->isHidden());
    form->ComboRodzDepresji->setCurrentIndex(0);
    Q_EMIT form->ComboRodzDepresji->activated(0);
    EXPECT_EQ(task->RodzDep, 0);
    EXPECT_TRUE(form->Wsp_przep_Edit->isHidden());
    EXPECT_TRUE(form->Wsp_przep_Combo->isHidden());
    EXPECT_EQ(form->PanelDepOblicz->text(), "Obliczenia wg.pozwolenia wodno-prawnego");
    Type(form->Rz_dna_Edit, 48);
    EXPECT_DOUBLE_EQ(task->Rz_dna, 48);
    EXPECT_DOUBLE_EQ(task->Rz_warst_nieprzep, 48);
    EXPECT_EQ(form->EditHwod->text(), "42.00");
    // The clearance goes through the task and counts as a change.
    task->SetModified(false);
    Type(form->EditNOpLuz, 15);
    EXPECT_DOUBLE_EQ(task->ProcLuzuStudni, 15);
    EXPECT_TRUE(task->Modified());
}

TEST_F(StudZbCisnVelmWindow, FlowAboveThePermitAnsweredNoKeepsDane)
{
    EnterWell();
    Type(form->Qw_Edit, 12);
    {
        TModalAnswers answers({Press(QMessageBox::No)});
        form->PageControl->setCurrentWidget(form->OpcjeTab);
        ASSERT_GE(answers.Messages.size(), 1);
        EXPECT_TRUE(answers.Messages.constFirst().startsWith("Przekroczona wydajność wodno prawna"));
    }
    EXPECT_EQ(form->PageControl->currentWidget(), form->DaneTab);
    {
        TModalAnswers answers({Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->OpcjeTab);
    }
    EXPECT_EQ(form->PageControl->currentWidget(), form->OpcjeTab);
}

TEST_F(StudZbCisnVelmWindow, OutletSliderScaleFollowsTheRequiredPressure)
{
    Type(form->P_kolT_Edit, 0);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    TVelmSlider* slider = form->PkolTSlider;
    EXPECT_DOUBLE_EQ(slider->Scale(), 600000);
    form->PageControl->setCurrentWidget(form->DaneTab);
    const struct {
        double mpa, scale;
    } cases[] = {{0.25, 600000}, {0.6, 1200000}, {0.5, 1200000}, {0.24, 480000}};
    for (const auto& c : cases) {
        Type(form->P_kolT_Edit, c.mpa);
        EXPECT_DOUBLE_EQ(slider->Scale(), c.scale) << c.mpa;
    }
    {
        // The main's pressure outside the switch's settings: go on.
        TModalAnswers answers({Press(QMessageBox::Yes)});
        form->PageControl->setCurrentWidget(form->SymulacjaTab);
    }
    Type(slider->Edit, 700);
    EXPECT_DOUBLE_EQ(slider->Scale(), 700000);
    EXPECT_EQ(slider->Track->value(), 100);
    EXPECT_DOUBLE_EQ(task->GetSymul()->P_kolT_Pa, 700000);
}

TEST_F(StudZbCisnVelmWindow, WalkEveryTabSearchRunStopContinueSaveAndReopen)
{
    EnterWell();
    form->ComboDstudClick(7); // room for the motor
    for (int i = 0; i < form->PageControl->count(); ++i) {
        TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
        form->PageControl->setCurrentIndex(i);
        EXPECT_EQ(form->PageControl->currentIndex(), i) << form->PageControl->tabText(i).toStdString();
    }
    form->PageControl->setCurrentWidget(form->TabDepresja);
    EXPECT_EQ(form->EditNDepQuj->text(), "10");
    EXPECT_EQ(form->EditNDepQw->text(), "4");
    ChooseFirstPump();
    EXPECT_EQ(form->PumpPanels->EditTypPompy->text(), task->GetWybranaPompa()->GetNazwa());
    EXPECT_FALSE(form->PumpPanels->EditQr->text().isEmpty());

    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    ASSERT_TRUE(form->SymulStartBtn->isEnabled());
    const int q = form->Channels->RowOf("Q pompy");
    EXPECT_EQ(form->Channels->Widgets(q).Band->currentText(), "6");
    EXPECT_DOUBLE_EQ(VelmNumberOf(form->Channels->Widgets(q).Span), 8);
    QTest::mouseClick(form->SymulStartBtn, Qt::LeftButton);
    TStudZbVelmSymul* symul = task->GetSymul();
    for (int i = 0; i < 100; ++i)
        symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    EXPECT_FALSE(symul->IsRunning());
    EXPECT_TRUE(form->SymulContinueBtn->isEnabled());
    EXPECT_EQ(form->SymulTimePanel->text(), "00:03:20");
    form->PkolTSlider->Track->setValue(50);
    EXPECT_DOUBLE_EQ(symul->P_kolT_Pa, form->PkolTSlider->Scale() / 2);
    QTest::mouseClick(form->SymulContinueBtn, Qt::LeftButton);
    symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    const auto* last = static_cast<const TStud_ZbCisnVelmSymVals*>(symul->GetNodes().LastNode()->Values.get());
    EXPECT_DOUBLE_EQ(last->PkolT, form->PkolTSlider->Scale() / 2);
    // The run's steps in the listing.
    form->ButListingClick();
    auto* listing = form->findChild<TListingForm*>();
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->Grid->rowCount(), symul->GetNodes().Count + 1);
    EXPECT_EQ(listing->Grid->item(0, 5)->text(), "Zzb[m]");
    listing->close();

    form->PageControl->setCurrentWidget(form->WynikiTab);
    EXPECT_EQ(form->Hydrofor->EditPmax->text(), "0.40");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studnia.tbz"));
    TModalAnswers answers({[&file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    }});
    form->ZapiszJakoClick();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(task->Modified());
    const QString pump = task->GetWybranaPompa()->GetNazwa();
    CloseTaskWindows(window);
    task = nullptr;

    window->OpenTaskFile(file);
    auto* reopened = qobject_cast<TStud_ZbCisnVelmForm*>(window->ActiveChildForm());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->windowTitle(), "ZADANIE: R-K STUDNIA -> ZBIORNIK ciśnieniowy, PROJECT: studnia.tbz");
    EXPECT_EQ(reopened->Rz_wod_Edit->text(), "90");
    EXPECT_EQ(reopened->ComboDstud->currentIndex(), 7);
    EXPECT_EQ(reopened->P_WylCisn_Edit->text(), "0.4");
    ASSERT_NE(reopened->GetCisnZad()->GetWybranaPompa(), nullptr);
    EXPECT_EQ(reopened->GetCisnZad()->GetWybranaPompa()->GetNazwa(), pump);
    EXPECT_FALSE(reopened->GetCisnZad()->Modified());
}

} // namespace
