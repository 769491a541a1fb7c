#pragma once
// Decoding and encoding of one dBase field's bytes. Values are decoded only
// when a field is read; a blank field reads as no value (null).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

struct TDbfFieldDesc {
    QString name;
    char type = 'C';   // C, N, F, L, D or M
    int offset = 0;    // from the start of the record (byte 0 is the deleted flag)
    int length = 0;
    int decimals = 0;
};

namespace DbfValue {

// A number in the field's ASCII form; false for a blank or unreadable field.
bool ParseNumber(const char* p, int len, double& out);

// Whether a logical field's byte reads as true (blank and unknown: no).
bool IsTrue(char c);

// v without its fraction, when that fits an int.
bool TruncateToInt(double v, int& out);

// A date field's date; invalid when blank or not a date.
QDate DecodeDate(const char* p);

// A character field's text without its trailing blanks.
QString DecodeText(const char* p, int len);
// Whether DecodeText gives an empty text: blanks and NULs only.
bool IsBlankText(const char* p, int len);

// The memo block number a memo field points at; 0 for none.
qint64 MemoBlock(const char* p, int len);

// C, N, F, L and D fields (memo fields are read through the memo file).
QVariant Decode(const TDbfFieldDesc& f, const char* p);

// Writes value into the field's bytes at p; raises EDatabaseError (naming
// the field) when the value does not fit, before anything is changed.
void Encode(const TDbfFieldDesc& f, const QVariant& value, char* p);

void EncodeMemoBlock(const TDbfFieldDesc& f, qint64 block, char* p);

} // namespace DbfValue
