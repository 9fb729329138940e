/*
 * Tests wire choice and layer filling. ChooseWireWanted rounds a wanted diameter up to a standard
 * row of the wire table, caps it at 1.5 mm, reports replacement or capping, and sets a strand
 * count. ChooseWireAutomatic picks the size and strand count from the currents alone. FillLayers
 * lays turns in rows and reports the capacity, stopping early or flagging an absurd window.
 */
#include "calc/Constants.h"
#include "calc/WindingDesign.h"
#include "calc/WireTable.h"

#include <gtest/gtest.h>

namespace {

struct WantedCase {
    const char* name;
    double wanted;
    int row;
    bool replaced;
    bool capped;
};

class WantedDiameter : public ::testing::TestWithParam<WantedCase> {};

TEST_P(WantedDiameter, GoesUpToTheNextStandardSize)
{
    // The currents stay fixed, so only the wanted diameter decides the row.
    const WindingCurrents currents{10, 0, 1};
    const auto choice = ChooseWireWanted(GetParam().wanted, currents, 7, 0.2);
    ASSERT_FALSE(choice.tooManyStrands);
    EXPECT_EQ(choice.wire.wireRow, GetParam().row);
    EXPECT_EQ(choice.replaced, GetParam().replaced);
    EXPECT_EQ(choice.cappedTo1_5, GetParam().capped);
    // The chosen row's bare diameter is written back as dprov.
    EXPECT_EQ(choice.dprov, WireTable()[std::size_t(GetParam().row)].bare);
}

// A diameter equal to a standard size keeps its row unflagged. Anything between sizes rises to the
// next row and is flagged replaced. Anything above 1.5 mm goes to row 56, flagged capped but not
// replaced. Zero goes to row 0.
INSTANTIATE_TEST_SUITE_P(Diameters, WantedDiameter,
                         ::testing::Values(WantedCase{"d0_65_becomes_0_67", 0.65, 36, true, false},
                                           WantedCase{"d0_5_is_standard", 0.5, 31, false, false},
                                           WantedCase{"d2_is_capped_to_1_5", 2.0, 56, false, true},
                                           WantedCase{"d1_5_is_standard_not_capped", 1.5, 56, false, false},
                                           WantedCase{"d1_501_is_capped_to_1_5", 1.501, 56, false, true},
                                           WantedCase{"d1_499_becomes_1_5", 1.499, 56, true, false},
                                           WantedCase{"d0_06_becomes_0_063", 0.06, 0, true, false},
                                           WantedCase{"tolerance_of_a_micron", 0.6695, 36, true, false},
                                           WantedCase{"zero_becomes_the_thinnest", 0.0, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StrandCase {
    const char* name;
    double m;  // copper needed in units of one strand
    int strands;
};

class WantedStrands : public ::testing::TestWithParam<StrandCase> {};

TEST_P(WantedStrands, AcceptsUpToTenPercentMoreThanTheWholeCount)
{
    // About 0.7854 mm², the copper of one strand.
    const double As = kPi * 1.0 * 1.0 / 4;  // 1 mm wire
    const WindingCurrents currents{0, 0, GetParam().m * As};
    const auto choice = ChooseWireWanted(1.0, currents, 7, 0.2);
    ASSERT_FALSE(choice.tooManyStrands);
    EXPECT_EQ(choice.wire.strands, GetParam().strands);
}

INSTANTIATE_TEST_SUITE_P(Counts, WantedStrands,
                         ::testing::Values(StrandCase{"m2_05_gives_2", 2.05, 2}, StrandCase{"m2_25_gives_3", 2.25, 3},
                                           StrandCase{"m0_7_gives_1", 0.7, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutomaticWire, OneStrandOfTheNextLargerArea)
{
    // 1.5 mm² needs one strand of row 54, 1.4 mm, whose area π·0.7² = 1.53938 mm² is at least 1.5.
    const auto w = ChooseWireAutomatic({0, 0, 1.5}, 7, 0.2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->strands, 1);
    EXPECT_EQ(w->wireRow, 54);
    EXPECT_EQ(w->dw, 1.4);
    EXPECT_EQ(w->Sstrand, 1.53938);
}

TEST(AutomaticWire, MoreCopperThanTheLargestWireTakesTwoStrands)
{
    // 2.0 mm² exceeds the 1.5 mm wire's 1.767 mm², so two strands of 1.18 mm give 2·1.09359 ≈
    // 2.187 mm².
    const auto w = ChooseWireAutomatic({0, 0, 2.0}, 7, 0.2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->strands, 2);
    EXPECT_EQ(w->wireRow, 51);
    EXPECT_EQ(w->dw, 1.18);
}

TEST(AutomaticWire, SkinEffectAddsThinnerStrandsUntilTheRippleIsCarried)
{
    // 1 MHz: delta 0.066 mm; the ripple needs 0.5 mm² of skin-layer copper.
    const double delta = SkinDepth(1000);
    const auto w = ChooseWireAutomatic({0, 3.5, 1.0}, 7, delta);
    ASSERT_TRUE(w);
    // The second current field over 7 is the effective copper the strands must carry: 0.5 mm².
    EXPECT_GE(w->strands * w->Seff, 3.5 / 7);
    EXPECT_GT(w->strands, 1);
}

TEST(FillLayers, LaysLayersFromTheEdgeTowardTheCentre)
{
    // Rows hold 28, 21, 15, 9 and 2 turns, shrinking inward while the turn length grows. Zero-turn
    // rows bound both ends, and capacity is their sum, 75.
    const LayerModel m = FillLayers(1.0, 20, 10, 5);
    const std::vector<long long> turns{0, 28, 21, 15, 9, 2, 0};
    const std::vector<double> lengths{20, 24, 26, 30, 32, 36, 0};
    ASSERT_EQ(m.rows.size(), turns.size());
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(m.rows[i].turns, turns[i]) << i;
        EXPECT_DOUBLE_EQ(m.rows[i].turnLength, lengths[i]) << i;
    }
    EXPECT_EQ(m.capacity, 75);
    EXPECT_FALSE(m.tooManyLayers);
}

TEST(FillLayers, StopsOnceThePassesHaveRoom)
{
    // The fifth argument stops filling once the layers hold 40 passes. 28 is short, so the second
    // layer brings the capacity to 49.
    const LayerModel m = FillLayers(1.0, 20, 10, 5, 40);
    EXPECT_EQ(m.capacity, 49);  // 28 + 21
    EXPECT_EQ(m.rows.back().turns, 0);
}

TEST(FillLayers, AWindowNarrowerThanTwoPitchesTakesOneWire)
{
    // Only one wire fits, so the single filled row holds one turn.
    const LayerModel m = FillLayers(1.0, 5, 1.5, 2);
    ASSERT_EQ(m.rows.size(), 3u);
    EXPECT_EQ(m.rows[1].turns, 1);
    EXPECT_EQ(m.capacity, 1);
}

TEST(FillLayers, AnAbsurdWindowEndsInsteadOfRunningOn)
{
    // The huge window with a 0.1 pitch would need too many layers, so the call sets tooManyLayers
    // and returns.
    const LayerModel m = FillLayers(0.1, 1e12, 1e11, 5);
    EXPECT_TRUE(m.tooManyLayers);
}

}  // namespace
