/*
 * Feeds RTF to the plain-text converter and compares the result: paragraphs become line breaks,
 * tabs stay tabs, tables and control words vanish, and damaged input ends without an exception.
 */
#include "RtfText.h"

#include <gtest/gtest.h>

namespace {

TEST(RtfText, ParagraphsTextAndCodePageCharactersWithoutTablesOrControls)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;}"
        "{\\*\\generator Writer;}\\pard\\f0\\fs20 Pompa \\b zatapialna\\b0\\par\r\n"
        "Wydajno\\'9c\\'e6: 12\\tab m3/h\\par}";
    EXPECT_EQ(RtfToPlainText(rtf), QStringLiteral("Pompa zatapialna\nWydajność: 12\tm3/h\n"));
}

TEST(RtfText, UnicodeEscapesSkipTheirFallbackAndEscapedBracesStay)
{
    EXPECT_EQ(RtfToPlainText("{\\rtf1 \\u321?\\u243\\'f3d\\'9f \\{x\\}\\\\}"), QStringLiteral("Łódź {x}\\"));
}

TEST(RtfText, DamagedTextEndsWithoutReadingPastIt)
{
    // A lone escape, half a hex pair, unbalanced braces, a number too large for a 64-bit integer
    // and 10000 nested groups.
    for (const QByteArray& rtf : {QByteArray("{\\rtf1 abc\\"), QByteArray("{\\rtf1 \\'4"),
                                  QByteArray("}}}{{{x"), QByteArray("\\u-99999999999999999999 y"),
                                  QByteArray(10000, '{')})
        EXPECT_NO_THROW(RtfToPlainText(rtf));
    EXPECT_EQ(RtfToPlainText("}}}{{{x"), "x");
}

} // namespace
