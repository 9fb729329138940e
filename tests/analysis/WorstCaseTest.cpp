#include "analysis/WorstCase.h"
#include "calc/NumberFormat.h"

#include "CalculatedRun.h"
#include "Designs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ResultTexts Texts(const WorstCaseCorner& corner) { return FormatResultTexts(corner.shown); }

// The worked example at the usual 8 %: the hand calculation with mui 69 and 81 on the same 19 turns
// of the 1.45 mm wire. The core loss stays, the ripple grows as the inductance falls.
TEST(WorstCase, WorkedExampleAtEightPercent)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const WorstCase w = ComputeWorstCase(d.c, *d.material, d.core, d.n, 8.0);
    ASSERT_TRUE(CornerCompleted(w.low));
    ASSERT_TRUE(CornerCompleted(w.high));
    const ResultTexts low = Texts(w.low), high = Texts(w.high);
    EXPECT_EQ(low.Lnom, u"19.591");
    EXPECT_EQ(low.L0, u"32.238");
    EXPECT_EQ(low.dI, u"3.063");
    EXPECT_EQ(low.Ipk, u"11.531");
    EXPECT_EQ(low.Bmax, u"0.233");  // 0.92 x B at 3400 A/m
    EXPECT_EQ(low.Pcore, u"1.092");
    EXPECT_EQ(high.Lnom, u"22.998");
    EXPECT_EQ(high.L0, u"37.845");
    EXPECT_EQ(high.dI, u"2.609");
    EXPECT_EQ(high.Ipk, u"11.304");
    EXPECT_EQ(high.Bmax, u"0.267");  // 1.08 x B at 3300 A/m: the peak field fell below 3400 A/m
    EXPECT_EQ(high.Pcore, u"1.092");
    EXPECT_EQ(low.N, u"19");
    EXPECT_EQ(high.strands, u"1");
    EXPECT_EQ(high.dw, u"1.45");

    // 19.591 µH < 20 µH; with mui 69 the turns search settles at 20 turns (21.116 µH).
    EXPECT_EQ(w.requiredL_uH, 20.0);
    EXPECT_EQ(w.requirementCurrent_A, 10.0);
    EXPECT_NEAR(w.lowL_uH, 19.591314459804572, 1e-9);
    EXPECT_FALSE(w.guaranteed);
    EXPECT_EQ(w.turnsForGuarantee, 20);
}

class WorstCaseScaling : public ::testing::TestWithParam<double> {};

TEST_P(WorstCaseScaling, InductancesScaleByTheToleranceAndTheCoreLossStays)
{
    const double t = GetParam() / 100.0;
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const WorstCase w = ComputeWorstCase(d.c, *d.material, d.core, d.n, GetParam());
    EXPECT_EQ(w.tolerance_pct, GetParam());
    const ResultNumbers& nominal = d.n.shown;
    for (const auto& [corner, factor] : {std::pair{w.low, 1.0 - t}, std::pair{w.high, 1.0 + t}}) {
        ASSERT_TRUE(CornerCompleted(corner)) << factor;
        EXPECT_EQ(corner.factor, factor);
        const ResultNumbers& v = corner.shown;
        EXPECT_NEAR(v.Lnom, nominal.Lnom * factor, 1e-12 * nominal.Lnom) << factor;
        EXPECT_NEAR(v.L0, nominal.L0 * factor, 1e-12 * nominal.L0) << factor;
        EXPECT_NEAR(v.dI, nominal.dI / factor, 1e-12 * nominal.dI) << factor;
        EXPECT_NEAR(v.Ipk, 10.0 + nominal.dI / factor / 2.0, 1e-12 * nominal.Ipk) << factor;
        EXPECT_EQ(v.Pcore, nominal.Pcore) << factor;
        EXPECT_EQ(v.N, nominal.N);
        EXPECT_EQ(v.strands, nominal.strands);
        EXPECT_EQ(v.dw, nominal.dw);
    }
}

INSTANTIATE_TEST_SUITE_P(Tolerances, WorstCaseScaling, ::testing::Values(0.0, 5.0, 8.0, 30.0));

TEST(WorstCase, ZeroToleranceGivesTheDesignItselfAtBothCorners)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const WorstCase w = ComputeWorstCase(d.c, *d.material, d.core, d.n, 0.0);
    const ResultTexts nominal = FormatResultTexts(d.n.shown);
    for (const WorstCaseCorner& corner : {w.low, w.high}) {
        const ResultTexts texts = Texts(corner);
        for (std::size_t i = 0; i < nominal.Named().size(); ++i)
            EXPECT_EQ(*texts.Named()[i].second, *nominal.Named()[i].second) << nominal.Named()[i].first.toString().toStdString();
    }
    EXPECT_TRUE(w.guaranteed);
    EXPECT_FALSE(w.turnsForGuarantee);
}

struct GuaranteeCase {
    const char* name;
    double tolerance_pct;
    bool guaranteed;
    std::optional<int> turns;
};

class WorstCaseGuarantee : public ::testing::TestWithParam<GuaranteeCase> {};

// 21.294907 µH x (1 - t) falls below the 20 µH asked for at t = 6.08 %.
TEST_P(WorstCaseGuarantee, FollowsTheLowCornersInductance)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const WorstCase w = ComputeWorstCase(d.c, *d.material, d.core, d.n, GetParam().tolerance_pct);
    EXPECT_EQ(w.guaranteed, GetParam().guaranteed);
    EXPECT_EQ(w.turnsForGuarantee, GetParam().turns);
}

INSTANTIATE_TEST_SUITE_P(Tolerances, WorstCaseGuarantee,
                         ::testing::Values(GuaranteeCase{"Five", 5.0, true, std::nullopt},         // 20.230 µH
                                           GuaranteeCase{"Six", 6.0, true, std::nullopt},          // 20.017 µH
                                           GuaranteeCase{"SixPointOne", 6.1, false, 20},           // 19.996 µH
                                           GuaranteeCase{"Thirty", 30.0, false, 24}),              // mui 52.5
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorstCase, GuaranteedExactlyAtTheRequiredInductance)
{
    CalculatedDesign d = Calculate(WorkedExampleDesign());
    const double Lnom = d.n.rated.Lnom;  // at t = 0 the low corner is the design itself
    const auto guaranteedFor = [&](double required) {
        d.n.op.L = required;
        return ComputeWorstCase(d.c, *d.material, d.core, d.n, 0.0).guaranteed;
    };
    EXPECT_TRUE(guaranteedFor(std::nextafter(Lnom, 0.0)));
    EXPECT_TRUE(guaranteedFor(Lnom));
    EXPECT_FALSE(guaranteedFor(std::nextafter(Lnom, 100.0)));
}

// In the minimum-current mode the turns give 30 µH at 1 A, not at the rated current.
TEST(WorstCase, MinimumCurrentModeComparesAtTheMinimumCurrent)
{
    ChokeDesign design = WorkedExampleDesign();
    design.us_Imin = 1;
    const CalculatedDesign d = Calculate(design);
    ASSERT_EQ(d.n.turns.N, 18);
    const WorstCase exact = ComputeWorstCase(d.c, *d.material, d.core, d.n, 0.0);
    EXPECT_EQ(exact.requiredL_uH, 30.0);
    EXPECT_EQ(exact.requirementCurrent_A, 1.0);
    EXPECT_NEAR(exact.lowL_uH, 31.08679529095142, 1e-9);  // while Lnom at 10 A is 19.662 µH
    EXPECT_TRUE(exact.guaranteed);

    const WorstCase eight = ComputeWorstCase(d.c, *d.material, d.core, d.n, 8.0);
    EXPECT_NEAR(eight.lowL_uH, 28.599851667675303, 1e-9);
    EXPECT_FALSE(eight.guaranteed);
    EXPECT_EQ(eight.turnsForGuarantee, 19);
}

// 14 turns of 75u Kool Mu at 54 A with 6.653 A of ripple peak at 12639 A/m, inside the B(H) table
// that ends at 12900 A/m. At 30 % the ripple grows to 9.504 A and the peak field to 12953 A/m.
TEST(WorstCase, CornerWhosePeakFieldLeavesTheCurveStops)
{
    const CalculatedDesign d = Calculate(KoolMu75NearTheCurvesEnd());
    ASSERT_TRUE(IsCompleted(d.n.outcome));
    ASSERT_EQ(d.n.turns.N, 14);
    ASSERT_EQ(FormatFixed(d.n.rated.dI, 3), u"6.653");

    const WorstCase thirty = ComputeWorstCase(d.c, *d.material, d.core, d.n, 30.0);
    EXPECT_EQ(thirty.low.outcome, RunOutcome::StoppedByField);
    EXPECT_TRUE(CornerCompleted(thirty.high));
    const WorstCase eight = ComputeWorstCase(d.c, *d.material, d.core, d.n, 8.0);  // 12703 A/m
    EXPECT_TRUE(CornerCompleted(eight.low));
}

TEST(WorstCase, ToleranceRangeIncludesBothEnds)
{
    for (double inside : {0.0, 8.0, 30.0}) EXPECT_TRUE(IsToleranceInRange(inside)) << inside;
    for (double outside : {-0.001, 30.001, std::nan("")}) EXPECT_FALSE(IsToleranceInRange(outside)) << outside;

    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    EXPECT_EQ(ComputeWorstCase(d.c, *d.material, d.core, d.n, 45.0).tolerance_pct, 30.0);
    EXPECT_EQ(ComputeWorstCase(d.c, *d.material, d.core, d.n, -5.0).tolerance_pct, 0.0);
}

}  // namespace
