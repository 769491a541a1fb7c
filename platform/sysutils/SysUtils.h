#pragma once
// The formatting and conversion routines that the program's texts and
// numbers rely on. Display and parsing use the user's decimal separator
// (FormatSettings()); files use InvariantFormatSettings() with '.'.
#include "Exception.h"

#include <QString>
#include <variant>
#include <vector>

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
};

// The user's settings, taken from the system locale at start; mutable as the
// program may switch them.
TFormatSettings& FormatSettings();
const TFormatSettings& InvariantFormatSettings();

// One argument of Format: integers, floating-point numbers and strings.
using FormatArg = std::variant<qint64, double, QString>;

inline FormatArg ToFormatArg(int v) { return qint64(v); }
inline FormatArg ToFormatArg(unsigned v) { return qint64(v); }
inline FormatArg ToFormatArg(long v) { return qint64(v); }
inline FormatArg ToFormatArg(long long v) { return qint64(v); }
inline FormatArg ToFormatArg(unsigned long v) { return qint64(v); }
inline FormatArg ToFormatArg(double v) { return v; }
inline FormatArg ToFormatArg(float v) { return double(v); }
inline FormatArg ToFormatArg(const QString& v) { return v; }
inline FormatArg ToFormatArg(const char* v) { return QString::fromUtf8(v); }
inline FormatArg ToFormatArg(const char16_t* v) { return QString::fromUtf16(v); }

// "%s", "%d", "%u", "%f", "%.Nf", "%e", "%g", "%n", "%m", "%x", "%p", "%%",
// width, "-" flag, "*" and index "%0:s". A mismatch of argument and
// conversion raises EConvertError, as the original routine does.
QString FormatV(const QString& format, const std::vector<FormatArg>& args,
                const TFormatSettings& fs = FormatSettings());

template <class... A>
QString Format(const QString& format, const A&... args)
{
    return FormatV(format, std::vector<FormatArg>{ToFormatArg(args)...});
}

template <class... A>
QString FormatFS(const TFormatSettings& fs, const QString& format, const A&... args)
{
    return FormatV(format, std::vector<FormatArg>{ToFormatArg(args)...}, fs);
}

// Picture masks: "0.000", "0.##", "#,##0.0", "0.00E+00", sections by ';'.
QString FormatFloat(const QString& mask, double value, const TFormatSettings& fs = FormatSettings());

// decimals digits after the separator, no thousands: "-1234,50"; never "-0,00".
QString FixedFloat(double value, int decimals, const TFormatSettings& fs = FormatSettings());

// 15 significant digits, exponent form outside the fixed range.
QString FloatToStr(double value, const TFormatSettings& fs = FormatSettings());

// Reading with exactly the given separator. Files name theirs
// (InvariantFormatSettings()); a number in a window's or the program's own
// text is read by TryStrToFloatTyped (TypedNumber.h), which takes a point
// and a comma alike, so that no reading hangs on the user's settings.
double StrToFloat(const QString& text, const TFormatSettings& fs); // EConvertError
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs);
double StrToFloatDef(const QString& text, double def, const TFormatSettings& fs);

QString IntToStr(qint64 value);
int StrToInt(const QString& text); // EConvertError
bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int def);

// Rounds halves to the even neighbour, as the original platform does.
qint64 Round(double value);
double Int(double value);
double Frac(double value);
qint64 Trunc(double value);
