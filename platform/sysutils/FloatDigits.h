#pragma once
// Decimal digits of a double, rounded the way the original platform's
// formatting does: first to 18 significant digits, then half away from zero
// at the requested position. Shared by Format, FormatFloat and FloatToStr.
#include "SysUtils.h"

#include <QString>

namespace FloatDigits {

// value = 0.Digits * 10^Exponent; Digits carries no trailing zeros and is
// empty for zero.
struct TFloatRec {
    bool Negative = false;
    int Exponent = 0;
    QString Digits;
};

constexpr int kMaxDigits = 18;
constexpr int kNoLimit = 9999;

// At most precision significant digits and at most decimals digits after
// the decimal point.
TFloatRec FloatToDecimal(double value, int precision, int decimals = kNoLimit);

// "NAN", "INF", "-INF" for values that have no digits; empty otherwise.
QString SpecialText(double value);

// The integral digits of rec ("0" when it has none) and exactly decimals
// digits after them.
QString IntegralDigits(const TFloatRec& rec);
QString DecimalDigits(const TFloatRec& rec, int decimals);

QString GroupThousands(const QString& digits, QChar separator);

// ffFixed / ffNumber: "-1234.50" or "-1,234.50".
QString FixedText(double value, int decimals, const TFormatSettings& fs, bool thousands);
// ffExponent: "1.23450000000000E+004".
QString ExponentText(double value, int precision, int expDigits, const TFormatSettings& fs);
// ffGeneral: shortest of fixed and exponent form, no trailing zeros.
QString GeneralText(double value, int precision, int expDigits, const TFormatSettings& fs);

} // namespace FloatDigits
