/*
 * Turns a double into a record of decimal digits in FloatToDecimal, then builds the fixed,
 * exponent and general texts from that record. The digits are rounded twice: to 18 significant
 * ones by to_chars, then half away from zero at the place the caller wants. NaN and infinity leave
 * the record as empty as zero does, so the text functions ask SpecialText first.
 */
#include "FloatDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace FloatDigits {
namespace {

// The 18 leading digits of |value| and the exponent of the first one.
void ExactDigits(double value, QString& digits, int& exponent10)
{
    char buf[64];
    // One digit before the point and 17 after it make the 18; even with a three-digit exponent the
    // text takes less than half of buf, so the ending zero fits.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, kMaxDigits - 1);
    *res.ptr = '\0';   // to_chars does not end the text; atoi below reads to the end
    const char* end = res.ptr;
    digits.clear();
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.append(QLatin1Char(*p));
    // atoi takes the sign and the leading zeros: "e+04" gives 4, "e-05" gives -5.
    exponent10 = (p != end) ? std::atoi(p + 1) : 0;
}

void StripTrailingZeros(QString& digits)
{
    qsizetype n = digits.size();
    while (n > 0 && digits[n - 1] == u'0')
        --n;
    digits.truncate(n);
}

// Keeps count digits, rounding half away from zero on the next one.
void RoundAt(TFloatRec& rec, int count)
{
    // With no digit to keep, the first one decides alone: 0.5 to no decimals has Exponent 0 and
    // count 0, and becomes "1" with Exponent 1, that is 1. A negative count means a value below a
    // tenth of the last place, which vanishes.
    if (count <= 0) {
        const bool up = count == 0 && !rec.Digits.isEmpty() && rec.Digits[0] >= u'5';
        rec.Digits = up ? QStringLiteral("1") : QString();
        if (up)
            ++rec.Exponent;
        return;
    }
    if (count >= rec.Digits.size())
        return;
    const bool up = rec.Digits[count] >= u'5';
    rec.Digits.truncate(count);
    if (!up)
        return;
    // Nines carry to the left: 9.96 to one decimal keeps "99", which turns into "00" and then "10"
    // while Exponent goes from 1 to 2, giving 10.0.
    int i = count - 1;
    while (i >= 0 && rec.Digits[i] == u'9')
        rec.Digits[i--] = u'0';
    if (i >= 0) {
        rec.Digits[i] = QChar(rec.Digits[i].unicode() + 1);
    } else {
        rec.Digits.prepend(u'1');
        rec.Digits.chop(1);
        ++rec.Exponent;
    }
}

QString ExponentPart(int exponent, int minDigits, bool plusSign)
{
    QString text = QString::number(std::abs(exponent));
    while (text.size() < minDigits)
        text.prepend(u'0');
    if (exponent < 0)
        return u'-' + text;
    return plusSign ? u'+' + text : text;
}

} // namespace

TFloatRec FloatToDecimal(double value, int precision, int decimals)
{
    TFloatRec rec;
    rec.Negative = std::signbit(value);
    // -0.0 still sets Negative, so callers must look at Digits before they write a minus.
    if (value == 0 || !std::isfinite(value))
        return rec;
    int exp10 = 0;
    ExactDigits(value, rec.Digits, exp10);
    rec.Exponent = exp10 + 1;
    precision = qBound(1, precision, kMaxDigits);
    // Exponent is the number of digits before the point, so 1234.567 with 2 decimals keeps 4 + 2 =
    // 6 digits. The sum is made in long long so that a large decimals cannot overflow.
    const long long byDecimals = static_cast<long long>(rec.Exponent) + decimals;
    RoundAt(rec, static_cast<int>(qMin<long long>(precision, byDecimals)));
    StripTrailingZeros(rec.Digits);
    // A value rounded away altogether must look like zero to the callers.
    if (rec.Digits.isEmpty())
        rec.Exponent = 0;
    return rec;
}

QString SpecialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return {};
}

QString IntegralDigits(const TFloatRec& rec)
{
    if (rec.Exponent <= 0)
        return QStringLiteral("0");
    // Puts back the zeros stripped from the record: "12" with Exponent 6 gives 120000.
    QString text = rec.Digits.left(rec.Exponent);
    while (text.size() < rec.Exponent)
        text.append(u'0');
    return text;
}

QString DecimalDigits(const TFloatRec& rec, int decimals)
{
    QString text;
    for (int i = 0; i < decimals; ++i) {
        // A negative index is a zero between the point and the first digit: 0.05 has Exponent -1,
        // so its decimals come from the indexes -1 and 0 and read "05".
        const int index = rec.Exponent + i;
        text.append(index >= 0 && index < rec.Digits.size() ? rec.Digits[index] : QChar(u'0'));
    }
    return text;
}

QString GroupThousands(const QString& digits, QChar separator)
{
    QString text;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts the digits still to come, so 1234567 is parted at i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0)
            text.append(separator);
        text.append(digits[i]);
    }
    return text;
}

QString FixedText(double value, int decimals, const TFormatSettings& fs, bool thousands)
{
    const QString special = SpecialText(value);
    if (!special.isEmpty())
        return special;
    decimals = qBound(0, decimals, kMaxDigits);
    const TFloatRec rec = FloatToDecimal(value, kMaxDigits, decimals);
    QString text = IntegralDigits(rec);
    if (thousands)
        text = GroupThousands(text, fs.ThousandSeparator);
    if (decimals > 0)
        text += fs.DecimalSeparator + DecimalDigits(rec, decimals);
    // -0.001 to two decimals has no digits left and shows as 0.00 without a minus.
    if (rec.Negative && !rec.Digits.isEmpty())
        text.prepend(u'-');
    return text;
}

QString ExponentText(double value, int precision, int expDigits, const TFormatSettings& fs)
{
    const QString special = SpecialText(value);
    if (!special.isEmpty())
        return special;
    precision = qBound(1, precision, kMaxDigits);
    const TFloatRec rec = FloatToDecimal(value, precision);
    QString mantissa = rec.Digits;
    while (mantissa.size() < precision)
        mantissa.append(u'0');
    QString text = mantissa.left(1);
    if (precision > 1)
        text += fs.DecimalSeparator + mantissa.mid(1);
    const int exponent = rec.Digits.isEmpty() ? 0 : rec.Exponent - 1;
    text += u'E' + ExponentPart(exponent, expDigits, true);
    if (rec.Negative && !rec.Digits.isEmpty())
        text.prepend(u'-');
    return text;
}

QString GeneralText(double value, int precision, int expDigits, const TFormatSettings& fs)
{
    const QString special = SpecialText(value);
    if (!special.isEmpty())
        return special;
    precision = qBound(1, precision, kMaxDigits);
    const TFloatRec rec = FloatToDecimal(value, precision);
    if (rec.Digits.isEmpty())
        return QStringLiteral("0");
    QString text;
    // 0.00012 has Exponent -3 and stays in fixed form; 0.000012 has -4 and becomes 1.2E-005 when
    // expDigits is 3.
    if (rec.Exponent > precision || rec.Exponent < -3) {
        text = rec.Digits.left(1);
        if (rec.Digits.size() > 1)
            text += fs.DecimalSeparator + rec.Digits.mid(1);
        text += u'E' + ExponentPart(rec.Exponent - 1, expDigits, false);
    } else {
        text = IntegralDigits(rec);
        // The decimals needed to reach the last digit: for 0.00012 that is 2 - (-3) = 5. Zero or
        // less means a whole number, written without a point.
        const int decimals = static_cast<int>(rec.Digits.size()) - rec.Exponent;
        if (decimals > 0)
            text += fs.DecimalSeparator + DecimalDigits(rec, decimals);
    }
    if (rec.Negative)
        text.prepend(u'-');
    return text;
}

} // namespace FloatDigits
