/*
 * A line edit whose text is read and written as an integer, float, date, time or plain string,
 * according to its edit type. While the user types, a validator filters numeric entries; Return or
 * a real loss of focus then runs DoAccept, which checks the whole entry, asks the OnAccept handler
 * and, on refusal, brings the focus back with the text selected. The typed getters throw
 * EConvertError on unreadable text, and CheckEntry turns that into a message. Focus changes also
 * switch the colours when any have been set.
 */
#include "EditN.h"

#include "FloatDigits.h"
#include "NumberEdit.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QValidator>

namespace {

// Set while a refused edit takes the focus back: the edit that loses it
// then must not confirm its own entry, or two refusing edits would pull the
// focus to and fro.
bool refocusing = false;

// Lets through what can still become a number; "." and "," become the
// user's decimal separator.
class TNumberValidator : public QValidator {
public:
    TNumberValidator(bool isFloat, QObject* parent) : QValidator(parent), isFloat_(isFloat) {}

    // Rewrites input in place before matching, so with "," as separator a typed "1.5" becomes
    // "1,5". Text outside the pattern is Invalid and QLineEdit rejects the keystroke; text that
    // fits but does not convert yet, such as a lone "-", is Intermediate and may stay while typing
    // goes on.
    State validate(QString& input, int&) const override
    {
        const QChar sep = FormatSettings().DecimalSeparator;
        if (isFloat_) {
            input.replace(u'.', sep);
            input.replace(u',', sep);
        }
        static const QString kInteger = QStringLiteral("[+-]?\\d*");
        // The separator is escaped because a bare "." in the pattern would match any character.
        // Fraction and exponent are optional, and their digits may be absent, so "1,5e-" can be
        // typed on the way to "1,5e-3".
        const QString pattern = isFloat_
            ? kInteger + QStringLiteral("(%1\\d*)?([eE][+-]?\\d*)?").arg(QRegularExpression::escape(sep))
            : kInteger;
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(input).hasMatch())
            return Invalid;
        double f = 0;
        int i = 0;
        const bool complete = isFloat_ ? TryStrToFloatTyped(input, f) : TryStrToInt(input, i);
        return complete ? Acceptable : Intermediate;
    }

private:
    bool isFloat_;
};

// Shared by AsDate and SetAsDate, so a date written by one can be read by the other.
QString DateFormat()
{
    // The user's short form, always with a four-digit year.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test is needed because replacing "yy" inside "yyyy" would double it to eight letters.
    // "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString TimeFormat()
{
    return QLocale().timeFormat(QLocale::ShortFormat);
}

QString NotAValue(TEditN::TEditType type, const QString& text)
{
    switch (type) {
    case TEditN::etInteger:
        return QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(text);
    case TEditN::etFloat:
        return QStringLiteral("'%1' nie jest poprawną liczbą").arg(text);
    case TEditN::etDate:
        return QStringLiteral("'%1' nie jest poprawną datą").arg(text);
    case TEditN::etTime:
        return QStringLiteral("'%1' nie jest poprawnym czasem").arg(text);
    case TEditN::etString:
        break;
    }
    return {};
}

} // namespace

TEditN::TEditN(QWidget* parent) : QLineEdit(parent) {}

void TEditN::SetEditType(TEditType value)
{
    editType_ = value;
    // setValidator does not delete the validator it replaces, so without this each change of type
    // would leave one more child object on the edit.
    delete validator();
    if (value == etInteger || value == etFloat)
        setValidator(new TNumberValidator(value == etFloat, this));
    else
        setValidator(nullptr);
}

void TEditN::SetPrecision(int value)
{
    // At least one significant digit is kept, so 0 becomes 1; SetDigits does allow 0, for a fixed
    // number without decimals.
    precision_ = qBound(1, value, FloatDigits::kMaxDigits);
}

void TEditN::SetDigits(int value)
{
    digits_ = qBound(0, value, FloatDigits::kMaxDigits);
}

bool TEditN::Empty() const
{
    return text().trimmed().isEmpty();
}

// Blank text gives 0 rather than an error, as it does in AsFloat; callers that must tell the two
// apart need Empty().
int TEditN::AsInteger() const
{
    int value = 0;
    if (!Empty() && !TryStrToInt(text(), value))
        throw EConvertError(NotAValue(etInteger, text()));
    return value;
}

void TEditN::SetAsInteger(int value)
{
    setText(IntToStr(value));
}

double TEditN::AsFloat() const
{
    double value = 0;
    // Must come before the text is parsed: if 1.23456 was set and is shown as "1.23", reading the
    // text would lose the remaining digits.
    if (HeldNumber(this, value))
        return value; // not typed into: the number put there, not its rounded text
    if (!Empty() && !TryStrToFloatTyped(text(), value))
        throw EConvertError(NotAValue(etFloat, text()));
    return value;
}

void TEditN::SetAsFloat(double value)
{
    const TFormatSettings& fs = FormatSettings();
    // Goes through ShowNumber rather than setText so that the full value is held beside its
    // rounded text, for AsFloat and DoAccept to find through HeldNumber.
    ShowNumber(this, value,
               floatFormat_ == ffFixed ? FloatDigits::FixedText(value, digits_, fs, false)
                                       : FloatDigits::GeneralText(value, precision_, 0, fs));
}

// Blank text gives a null QDate, so callers must check isValid(); only text that is present but
// unreadable throws. AsTime follows the same rule.
QDate TEditN::AsDate() const
{
    if (Empty())
        return {};
    const QDate value = QLocale().toDate(text().trimmed(), DateFormat());
    if (!value.isValid())
        throw EConvertError(NotAValue(etDate, text()));
    return value;
}

void TEditN::SetAsDate(const QDate& value)
{
    setText(QLocale().toString(value, DateFormat()));
}

QTime TEditN::AsTime() const
{
    if (Empty())
        return {};
    const QTime value = QLocale().toTime(text().trimmed(), TimeFormat());
    if (!value.isValid())
        throw EConvertError(NotAValue(etTime, text()));
    return value;
}

void TEditN::SetAsTime(const QTime& value)
{
    setText(QLocale().toString(value, TimeFormat()));
}

double TEditN::Value() const
{
    // Every type other than etInteger is read as a float, so a date or time entry normally throws
    // here.
    return editType_ == etInteger ? AsInteger() : AsFloat();
}

void TEditN::SetValue(double value)
{
    if (editType_ == etInteger)
        SetAsInteger(int(Round(value)));
    else
        SetAsFloat(value);
}

void TEditN::SetFocusColors(const QColor& color, const QColor& fontColor)
{
    focusColor_ = color;
    focusFontColor_ = fontColor;
    ApplyColors();
}

void TEditN::SetNoFocusColors(const QColor& color, const QColor& fontColor)
{
    noFocusColor_ = color;
    noFocusFontColor_ = fontColor;
    ApplyColors();
}

void TEditN::SetDisabledColor(const QColor& color)
{
    disabledColor_ = color;
    ApplyColors();
}

void TEditN::ResetColors()
{
    focusColor_ = focusFontColor_ = noFocusColor_ = noFocusFontColor_ = disabledColor_ = QColor();
    ApplyColors();
}

bool TEditN::HasOwnColors() const
{
    return focusColor_.isValid() || focusFontColor_.isValid() || noFocusColor_.isValid() ||
           noFocusFontColor_.isValid() || disabledColor_.isValid();
}

// Builds the palette afresh from the stored colours and the current focus, so it can be called at
// any time and a colour that was reset leaves nothing behind.
void TEditN::ApplyColors()
{
    // Roles left unset keep following the parent's palette.
    QPalette pal;
    const bool focused = hasFocus();
    const QColor& back = focused ? focusColor_ : noFocusColor_;
    const QColor& font = focused ? focusFontColor_ : noFocusFontColor_;
    // Both groups get the same colours, so the edit looks the same when its window is not the
    // active one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (back.isValid())
            pal.setColor(group, QPalette::Base, back);
        if (font.isValid())
            pal.setColor(group, QPalette::Text, font);
    }
    if (disabledColor_.isValid())
        pal.setColor(QPalette::Disabled, QPalette::Base, disabledColor_);
    setPalette(pal);
}

// Returns the message for the user, or an empty string when the entry is good. The getters are
// called only for their exceptions and their results are dropped. Blank text is settled first, for
// all types, by required_ alone.
QString TEditN::CheckEntry() const
{
    if (Empty())
        return required_ ? QStringLiteral("Pole nie może być puste") : QString();
    try {
        switch (editType_) {
        case etInteger:
            AsInteger();
            break;
        case etFloat:
            AsFloat();
            break;
        case etDate:
            AsDate();
            break;
        case etTime:
            AsTime();
            break;
        case etString:
            break;
        }
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return {};
}

// Returns false only when the entry was refused, which keyPressEvent uses to swallow the key. The
// order matters: a held number ends the call before any check or handler, the number field check
// comes next, then the type check, and OnAccept sees only entries that passed them all.
bool TEditN::DoAccept()
{
    // A message box or a handler can move the focus and lead back here through focusOutEvent; the
    // nested call then reports success and does nothing, so the user is not asked twice.
    if (isReadOnly() || accepting_)
        return true;
    QScopedValueRollback guard(accepting_, true);
    double number = 0;
    if (HeldNumber(this, number))
        return true; // nothing typed: the value put there stays whole, and nothing is taken
    // An empty edit nobody typed into holds no number to refuse.
    const bool untouchedEmpty = !isModified() && Empty() && !required_;
    if (HasNumberField(this) && !untouchedEmpty && !AcceptNumberEdit(this, number, OnRestored))
        return false; // told, and the old value is back
    const QString problem = CheckEntry();
    if (!problem.isEmpty()) {
        Refuse(problem);
        return false;
    }
    bool accept = true;
    if (OnAccept)
        OnAccept(this, accept);
    // On success the number now shown becomes the held one, so leaving the edit again without
    // typing does not call OnAccept a second time.
    if (!accept)
        Refuse({}); // the handler has told the user why
    else
        HoldShownNumber(this);
    return accept;
}

// An empty message skips the box but still returns the focus and selects the text, so the next
// keystroke replaces the refused entry.
void TEditN::Refuse(const QString& message)
{
    if (!message.isEmpty())
        QMessageBox::warning(window(), QStringLiteral("Błąd"), message);
    if (!hasFocus()) {
        // The guard has to span setFocus, because the other edit's focusOutEvent runs inside that
        // call.
        QScopedValueRollback guard(refocusing, true);
        setFocus(Qt::OtherFocusReason);
    }
    selectAll();
}

void TEditN::keyPressEvent(QKeyEvent* e)
{
    // The check runs before the base class sees the key, since QLineEdit does not emit
    // returnPressed while its validator finds the text incomplete. A refused Return is consumed
    // here, so it neither emits that signal nor reaches a dialog's default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !DoAccept()) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEditN::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Edits without colours of their own are skipped, which leaves a palette set on them from
    // outside untouched.
    if (HasOwnColors())
        ApplyColors();
}

void TEditN::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (HasOwnColors())
        ApplyColors();
    // Switching to another window or opening a menu does not leave the edit.
    const Qt::FocusReason reason = e->reason();
    const bool leaves = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                        reason == Qt::OtherFocusReason;
    if (leaves && !refocusing)
        DoAccept();
}
