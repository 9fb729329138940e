/*
 * Tests ReadRangeInputs, which turns the texts of the range boxes into RangeInputs for a
 * calculated design case and a given tolerance. Each test builds RangeTexts from box and text
 * pairs, reads them against the worked example's case, then checks either the numbers read or the
 * refusal, worded for the window by RangeInputMessage or by key by RangeInputKeyMessage. Empty
 * boxes take the design's pulse and current and 25 and 155 °C, and a refusal names the first
 * refused box in the window's order.
 */
#include "analysis/RangeInputs.h"

#include "CalculatedRun.h"
#include "Designs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The worked example: a 24 V pulse, 12 V after the choke, 10 A.
DesignCase WorkedExampleCase()
{
    // The design is calculated once, on the first call; each call returns a copy, so a test that
    // changes its case leaves the others untouched.
    static const DesignCase c = Calculate(WorkedExampleDesign()).c;
    return c;
}

using Typed = std::vector<std::pair<RangeBox, const char*>>;

RangeTexts Texts(const Typed& typed)
{
    RangeTexts texts;
    // Boxes not listed stay empty and so take their defaults; a box listed twice keeps its last
    // text.
    for (const auto& [box, text] : typed) TextOf(texts, box) = QString::fromUtf8(text);
    return texts;
}

TEST(RangeInputs, EmptyBoxesTakeTheDesignsPulseAndCurrentAnd25And155Degrees)
{
    // The tolerance has no box: the third argument comes back unchanged, 7.5 in, 7.5 out.
    const RangeReading r = ReadRangeInputs(RangeTexts{}, WorkedExampleCase(), 7.5);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.inputs.Uimp_min_V, 24.0);
    EXPECT_EQ(r.inputs.Uimp_max_V, 24.0);
    EXPECT_EQ(r.inputs.I_min_A, 10.0);
    EXPECT_EQ(r.inputs.I_max_A, 10.0);
    EXPECT_EQ(r.inputs.Ta_C, 25.0);
    EXPECT_EQ(r.inputs.wireRating_C, 155.0);
    EXPECT_EQ(r.inputs.tolerance_pct, 7.5);
}

TEST(RangeInputs, TypedNumbersTakeAPointOrACommaAndBlanks)
{
    // A comma reads as a decimal point, surrounding blanks are dropped, and a leading '.', '-' or
    // '+' is taken.
    const RangeReading r = ReadRangeInputs(Texts({{RangeBox::UimpMin, "18,5"}, {RangeBox::UimpMax, " 36 "},
                                                  {RangeBox::IMin, "0"}, {RangeBox::IMax, ".5"},
                                                  {RangeBox::Ta, "-12.5"}, {RangeBox::WireRating, "+180"}}),
                                           WorkedExampleCase(), 8);
    // gtest streams the message only when the assertion fails, so *r.error is read only when there
    // is an error.
    ASSERT_FALSE(r.error) << RangeInputMessage(*r.error).toStdString();
    EXPECT_EQ(r.inputs.Uimp_min_V, 18.5);
    EXPECT_EQ(r.inputs.Uimp_max_V, 36.0);
    EXPECT_EQ(r.inputs.I_min_A, 0.0);
    EXPECT_EQ(r.inputs.I_max_A, 0.5);
    EXPECT_EQ(r.inputs.Ta_C, -12.5);
    EXPECT_EQ(r.inputs.wireRating_C, 180.0);
}

struct AcceptedCase {
    const char* name;
    RangeBox box;
    const char* text;
};

class RangeBoundary : public ::testing::TestWithParam<AcceptedCase> {};

// The ends of each span are taken: a pulse equal to the output voltage, a load of 0, a span of one
// value, -40 and 85 °C of air, 100 and 250 °C of wire.
TEST_P(RangeBoundary, IsTaken)
{
    // Only one box is typed: "24" in UimpMax against the empty UimpMin, which takes the design's
    // 24 V, makes a span of one value.
    const RangeReading r = ReadRangeInputs(Texts({{GetParam().box, GetParam().text}}), WorkedExampleCase(), 8);
    EXPECT_FALSE(r.error) << RangeInputMessage(*r.error).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ends, RangeBoundary,
                         ::testing::Values(AcceptedCase{"PulseAtTheOutputVoltage", RangeBox::UimpMin, "12"},
                                           AcceptedCase{"SpanOfOneValue", RangeBox::UimpMax, "24"},
                                           AcceptedCase{"NoLoad", RangeBox::IMin, "0"},
                                           AcceptedCase{"ColdestAir", RangeBox::Ta, "-40"},
                                           AcceptedCase{"HottestAir", RangeBox::Ta, "85"},
                                           AcceptedCase{"LowestRating", RangeBox::WireRating, "100"},
                                           AcceptedCase{"HighestRating", RangeBox::WireRating, "250"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Typed typed;
    const char* message;
};

class RangeRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RangeRefusal, NamesTheBoxAndWhatItNeeds)
{
    const RangeReading r = ReadRangeInputs(Texts(GetParam().typed), WorkedExampleCase(), 8);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(RangeInputMessage(*r.error), QString::fromUtf8(GetParam().message));
}

// Unlisted boxes still take the design's values, so UimpMax "20" alone is refused against the 24 V
// that UimpMin took.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RangeRefusal,
    ::testing::Values(
        RefusedCase{"TaNotANumber", {{RangeBox::Ta, "abc"}}, "В поле «Tсреды» нужно число, а не «abc»."},
        RefusedCase{"CurrentWithLetters", {{RangeBox::IMax, "12abc"}}, "В поле «I до» нужно число, а не «12abc»."},
        RefusedCase{"TwoDecimalSigns", {{RangeBox::UimpMin, "1,2,3"}}, "В поле «Uimp от» нужно число, а не «1,2,3»."},
        RefusedCase{"PulseTurnedRound", {{RangeBox::UimpMin, "30"}, {RangeBox::UimpMax, "20"}},
                    "В поле «Uimp до» нужно число не меньше 30 («Uimp от»)."},
        RefusedCase{"PulseBelowTheDesignsOwn", {{RangeBox::UimpMax, "20"}},
                    "В поле «Uimp до» нужно число не меньше 24 («Uimp от»)."},
        RefusedCase{"CurrentTurnedRound", {{RangeBox::IMin, "12"}, {RangeBox::IMax, "5"}},
                    "В поле «I до» нужно число не меньше 12 («I от»)."},
        RefusedCase{"PulseBelowTheOutput", {{RangeBox::UimpMin, "11.99"}},
                    "В поле «Uimp от» нужно число не меньше напряжения после дросселя (12 В)."},
        RefusedCase{"NoPulse", {{RangeBox::UimpMin, "0"}}, "В поле «Uimp от» нужно число больше 0."},
        RefusedCase{"NegativeLoad", {{RangeBox::IMin, "-0.1"}}, "В поле «I от» нужно число не меньше 0."},
        RefusedCase{"AirTooCold", {{RangeBox::Ta, "-40.1"}}, "В поле «Tсреды» нужно число от -40 до 85."},
        RefusedCase{"AirTooHot", {{RangeBox::Ta, "85.1"}}, "В поле «Tсреды» нужно число от -40 до 85."},
        RefusedCase{"RatingTooLow", {{RangeBox::WireRating, "99.9"}}, "В поле «Tпровода доп.» нужно число от 100 до 250."},
        RefusedCase{"RatingTooHigh", {{RangeBox::WireRating, "250.1"}},
                    "В поле «Tпровода доп.» нужно число от 100 до 250."},
        // The first refused box in the window's order.
        RefusedCase{"FirstOfTwo", {{RangeBox::WireRating, "1"}, {RangeBox::IMin, "x"}},
                    "В поле «I от» нужно число, а не «x»."}),
    [](const auto& info) { return std::string(info.param.name); });

// In the other application the voltage with the switch on may be 0 while the one with it off is not.
TEST(RangeInputs, OtherApplicationTakesAZeroSwitchOnVoltage)
{
    // The case is a copy, so setting otherApplication here does not reach the other tests.
    DesignCase c = WorkedExampleCase();
    c.otherApplication = true;
    // The usual rule is a pulse above 0 and no lower than the 12 V output; here 0 passes and only
    // negatives are refused.
    EXPECT_FALSE(ReadRangeInputs(Texts({{RangeBox::UimpMin, "0"}}), c, 8).error);
    const RangeReading negative = ReadRangeInputs(Texts({{RangeBox::UimpMin, "-1"}}), c, 8);
    ASSERT_TRUE(negative.error);
    EXPECT_EQ(RangeInputMessage(*negative.error), u"В поле «Uimp от» нужно число не меньше 0.");
}

TEST(RangeInputs, CommandLineNamesTheKeys)
{
    const RangeReading r = ReadRangeInputs(Texts({{RangeBox::UimpMin, "30"}, {RangeBox::UimpMax, "20"}}),
                                           WorkedExampleCase(), 8);
    ASSERT_TRUE(r.error);
    // The same refusal as PulseTurnedRound, with key names in place of box captions and no closing
    // period.
    EXPECT_EQ(RangeInputKeyMessage(*r.error), u"Uimp_max: нужно число не меньше 30 (Uimp_min)");
}

}  // namespace
