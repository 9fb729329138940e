#include "pfc/PfcRun.h"

#include "PfcFixtures.h"

#include <gtest/gtest.h>

namespace {

struct LineExpectation {
    const PfcLine* line;
    double Pwind, Pwind_ac, Ptot_ac, dT_ac;
};

// The PFC window's defaults (85 to 265 V, 400 V, 300 W, 95 %, 100 kHz, 30 %, 7 A/mm², 60u Kool Mu,
// three rings "D 27,69"): 60 turns of one 0.9 mm strand in two layers. Expected values from
// ac_winding_reference.py, which works the whole choke from its inputs: Ieff² is the mean over the
// 360 samples of i² and of each sample's ripple harmonics at its own duty cycle.
TEST(PfcAcWinding, DefaultsMatchTheIndependentScript)
{
    PfcDesign d;
    const CalculatedPfc run = RunPfcCalculation(d, std::optional<CoreEntry>(D2769Ring()));
    ASSERT_TRUE(run.Completed());
    const PfcNumbers& n = run.n;
    ASSERT_EQ(n.turns.N, 60);
    ASSERT_EQ(n.wire.dw, 0.9);
    for (const LineExpectation& e :
         {LineExpectation{&n.low, 1.1485452789223811, 1.2320469400805458, 1.8735880610616582, 34.8656983296147},
          LineExpectation{&n.high, 0.11576474987011402, 0.16359283694587065, 0.9227035287599865, 19.326696713238462}}) {
        EXPECT_EQ(e.line->ac.layers, 2);
        EXPECT_NEAR(e.line->ac.Fr1, 10.183708375454778, 1e-11);
        EXPECT_NEAR(e.line->losses.Pwind, e.Pwind, 1e-12);
        EXPECT_NEAR(e.line->ac.Pwind, e.Pwind_ac, 1e-10);
        EXPECT_NEAR(e.line->ac.Ptot, e.Ptot_ac, 1e-10);
        EXPECT_NEAR(e.line->ac.dT, e.dT_ac, 1e-8);
    }
}

// The adviser's calculation keeps no samples and works out no AC figures.
TEST(PfcAcWinding, NoAcFiguresWithoutTheSamples)
{
    PfcDesign d;
    const CalculatedPfc run = RunPfcCalculation(d, std::optional<CoreEntry>(D2769Ring()));
    ASSERT_TRUE(run.Completed());
    const PfcNumbers n = ComputePfcNumbers(run.c, *run.material, run.core, false);
    EXPECT_EQ(n.low.ac.layers, 0);
    EXPECT_EQ(n.low.losses.Ptot, run.n.low.losses.Ptot);
}

}  // namespace
