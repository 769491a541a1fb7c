// 80-bit extended numbers of component streams.
#include "Extended.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The array starts zeroed, so a short list leaves its last bytes 0; the list must not be longer
// than the array, since std::copy checks no size.
TExtendedBytes Bytes(std::initializer_list<int> b)
{
    TExtendedBytes r{};
    std::copy(b.begin(), b.end(), r.begin());
    return r;
}

TEST(Extended, KnownEncodings)
{
    struct Case {
        double value;
        TExtendedBytes bytes;
    };
    // The bytes run from the lowest up: eight of mantissa with its leading 1 stored, then two of
    // sign and exponent biased by 16383. For -2.5 the last two give 0xC000, the sign plus 16384,
    // so the exponent is 1; the mantissa 0xA0... is 1.25, and 1.25 * 2 = 2.5.
    const Case cases[] = {
        {0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {-0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {1.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-2.5, Bytes({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})},
        {0.1, Bytes({0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {HUGE_VAL, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        // smallest denormal double 2^-1074: normalised in extended form
        {std::numeric_limits<double>::denorm_min(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleToExtended(c.value), c.bytes) << c.value;
        const double back = ExtendedToDouble(c.bytes);
        EXPECT_EQ(back, c.value);
        // -0.0 == 0.0 holds, so only the sign bit shows that a negative zero kept its sign.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    }
}

TEST(Extended, EveryDoubleSurvivesExactly)
{
    const double values[] = {0.1,     -2.5,    1e300,  -1e-300, 4.9e-324, 2.2250738585072009e-308,
                             1.7976931348623157e308, 123456.789, -1.0 / 3.0, 1e-310, 65535.0};
    for (double v : values)
        EXPECT_EQ(ExtendedToDouble(DoubleToExtended(v)), v) << v;
    // A NaN is unequal even to itself, so it cannot join the list above.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(DoubleToExtended(std::nan("")))));
}

TEST(Extended, ExtraMantissaBitsRoundToNearest)
{
    // 2 - 2^-63: all 64 mantissa bits set, rounds up to 2.0
    EXPECT_EQ(ExtendedToDouble(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F})), 2.0);
    // 1 + 2^-60: below half a double ulp, rounds down to 1.0
    EXPECT_EQ(ExtendedToDouble(Bytes({0x08, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})), 1.0);
    // beyond the double range
    EXPECT_EQ(ExtendedToDouble(Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F - 1})), HUGE_VAL);
    // Exponent field 1 means 2^-16382, far below the smallest denormal double, so the result is 0.
    EXPECT_EQ(ExtendedToDouble(Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00})), 0.0);
}

} // namespace
