#pragma once
// Base of the program's exceptions: a message in the user's language,
// raised in the model and shown only by windows.
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Declares an exception class with the constructors of its base.
#define TARSIL_EXCEPTION(Name, Base)          \
    class Name : public Base {                \
    public:                                   \
        using Base::Base;                     \
    }

TARSIL_EXCEPTION(EConvertError, Exception);   // a text that is not a number
TARSIL_EXCEPTION(EInOutError, Exception);     // a file that cannot be opened, read or written
TARSIL_EXCEPTION(EFormatError, Exception);    // a malformed file
TARSIL_EXCEPTION(EAbstractError, Exception);  // an operation a class was meant to override
// Floating-point errors: raised where a calculation has no finite result,
// so that NaN and infinity never reach a caller. Code that expects them
// (drawing, one pipeline element, a search row) catches EMathError.
TARSIL_EXCEPTION(EMathError, Exception);
TARSIL_EXCEPTION(EZeroDivide, EMathError);
TARSIL_EXCEPTION(EOverflow, EMathError);
TARSIL_EXCEPTION(EInvalidOp, EMathError); // no real or integer result (NaN, out of range)
