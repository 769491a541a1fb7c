// The typed edit, driven as a user drives it: keys typed, Enter pressed,
// the edit left with Tab.
#include "EditN.h"
#include "NonFiniteTexts.h"
#include "SysUtils.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Lets a failed comparison print a QString as text. The test library finds it through the
// argument's namespace, so it must stay in the global one, outside the unnamed namespace below.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Two edits in one window: the first is under test, the second takes the focus when the first is
// left and counts any confirmation it makes by mistake. The callbacks record what they saw in the
// members, which the tests then compare.
class EditNTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setting is shared beyond this fixture, so it is saved here and put back in TearDown.
        savedSeparator_ = FormatSettings().DecimalSeparator;
        FormatSettings().DecimalSeparator = u',';
        auto* layout = new QVBoxLayout(&window_);
        // The window owns both edits as their parent, so the raw pointers are not deleted here.
        first_ = new TEditN(&window_);
        second_ = new TEditN(&window_);
        layout->addWidget(first_);
        layout->addWidget(second_);
        for (TEditN* edit : {first_, second_})
            edit->SetEditType(TEditN::etFloat);
        // The value and the modified mark are read during the callback, since a confirmation may
        // change them afterwards. answer_ decides whether the entry is accepted.
        first_->OnAccept = [this](QObject* sender, bool& accept) {
            EXPECT_EQ(sender, first_);
            ++accepts_;
            acceptedValue_ = first_->AsFloat();
            acceptedModified_ = first_->Modified();
            accept = answer_;
        };
        second_->OnAccept = [this](QObject*, bool&) { ++secondAccepts_; };
        window_.show();
        window_.activateWindow();
        // Key and focus handling need an active window. A failure here is fatal and keeps the test
        // body from running on misleading results.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        first_->setFocus();
        // Message boxes are closed at once; their texts are kept.
        QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
            // A modal box runs its own event loop inside the key press that raised it. The timer
            // fires in that loop and closes the box; without it the key press would not return.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages_ << box->text();
                box->done(0);
            }
        });
        boxCloser_.start(5);
    }

    void TearDown() override { FormatSettings().DecimalSeparator = savedSeparator_; }

    // Sends the characters as single key presses, so they pass the edit's key handling, which
    // setText goes round.
    void Type(TEditN* edit, const QString& keys) { QTest::keyClicks(edit, keys); }
    void Enter(TEditN* edit) { QTest::keyClick(edit, Qt::Key_Return); }
    void Leave(TEditN* edit) { QTest::keyClick(edit, Qt::Key_Tab); }
    // After a message box the window manager activates the window again (the
    // offscreen platform leaves that to us); the focus then returns.
    QWidget* FocusAfterMessage()
    {
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        return QApplication::focusWidget();
    }

    QChar savedSeparator_;
    QWidget window_;
    TEditN* first_ = nullptr;
    TEditN* second_ = nullptr;
    QTimer boxCloser_;
    QStringList messages_;
    int accepts_ = 0, secondAccepts_ = 0;
    // Starts at -1 so that a confirmed 0 can be told from no confirmation.
    double acceptedValue_ = -1;
    bool acceptedModified_ = false;
    bool answer_ = true;
};

TEST_F(EditNTest, PointAndCommaBothTypeTheUsersDecimalSeparator)
{
    for (QChar sep : {u',', u'.'}) {
        // Changed after the edits were built: the separator has to be looked up at the time of
        // typing.
        FormatSettings().DecimalSeparator = sep;
        for (const QString keys : {"12.5", "12,5"}) {
            first_->clear();
            Type(first_, keys);
            EXPECT_EQ(first_->text(), QStringLiteral("12") + sep + u'5');
            EXPECT_DOUBLE_EQ(first_->AsFloat(), 12.5);
        }
    }
}

TEST_F(EditNTest, KeysThatCannotBelongToTheValueAreDropped)
{
    struct Case {
        TEditN::TEditType type;
        QString keys, text;
    };
    // A minus is kept at the start or after the e, so "1a2-3" loses it and "-1e-3x" keeps both. A
    // second separator is dropped, giving "1,23"; an integer drops the point itself, so "12.5"
    // becomes "125". A string edit keeps every key.
    const Case cases[] = {
        {TEditN::etFloat, "1a2-3", "123"},
        {TEditN::etFloat, "-1e-3x", "-1e-3"},
        {TEditN::etFloat, "1,2,3", "1,23"},
        {TEditN::etInteger, "12.5a", "125"},
        {TEditN::etInteger, "+7-", "+7"},
        {TEditN::etString, "1a.", "1a."},
    };
    for (const Case& c : cases) {
        first_->SetEditType(c.type);
        first_->clear();
        Type(first_, c.keys);
        EXPECT_EQ(first_->text(), c.text) << c.keys.toStdString();
    }
}

TEST_F(EditNTest, EnterConfirmsTheTypedValue)
{
    Type(first_, "3,25");
    Enter(first_);
    EXPECT_EQ(accepts_, 1);
    EXPECT_DOUBLE_EQ(acceptedValue_, 3.25);
    EXPECT_TRUE(acceptedModified_);
    EXPECT_EQ(first_->text(), "3,25");
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(EditNTest, LeavingConfirmsOnlyTheEditLeft)
{
    Type(first_, "7");
    Leave(first_);
    EXPECT_EQ(accepts_, 1);
    EXPECT_DOUBLE_EQ(acceptedValue_, 7);
    EXPECT_EQ(QApplication::focusWidget(), second_);
    EXPECT_EQ(secondAccepts_, 0);
}

TEST_F(EditNTest, RefusedEntryKeepsItsTextModifiedMarkAndFocus)
{
    answer_ = false;
    Type(first_, "-4");
    // Tab first moves the focus to the second edit; the refusal then brings it back and selects
    // the whole text, ready to be typed over.
    Leave(first_);
    EXPECT_EQ(accepts_, 1);
    EXPECT_EQ(QApplication::focusWidget(), first_);
    EXPECT_EQ(first_->text(), "-4");
    EXPECT_TRUE(first_->Modified());
    EXPECT_EQ(first_->selectedText(), "-4");
    EXPECT_EQ(secondAccepts_, 0); // the edit that had the focus for a moment confirms nothing
    answer_ = true;
    Enter(first_);
    EXPECT_EQ(accepts_, 2);
}

TEST_F(EditNTest, TextThatIsNoNumberIsReportedAndRefused)
{
    // Each of these may begin a valid number, so the keys cannot be dropped while typing and the
    // check has to wait for Enter or Tab.
    for (const QString keys : {"-", "1e", ","}) {
        first_->clear();
        messages_.clear();
        Type(first_, keys);
        Enter(first_);
        EXPECT_EQ(FocusAfterMessage(), first_);
        Leave(first_);
        EXPECT_EQ(FocusAfterMessage(), first_);
        // Two equal messages, one for Enter and one for leaving. The text is checked before
        // OnAccept, so accepts_ stays 0.
        EXPECT_EQ(messages_, QStringList(2, QStringLiteral("'%1' nie jest poprawną liczbą").arg(keys)));
        EXPECT_EQ(first_->text(), keys);
    }
    EXPECT_EQ(accepts_, 0);
    EXPECT_THROW(first_->AsFloat(), EConvertError);
}

TEST_F(EditNTest, NanAndInfinityAreReportedAndRefused)
{
    // Pasted or set text: the keys alone could not type them.
    for (const QString& text : NonFiniteTexts()) {
        messages_.clear();
        first_->setText(text);
        Enter(first_);
        EXPECT_EQ(messages_, QStringList(QStringLiteral("'%1' nie jest poprawną liczbą").arg(text)));
        EXPECT_THROW(first_->AsFloat(), EConvertError) << text.toStdString();
    }
    EXPECT_EQ(accepts_, 0);
}

TEST_F(EditNTest, EmptyEntryIsRefusedOnlyWhenRequired)
{
    // An empty edit that is not required is confirmed, with the value 0.
    Enter(first_);
    EXPECT_EQ(accepts_, 1);
    EXPECT_TRUE(first_->Empty());
    EXPECT_DOUBLE_EQ(acceptedValue_, 0);
    first_->SetRequired(true);
    // A typed blank does not count as content once the entry is required.
    Type(first_, " ");
    Leave(first_);
    EXPECT_EQ(messages_, QStringList{"Pole nie może być puste"});
    EXPECT_EQ(accepts_, 1);
    EXPECT_EQ(FocusAfterMessage(), first_);
    EXPECT_EQ(secondAccepts_, 0);
}

TEST_F(EditNTest, FloatsAreShownInTheEditsFormat)
{
    struct Case {
        TEditN::TFloatFormat format;
        int precision, digits;
        double value;
        QString text;
    };
    // In ffGeneral the precision counts significant digits and the digits setting has no effect:
    // 1234.567 at 4 gives 1235. In ffFixed the digits are decimals, padded with zeros, and the
    // half in 12.5 goes up to 13.
    const Case cases[] = {
        {TEditN::ffGeneral, 4, 5, 1234.567, "1235"},   {TEditN::ffGeneral, 4, 5, 0.00123456, "0,001235"},
        {TEditN::ffGeneral, 5, 5, 1450, "1450"},       {TEditN::ffGeneral, 15, 2, -2.5, "-2,5"},
        {TEditN::ffFixed, 15, 2, 3.14159, "3,14"},     {TEditN::ffFixed, 15, 3, 0, "0,000"},
        {TEditN::ffFixed, 15, 0, 12.5, "13"},
    };
    for (const Case& c : cases) {
        first_->SetFloatFormat(c.format);
        first_->SetPrecision(c.precision);
        first_->SetDigits(c.digits);
        // Typing sets the modified mark first, so the check below proves that SetValue clears it.
        Type(first_, "9");
        first_->SetValue(c.value);
        EXPECT_EQ(first_->text(), c.text) << c.value;
        EXPECT_FALSE(first_->Modified());
    }
}

TEST_F(EditNTest, IntegerEditReadsAndShowsWholeNumbers)
{
    first_->SetEditType(TEditN::etInteger);
    first_->SetValue(2.5);
    EXPECT_EQ(first_->text(), "2"); // halves to the even neighbour
    // The key is added behind the shown "2", which makes 24.
    Type(first_, "4");
    Enter(first_);
    EXPECT_EQ(first_->AsInteger(), 24);
    EXPECT_DOUBLE_EQ(first_->Value(), 24);
    EXPECT_EQ(accepts_, 1);
}

TEST_F(EditNTest, DatesAndTimesRoundTripAndBadOnesAreRefused)
{
    first_->SetEditType(TEditN::etDate);
    first_->SetAsDate(QDate(2026, 12, 14));
    EXPECT_EQ(first_->AsDate(), QDate(2026, 12, 14));
    first_->SetEditType(TEditN::etTime);
    first_->SetAsTime(QTime(14, 35));
    EXPECT_EQ(first_->AsTime(), QTime(14, 35));
    first_->SetEditType(TEditN::etDate);
    first_->clear();
    // The keys are all allowed in a date, but 31 February does not exist, so the refusal comes on
    // Enter.
    Type(first_, "31.02");
    Enter(first_);
    EXPECT_EQ(messages_, QStringList{"'31.02' nie jest poprawną datą"});
    EXPECT_EQ(accepts_, 0);
}

TEST_F(EditNTest, ColoursFollowFocusAndEnabledState)
{
    second_->SetNoFocusColors(Qt::red, Qt::white);
    second_->SetFocusColors(Qt::yellow, Qt::black);
    second_->SetDisabledColor(Qt::cyan);
    EXPECT_EQ(second_->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(second_->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
    // Tab gives the second edit the focus, which switches its active colours; the colour for the
    // disabled state sits in its own palette group and is there already.
    Leave(first_);
    EXPECT_EQ(second_->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(second_->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::cyan));
    // The second edit still has the focus, and even so it must return to the window's colour.
    second_->ResetColors();
    EXPECT_EQ(second_->palette().color(QPalette::Active, QPalette::Base),
              window_.palette().color(QPalette::Active, QPalette::Base));
}

TEST_F(EditNTest, ReadOnlyEditConfirmsNothing)
{
    first_->setReadOnly(true);
    // Required and empty would normally raise a message; being read-only has to come first.
    first_->SetRequired(true);
    Enter(first_);
    Leave(first_);
    EXPECT_EQ(accepts_, 0);
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(EditNTest, DoAcceptTakesTheValueBeingTyped)
{
    Type(first_, "1,5");
    EXPECT_TRUE(first_->DoAccept());
    EXPECT_DOUBLE_EQ(acceptedValue_, 1.5);
    // DoAccept does not replace the confirmation on leaving: the same text is confirmed a second
    // time here.
    second_->setFocus();
    EXPECT_EQ(accepts_, 2);
    answer_ = false;
    // The focus is in the second edit at this point, so a refusal has to fetch it back to the
    // first.
    EXPECT_FALSE(first_->DoAccept());
    EXPECT_EQ(QApplication::focusWidget(), first_);
}

} // namespace
