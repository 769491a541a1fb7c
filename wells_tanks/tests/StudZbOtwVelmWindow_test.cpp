// The well -> open tank window opened from the main window's menu on the
// generated sample data: the outlet's height above the ground, the tank's
// level control, the draw-off slider, every tab with a chosen pump and a
// run stopped and continued, saving and reopening.
#include "EditN.h"
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "SampleMainWindow.h"
#include "StudVelmPompyZnalezForm.h"
#include "StudZbVelmSymul.h"
#include "Stud_ZbOtwVelmForm.h"
#include "Stud_ZbOtwVelmZad.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "VelmChannels.h"
#include "VelmSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

class StudZbOtwVelmWindow : public SampleMainWindowTest {
protected:
    void SetUp() override
    {
        SampleMainWindowTest::SetUp();
        if (IsSkipped())
            return;
        form = qobject_cast<TStud_ZbOtwVelmForm*>(OpenTaskWindow(window, QStringLiteral("Studnia -> Zbiornik otwarty")));
        ASSERT_NE(form, nullptr);
        task = form->GetOtwZad();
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

    // The well of the other window's walk filling a 2 x 1.5 m tank 30 m above
    // the ground between 0.5 and 2 m, 2 m3/h drawn off.
    void EnterWell()
    {
        Type(form->Rz_ter_Edit, 100);
        Type(form->Rz_wod_Edit, 90);
        Type(form->Rz_dna_Edit, 50);
        Type(form->EditRzPompy, 70);
        Type(form->Qw_Edit, 4);
        form->ComboDstudClick(7);
        Q_EMIT form->ComboRodzDepresji->activated(1);
        form->Wsp_przep_ComboChange(1);
        Type(form->Q_ujecia_Edit, 10);
        Type(form->EditNDaneSstudni, 5);
        Type(form->EditNDanHwyl, 30);
        form->CheckSterZ2->click();
        Type(form->EditNDanQz2, 2);
        Type(form->EditNDanAzb2, 2);
        Type(form->EditNDanBzb2, 1.5);
        Type(form->EditNSterZ2max, 2);
        Type(form->EditNSterZ2min, 0.5);
    }

    TStud_ZbOtwVelmForm* form = nullptr;
    TStud_ZbOtwVelmZad* task = nullptr;
};

TEST_F(StudZbOtwVelmWindow, OutletHeightMovesTheMainFromTheGroundAndALaterGroundKeepsIt)
{
    EXPECT_EQ(form->windowTitle(), "ZADANIE: R-K STUDNIA -> ZBIORNIK otwarty, PROJECT: BezNazwy");
    EXPECT_TRUE(form->P_kolT_Edit->isHidden());
    Type(form->Rz_ter_Edit, 100);
    Type(form->EditNDanHwyl, 5);
    EXPECT_DOUBLE_EQ(task->Rz_kolT, 105);
    Type(form->Rz_ter_Edit, 98);
    EXPECT_DOUBLE_EQ(task->Rz_kolT, 105);
    EXPECT_EQ(form->EditNDanHwyl->text(), "7");
}

TEST_F(StudZbOtwVelmWindow, ClearingZb2DisablesTheTanksFieldsAndKeepsTheValues)
{
    EnterWell();
    ASSERT_TRUE(task->SterZb2);
    EXPECT_TRUE(form->EditNDanQz2->isEnabled());
    task->SetModified(false);
    form->CheckSterZ2->click();
    EXPECT_FALSE(task->SterZb2);
    EXPECT_TRUE(task->Modified());
    for (TEditN* edit : {form->EditNDanQz2, form->EditNDanAzb2, form->EditNDanBzb2, form->EditNSterZ2max,
                         form->EditNSterZ2min})
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    EXPECT_DOUBLE_EQ(task->Qz, 2);
    EXPECT_DOUBLE_EQ(task->A_zb, 2);
    EXPECT_EQ(form->EditWynVret->text(), "4.5");
}

TEST_F(StudZbOtwVelmWindow, DrawOffSliderKeepsItsScaleOnceSet)
{
    EnterWell();
    TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    TVelmSlider* slider = form->QzSlider;
    EXPECT_DOUBLE_EQ(slider->Scale(), 4);
    EXPECT_EQ(slider->Track->value(), 50);
    form->PageControl->setCurrentWidget(form->DaneTab);
    Type(form->EditNDanQz2, 6);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    // Shown at the old scale, at full scale when above it.
    EXPECT_DOUBLE_EQ(slider->Scale(), 4);
    EXPECT_EQ(slider->Track->value(), 100);
    Type(slider->Edit, 9);
    EXPECT_DOUBLE_EQ(slider->Scale(), 9);
    EXPECT_DOUBLE_EQ(task->GetSymul()->Qz, 9);
}

TEST_F(StudZbOtwVelmWindow, WalkEveryTabRunStopContinueSaveAndReopen)
{
    EnterWell();
    for (int i = 0; i < form->PageControl->count(); ++i) {
        TModalAnswers answers({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
        form->PageControl->setCurrentIndex(i);
        EXPECT_EQ(form->PageControl->currentIndex(), i) << form->PageControl->tabText(i).toStdString();
    }
    form->PageControl->setCurrentWidget(form->DoborTab);
    QTest::mouseClick(form->SzukajBtn, Qt::LeftButton);
    ASSERT_GT(task->GetPompaCount(), 0);
    form->ZnalezPompForm->Grid->setCurrentIndex(form->ZnalezPompForm->Grid->model()->index(0, 2));
    {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        QTest::mouseClick(form->ZnalezPompForm->WybierzBtn, Qt::LeftButton);
    }
    ASSERT_NE(task->GetWybranaPompa(), nullptr);
    form->PageControl->setCurrentWidget(form->SymulacjaTab);
    const int h = form->Channels->RowOf("H pompy");
    EXPECT_EQ(form->Channels->Widgets(h).Band->currentText(), "0");
    QTest::mouseClick(form->SymulStartBtn, Qt::LeftButton);
    TStudZbVelmSymul* symul = task->GetSymul();
    for (int i = 0; i < 60; ++i)
        symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    form->QzSlider->Track->setValue(25);
    EXPECT_DOUBLE_EQ(symul->Qz, 1);
    QTest::mouseClick(form->SymulContinueBtn, Qt::LeftButton);
    symul->Step();
    QTest::mouseClick(form->SymulStopBtn, Qt::LeftButton);
    const auto* last = static_cast<const TStud_ZbOtwVelmSymVals*>(symul->GetNodes().LastNode()->Values.get());
    EXPECT_DOUBLE_EQ(last->Qz, 1);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zbiornik.tbz"));
    TModalAnswers answers({[&file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    }});
    form->ZapiszJakoClick();
    ASSERT_TRUE(QFile::exists(file));
    CloseTaskWindows(window);
    task = nullptr;
    window->OpenTaskFile(file);
    auto* reopened = qobject_cast<TStud_ZbOtwVelmForm*>(window->ActiveChildForm());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->EditNDanBzb2->text(), "1.5");
    EXPECT_TRUE(reopened->CheckSterZ2->isChecked());
    EXPECT_NE(reopened->GetOtwZad()->GetWybranaPompa(), nullptr);
}

} // namespace
