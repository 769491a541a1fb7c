/*
 * Converts between double and the ten-byte format by taking a number apart into sign, exponent and
 * mantissa and putting it together with ldexp, so no compiler support for an 80-bit type is
 * needed.
 */
#include "Extended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr int ExtendedBias = 16383;
constexpr int MaxExponent = 0x7FFF;
constexpr uint64_t IntegerBit = uint64_t(1) << 63;

TExtendedBytes Pack(bool negative, int exponent, uint64_t mantissa)
{
    TExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<unsigned char>(mantissa >> (8 * i));
    const unsigned signExp = (negative ? 0x8000u : 0u) | unsigned(exponent);
    b[8] = static_cast<unsigned char>(signExp & 0xFF);
    b[9] = static_cast<unsigned char>(signExp >> 8);
    return b;
}
} // namespace

TExtendedBytes DoubleToExtended(double value)
{
    const bool negative = std::signbit(value);
    if (value == 0)
        return Pack(negative, 0, 0);
    if (std::isinf(value))
        return Pack(negative, MaxExponent, IntegerBit);
    if (std::isnan(value))
        return Pack(negative, MaxExponent, IntegerBit | (IntegerBit >> 1));
    int exp2 = 0;
    const double fraction = std::frexp(std::fabs(value), &exp2); // in [0.5, 1)
    // The fraction is at least 0.5, so scaling by 2^64 sets the integer bit. The format counts
    // from [1, 2) instead, hence exp2 - 1 below: 1.0 gives fraction 0.5 and exp2 1, so mantissa
    // 2^63 and exponent 16383.
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    return Pack(negative, exp2 - 1 + ExtendedBias, mantissa);
}

double ExtendedToDouble(const TExtendedBytes& b)
{
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | b[i];
    const unsigned signExp = unsigned(b[8]) | (unsigned(b[9]) << 8);
    const bool negative = (signExp & 0x8000u) != 0;
    const int exponent = int(signExp & 0x7FFFu);
    double magnitude = 0;
    // The shift drops the integer bit: nothing left means infinity, anything else NaN.
    if (exponent == MaxExponent)
        magnitude = (mantissa << 1) == 0 ? HUGE_VAL : std::nan("");
    else if (mantissa != 0)
        magnitude = std::ldexp(static_cast<double>(mantissa), std::max(exponent, 1) - ExtendedBias - 63);
    return negative ? -magnitude : magnitude;
}
