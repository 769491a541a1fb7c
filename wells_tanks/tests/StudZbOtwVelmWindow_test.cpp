// The well -> open tank window opened from the main window's menu on the
// generated sample data: the outlet's height above the ground, the tank's
// level control, the draw-off slider, every tab with a chosen pump and a
// run stopped and continued, saving and reopening.
#include "StudZbVelmSymul.h"
#include "Stud_ZbOtwVelmForm.h"
#include "Stud_ZbOtwVelmZad.h"
#include "VelmChannels.h"
#include "VelmSlider.h"
#include "VelmWindowTest.h"
#include "SysUtils.h"
#include "UserNumber.h"

#include <QCheckBox>
#include <QSlider>
#include <QTemporaryDir>

namespace {

class StudZbOtwVelmWindow : public VelmWindowTest<TStud_ZbOtwVelmForm> {
protected:
    StudZbOtwVelmWindow() : VelmWindowTest("Studnia -> Zbiornik otwarty") {}
    void SetUp() override
    {
        VelmWindowTest::SetUp();
        if (form)
            task = form->GetOtwZad();
    }

    // The well filling a 2 x 1.5 m tank 30 m above the ground between 0.5
    // and 2 m, 2 m3/h drawn off.
    void EnterWell()
    {
        EnterWellData();
        Type(form->EditNDanHwyl, 30);
        form->CheckSterZ2->click();
        Type(form->EditNDanQz2, 2);
        Type(form->EditNDanAzb2, 2);
        Type(form->EditNDanBzb2, 1.5);
        Type(form->EditNSterZ2max, 2);
        Type(form->EditNSterZ2min, 0.5);
    }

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
    EXPECT_EQ(form->EditNDanHwyl->text(), UserNumber("7"));
}

// Guards the mend: a lower switch level above the upper one, or below the
// tank's bottom, was taken (a negative useful volume, a pump switching every
// step). Each is refused naming the field and the range it takes, as the
// other fields are, and the tank keeps its levels.
TEST_F(StudZbOtwVelmWindow, SwitchLevelsOutOfOrderOrOutOfTheTankAreRefusedNamingTheField)
{
    EnterWell();
    Type(form->EditNSterZ2max, 1.5);
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* message;
        const char* bound; // the other level
    } cases[] = {
        {form->EditNSterZ2min, "2", "Wartość pola „Zmin zbiornika 2 [m]” musi leżeć w przedziale od 0 do %1.", "1.5"},
        {form->EditNSterZ2max, "0.4", "Wartość pola „Zmax zbiornika 2 [m]” musi leżeć w przedziale od %1 do 10000.",
         "0.5"},
        {form->EditNSterZ2min, "-1", "Wartość nie może być ujemna", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        task->SetModified(false);
        TModalAnswers answers({Press(QMessageBox::Ok)});
        TypeInto(c.edit, UserNumber(c.typed));
        ASSERT_EQ(answers.Messages.size(), 1);
        QString message = QString::fromUtf8(c.message);
        if (*c.bound)
            message = message.arg(UserNumber(c.bound));
        EXPECT_EQ(answers.Messages.constFirst(), message);
        EXPECT_EQ(task->PoziomMax, 1.5);
        EXPECT_EQ(task->PoziomMin, 0.5);
        EXPECT_FALSE(task->Modified());
    }
    EXPECT_EQ(form->EditWynVret->text(), UserNumber("3"));
    TModalAnswers none({});
    Type(form->EditNSterZ2min, 1.5);
    EXPECT_TRUE(none.Messages.isEmpty());
    EXPECT_EQ(task->PoziomMin, 1.5);
}

// Guards the mend: "Hg [m]" of this window kept two significant digits
// ("1,3E2" for 130,82) beside the heads panel's 130,82. It shows two
// decimals as its neighbours do.
TEST_F(StudZbOtwVelmWindow, GeometricHeadShowsTwoDecimalsAsTheHeadsPanel)
{
    Type(form->Rz_ter_Edit, 1400);
    Type(form->Rz_wod_Edit, 1380);
    Type(form->Rz_dna_Edit, 1300);
    Type(form->EditRzPompy, 1350);
    Type(form->Qw_Edit, 12.5);
    Type(form->Q_ujecia_Edit, 14);
    Type(form->EditNDaneSstudni, 5);
    Type(form->EditNDanHwyl, 100);
    const double hg = task->GetHgeo();
    ASSERT_GT(hg, 100);
    EXPECT_EQ(form->EditHg->text(), FixedFloat(hg, 2));
    EXPECT_EQ(form->EditHg->text(), form->EditNHg->text());
}

// Guards the mend: a small permeability typed for a soil of its own showed
// and printed as 0,00. The results tab shows it in the general form to
// eight significant digits.
TEST_F(StudZbOtwVelmWindow, SmallPermeabilityShowsItsDigitsInTheResults)
{
    EnterWellData();
    Q_EMIT form->ComboRodzDepresji->activated(1);
    form->Wsp_przep_ComboChange(0); // "INNE GRUNTY"
    Type(form->Wsp_przep_Edit, 0.00012);
    ASSERT_NEAR(task->GetWsp_przep_md(), 0.00012, 1e-12);
    form->RefreshView();
    EXPECT_EQ(form->EditWynK->text(), UserNumber("0.00012"));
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
    EXPECT_EQ(form->EditWynVret->text(), UserNumber("4.5"));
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
    WalkTabs();
    ChooseFirstPump();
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
    SaveAs(file);
    ASSERT_TRUE(QFile::exists(file));
    task = nullptr;
    TStud_ZbOtwVelmForm* reopened = Reopen(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->EditNDanBzb2->text(), UserNumber("1.5"));
    EXPECT_TRUE(reopened->CheckSterZ2->isChecked());
    EXPECT_NE(reopened->GetOtwZad()->GetWybranaPompa(), nullptr);
}

} // namespace
