/*
 * Converts between the fixed-width bytes of a table's fields and QVariant values. Decode and
 * Encode choose a helper by the field's type letter; memo fields hold a block number instead,
 * which MemoBlock and EncodeMemoBlock handle. An invalid QVariant stands for a blank or unreadable
 * field on the way in, and a null value is written so that it decodes to null again. Fields are
 * not terminated, so the helpers work from a pointer and a length, and values that cannot be
 * stored raise EDatabaseError.
 */
#include "DbfValue.h"

#include "Cp1250.h"
#include "DbTypes.h"
#include "FloatDigits.h"

#include <QDate>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdlib.h>

namespace DbfValue {
namespace {

// Powers of ten up to 1e22 are exact as doubles, which the division in ParseNumber relies on.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsBlank(char c) { return c == ' ' || c == '\0'; }

// A character field's length without its trailing blanks.
int TextLength(const char* p, int len)
{
    int n = len;
    while (n > 0 && IsBlank(p[n - 1]))
        --n;
    return n;
}

// Code page 1250 by byte, for decoding without a call per character.
const std::array<char16_t, 256>& Cp1250Table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = Cp1250::toUnicode(uchar(b)).unicode();
        return t;
    }();
    return table;
}

// The C locale: a table's numbers are written with a point, whatever the
// user's settings (which the process runs under) say.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

// The general path: strtod of the C locale on a terminated copy.
bool ParseSlow(const char* p, int len, double& out)
{
    // strtod needs a terminator, and in the record the next field's bytes follow directly.
    QByteArray copy(p, len);
    copy = copy.trimmed();
    if (copy.isEmpty())
        return false;
    char* end = nullptr;
    const double v = strtod_l(copy.constData(), &end, CLocale());
    // The whole text must be consumed, so "12x" fails; so do "nan" and an overflowing "1e999". On
    // failure out keeps its value.
    if (end != copy.constData() + copy.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

QVariant DecodeString(const TDbfFieldDesc& f, const char* p)
{
    QString text = DecodeText(p, f.length);
    return text.isEmpty() ? QVariant() : QVariant(std::move(text));
}

QVariant DecodeNumber(const TDbfFieldDesc& f, const char* p)
{
    // Ten digits or more may pass the range of int, and past 2^53 a double loses units, so a wide
    // whole number is first read as a 64-bit integer. Text that is not a plain integer falls
    // through to ParseNumber.
    if (f.type == 'N' && f.decimals == 0 && f.length > 9) {
        bool ok = false;
        const qlonglong i = QByteArray(p, f.length).trimmed().toLongLong(&ok);
        if (ok)
            return i;
    }
    double v = 0;
    if (!ParseNumber(p, f.length, v))
        return {};
    int i = 0;
    // Nine plain digits fit an int, but an exponent may not: "3E9" fails TruncateToInt and is
    // returned as a double, while "12.7" gives 12.
    if (f.type == 'N' && f.decimals == 0 && f.length <= 9 && TruncateToInt(v, i))
        return i;
    return v;   // also a whole-number field holding more than an int does

}

QVariant DecodeLogical(char c)
{
    if (IsTrue(c))
        return true;
    switch (c) {
    case 'F': case 'f': case 'N': case 'n': return false;
    // This includes the '?' that Encode writes for null.
    default: return {};
    }
}

[[noreturn]] void DoesNotFit(const TDbfFieldDesc& f, const QVariant& value)
{
    throw EDatabaseError(QStringLiteral("Wartość %1 nie mieści się w polu %2")
                             .arg(value.toString(), f.name));
}

void PutRight(const TDbfFieldDesc& f, const QVariant& value, const QByteArray& text, char* p)
{
    // Checked before p is touched, so a number too wide raises an error instead of losing digits.
    // In a field of 5, 42 becomes three blanks and "42".
    if (text.size() > f.length)
        DoesNotFit(f, value);
    std::memset(p, ' ', f.length);
    std::memcpy(p + f.length - text.size(), text.constData(), text.size());
}

void EncodeNumber(const TDbfFieldDesc& f, const QVariant& value, char* p)
{
    // Integers skip the double, which would round those beyond 2^53.
    if (f.decimals == 0 && (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)) {
        PutRight(f, value, QByteArray::number(value.toLongLong()), p);
        return;
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw EDatabaseError(QStringLiteral("Wartość %1 nie jest liczbą (pole %2)")
                                 .arg(value.toString(), f.name));
    // Halves away from zero, with or without decimals, as the format masks round.
    PutRight(f, value, FloatDigits::FixedText(v, f.decimals, InvariantFormatSettings(), false).toLatin1(), p);
}

void EncodeLogical(const QVariant& value, char* p)
{
    // Strings go by their first letter, because QVariant's toBool would take "N" for true.
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed().toUpper();
        *p = s.startsWith(u'T') || s.startsWith(u'Y') ? 'T' : 'F';
        return;
    }
    *p = value.toBool() ? 'T' : 'F';
}

void EncodeDate(const TDbfFieldDesc& f, const QVariant& value, char* p)
{
    const QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    // Years outside 1 to 9999 do not fit the four digits of the format. Eight bytes are copied
    // whatever f.length says, so the field must have that many.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        throw EDatabaseError(QStringLiteral("Wartość %1 nie jest datą (pole %2)")
                                 .arg(value.toString(), f.name));
    std::memcpy(p, d.toString(QStringLiteral("yyyyMMdd")).toLatin1().constData(), 8);
}

} // namespace

QDate DecodeDate(const char* p)
{
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        // A blank date stops at its first byte and gives an invalid QDate, as does an impossible
        // day such as 20230231 in the constructor below; Decode turns both into null.
        if (p[i] < '0' || p[i] > '9')
            return {};
        digits[i] = p[i] - '0';
    }
    const int y = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int m = digits[4] * 10 + digits[5];
    const int d = digits[6] * 10 + digits[7];
    return QDate(y, m, d);
}

bool IsBlankText(const char* p, int len) { return TextLength(p, len) == 0; }

QString DecodeText(const char* p, int len)
{
    const int n = TextLength(p, len);
    if (n == 0)
        return {};
    const auto& table = Cp1250Table();
    // The buffer starts uninitialized, so the loop must fill all n characters; one byte gives
    // exactly one.
    QString text(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (int i = 0; i < n; ++i)
        out[i] = table[uchar(p[i])];
    return text;
}

bool IsTrue(char c) { return c == 'T' || c == 't' || c == 'Y' || c == 'y'; }

bool TruncateToInt(double v, int& out)
{
    // NaN fails both tests.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false;
    out = int(v);
    return true;
}

// Returns false for a blank or malformed field. "-12.50" gives mantissa 1250 and fraction 2, then
// 1250 / 100 = 12.5, negated at the end.
bool ParseNumber(const char* p, int len, double& out)
{
    // One pass: blanks, sign, digits, fraction, blanks; anything else goes
    // to strtod. Numbers are right-aligned, so blanks are skipped by words.
    const char* s = p;
    const char* const e = p + len;
    constexpr quint64 kBlanks = 0x2020202020202020ULL;
    // With "12.50" in a field of 20, one word of 8 blanks is skipped here and the other 7 one by
    // one.
    while (e - s >= 8 && qFromUnaligned<quint64>(s) == kBlanks)
        s += 8;
    while (s < e && IsBlank(*s))
        ++s;
    if (s == e)
        return false;
    // Kept with its sign so that ParseSlow can start over from here.
    const char* const start = s;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    quint64 mantissa = 0;
    const char* const intStart = s;
    // A character below '0' wraps to a huge unsigned value, so one comparison tests both ends. A
    // long run may overflow mantissa, but more than 15 digits go to ParseSlow, which ignores it.
    while (s < e && unsigned(*s - '0') < 10)
        mantissa = mantissa * 10 + unsigned(*s++ - '0');
    int digits = int(s - intStart), fraction = 0;
    if (s < e && *s == '.') {
        const char* const fracStart = ++s;
        while (s < e && unsigned(*s - '0') < 10)
            mantissa = mantissa * 10 + unsigned(*s++ - '0');
        fraction = int(s - fracStart);
        digits += fraction;
    }
    while (s < e && IsBlank(*s))
        ++s;
    // Fifteen digits stay below 2^53, so the mantissa is exact as a double. An exponent leaves s
    // short of e, and a lone sign or point has no digits.
    if (s != e || digits == 0 || digits > 15)
        return ParseSlow(start, int(e - start), out);
    // Both operands are exact, so the quotient is correctly rounded like strtod.
    const double v = fraction > 0 ? double(mantissa) / kPow10[fraction] : double(mantissa);
    out = negative ? -v : v;
    return true;
}

// Returns 0 for no memo, including any stray character; TDbfMemo::Read refuses that number.
qint64 MemoBlock(const char* p, int len)
{
    qint64 block = 0;
    bool any = false;
    for (int i = 0; i < len; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            // Tested before multiplying, so block stays below about 1.1e13 and its product with a
            // 16-bit block size still fits qint64.
            if (block > (qint64(1) << 40))
                return 0;
            block = block * 10 + (c - '0');
            any = true;
        } else if (!IsBlank(c)) {
            return 0;
        }
    }
    return any ? block : 0;
}

QVariant Decode(const TDbfFieldDesc& f, const char* p)
{
    switch (f.type) {
    case 'C': return DecodeString(f, p);
    case 'N': case 'F': return DecodeNumber(f, p);
    case 'L': return DecodeLogical(*p);
    case 'D': {
        const QDate date = DecodeDate(p);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    default: return {};
    }
}

void Encode(const TDbfFieldDesc& f, const QVariant& value, char* p)
{
    if (!value.isValid() || value.isNull()) {
        // Both fillers decode to null: '?' in DecodeLogical, blanks in the other types.
        std::memset(p, f.type == 'L' ? '?' : ' ', f.length);
        return;
    }
    switch (f.type) {
    case 'C': {
        // Text that is too long is cut to the field without an error, unlike numbers.
        const QByteArray bytes = Cp1250::encode(value.toString()).left(f.length);
        std::memset(p, ' ', f.length);
        std::memcpy(p, bytes.constData(), bytes.size());
        return;
    }
    case 'N': case 'F': EncodeNumber(f, value, p); return;
    case 'L': EncodeLogical(value, p); return;
    case 'D': EncodeDate(f, value, p); return;
    default: return;
    }
}

void EncodeMemoBlock(const TDbfFieldDesc& f, qint64 block, char* p)
{
    // Blanks are read back by MemoBlock as 0, no memo.
    if (block <= 0) {
        std::memset(p, ' ', f.length);
        return;
    }
    PutRight(f, block, QByteArray::number(block), p);
}

} // namespace DbfValue
