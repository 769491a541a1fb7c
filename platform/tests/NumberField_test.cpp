// The one strict reading of a number edit: a finite number inside its
// field's range, refused otherwise with one message naming the field and
// its range, the edit showing again the value it had before the typing;
// and the room an edit gives its whole number.
#include "EditN.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "NumberField.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const TNumberField kFlow{QStringLiteral("Qs [l/s]"), 0, 10000};
const TNumberField kCount{QStringLiteral("Podaj domów"), 0, 1000, false, {}, false, true};

TEST(NumberField, ReadsOnlyFiniteNumbersInsideTheRange)
{
    const struct {
        const char* text;
        TNumberField field;
        bool read;
        double value;
    } cases[] = {
        {"7,5", kFlow, true, 7.5},
        {" 7.5 ", kFlow, true, 7.5},
        {"0", kFlow, true, 0},
        {"10000", kFlow, true, 10000},
        {"10000.01", kFlow, false, 0},
        {"-5", kFlow, false, 0},
        {"-5", {QStringLiteral("Rz [m]"), -10000, 10000}, true, -5},
        {"1e400", kFlow, false, 0},
        {"1e-400", kFlow, true, 0}, // below the smallest double: 0
        {"nan", kFlow, false, 0},
        {"inf", kFlow, false, 0},
        {"abc", kFlow, false, 0},
        {"", kFlow, false, 0},
        {"", {QStringLiteral("Q [m3/h]"), 0, 10, false, {}, true}, true, 0},
        {"0", {QStringLiteral("D [mm]"), 0, 10, true}, false, 0},
        {"0.5", {QStringLiteral("D [mm]"), 0, 10, true}, true, 0.5},
        // A count takes whole numbers only: a fraction is refused, not
        // rounded, and its digits are never joined.
        {"12", kCount, true, 12},
        {"12,0", kCount, true, 12},
        {"12,5", kCount, false, 0},
        {"12.5", kCount, false, 0},
        {"0,001", kCount, false, 0},
        {"1001", kCount, false, 0},
    };
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_EQ(ReadNumberField(QString::fromLatin1(c.text), c.field, value), c.read) << c.text;
        if (c.read)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -1) << c.text; // untouched
    }
}

TEST(NumberField, TheMessageNamesTheFieldAndItsRangeOrSaysTheFieldsOwnWords)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(NumberFieldMessage(kFlow), QStringLiteral("Wartość pola „Qs [l/s]” musi leżeć w przedziale od 0 do 10000."));
    EXPECT_EQ(NumberFieldMessage({QStringLiteral("Rz [m]"), -0.5, 12.25}),
              QStringLiteral("Wartość pola „Rz [m]” musi leżeć w przedziale od -0,5 do 12,25."));
    EXPECT_EQ(NumberFieldMessage({QStringLiteral("D [mm]"), 0, 100, true}),
              QStringLiteral("Wartość pola „D [mm]” musi być większa od 0 i nie większa niż 100."));
    EXPECT_EQ(NumberFieldMessage(kCount),
              QStringLiteral("Wartość pola „Podaj domów” musi być liczbą całkowitą od 0 do 1000."));
    EXPECT_EQ(NumberFieldMessage({QStringLiteral("Q"), 0, 1, false, QStringLiteral("Źle wprowadzone dane!! ")}),
              QStringLiteral("Źle wprowadzone dane!! "));
    FormatSettings() = saved;
}

// Two edits of a window, driven with keys and Tab.
class NumberEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window_);
        first_ = new QLineEdit(&window_);
        second_ = new QLineEdit(&window_);
        layout->addWidget(first_);
        layout->addWidget(second_);
        SetNumberField(first_, kFlow);
        first_->setText(QStringLiteral("12"));
        QObject::connect(first_, &QLineEdit::editingFinished, first_, [this] {
            double value = 0;
            if (AcceptNumberEdit(first_, value, [this] { ++restored_; }))
                accepted_ << value;
        });
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // After a message box the window manager activates the window again
    // (the offscreen platform leaves that to us).
    void TypeAndLeave(const QString& keys) { Type(first_, keys, Qt::Key_Tab); }

    // Typed over the edit's text and ended with Enter, the window active.
    void TypeAndEnter(QLineEdit* edit, const QString& keys) { Type(edit, keys, Qt::Key_Return); }

    void Type(QLineEdit* edit, const QString& keys, Qt::Key end)
    {
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, end);
    }

    QWidget window_;
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr;
    QList<double> accepted_;
    int restored_ = 0;
};

TEST_F(NumberEditTest, ARefusedValueBringsBackWhatTheEditShowedBeforeTheTyping)
{
    const char* const refused[] = {"1e400", "-5", "nan", "abc"};
    for (const char* keys : refused) {
        TModalAnswers answers({Press(QMessageBox::Ok)});
        TypeAndLeave(QString::fromLatin1(keys));
        EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(kFlow)}) << keys;
        EXPECT_EQ(first_->text(), QStringLiteral("12")) << keys;
    }
    EXPECT_TRUE(accepted_.isEmpty());
    EXPECT_EQ(restored_, 4); // the window took the old value back each time
    TypeAndLeave(QStringLiteral("7"));
    EXPECT_EQ(accepted_, QList<double>{7});
    EXPECT_EQ(first_->text(), QStringLiteral("7"));
}

// Guards the mend: a page that takes the focus before it fills its first
// edit had a refusal bring back the edit's text from before the fill.
TEST_F(NumberEditTest, ARefusalBringsBackWhatTheWindowPutIntoTheEditWhileItHadTheFocus)
{
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    first_->setFocus();
    ASSERT_TRUE(first_->hasFocus());
    const QString held = FormatFloat(QStringLiteral("0.00"), 0.8);
    first_->setText(held); // the page fills it now
    TModalAnswers answers({Press(QMessageBox::Ok)});
    first_->selectAll();
    QTest::keyClicks(first_, QStringLiteral("-5"));
    QTest::keyClick(first_, Qt::Key_Tab);
    EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(kFlow)});
    EXPECT_EQ(first_->text(), held);
    EXPECT_TRUE(accepted_.isEmpty());
}

TEST_F(NumberEditTest, ATypedEditWithAFieldAcceptsThroughIt)
{
    TEditN edit(&window_);
    edit.SetEditType(TEditN::etFloat);
    SetNumberField(&edit, kFlow);
    edit.SetValue(3);
    int accepts = 0;
    edit.OnAccept = [&accepts](QObject*, bool&) { ++accepts; };
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("-5"));
    TModalAnswers answers({Press(QMessageBox::Ok)});
    EXPECT_FALSE(edit.DoAccept());
    EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(kFlow)});
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
    EXPECT_EQ(accepts, 0);
    QTest::keyClicks(&edit, QStringLiteral("0"));
    EXPECT_TRUE(edit.DoAccept());
    EXPECT_EQ(accepts, 1);
}

// Guards the mend: an edit the window takes with Enter and leaves as typed
// (a liquid's viscosity, a chart's flow) brought back, on a later refusal,
// the value it showed when it took the focus, while the window went on with
// the value taken; leaving it then applied that stale value.
TEST_F(NumberEditTest, ARefusalAfterAValueTakenWithEnterBringsBackTheValueTaken)
{
    TEditN edit(&window_);
    edit.SetEditType(TEditN::etFloat);
    SetNumberField(&edit, kFlow);
    edit.SetValue(3);
    QList<double> taken;
    edit.OnAccept = [&](QObject*, bool&) { taken << edit.AsFloat(); };
    TypeAndEnter(&edit, QStringLiteral("500"));
    ASSERT_EQ(taken, QList<double>{500});
    TModalAnswers answers({Press(QMessageBox::Ok)});
    TypeAndEnter(&edit, QStringLiteral("-5"));
    EXPECT_EQ(answers.Messages, QStringList{NumberFieldMessage(kFlow)});
    EXPECT_EQ(edit.text(), QStringLiteral("500"));
    EXPECT_EQ(taken, QList<double>{500});
}

// Guards the mend: in the duty-point window, whose flow and head are
// taken as they are typed, "100" ended with Enter and then a refused "x"
// brought back the 12,5 shown before, and the window took it again.
TEST_F(NumberEditTest, ARefusalAfterAValueTakenAsTypedAndEndedWithEnterBringsItBack)
{
    QLineEdit edit(&window_);
    SetNumberField(&edit, kFlow);
    edit.setText(QStringLiteral("12,5"));
    double taken = 12.5;
    const auto takeAsTyped = [&] { ReadNumberField(edit.text(), kFlow, taken); };
    QObject::connect(&edit, &QLineEdit::textEdited, takeAsTyped);
    QObject::connect(&edit, &QLineEdit::editingFinished, [&] {
        double v = 0;
        if (AcceptNumberEdit(&edit, v, takeAsTyped))
            taken = v;
    });
    TypeAndEnter(&edit, QStringLiteral("100"));
    ASSERT_EQ(taken, 100);
    TModalAnswers answers({Press(QMessageBox::Ok)});
    TypeAndEnter(&edit, QStringLiteral("x"));
    EXPECT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("100"));
    EXPECT_EQ(taken, 100);
}

} // namespace

// Guards the mend: an edit placed on a drawing showed the tail of a number
// too wide for it ("400.00" for 1400.00). It grows while its text needs the
// room, away from its label, and takes its own place back after; an edit a
// layout sizes is made wide enough for every number its field takes.
TEST(NumberEditRoom, APlacedEditGrowsAwayFromItsLabelToShowItsWholeNumber)
{
    const TNumberField flow{QStringLiteral("Qs [l/s]"), 0, FieldRange::kFlow};
    const struct {
        const char* label; // where the edit's label lies
        bool rightAligned;
        bool growsLeft;
    } cases[] = {{"right", false, true}, {"left", false, false}, {"none", true, true}, {"none", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.rightAligned ? ", flush right" : ""));
        QWidget drawing;
        drawing.resize(400, 100);
        auto* edit = new QLineEdit(&drawing);
        const QRect own(150, 40, 48, 20);
        edit->setGeometry(own);
        if (c.rightAligned)
            edit->setAlignment(Qt::AlignRight);
        if (QByteArray(c.label) != "none") {
            auto* label = new QLabel(QStringLiteral("Qs [l/s]"), &drawing);
            label->setBuddy(edit);
            label->move(QByteArray(c.label) == "right" ? own.right() + 4 : own.left() - 60, own.top());
        }
        SetNumberField(edit, flow);
        drawing.show();
        EXPECT_TRUE(GrowsWithText(edit));
        edit->setText(QStringLiteral("10.00"));
        EXPECT_EQ(edit->geometry(), own);
        edit->setText(QStringLiteral("100000.00"));
        const QRect grown = edit->geometry();
        EXPECT_GE(grown.width(), EditWidthFor(edit, edit->text()));
        EXPECT_EQ(grown.top(), own.top());
        EXPECT_EQ(c.growsLeft ? grown.right() : grown.left(), c.growsLeft ? own.right() : own.left());
        edit->setText(QStringLiteral("12.50"));
        EXPECT_EQ(edit->geometry(), own);
        // The window moves it; it grows from its new place.
        edit->move(own.topLeft() + QPoint(10, 5));
        edit->setText(QStringLiteral("100000.00"));
        edit->setText(QStringLiteral("1.00"));
        EXPECT_EQ(edit->geometry(), own.translated(10, 5));
    }
}

TEST(NumberEditRoom, AnEditALayoutSizesIsWidenedForTheWidestNumberOfItsField)
{
    QWidget dialog;
    auto* layout = new QHBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    edit->setMaximumWidth(40);
    layout->addWidget(edit);
    SetNumberField(edit, {QStringLiteral("Rz [m]"), -FieldRange::kOrdinate, FieldRange::kOrdinate});
    dialog.show();
    EXPECT_FALSE(GrowsWithText(edit));
    WidenForNumberField(edit);
    dialog.adjustSize();
    EXPECT_GE(edit->width(), EditWidthFor(edit, QStringLiteral("-10000.00")));
    // Its text does not move it about.
    const QRect place = edit->geometry();
    edit->setText(QStringLiteral("-1234.56"));
    EXPECT_EQ(edit->geometry(), place);
}

namespace {

// Values from the smallest a user types to the largest, each shown with
// fewer decimals than it has.
constexpr double kWholeValues[] = {0.0001, 0.0125, 0.8555, 1.23456, 12.345, 99999.123};

} // namespace

TEST(HeldNumber, AnEditNobodyTypedIntoReadsBackTheWholeNumberItWasGiven)
{
    for (const double value : kWholeValues)
        for (const char* mask : {"0", "0.0", "0.00", "0.000"}) {
            QLineEdit plain;
            SetNumberField(&plain, {QStringLiteral("H [m]"), 0, 100000});
            TEditN typed;
            typed.SetEditType(TEditN::etFloat);
            typed.SetFloatFormat(TEditN::ffFixed);
            typed.SetDigits(QString::fromLatin1(mask).length() > 1 ? int(qstrlen(mask)) - 2 : 0);
            ShowNumber(&plain, value, FormatFloat(QString::fromLatin1(mask), value));
            typed.SetAsFloat(value);
            double read = -1;
            EXPECT_TRUE(AcceptNumberEdit(&plain, read));
            EXPECT_DOUBLE_EQ(read, value) << mask;
            EXPECT_DOUBLE_EQ(NumberOf(&plain), value) << mask;
            EXPECT_DOUBLE_EQ(typed.AsFloat(), value) << mask;
            // Once typed into, or given another text, the edit reads its text.
            plain.setText(plain.text());
            QTest::keyClicks(&typed, QStringLiteral("5"));
            double held = 0;
            EXPECT_FALSE(HeldNumber(&typed, held));
            EXPECT_EQ(typed.AsFloat(), StrToFloatTyped(typed.text()));
        }
}

TEST(HeldNumber, ANumberEditNobodyTypedIntoTakesNothingAndAnEmptyOneIsNotRefused)
{
    TEditN edit;
    edit.SetEditType(TEditN::etFloat);
    SetNumberField(&edit, {QStringLiteral("Dopasuj na Q [m3/h]"), 0.001, 100000});
    int accepts = 0;
    edit.OnAccept = [&](QObject*, bool&) { ++accepts; };
    TModalAnswers answers({});
    edit.SetAsFloat(0.8555);
    EXPECT_TRUE(edit.DoAccept());
    EXPECT_EQ(accepts, 0) << "nothing typed, nothing taken";
    edit.setText(QString()); // as the window leaves it
    EXPECT_TRUE(edit.DoAccept());
    EXPECT_TRUE(answers.Messages.isEmpty()) << "an empty edit only entered and left";
}
