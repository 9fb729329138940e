/*
 * Checks the tick generators LinearTicks and LogTicks and the readout formatter FormatReadoutValue
 * through tables of parameterised cases. A TickCase row gives a range, a count and the expected
 * tick values and labels. ExpectTicks compares the values with EXPECT_DOUBLE_EQ and the labels
 * exactly. The count means a tick limit for LinearTicks but a labelling choice for LogTicks, so
 * the same row type serves both suites. ReadoutCase rows pair a value and a pixel resolution with
 * the text expected.
 */
#include "plot/AxisTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TickCase {
    const char* name;
    double min, max;
    // For the log cases below, 0 labels every tick, 1 labels each decade and 2 labels every second
    // decade.
    int count;  // most ticks allowed (linear) or which decades are labelled (logarithmic)
    std::vector<double> values;
    std::vector<const char*> labels;  // "" for an unlabelled tick
};

// gtest uses this overload to show a failing case by its name instead of its raw bytes.
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

void ExpectTicks(const std::vector<AxisTick>& ticks, const TickCase& c)
{
    // ASSERT_EQ returns from this void function on a size mismatch, so the loop below never
    // indexes past c.values or c.labels.
    ASSERT_EQ(ticks.size(), c.values.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_DOUBLE_EQ(ticks[i].value, c.values[i]) << "tick " << i;
        EXPECT_EQ(ticks[i].label, QString::fromUtf8(c.labels[i])) << "tick " << i;
    }
}

// TEST_P and INSTANTIATE_TEST_SUITE_P need a fixture type; this one adds nothing to TestWithParam.
class LinearTickCases : public ::testing::TestWithParam<TickCase> {};

TEST_P(LinearTickCases, AreRoundMultiplesOfOneTwoOrFive)
{
    ExpectTicks(LinearTicks(GetParam().min, GetParam().max, GetParam().count), GetParam());
}

// Step 1, 2 or 5 x 10^k: the smallest that gives at most the allowed count.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LinearTickCases,
    ::testing::Values(
        TickCase{"ElevenOnesFitElevenExactly", 0, 10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                 {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        TickCase{"ElevenOnesTooManyForTen", 0, 10, 10, {0, 2, 4, 6, 8, 10}, {"0", "2", "4", "6", "8", "10"}},
        TickCase{"SixTwosFitSixExactly", 0, 10, 6, {0, 2, 4, 6, 8, 10}, {"0", "2", "4", "6", "8", "10"}},
        TickCase{"SixTwosTooManyForFive", 0, 10, 5, {0, 5, 10}, {"0", "5", "10"}},
        TickCase{"NegativeStartOnAMultiple", -3.7, 12.1, 8, {-2, 0, 2, 4, 6, 8, 10, 12},
                 {"-2", "0", "2", "4", "6", "8", "10", "12"}},
        TickCase{"HundredthsWithTwoDecimals", 0.013, 0.087, 5, {0.02, 0.04, 0.06, 0.08}, {"0.02", "0.04", "0.06", "0.08"}},
        TickCase{"TenthsKeepOneDecimalEverywhere", 0, 1, 6, {0, 0.2, 0.4, 0.6, 0.8, 1.0},
                 {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        TickCase{"EndsOnInexactTenthsAreKept", 0.1, 0.7, 7, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7},
                 {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        TickCase{"HalvesAcrossZero", -1, 1, 5, {-1, -0.5, 0, 0.5, 1}, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        TickCase{"TensOfMillionsWithExponents", 0, 3e7, 4, {0, 1e7, 2e7, 3e7}, {"0", "1e7", "2e7", "3e7"}},
        TickCase{"ThousandsWithoutExponent", 1200, 4800, 4, {2000, 3000, 4000}, {"2000", "3000", "4000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty, reversed, NaN or infinite range yields no ticks at all rather than a fallback set.
TEST(LinearTicks, UnusableRangeGivesNoTicks)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(LinearTicks(5, 5, 6).empty());
    EXPECT_TRUE(LinearTicks(6, 5, 6).empty());
    EXPECT_TRUE(LinearTicks(nan, 5, 6).empty());
    EXPECT_TRUE(LinearTicks(0, std::numeric_limits<double>::infinity(), 6).empty());
}

// Ranges at the ends of what a double holds: every tick inside, never more than allowed.
TEST(LinearTicks, ExtremeRangesGiveFewTicksInsideTheRange)
{
    // These cases are the smallest subnormal span, nearly the whole double range, a span of about
    // six representable doubles at 1e20 (their spacing there is 16384), tiny magnitudes and a wide
    // symmetric span.
    const double ranges[][2] = {{0, 5e-324}, {-1e308, 1e308}, {1e20, 1e20 + 1e5}, {1e-300, 2e-300}, {-1e15, 1e15}};
    for (const auto& [min, max] : ranges) {
        const auto ticks = LinearTicks(min, max, 6);
        EXPECT_LE(ticks.size(), 6u) << min << ".." << max;
        for (const AxisTick& t : ticks) {
            EXPECT_GE(t.value, min) << min << ".." << max;
            EXPECT_LE(t.value, max) << min << ".." << max;
        }
    }
    // For 2e15 with at most 6 ticks, a step of 2e14 would give 11 ticks, so the step becomes 5e14,
    // giving five ticks.
    EXPECT_EQ(LinearTicks(-1e15, 1e15, 6).size(), 5u);  // -1e15, -5e14, 0, 5e14, 1e15
}

class LogTickCases : public ::testing::TestWithParam<TickCase> {};

TEST_P(LogTickCases, SitOnDecadesAndTheirTwosAndFives)
{
    ExpectTicks(LogTicks(GetParam().min, GetParam().max, GetParam().count), GetParam());
}

// Over three decades, ticks fall at 1, 2 and 5 times each power of ten. Over six decades
// (0.01..1e4) only the decades remain. Small values switch to exponent form at 1e-5 but not at
// 0.0001. When fewer than two round values fit (3..7 holds only 5), linear ticks are given
// instead.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LogTickCases,
    ::testing::Values(
        TickCase{"AllLabelled", 1, 1000, 0, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000},
                 {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000"}},
        TickCase{"DecadesLabelled", 1, 1000, 1, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000},
                 {"1", "", "", "10", "", "", "100", "", "", "1000"}},
        TickCase{"EverySecondDecadeLabelled", 0.01, 1e4, 2, {0.01, 0.1, 1, 10, 100, 1000, 1e4},
                 {"0.01", "", "1", "", "100", "", "10000"}},
        TickCase{"SmallValues", 1e-5, 1e-3, 1, {1e-5, 2e-5, 5e-5, 1e-4, 2e-4, 5e-4, 1e-3},
                 {"1e-5", "", "", "0.0001", "", "", "0.001"}},
        TickCase{"TwoRoundValuesAreEnough", 0.15, 0.6, 0, {0.2, 0.5}, {"0.2", "0.5"}},
        TickCase{"LessThanTwoRoundValuesGetLinearTicks", 3, 7, 0, {3, 4, 5, 6, 7}, {"3", "4", "5", "6", "7"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A logarithmic axis needs 0 < min < max: a zero or negative minimum and a reversed range both
// give no ticks.
TEST(LogTicks, NeedPositiveRange)
{
    EXPECT_TRUE(LogTicks(0, 100, 0).empty());
    EXPECT_TRUE(LogTicks(-1, 100, 0).empty());
    EXPECT_TRUE(LogTicks(100, 10, 0).empty());
}

struct ReadoutCase {
    const char* name;
    double value;
    double resolution;
    const char* text;
};

void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.name; }

class ReadoutCases : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutCases, ShowAsManyDecimalsAsAPixelResolves)
{
    // The resolution sets the number of decimals: the value is printed finely enough to tell apart
    // values one resolution step apart.
    EXPECT_EQ(FormatReadoutValue(GetParam().value, GetParam().resolution), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, ReadoutCases,
                         ::testing::Values(ReadoutCase{"Hundredths", 2.5, 0.025, "2.50"},
                                           ReadoutCase{"OneDecimalAtATenth", 2.54, 0.1, "2.5"},
                                           ReadoutCase{"TwoDecimalsJustBelowATenth", 2.544, 0.099, "2.54"},
                                           ReadoutCase{"WholeNumbers", 1234.56, 2, "1235"},
                                           ReadoutCase{"NoNegativeZero", -0.0004, 0.01, "0.00"},
                                           ReadoutCase{"HugeValueWithExponent", 2.3456e8, 1e6, "2.35e8"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
