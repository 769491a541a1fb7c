#pragma once
// 80-bit extended precision numbers, the form of floating-point values in
// component streams: sign, 15-bit exponent (bias 16383), 64-bit mantissa
// with an explicit integer bit, little-endian.
#include <array>

using TExtendedBytes = std::array<unsigned char, 10>;

// Exact: every double, denormals included, has an extended form.
TExtendedBytes DoubleToExtended(double value);
// Rounds the mantissa to the nearest double; too large gives infinity.
double ExtendedToDouble(const TExtendedBytes& bytes);
