/*
 * Checks conversion between QString text and single-byte Cp1250 data in both directions, including
 * what becomes of a character that the code page lacks.
 */
#include "Cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, PolishLettersBothWays)
{
    const QString text = QStringLiteral("Język ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
    const QByteArray bytes = Cp1250::encode(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xEA); // ę
    EXPECT_EQ(Cp1250::decode(bytes), text);
}

TEST(Cp1250, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // This includes 0x81, 0x83, 0x88, 0x90 and 0x98, to which the code page assigns no character.
    EXPECT_EQ(Cp1250::encode(Cp1250::decode(all)), all);
}

TEST(Cp1250, CharacterOutsideTheCodePageBecomesQuestionMark)
{
    EXPECT_EQ(Cp1250::encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    EXPECT_FALSE(Cp1250::canEncode(QStringLiteral("\u4e2d")));
    EXPECT_TRUE(Cp1250::canEncode(QStringLiteral("Łódź")));
}
