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
TARSIL_EXCEPTION(EInvalidOp, Exception);      // a floating-point value with no integer result (NaN, out of range)
