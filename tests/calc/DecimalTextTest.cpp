/*
 * Checks the number text helpers used by the calculation: ReadDecimalText reads a leading decimal
 * and turns every comma into a point in place, ParseLeadingDecimal and ParseLeadingInteger read
 * just the leading number, FormatFixed prints like printf's "%.Nf" in the C locale, and
 * InductanceText and ResistanceText pick a unit by size. Parameter tables give the edge cases,
 * such as signs, blanks, incomplete exponents, words that are not numbers, overflow and underflow,
 * and ties in rounding. A seeded random sweep compares FormatFixed against std::to_chars across
 * many magnitudes.
 */
#include "calc/ChokeDesign.h"
#include "calc/NumberFormat.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct DecimalCase {
    const char* name;
    const char16_t* typed;
    double value;
    const char16_t* textAfter;
};

class DecimalText : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalText, ReadsLeadingNumberAndTurnsCommasIntoPoints)
{
    const DecimalCase& c = GetParam();
    QString text = QString::fromUtf16(c.typed);
    // The return is the leading number, and the text is changed in place; both are checked.
    EXPECT_EQ(ReadDecimalText(text), c.value);
    EXPECT_EQ(text, QString::fromUtf16(c.textAfter));
}

// Leading blanks and tabs are skipped, and reading stops at the first character that cannot
// continue the number: "12abc" gives 12, and "1e" or "1e+" gives 1, because an exponent without
// digits is dropped. Every comma becomes a point, even past the number ("1,2,3" becomes "1.2.3"),
// but other text is kept as typed. "inf", "nan" and hexadecimal are not accepted: "0x1A" reads
// only its 0. A value too small for a double gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalText,
    ::testing::Values(DecimalCase{"comma", u"0,5", 0.5, u"0.5"}, DecimalCase{"trailing_letters", u"12abc", 12, u"12abc"},
                      DecimalCase{"several_commas", u"1,2,3", 1.2, u"1.2.3"}, DecimalCase{"empty", u"", 0, u""},
                      DecimalCase{"letters_only", u"abc", 0, u"abc"}, DecimalCase{"leading_blanks", u"  7", 7, u"  7"},
                      DecimalCase{"leading_tab", u"\t8", 8, u"\t8"}, DecimalCase{"plus_sign", u"+3.5", 3.5, u"+3.5"},
                      DecimalCase{"minus_sign", u"-2", -2, u"-2"}, DecimalCase{"no_integer_part", u".5", 0.5, u".5"},
                      DecimalCase{"no_fraction", u"5.", 5, u"5."}, DecimalCase{"exponent", u"1e3", 1000, u"1e3"},
                      DecimalCase{"negative_exponent", u"2E-2", 0.02, u"2E-2"},
                      DecimalCase{"exponent_without_digits", u"1e", 1, u"1e"},
                      DecimalCase{"exponent_sign_without_digits", u"1e+", 1, u"1e+"},
                      DecimalCase{"comma_then_exponent", u"4,7e1", 47, u"4.7e1"},
                      DecimalCase{"sign_alone", u"-", 0, u"-"}, DecimalCase{"point_alone", u".", 0, u"."},
                      DecimalCase{"inf_is_no_number", u"inf", 0, u"inf"},
                      DecimalCase{"infinity_is_no_number", u"infinity", 0, u"infinity"},
                      DecimalCase{"nan_is_no_number", u"nan", 0, u"nan"},
                      DecimalCase{"hexadecimal_reads_its_zero", u"0x1A", 0, u"0x1A"},
                      DecimalCase{"cyrillic_after_number", u"12,5 мм", 12.5, u"12.5 мм"},
                      DecimalCase{"tiny_underflows_to_zero", u"1e-999", 0, u"1e-999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecimalText, TooLargeForADoubleGivesInfinityOfItsSign)
{
    EXPECT_EQ(ParseLeadingDecimal(QStringLiteral("1e999")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseLeadingDecimal(QStringLiteral("-1e999")), -std::numeric_limits<double>::infinity());
    // Four hundred nines overflow a double just as an exponent does.
    EXPECT_EQ(ParseLeadingDecimal(QString(400, u'9')), std::numeric_limits<double>::infinity());
}

struct IntegerCase {
    const char* name;
    const char16_t* text;
    int value;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ReadsLeadingInteger)
{
    EXPECT_EQ(ParseLeadingInteger(QString::fromUtf16(GetParam().text)), GetParam().value);
}

// Reading stops at a point, so "2.9" gives 2, and values beyond int are clamped to its limits
// rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerText,
    ::testing::Values(IntegerCase{"digit", u"3", 3}, IntegerCase{"empty", u"", 0}, IntegerCase{"letters", u"abc", 0},
                      IntegerCase{"blanks_and_trailing", u" 12x", 12}, IntegerCase{"negative", u"-1", -1},
                      IntegerCase{"plus", u"+2", 2}, IntegerCase{"decimal_stops_at_point", u"2.9", 2},
                      IntegerCase{"huge_is_clamped", u"99999999999", std::numeric_limits<int>::max()},
                      IntegerCase{"huge_negative_is_clamped", u"-99999999999", std::numeric_limits<int>::min()}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

class FixedFormat : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormat, FormatsLikePrintfWithAPoint)
{
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), QString::fromLatin1(GetParam().text));
}

// Rounding follows the exact binary value with ties to even: 0.125 and 0.375 are exact halves and
// give 0.12 and 0.38, and 40.5 gives 40. A negative zero prints with no sign, but -0.0001 keeps
// its minus as "-0.000". Carries run into the integer part: 9.9996 gives 10.000. Large values such
// as 1e20 print in full.
INSTANTIATE_TEST_SUITE_P(Values, FixedFormat,
                         ::testing::Values(FixedCase{"rise_rounds_up", 40.6, 0, "41"},
                                           FixedCase{"half_rounds_to_even", 40.5, 0, "40"},
                                           FixedCase{"three_decimals", 21.29549, 3, "21.295"},
                                           FixedCase{"keeps_trailing_zeros", 1.5, 3, "1.500"},
                                           FixedCase{"one_decimal", 156.14512, 1, "156.1"},
                                           FixedCase{"negative_zero_has_no_sign", -0.0, 3, "0.000"},
                                           FixedCase{"tiny_negative_keeps_its_sign", -0.0001, 3, "-0.000"},
                                           FixedCase{"binary_value_just_below_half", 0.0005, 3, "0.001"},
                                           FixedCase{"exact_half_rounds_to_even", 0.125, 2, "0.12"},
                                           FixedCase{"exact_half_rounds_up_to_even", 0.375, 2, "0.38"},
                                           FixedCase{"carry_into_integer_part", 9.9996, 3, "10.000"},
                                           FixedCase{"large_value", 123456789012.3456, 3, "123456789012.346"},
                                           FixedCase{"beyond_the_fast_range", 1e20, 1, "100000000000000000000.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// printf's "%.Nf" in the C locale, as std::to_chars gives it, over many values of every magnitude.
TEST(FixedFormat, AgreesWithPrintfRoundingOverManyValues)
{
    // A fixed seed keeps the sweep the same on every run, so a failure can be reproduced.
    std::uint64_t state = 88172645463325252ULL;
    // Xorshift step with shifts 13, 7 and 17; each call advances the shared state.
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 200000; ++i) {
        // Zero to three decimals, the range the result texts use.
        const int decimals = int(next() % 4);
        // Magnitudes from 1e-12 up to 1e17, in powers of ten.
        const double magnitude = std::pow(10.0, double(next() % 30) - 12);
        double value = double(next() % 1000000) / 1000000.0 * magnitude;
        // One value in seven lands on or near a rounding tie: with 2 decimals, n/1000 + 0.005.
        if (i % 7 == 0) value = double(next() % 100000) / std::pow(10.0, decimals + 1) + 0.5 / std::pow(10.0, decimals);
        if (next() % 2) value = -value;
        char expected[400];
        // Zero is passed as +0.0 because FormatFixed prints negative zero without a sign; 400
        // characters hold the widest text, which is below 1e18 with three decimals.
        const auto end = std::to_chars(expected, expected + sizeof expected, value == 0.0 ? 0.0 : value,
                                       std::chars_format::fixed, decimals).ptr;
        // ASSERT stops at the first mismatch and prints the value and decimals that caused it.
        ASSERT_EQ(FormatFixed(value, decimals), QString::fromLatin1(expected, end - expected))
            << value << " with " << decimals << " decimals";
    }
}

struct UnitCase {
    const char* name;
    double value;
    const char16_t* text;
    const char16_t* unit;
};

class InductanceUnit : public ::testing::TestWithParam<UnitCase> {};
TEST_P(InductanceUnit, SwitchesToMillihenryAt1000)
{
    const auto [text, unit] = InductanceText(GetParam().value);
    EXPECT_EQ(text, QString::fromUtf16(GetParam().text));
    EXPECT_EQ(unit, QString::fromUtf16(GetParam().unit));
}
// The millihenry unit starts at exactly 1000 µH, which prints as "1.000"; 999.5 stays in
// microhenries with three decimals.
INSTANTIATE_TEST_SUITE_P(Thresholds, InductanceUnit,
                         ::testing::Values(UnitCase{"exactly_1000", 1000, u"1.000", u"мГн"},
                                           UnitCase{"below_1000", 999.5, u"999.500", u"мкГн"},
                                           UnitCase{"millihenries", 1075.2, u"1.075", u"мГн"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ResistanceUnit : public ::testing::TestWithParam<UnitCase> {};
TEST_P(ResistanceUnit, ChoosesOhmMilliohmOrMicroohm)
{
    const auto [text, unit] = ResistanceText(GetParam().value);
    EXPECT_EQ(text, QString::fromUtf16(GetParam().text));
    EXPECT_EQ(unit, QString::fromUtf16(GetParam().unit));
}
INSTANTIATE_TEST_SUITE_P(Thresholds, ResistanceUnit,
                         ::testing::Values(UnitCase{"exactly_1_ohm", 1.0, u"1000.000", u"мОм"},
                                           UnitCase{"above_1_ohm", 1.25, u"1.250", u"Ом"},
                                           UnitCase{"exactly_1_milliohm", 0.001, u"1000.000", u"мкОм"},
                                           UnitCase{"milliohms", 0.010351, u"10.351", u"мОм"},
                                           UnitCase{"microohms", 0.0005, u"500.000", u"мкОм"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
