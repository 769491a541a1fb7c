/*
 * Checks rounding, Format and FormatFloat output, and conversions between numbers and text against
 * literal expected values. Most locale-dependent cases pass their separators explicitly, so the
 * tester's own settings don't change the result. The typed-number test instead changes the shared
 * FormatSettings() and has to put it back. The last test feeds random text to both formatters and
 * looks only at what they throw.
 */
#include "NonFiniteTexts.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// The decimal separator comes first, the thousands separator second: 1234567.891 under "%n" gives
// 1,234,567.89 with kDot.
const TFormatSettings kDot{u'.', u','};
const TFormatSettings kPolish{u',', u' '};

// Shared by the FormatFloat and FloatToStr tables; the latter leaves mask empty and does not read
// it.
struct TFloatCase {
    const char* mask;
    double value;
    const char* expected;
};

} // namespace

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even neighbour, so 2.5 and 3.5 round to 2 and 4; 2.4999 is no half
    // and simply goes to the nearest integer.
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(2.4999), 2);
    EXPECT_EQ(Round(-2.6), -3);
}

TEST(Round, IntFracTrunc)
{
    // Trunc and Int both cut toward zero. Frac keeps the sign of its argument, so the parts add up
    // again: -2.0 + -0.75 = -2.75.
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_DOUBLE_EQ(Int(-2.75), -2.0);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
    EXPECT_DOUBLE_EQ(Frac(3.25), 0.25);
}

TEST(Round, ValueWithoutIntegerRaises)
{
    EXPECT_THROW(Round(std::nan("")), EInvalidOp);
    // 1e300 is finite but too large for a 64-bit integer, so it must raise just as NaN and
    // infinity do.
    EXPECT_THROW(Trunc(1e300), EInvalidOp);
    EXPECT_THROW(Round(-std::numeric_limits<double>::infinity()), EInvalidOp);
}

TEST(Format, IntegersAndStrings)
{
    EXPECT_EQ(Format("%d", 42), "42");
    EXPECT_EQ(Format("%d", -42), "-42");
    // Precision counts digits without the sign: 12 is padded to 00012 and the minus goes in front.
    EXPECT_EQ(Format("%.5d", -12), "-00012");
    EXPECT_EQ(Format("%5d|%-5d|", 12, 12), "   12|12   |");
    // The argument is read as 32-bit unsigned, so -1 becomes 2^32 - 1.
    EXPECT_EQ(Format("%u", -1), "4294967295");
    EXPECT_EQ(Format("%x", 255), "FF");
    EXPECT_EQ(Format("%.4x", 255), "00FF");
    EXPECT_EQ(Format("%p", 0x1A2B), "00001A2B");
    EXPECT_EQ(Format("%s-%s", "a", QStringLiteral("Łódź")), "a-Łódź");
    EXPECT_EQ(Format("%-8s|", "ab"), "ab      |");
    EXPECT_EQ(Format("%8s|", "ab"), "      ab|");
    // For a string, precision is a maximum length, not padding.
    EXPECT_EQ(Format("%.2s", "abcdef"), "ab");
    EXPECT_EQ(Format("100%%"), "100%");
    // The star takes the width from the argument list before the value: 5 is the width, 7 the
    // number.
    EXPECT_EQ(Format("%*d", 5, 7), "    7");
    EXPECT_EQ(Format("%-*d|", 4, 7), "7   |");
}

TEST(Format, ArgumentIndexRestartsTheSequence)
{
    // An explicit index also moves the position for what follows: after %0:s a plain %s takes
    // argument 1, which is "b".
    EXPECT_EQ(Format("%1:s %0:s %s", "a", "b"), "b a b");
    EXPECT_EQ(Format("%0:s-%0:s", "x"), "x-x");
}

TEST(Format, FloatConversions)
{
    struct Case {
        const char* format;
        double value;
        const char* dot;
        const char* polish;
    };
    // Halves here go away from zero, unlike Round: 2.5 under "%.0f" gives 3. The rule applies to
    // the stored double, so 2.675, held slightly below the half, gives 2.67. A result that rounds
    // to zero loses its minus sign.
    const Case cases[] = {
        {"%f", 1.0, "1.00", "1,00"},
        {"%.2f", 3.14159, "3.14", "3,14"},
        {"%.2f", -3.14159, "-3.14", "-3,14"},
        {"%.2f", 0.125, "0.13", "0,13"},     // exact half: away from zero
        {"%.2f", -0.125, "-0.13", "-0,13"},
        {"%.2f", 2.675, "2.67", "2,67"},     // the double lies below the half
        {"%.0f", 2.5, "3", "3"},
        {"%.1f", 0.0, "0.0", "0,0"},
        {"%.2f", -0.001, "0.00", "0,00"},    // no "-0.00"
        {"%.3f", 999.9996, "1000.000", "1000,000"},
        {"%8.2f", 3.14159, "    3.14", "    3,14"},
        {"%e", 12345.0, "1.23450000000000E+004", "1,23450000000000E+004"},
        {"%.3e", -0.00012345, "-1.23E-004", "-1,23E-004"},
        {"%e", 0.0, "0.00000000000000E+000", "0,00000000000000E+000"},
        {"%g", 1234.5, "1234.5", "1234,5"},
        {"%g", 0.1, "0.1", "0,1"},
        {"%n", 1234567.891, "1,234,567.89", "1 234 567,89"},
        {"%.0n", -1234.0, "-1,234", "-1 234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFS(kDot, c.format, c.value), QString::fromUtf8(c.dot)) << c.format << " " << c.value;
        EXPECT_EQ(FormatFS(kPolish, c.format, c.value), QString::fromUtf8(c.polish)) << c.format << " " << c.value;
    }
}

TEST(Format, MismatchOrMissingArgumentRaises)
{
    // Integers and floating-point values are not converted into each other: "%d" refuses 1.5 and
    // "%f" refuses the integer 1.
    EXPECT_THROW(Format("%d", 1.5), EConvertError);
    EXPECT_THROW(Format("%f", 1), EConvertError);
    EXPECT_THROW(Format("%s", 1), EConvertError);
    EXPECT_THROW(Format("%d %d", 1), EConvertError);
    EXPECT_THROW(Format("%q", 1), EConvertError);
    EXPECT_THROW(Format("abc %"), EConvertError);
    // The index is past the single argument given.
    EXPECT_THROW(Format("%5:d", 1), EConvertError);
}

TEST(FormatFloat, Masks)
{
    // Sections split by semicolons serve positive, negative and zero values. With "0.0;;zero",
    // -0.01 rounds to 0.0 and so takes the zero section, while -1.0 finds the negative section
    // empty and falls back to the first with a minus. Integer digits beyond the mask's places are
    // still written: "0" gives 1234.
    const TFloatCase cases[] = {
        {"0.000", 3.14159, "3.142"},
        {"0.000", -3.14159, "-3.142"},
        {"0.000", 0.0, "0.000"},
        {"0.000", 1.0005, "1.000"},  // 1.0005 is stored slightly below
        {"0.000", 1.00051, "1.001"},
        {"0.00", 0.125, "0.13"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 2.0, "2"},
        {"0.##", 2.999, "3"},
        {"#.##", 0.5, ".5"},
        {"00", 5.0, "05"},
        {"0", 1234.0, "1234"},
        {"0", 2.5, "3"},
        {"0", -0.4, "0"},
        {"#,##0.0", 1234567.25, "1,234,567.3"},
        {"#,##0.0", -999.0, "-999.0"},
        {"#,##0", 1000.0, "1,000"},
        {"0.00E+00", 12345.0, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E-00", 12345.0, "1.23E04"},
        {"0.00E+00", 0.0, "0.00E+00"},
        {"0.0;(0.0)", -2.5, "(2.5)"},
        {"0.0;(0.0)", 2.5, "2.5"},
        {"0.0;(0.0);zero", 0.0, "zero"},
        {"0.0;;zero", -0.01, "zero"},
        {"0.0;;zero", -1.0, "-1.0"},
        {"0.0 \"m3/h\"", 12.34, "12.3 m3/h"},
        {"'Q='0.0", 1.0, "Q=1.0"},
    };
    for (const TFloatCase& c : cases)
        EXPECT_EQ(FormatFloat(c.mask, c.value, kDot), QString::fromUtf8(c.expected)) << c.mask << " " << c.value;
}

TEST(FormatFloat, PolishSeparators)
{
    EXPECT_EQ(FormatFloat("0.000", -3.14159, kPolish), "-3,142");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, kPolish), "1 234,50");
    EXPECT_EQ(FormatFloat("0.00E+00", 12345.0, kPolish), "1,23E+04");
}

TEST(FloatToStr, FifteenSignificantDigits)
{
    // Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3. A number with sixteen integer
    // digits switches to exponent form, as does 0.00001, while 0.0001 stays in plain form.
    const TFloatCase cases[] = {
        {"", 0.0, "0"},
        {"", 1.5, "1.5"},
        {"", -1.5, "-1.5"},
        {"", 0.1 + 0.2, "0.3"},
        {"", 1.0 / 3.0, "0.333333333333333"},
        {"", 2.0 / 3.0, "0.666666666666667"},
        {"", 100.0, "100"},
        {"", 123456789012345.0, "123456789012345"},
        {"", 1234567890123456.0, "1.23456789012346E15"},
        {"", 1e20, "1E20"},
        {"", 0.0001, "0.0001"},
        {"", 0.00001, "1E-5"},
        {"", -1.25e-10, "-1.25E-10"},
    };
    for (const TFloatCase& c : cases)
        EXPECT_EQ(FloatToStr(c.value, kDot), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(FloatToStr(-1.5, kPolish), "-1,5");
    EXPECT_EQ(FloatToStr(std::nan(""), kDot), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity(), kDot), "-INF");
}

TEST(FixedFloat, WritesTheGivenDecimalsWithTheSeparatorAndNoGroupsNorMinusZero)
{
    // Unlike "%n", 1234567.891 gets no thousands separators; halves go away from zero, so -2.5
    // with no decimals gives -3.
    const struct {
        double value;
        int decimals;
        const char* dot;
        const char* polish;
    } cases[] = {{12.5, 2, "12.50", "12,50"},       {1234567.891, 2, "1234567.89", "1234567,89"},
                 {0.125, 2, "0.13", "0,13"},        {-0.001, 2, "0.00", "0,00"},
                 {-2.5, 0, "-3", "-3"},             {1450, 0, "1450", "1450"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FixedFloat(c.value, c.decimals, kDot), QString::fromLatin1(c.dot)) << c.value;
        EXPECT_EQ(FixedFloat(c.value, c.decimals, kPolish), QString::fromLatin1(c.polish)) << c.value;
    }
}

TEST(StrToFloat, ReadsWithTheGivenSeparator)
{
    EXPECT_DOUBLE_EQ(StrToFloat("3.25", kDot), 3.25);
    EXPECT_DOUBLE_EQ(StrToFloat("  -3,25 ", kPolish), -3.25);
    EXPECT_DOUBLE_EQ(StrToFloat("+1,5E3", kPolish), 1500.0);
    EXPECT_DOUBLE_EQ(StrToFloat("1e-2", kDot), 0.01);
    EXPECT_DOUBLE_EQ(StrToFloat(".5", kDot), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("5.", kDot), 5.0);
    // Underflow is accepted as zero, whereas overflow, 1e999 in the list below, is refused.
    EXPECT_DOUBLE_EQ(StrToFloat("1e-400", kDot), 0.0);
    // A marker value: a failed TryStrToFloat must leave the output variable as it was, which the
    // check after the loop confirms.
    double v = 7;
    // "1.5" is bad here because kPolish expects a comma as the decimal separator.
    for (const char* bad : {"", " ", "abc", "1.5", "1,5,", "1e", "1e+", "--1", "1 5", "1e999", "nan", "inf", "."})
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(bad), v, kPolish)) << bad;
    EXPECT_DOUBLE_EQ(v, 7.0);
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 2.5, kDot), 2.5);
}

TEST(StrToFloat, NoSpellingOfNanOrInfinityIsANumber)
{
    for (const QString& text : NonFiniteTexts()) {
        // Each text is tried with both separators, since a refusal must not depend on which one is
        // set.
        for (const TFormatSettings& fs : {kDot, kPolish}) {
            double v = 7;
            EXPECT_FALSE(TryStrToFloat(text, v, fs)) << text.toStdString();
            EXPECT_DOUBLE_EQ(v, 7.0);
            EXPECT_THROW(StrToFloat(text, fs), EConvertError) << text.toStdString();
            EXPECT_DOUBLE_EQ(StrToFloatDef(text, 2.5, fs), 2.5);
        }
        double v = 7;
        EXPECT_FALSE(TryStrToFloatTyped(text, v)) << text.toStdString();
        EXPECT_DOUBLE_EQ(v, 7.0);
    }
}

TEST(StrToFloat, TypedNumberTakesAPointOrACommaForTheUsersSeparator)
{
    // FormatSettings() is shared by the whole process, so the separator is restored at the end;
    // otherwise later tests would see the last one set here. The checks in between are EXPECT,
    // which do not leave the function early.
    const QChar saved = FormatSettings().DecimalSeparator;
    for (const QChar sep : {u',', u'.'}) {
        FormatSettings().DecimalSeparator = sep;
        for (const char* text : {"1.5", "1,5", " 1,5 ", "+1.5", "0,15e1"}) {
            double v = 0;
            EXPECT_TRUE(TryStrToFloatTyped(QString::fromUtf8(text), v)) << text;
            EXPECT_DOUBLE_EQ(v, 1.5) << text;
        }
        double v = 0;
        // A point and a comma together are refused rather than read as grouping.
        EXPECT_FALSE(TryStrToFloatTyped(QStringLiteral("1.000,5"), v));
        EXPECT_FALSE(TryStrToFloatTyped(QStringLiteral("abc"), v));
    }
    FormatSettings().DecimalSeparator = saved;
}

TEST(StrToFloat, BadTextRaisesPolishMessage)
{
    try {
        StrToFloat("abc", kDot);
        // Reached only when StrToFloat did not throw.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' nie jest poprawną liczbą zmiennoprzecinkową"));
    }
}

TEST(StrToInt, DecimalHexAndRange)
{
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("-42"), -42);
    EXPECT_EQ(StrToInt("$FF"), 255);
    EXPECT_EQ(StrToInt("0x10"), 16);
    // The lowest int is accepted although its magnitude, 2147483648, does not fit an int; the same
    // digits without the minus are out of range and give the default.
    EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(StrToIntDef("2147483648", -1), -1);
    EXPECT_EQ(StrToIntDef("1.5", -1), -1);
    EXPECT_EQ(StrToIntDef("+-1", -1), -1);
    EXPECT_EQ(IntToStr(-123), "-123");
    EXPECT_THROW(StrToInt("x"), EConvertError);
}

TEST(FormatSettings, InvariantUsesPoint)
{
    EXPECT_EQ(InvariantFormatSettings().DecimalSeparator, u'.');
    // The user's separator depends on the system, so the test asks only that one is set.
    EXPECT_FALSE(FormatSettings().DecimalSeparator.isNull());
}

TEST(Format, GarbageFormatsRaiseOnlyConvertError)
{
    // The fixed seed makes each run use the same texts, so a failure can be repeated.
    std::mt19937 random(1250);
    const char alphabet[] = "%-*.:0123456789sdufegnmxpq ";
    for (int round = 0; round < 2000; ++round) {
        QString format;
        const int size = static_cast<int>(random() % 12);
        // The subtracted 1 keeps the literal's terminating zero out of the choice.
        for (int i = 0; i < size; ++i)
            format.append(QLatin1Char(alphabet[random() % (sizeof alphabet - 1)]));
        // EConvertError is an accepted outcome; an exception of another type escapes and fails the
        // test.
        try {
            Format(format, 3, 2.5, "x");
        } catch (const EConvertError&) {
        }
    }
    for (int round = 0; round < 2000; ++round) {
        QString mask;
        const int size = static_cast<int>(random() % 12);
        for (int i = 0; i < size; ++i)
            mask.append(QLatin1Char("0#.,;E+-e'\"x"[random() % 12]));
        // No try here: FormatFloat must accept even a malformed or empty mask. The values run from
        // about -2.05 million to 2.35 million, so both signs occur.
        FormatFloat(mask, (static_cast<double>(random()) - 2e9) / 977.0, kDot);
    }
}
