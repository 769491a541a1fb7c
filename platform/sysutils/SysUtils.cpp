/*
 * Converts between numbers and text and turns doubles into checked integers. TryStrToFloat and
 * TryStrToInt do the parsing; the throwing and defaulting variants only decide what a refusal
 * becomes. Float text goes through ToCNumber, which swaps the given decimal separator for a point,
 * and then through std::from_chars, so the C locale has no influence.
 */
#include "SysUtils.h"

#include "FloatDigits.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace {

TFormatSettings SystemFormatSettings()
{
    const QLocale locale = QLocale::system();
    TFormatSettings fs;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator that is not exactly one QChar cannot be stored, so the field keeps its default.
    if (point.size() == 1)
        fs.DecimalSeparator = point[0];
    if (group.size() == 1)
        fs.ThousandSeparator = group[0];
    return fs;
}

// Digits of other scripts are refused, which keeps the narrowing to char in TakeDigits lossless.
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Copies a run of digits to out; returns how many there were.
int TakeDigits(const QString& s, qsizetype& i, std::string& out)
{
    int n = 0;
    for (; i < s.size() && IsAsciiDigit(s[i]); ++i, ++n)
        out.push_back(static_cast<char>(s[i].unicode()));
    return n;
}

// "[sign]digits[<sep>digits][E[sign]digits]" to the C form std::from_chars reads.
bool ToCNumber(const QString& s, QChar separator, std::string& out, bool& negative)
{
    qsizetype i = 0;
    negative = false;
    // The sign is returned apart because std::from_chars takes no leading plus. With a comma as
    // separator "-1,5E+3" gives "1.5e+3" and negative set.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    int digits = TakeDigits(s, i, out);
    if (i < s.size() && s[i] == separator) {
        ++i;
        out.push_back('.');
        digits += TakeDigits(s, i, out);
    }
    // Digits on both sides count together: "5," and ",5" pass with a comma separator, a lone ","
    // does not.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        out.push_back('e');
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            out.push_back(static_cast<char>(s[i++].unicode()));
        if (TakeDigits(s, i, out) == 0)
            return false;
    }
    // Anything left over refuses the whole text, thousand separators included.
    return i == s.size();
}

// The range is tested before the cast, since casting a double that does not fit is undefined. The
// negated condition also catches NaN, for which both comparisons are false.
qint64 CheckedInteger(double value)
{
    // 2^63 is the first double beyond the range of qint64.
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0))
        throw EInvalidOp(QStringLiteral("Niepoprawna operacja zmiennoprzecinkowa"));
    return static_cast<qint64>(value);
}

} // namespace

TFormatSettings& FormatSettings()
{
    // Filled from the system locale on the first call; the reference is to the one shared object,
    // so a change is seen by every later caller.
    static TFormatSettings settings = SystemFormatSettings();
    return settings;
}

const TFormatSettings& InvariantFormatSettings()
{
    static const TFormatSettings settings{u'.', u','};
    return settings;
}

QString FixedFloat(double value, int decimals, const TFormatSettings& fs)
{
    return FloatDigits::FixedText(value, decimals, fs, false);
}

QString FloatToStr(double value, const TFormatSettings& fs)
{
    return FloatDigits::GeneralText(value, 15, 0, fs);
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs)
{
    std::string c;
    bool negative = false;
    if (!ToCNumber(text.trimmed(), fs.DecimalSeparator, c, negative))
        return false;
    double v = 0;
    const auto res = std::from_chars(c.data(), c.data() + c.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no number.
        const auto e = c.find('e');
        // std::from_chars reports both cases with the same code, so the exponent's sign tells them
        // apart: "1e-400" reads as 0, "1e400" is refused.
        if (e == std::string::npos || c.find('-', e) == std::string::npos)
            return false;
        v = 0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    // Set only once the text is accepted; the sign goes on last, so "-0" gives negative zero.
    value = negative ? -v : v;
    return true;
}

double StrToFloat(const QString& text, const TFormatSettings& fs)
{
    double value = 0;
    if (!TryStrToFloat(text, value, fs))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą zmiennoprzecinkową").arg(text));
    return value;
}

double StrToFloatDef(const QString& text, double def, const TFormatSettings& fs)
{
    double value = 0;
    return TryStrToFloat(text, value, fs) ? value : def;
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

bool TryStrToInt(const QString& text, int& value)
{
    QString s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
        negative = s[0] == u'-';
        s.remove(0, 1);
    }
    int base = 10;
    // The prefix is looked for after the sign is cut: "-$1F" leaves "1F", read as 31 and negated
    // to -31.
    if (s.startsWith(u'$')) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    // toLongLong would accept a sign of its own, so "--5" and "$-5" are stopped here.
    if (s.isEmpty() || s[0] == u'+' || s[0] == u'-')
        return false;
    bool ok = false;
    // Read in 64 bits because the magnitude of the smallest int, 2147483648, does not fit an int.
    // "$FFFFFFFF" is therefore 4294967295 and refused, not wrapped to -1.
    const qint64 magnitude = s.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qint64 v = negative ? -magnitude : magnitude;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(text));
    return value;
}

int StrToIntDef(const QString& text, int def)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : def;
}

// 2.5 gives 2 and 3.5 gives 4; EInvalidOp for NaN or a result out of range.
qint64 Round(double value)
{
    // The default rounding mode takes halves to the even neighbour.
    return CheckedInteger(std::nearbyint(value));
}

double Int(double value)
{
    return std::trunc(value);
}

// Keeps the sign of value: -2.75 gives -0.75.
double Frac(double value)
{
    return value - std::trunc(value);
}

// Cuts toward zero, so -2.7 gives -2, with the same EInvalidOp as Round.
qint64 Trunc(double value)
{
    return CheckedInteger(std::trunc(value));
}
