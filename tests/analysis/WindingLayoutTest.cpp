/*
 * Checks ComputeWindingLayout against hand-counted layers on a small ring window, then against the
 * worked example run through RunCalculation and AnalyseDesign. Wound builds the DesignNumbers that
 * ComputeWindingLayout reads, with passes as turns times strands and layers from FillLayers. The
 * parametrized cases compare passes and capacity per used layer, each layer's centre diameter and
 * the diameter left free inside the last layer.
 */
#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The window of ID 10 mm, OD 20 mm, H 5 mm at a pitch of 1 mm: layers of 28, 21, 15, 9 and 2 passes.
CoreNumbers SmallRing()
{
    CoreNumbers core;
    core.OD = 20;
    core.ID = 10;
    core.H = 5;
    return core;
}

// Passes are turns times strands: 20 turns of 3 strands give 60 passes, which fill 28 and 21 and
// leave 11 in the third layer of 15.
DesignNumbers Wound(int N, int strands)
{
    DesignNumbers n;
    n.turns.N = N;
    n.wire.strands = strands;
    n.wire.wireRow = 0;
    // The cast comes before the product, so a large N times strands is multiplied in long long,
    // not int.
    n.passes = (long long)N * strands;
    // The same 20, 10 and 5 mm as SmallRing, at a 1 mm pitch.
    n.layers = FillLayers(1.0, 20, 10, 5, n.passes);
    return n;
}

struct LayoutCase {
    const char* name;
    int N, strands;
    std::vector<long long> passes;     // per used layer
    std::vector<long long> capacity;   // per used layer
    double freeDiameter_mm;
};

class WindingLayoutFill : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WindingLayoutFill, FillsTheLayersInOrder)
{
    const LayoutCase& e = GetParam();
    const WindingLayout layout = ComputeWindingLayout(Wound(e.N, e.strands), SmallRing());
    ASSERT_EQ(layout.layers.size(), e.passes.size());
    for (std::size_t i = 0; i < e.passes.size(); ++i) {
        EXPECT_EQ(layout.layers[i].passes, e.passes[i]) << i;
        EXPECT_EQ(layout.layers[i].capacity, e.capacity[i]) << i;
        // Centres step inward by two pitches: ID 10 less 1 gives 9, then 7, 5 and so on.
        EXPECT_DOUBLE_EQ(layout.layers[i].centreDiameter_mm, 9.0 - 2.0 * double(i)) << i;
    }
    EXPECT_EQ(layout.lastLayerPasses, e.passes.back());
    EXPECT_DOUBLE_EQ(layout.freeDiameter_mm, e.freeDiameter_mm);
}

// The free diameter is ID less two pitches per used layer: 10 − 2 = 8 for one layer, 6 for two, 4
// for three, 0 once all five are used.
INSTANTIATE_TEST_SUITE_P(
    Window, WindingLayoutFill,
    ::testing::Values(LayoutCase{"OnePass", 1, 1, {1}, {28}, 8},
                      LayoutCase{"FirstLayerExactlyFull", 28, 1, {28}, {28}, 8},
                      LayoutCase{"OneIntoTheSecondLayer", 29, 1, {28, 1}, {28, 21}, 6},
                      LayoutCase{"ThreeStrandsThreeLayers", 20, 3, {28, 21, 11}, {28, 21, 15}, 4},
                      LayoutCase{"WindowExactlyFull", 75, 1, {28, 21, 15, 9, 2}, {28, 21, 15, 9, 2}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindingLayout, WorkedExampleLiesInTheFirstLayer)
{
    ChokeDesign d = WorkedExampleDesign();
    RunRecorder recorder;
    const CalculatedDesign run = RunCalculation(d, recorder);
    ASSERT_EQ(run.outcome, RunOutcome::Completed);
    const WindingLayout layout = AnalyseDesign(run).figures.winding;
    // 19 passes of the 1.45 mm wire (1.557 mm enamelled, pitch 1.79055 mm) in the first layer of 21.
    ASSERT_EQ(layout.layers.size(), 1u);
    EXPECT_EQ(layout.layers[0].passes, 19);
    EXPECT_EQ(layout.layers[0].capacity, 21);
    EXPECT_EQ(layout.passes, 19);
    EXPECT_EQ(layout.N, 19);
    EXPECT_EQ(layout.strands, 1);
    EXPECT_EQ(layout.insulated_mm, 1.557);
    // One layer used, so 14.1 mm less two pitches.
    EXPECT_NEAR(layout.freeDiameter_mm, 14.1 - 2 * 1.79055, 1e-12);
}

}  // namespace
