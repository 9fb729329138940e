/*
 * Tests DecodeCp1251, EncodeCp1251 and FitsCp1251. Every one of the 256 bytes must decode to its
 * own single character and encode back unchanged. A table pins selected bytes to their expected
 * characters in both directions. Text outside the code page must encode as one '?' per code point
 * and be rejected by FitsCp1251.
 */
#include "files/Cp1251Codec.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251Codec, EveryByteComesBackUnchanged)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) all.append(char(byte));
    // Decoding yields one QChar per byte, which is why the size must be exactly 256.
    const QString text = DecodeCp1251(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeCp1251(text), all);
}

TEST(Cp1251Codec, DistinctBytesGiveDistinctCharacters)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) all.append(char(byte));
    const QString text = DecodeCp1251(all);
    // Checks all 32,640 pairs. ASSERT stops at the first collision, and the message names both
    // bytes.
    for (int a = 0; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b) ASSERT_NE(text[a], text[b]) << a << " " << b;
}

struct ByteCase {
    const char* name;
    unsigned char byte;
    char16_t character;
};

class Cp1251Mapping : public ::testing::TestWithParam<ByteCase> {};

TEST_P(Cp1251Mapping, DecodesAndEncodes)
{
    const ByteCase& c = GetParam();
    const char byte = char(c.byte);
    const QString decoded = DecodeCp1251(QByteArrayView(&byte, 1));
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded[0].unicode(), c.character);
    EXPECT_EQ(EncodeCp1251(decoded), QByteArray(1, byte));
}

INSTANTIATE_TEST_SUITE_P(Table, Cp1251Mapping,
                         ::testing::Values(ByteCase{"Zero", 0x00, u'\0'}, ByteCase{"Tab", 0x09, u'\t'},
                                           ByteCase{"CarriageReturn", 0x0D, u'\r'}, ByteCase{"Blank", 0x20, u' '},
                                           ByteCase{"CapitalA", 0xC0, u'А'}, ByteCase{"SmallYa", 0xFF, u'я'},
                                           ByteCase{"CapitalYo", 0xA8, u'Ё'}, ByteCase{"SmallYo", 0xB8, u'ё'},
                                           ByteCase{"Numero", 0xB9, u'№'}, ByteCase{"Euro", 0x88, u'€'},
                                           ByteCase{"NoBreakSpace", 0xA0, u'\u00A0'},
                                           ByteCase{"UnassignedByte98", 0x98, u'\u0098'}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnmappableCase {
    const char* name;
    QString text;
    QByteArray expected;
};

class Cp1251Unmappable : public ::testing::TestWithParam<UnmappableCase> {};

TEST_P(Cp1251Unmappable, BecomesQuestionMark)
{
    EXPECT_EQ(EncodeCp1251(GetParam().text), GetParam().expected);
    EXPECT_FALSE(FitsCp1251(GetParam().text));
}

// A character beyond the BMP is two UTF-16 units but must give a single '?'. A lone surrogate must
// also give one '?'.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1251Unmappable,
    ::testing::Values(UnmappableCase{"LatinUmlaut", QStringLiteral("aäb"), QByteArray("a?b")},
                      UnmappableCase{"Ideograph", QStringLiteral("x一y"), QByteArray("x?y")},
                      UnmappableCase{"CharacterBeyondBmpIsOneMark", QStringLiteral("1\U0001F600 2"), QByteArray("1? 2")},
                      UnmappableCase{"LoneSurrogate", QString(QChar(0xD800)), QByteArray("?")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1251Codec, CyrillicFitsAndRoundTrips)
{
    const QString text = QStringLiteral("МП140 Россия, мкГн, «ёЁ» №1");
    EXPECT_TRUE(FitsCp1251(text));
    EXPECT_EQ(DecodeCp1251(EncodeCp1251(text)), text);
    // Every character here is in the BMP, so the encoded byte count equals the QString length.
    EXPECT_EQ(EncodeCp1251(text).size(), text.size());
}

}  // namespace
