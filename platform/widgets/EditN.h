#pragma once
// TEditN: an edit of one typed value (text, integer, float, date or time).
// Keys that cannot belong to the value are dropped; "." and "," both type
// the user's decimal separator. Pressing Enter or leaving the edit confirms
// the entry: a text that is no value of the type, or an empty required
// edit, is reported in a message box and refused; otherwise OnAccept
// decides. A refused entry keeps its text and the focus, so nothing typed
// is lost; but an edit with a number field (NumberEdit.h) reads through it
// first, and a number the field cannot take brings the old value back.
#include <QColor>
#include <QDate>
#include <QLineEdit>
#include <QTime>
#include <functional>

class TEditN : public QLineEdit {
    Q_OBJECT
public:
    enum TEditType { etString, etInteger, etFloat, etDate, etTime };
    Q_ENUM(TEditType)
    // General: the shortest form with up to Precision significant digits;
    // fixed: Digits decimals.
    enum TFloatFormat { ffGeneral, ffFixed };
    Q_ENUM(TFloatFormat)

    using TAcceptEvent = std::function<void(QObject* sender, bool& accept)>;

    explicit TEditN(QWidget* parent = nullptr);

    TEditType EditType() const { return editType_; }
    void SetEditType(TEditType value);
    TFloatFormat FloatFormat() const { return floatFormat_; }
    void SetFloatFormat(TFloatFormat value) { floatFormat_ = value; }
    int Precision() const { return precision_; }
    void SetPrecision(int value);
    int Digits() const { return digits_; }
    void SetDigits(int value);
    // A required edit refuses an empty entry.
    bool Required() const { return required_; }
    void SetRequired(bool value) { required_ = value; }
    // Nothing but blanks typed.
    bool Empty() const;

    // Set by the user's typing; setting a value clears it.
    bool Modified() const { return isModified(); }
    void SetModified(bool value) { setModified(value); }
    void ClearModified() { setModified(false); }

    // Getters: an empty edit reads as 0 (or a null date/time); a text that
    // is no value of the type raises EConvertError; a float edit not typed
    // into reads the whole number it was given. Setters show the value in
    // the edit's format and clear Modified.
    QString AsString() const { return text(); }
    void SetAsString(const QString& value) { setText(value); }
    int AsInteger() const;
    void SetAsInteger(int value);
    double AsFloat() const;
    void SetAsFloat(double value);
    QDate AsDate() const;
    void SetAsDate(const QDate& value);
    QTime AsTime() const;
    void SetAsTime(const QTime& value);
    // The number of an integer or float edit.
    double Value() const;
    void SetValue(double value);

    // Colours of the field while it has the focus, while it has not, and
    // while it is disabled; an invalid colour keeps the normal one.
    void SetFocusColors(const QColor& color, const QColor& fontColor);
    void SetNoFocusColors(const QColor& color, const QColor& fontColor);
    void SetDisabledColor(const QColor& color);
    // Back to the normal colours (those of the parent).
    void ResetColors();

    // Confirms the entry as Enter does (a form's OK runs it for the focused
    // edit so that a value being typed is taken); true when accepted. An
    // edit that still shows the number a window put there (SetValue,
    // SetAsFloat, ShowNumber) takes nothing: OnAccept is not asked.
    bool DoAccept();

    TAcceptEvent OnAccept;
    // Runs when a number the edit's field refused has given way to the old
    // value, before the message box: a window that follows the typing takes
    // the old value back.
    std::function<void()> OnRestored;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString CheckEntry() const;
    void Refuse(const QString& message);
    bool HasOwnColors() const;
    void ApplyColors();

    TEditType editType_ = etString;
    TFloatFormat floatFormat_ = ffGeneral;
    int precision_ = 15;
    int digits_ = 2;
    bool required_ = false;
    bool accepting_ = false;
    QColor focusColor_, focusFontColor_, noFocusColor_, noFocusFontColor_, disabledColor_;
};
