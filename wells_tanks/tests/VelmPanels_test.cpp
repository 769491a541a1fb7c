// What the Velm windows share: channel rows placing a channel in a band of
// the chart, alarms drawn at their band's bottom or middle, the live-input
// sliders and their scales, the result panels without a pump, the standard
// pressure tanks and a tank's level-control group.
#include "EditN.h"
#include "ModalAnswers.h"
#include "StudZbiorVelmAbstrForm.h"
#include "Stud_ZbCisnVelmZad.h"
#include "SymulDrawer.h"
#include "VelmChannels.h"
#include "VelmPanels.h"
#include "VelmSlider.h"
#include "ZbiorVelmOtwZad.h"
#include "SysUtils.h"

#include <QMessageBox>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// One simulated step's values. The channels below read them through member pointers, so a quantity
// can be drawn here only if it is a field of this struct.
struct TVals : TZadSymulValues {
    double Q = 0, P = 0, Pmax = 0, Pmin = 0;
    bool Alarm = false;
};

// Channels naming the same range share one object. Pmax and Pmin carry zeros for its placing and
// limits, and these do not replace what P gives: PRange still ends at 50000.
const QList<TVelmChannel> kChannels = {
    {"Alarm", "AlarmRange", 0.9, 0.95, 0, 1, Qt::red, VelmAlarm(&TVals::Alarm)},
    {"Q", "QRange", 0.4, 0.5, 0, 10, Qt::green, VelmField(&TVals::Q)},
    {"P", "PRange", 0.1, 0.2, 0, 50000, Qt::yellow, VelmField(&TVals::P)},
    {"Pmax", "PRange", 0, 0, 0, 0, Qt::yellow, VelmField(&TVals::Pmax)},
    {"Pmin", "PRange", 0, 0, 0, 0, Qt::yellow, VelmField(&TVals::Pmin)},
};

// The last number of a row is its default band: 7 for the alarm, 6 for Q, 0 for P. The function of
// a value row gives the unrounded default span in the row's own unit, hence the division by 1000
// for kPa.
QList<TVelmRow> Rows()
{
    return {
        {TVelmRowKind::Alarm, "Alarm Q", "alarm", {"Alarm"}, "", 2, 7},
        {TVelmRowKind::Value, "Q", "flow", {"Q"}, "[m3/h]", 5, 6,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * t.Qw; }},
        {TVelmRowKind::Value, "P", "pressure", {"P"}, "[kPa]", 50, 0,
         [](TStudZbiorVelmAbstrZad& t) { return t.GetP_WylCisn_Pa() / 1000; }},
        {TVelmRowKind::Switch, "Pmax,min", "settings", {"Pmin", "Pmax"}},
    };
}

class TTestVelmForm : public TStudZbiorVelmAbstrForm {
public:
    QString GetTytulZadania() const override { return QStringLiteral("TEST"); }
};

class VelmChannelRowsTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so the check boxes are read from channels
    // that already exist.
    VelmChannelRowsTest() { rows_.RefreshChecks(); }
    // Members are initialised in the order declared, and both others use the drawer's address, so
    // it has to stay first. channels_ exists only to run AddVelmChannels between the two
    // constructions; the comma expression merely gives it a value.
    TSymulDrawer drawer_;
    // The channels before the rows, as a window makes them.
    const bool channels_ = (AddVelmChannels(&drawer_, kChannels), true);
    TVelmChannelRows rows_{&drawer_, Rows()};
};

TEST_F(VelmChannelRowsTest, ChannelsShareRangesByNameAndStartVisible)
{
    ASSERT_EQ(drawer_.ValueCount(), 5);
    EXPECT_EQ(drawer_.RangeCount(), 3);
    EXPECT_EQ(FindDrawerValue(&drawer_, "Pmax")->Range, FindDrawerValue(&drawer_, "P")->Range);
    EXPECT_DOUBLE_EQ(FindDrawerValue(&drawer_, "P")->Range->ValMax, 50000);
    EXPECT_TRUE(IsValueVisible(&drawer_, "Q"));
    EXPECT_FALSE(IsValueVisible(&drawer_, "nothing"));
    auto on = std::make_unique<TVals>();
    on->Alarm = true;
    TZadSymulNode node(std::move(on));
    // A bool field is drawn as a number: true becomes 1.0, which fits the alarm channel's 0 to 1.
    EXPECT_EQ(FindDrawerValue(&drawer_, "Alarm")->ValueAt(&node), 1.0);
}

TEST_F(VelmChannelRowsTest, BandListPlacesTheRangeAndTheSpanAndStartMapOntoIt)
{
    const int q = rows_.RowOf("Q");
    const auto& w = rows_.Widgets(q);
    TSymulRange* range = rows_.RangeOf(q);
    // Created at 0.4..0.5: the list shows band 4.
    EXPECT_EQ(w.Band->currentText(), "4");
    // Band n covers the parts n/10 to (n+1)/10, so band 10 starts at 1.0, where band 9 ends.
    const struct {
        const char* band;
        double partMin, partMax;
    } cases[] = {{"10", 1.0, 1.1}, {"0", 0.0, 0.1}, {"7", 0.7, 0.8}};
    // Start is the lower limit and Span the width, not the upper limit: 2 and 5 give 2 to 7.
    // Changing the band must leave these limits alone, so they are checked again in each pass.
    w.Start->SetValue(2);
    w.Span->SetValue(5);
    for (const auto& c : cases) {
        w.Band->setCurrentIndex(w.Band->findText(c.band));
        rows_.ApplyRow(q);
        EXPECT_NEAR(range->PartMin, c.partMin, 1e-12) << c.band;
        EXPECT_NEAR(range->PartMax, c.partMax, 1e-12) << c.band;
        EXPECT_DOUBLE_EQ(range->ValMin, 2);
        EXPECT_DOUBLE_EQ(range->ValMax, 7);
    }
}

TEST_F(VelmChannelRowsTest, KiloPascalRowsScaleToPascal)
{
    const int p = rows_.RowOf("P");
    rows_.Widgets(p).Start->SetValue(100);
    rows_.Widgets(p).Span->SetValue(50);
    // Both fields are in kPa while the range holds Pa: the start gives 100 * 1000 and the end (100
    // + 50) * 1000.
    rows_.ApplyRow(p);
    EXPECT_DOUBLE_EQ(rows_.RangeOf(p)->ValMin, 100000);
    EXPECT_DOUBLE_EQ(rows_.RangeOf(p)->ValMax, 150000);
}

TEST_F(VelmChannelRowsTest, AnAlarmOffLiesAtItsBandsBottomAndOnAtItsMiddle)
{
    const int a = rows_.RowOf("Alarm Q");
    EXPECT_EQ(rows_.Widgets(a).Start, nullptr);
    rows_.Widgets(a).Band->setCurrentIndex(rows_.Widgets(a).Band->findText("8"));
    rows_.ApplyRow(a);
    const TSymulRange* range = rows_.RangeOf(a);
    // Band 8 runs from 0.8 to 0.9, so "on" belongs at 0.8 + 0.1 / 2 = 0.85. With the limits 0 to 1
    // that the channel was created with, a linear scale would put it at the top, 0.9.
    EXPECT_NEAR(range->PartOf(0), 0.8, 1e-12);
    EXPECT_NEAR(range->PartOf(1), 0.85, 1e-12);
}

TEST_F(VelmChannelRowsTest, SwitchRowShowsAndHidesBothLinesAndReadsTheFirst)
{
    const int s = rows_.RowOf("Pmax,min");
    EXPECT_EQ(rows_.Widgets(s).Band, nullptr);
    ASSERT_TRUE(rows_.Widgets(s).Check->isChecked());
    rows_.Widgets(s).Check->click();
    EXPECT_FALSE(IsValueVisible(&drawer_, "Pmax"));
    EXPECT_FALSE(IsValueVisible(&drawer_, "Pmin"));
    // Only Pmin is shown again and Pmax stays hidden. The box still comes back checked, because
    // the row lists Pmin first and takes its state from that channel.
    SetValueVisible(&drawer_, "Pmin", true);
    rows_.RefreshChecks();
    EXPECT_TRUE(rows_.Widgets(s).Check->isChecked());
}

TEST_F(VelmChannelRowsTest, DefaultsRoundTheSpanToOneDigitAndApplyTheBands)
{
    TStud_ZbCisnVelmZad task;
    // The spans follow from these inputs: 2 * 3.7 = 7.4 rounds to 7, and 0.42 MPa is 420 kPa,
    // which rounds to 400.
    task.SetQw(3.7);
    task.SetP_WylCisn_MPa(0.42);
    int changes = 0;
    // The three changes expected match the alarm row and the two value rows; the switch row has no
    // band to apply.
    rows_.OnChanged = [&changes] { ++changes; };
    rows_.SetDefaults(task);
    EXPECT_DOUBLE_EQ(VelmNumberOf(rows_.Widgets(rows_.RowOf("Q")).Span), 7);
    EXPECT_DOUBLE_EQ(VelmNumberOf(rows_.Widgets(rows_.RowOf("P")).Span), 400);
    EXPECT_NEAR(rows_.RangeOf(rows_.RowOf("Q"))->PartMin, 0.6, 1e-12);
    EXPECT_NEAR(rows_.RangeOf(rows_.RowOf("P"))->PartMax, 0.1, 1e-12);
    EXPECT_NEAR(rows_.RangeOf(rows_.RowOf("Alarm Q"))->PartMin, 0.7, 1e-12);
    EXPECT_EQ(changes, 3);
}

class VelmSliderTest : public ::testing::Test {
protected:
    // The callbacks capture this, but input_ and taskValue_ are initialised after slider_. They
    // may be relied on only once the fixture is complete, since anything written earlier is
    // overwritten with 0.
    TVelmSlider slider_{{QStringLiteral("Qz [m3/h]"), "Track", "Edit", [this] { return input_; },
                         [this](double v) { input_ = v; }, [this] { return taskValue_; }}};
    double input_ = 0, taskValue_ = 0;
};

TEST_F(VelmSliderTest, AnInputOfZeroKeepsScaleZeroAndTheTrackUsesOne)
{
    slider_.ShowInput();
    EXPECT_EQ(slider_.Scale(), 0);
    // With scale 0 the track's 0 to 100 stands for 0 to 1, so position 50 writes 0.5, although
    // Scale() itself still reports 0.
    slider_.Track->setValue(50);
    EXPECT_DOUBLE_EQ(input_, 0.5);
    EXPECT_EQ(TVelmSlider::ValueToTrackBar(0.25, 0), 25);
}

TEST_F(VelmSliderTest, ValueAboveTheScaleBecomesTheScaleWithTheTrackAtFullScale)
{
    taskValue_ = input_ = 3;
    slider_.ShowInput();
    // Showing 3 on an unset scale doubles it to 6, which puts the track at 50. Entering 8.5 goes
    // past 6, and the scale then becomes the value itself, not twice it.
    EXPECT_DOUBLE_EQ(slider_.Scale(), 6);
    EXPECT_EQ(slider_.Track->value(), 50);
    slider_.Enter(8.5);
    EXPECT_DOUBLE_EQ(slider_.Scale(), 8.5);
    EXPECT_EQ(slider_.Track->value(), 100);
    EXPECT_DOUBLE_EQ(input_, 8.5);
    // A value within the scale keeps it.
    slider_.Enter(2);
    EXPECT_DOUBLE_EQ(slider_.Scale(), 8.5);
}

TEST(VelmSliderRescale, TwiceTheValueAboveHalfTheScaleOrAtATenthOrLess)
{
    // In turn: no scale yet; 3 lies between 0.8 and 4, so 8 stays; 5 is above 4; 1 is exactly a
    // tenth of 10, which already rescales; 1.1 is just over a tenth and keeps 10.
    const struct {
        double v, scale, expected;
    } cases[] = {{3, 0, 6}, {3, 8, 8}, {5, 8, 10}, {1, 10, 2}, {1.1, 10, 10}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TVelmSlider::GeneralRescale(c.v, c.scale), c.expected) << c.v << " " << c.scale;
}

// Makes the task's SetForm public, so that a test can attach a form directly.
template <class Task>
class TWithWindow : public Task {
public:
    using Task::SetForm;
};

TEST(VelmSharedPanels, ResultsKeepTheirTextsWithoutAPump)
{
    QWidget parent;
    TVelmPumpPanels panels(&parent);
    panels.EditTypPompy->setText("VGL 4-8");
    panels.EditQr->setText("4.10");
    TStud_ZbCisnVelmZad task;
    // No pump was chosen in this new task, so Fill must leave the edits as they are; it cannot be
    // used to clear them.
    panels.Fill(task);
    EXPECT_EQ(panels.EditTypPompy->text(), "VGL 4-8");
    EXPECT_EQ(panels.EditQr->text(), "4.10");
}

TEST(VelmSharedPanels, PressureTankListSetsSizeAndPositionAndMarksTheTask)
{
    TWithWindow<TStud_ZbCisnVelmZad> task;
    TTestVelmForm form;
    QWidget results;
    TVelmHydrofor hydrofor(&form, form.DaneTab, &results);
    form.SetZadanie(&task);
    task.SetForm(&form);
    ASSERT_EQ(hydrofor.ComboZbiornik->count(), 15);
    EXPECT_EQ(hydrofor.ComboZbiornik->itemText(12), "25 [m3], 0,7 [MPa]");
    // Cleared just before the choice, so that the mark checked below can come only from Choose.
    task.SetModified(false);
    hydrofor.Choose(4);
    EXPECT_EQ(task.ZbiornikComboPos, 4);
    EXPECT_DOUBLE_EQ(task.H_ZbCisn, 1.14);
    EXPECT_DOUBLE_EQ(task.D_ZbCisn, 0.8);
    EXPECT_TRUE(task.Modified());
    hydrofor.Fill(task);
    EXPECT_EQ(hydrofor.EditNazwa->text(), "0.5 [m3], 1.0 [MPa]");
    EXPECT_EQ(hydrofor.EditV->text(), FormatFloat(QStringLiteral("0.00"), task.GetVZbCisn()));
    // Both links are cut before the locals are destroyed. The form goes first, and the task must
    // not be left pointing at it.
    task.SetForm(nullptr);
    form.SetZadanie(nullptr);
}

TEST(VelmSharedPanels, PressureSwitchMustFrameTheDeliveryPressure)
{
    TStud_ZbCisnVelmZad task;
    task.SetRz_Troj(100);
    task.SetRz_kolT(100);
    task.SetP_WylCisn_MPa(0.4);
    // P_kolT has to lie between the switch-on 0.25 and the switch-off 0.4: 0.3 passes without a
    // question, 0.5 does not.
    task.SetP_ZalCisn_MPa(0.25);
    task.SetP_kolT_MPa(0.3);
    TLeavingQuestions questions;
    EXPECT_TRUE(CheckPressureSwitch(questions, nullptr, task));
    task.SetP_kolT_MPa(0.5);
    // No comes first on purpose: a refusal is not remembered, so the second pass asks again. Yes
    // is remembered in questions, on which the next block depends.
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        TModalAnswers answers({Press(answer)});
        EXPECT_EQ(CheckPressureSwitch(questions, nullptr, task), answer == QMessageBox::Yes);
        ASSERT_EQ(answers.Messages.size(), 1);
        EXPECT_TRUE(answers.Messages.constFirst().contains("Kontynuować?"));
    }
    // Passed once, the same pressures ask nothing; a pressure changed asks again.
    {
        // The prepared answer is No, so a true result shows that no question was put.
        TModalAnswers answers({Press(QMessageBox::No)});
        EXPECT_TRUE(CheckPressureSwitch(questions, nullptr, task));
        EXPECT_TRUE(answers.Messages.isEmpty());
    }
    task.SetP_kolT_MPa(0.6);
    TModalAnswers answers({Press(QMessageBox::No)});
    EXPECT_FALSE(CheckPressureSwitch(questions, nullptr, task));
    EXPECT_EQ(answers.Messages.size(), 1);
}

TEST(VelmSharedPanels, ClearingALevelControlDisablesItsFieldsKeepsTheValuesAndMarksTheTask)
{
    TZbiorVelmOtwZad task;
    task.SetSterZb2(true);
    task.SetA_zb2(2);
    QWidget parent;
    QCheckBox check("Zb 2", &parent);
    TEditN a(&parent), b(&parent), level(&parent);
    a.SetEditType(TEditN::etFloat);
    b.SetEditType(TEditN::etFloat);
    a.SetValue(2);
    b.SetValue(0);
    TVelmTankControl control(&check, {&a, &b, &level}, {&a, &b}, [&task](bool on) { task.SetSterZb2(on); });
    // Fill sets the box and the enabled state of the fields from the task's flag. It is called
    // again after the click, once the callback has put the new flag into the task.
    control.Fill(task.SterZb2);
    EXPECT_TRUE(level.isEnabled());
    EXPECT_TRUE(check.isChecked());
    task.SetModified(false);
    check.click();
    EXPECT_FALSE(task.SterZb2);
    EXPECT_TRUE(task.Modified());
    control.Fill(task.SterZb2);
    EXPECT_FALSE(a.isEnabled());
    EXPECT_FALSE(level.isEnabled());
    // Switching the control off changes only the flag. The 2 survives in both the task and the
    // edit.
    EXPECT_DOUBLE_EQ(task.A_zb2, 2);
    EXPECT_EQ(a.text(), "2");
}

} // namespace
