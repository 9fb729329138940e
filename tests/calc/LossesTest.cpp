/*
 * Checks ComputeLosses against hand-worked numbers for the fixed window in kLayers. The number of
 * passes picks how far the layers are walked, which sets the wire length and winding area. The
 * outer size, the surface and a fixed number of resistance and rise passes then follow from those.
 */
#include "calc/Constants.h"
#include "calc/Losses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The window of ID 10 mm with a 1 mm pitch: layers of 28, 21, 15, 9 and 2 turns.
const LayerModel kLayers = FillLayers(1.0, 20, 10, 5);

// Pv and Irms default to zero, so the core loss and the rise vanish unless a test sets them.
LossInputs Inputs(long long passes, double Pv = 0, double Irms = 0)
{
    return {passes, 1, 0.5, Irms, Pv, 20, 10, 5, 2.0};
}

TEST(Losses, OnePassUsesTheFirstTurnAndOnePitchSquared)
{
    const LossResult r = ComputeLosses(Inputs(1), kLayers);
    // The first layer's turn is 24 mm, given in metres.
    EXPECT_DOUBLE_EQ(r.lw, 24.0 / 1000);
    EXPECT_DOUBLE_EQ(r.Awind, kPi / 4 * 1.0);
}

TEST(Losses, PassesFillingTheFirstLayerTakeItsWholeRing)
{
    const LossResult r = ComputeLosses(Inputs(28), kLayers);
    // The 28 turns fill the first layer, whose ring runs from diameter 10 down to 8.
    EXPECT_DOUBLE_EQ(r.lw, 28 * 24.0 / 1000);
    EXPECT_NEAR(r.Awind, kPi / 4 * (100 - 64), 1e-12);
}

TEST(Losses, PassesFillingTheWholeWindowWalkEveryLayer)
{
    const LossResult r = ComputeLosses(Inputs(75), kLayers);
    // Each layer's turn is longer than the last, weighted by its turn count.
    EXPECT_DOUBLE_EQ(r.lw, (28 * 24.0 + 21 * 26 + 15 * 30 + 9 * 32 + 2 * 36) / 1000);
    EXPECT_NEAR(r.Awind, kPi / 4 * 100, 1e-9);  // the whole window
}

TEST(Losses, WithoutLossTheResistanceIsThatAt25Degrees)
{
    const LossResult r = ComputeLosses(Inputs(28), kLayers);
    EXPECT_EQ(r.Pcore, 0.0);
    EXPECT_EQ(r.dT, 0.0);
    // With no rise, 1.0214 is 1 + 0.00428·5, the same factor as in the loop below at dT = 0.
    EXPECT_DOUBLE_EQ(r.Rw, 0.0175 * 1.0214 * r.lw / 0.5);
}

TEST(Losses, OuterSizeAndRiseFollowFromTheWindingArea)
{
    const LossResult r = ComputeLosses(Inputs(28, 100, 3), kLayers);
    // The winding area widens a 20 mm disc and adds height over the 20 mm diameter.
    const double Dout = std::sqrt(400 + 4 * r.Awind / kPi);
    const double Hout = 5 + 2 * r.Awind / (kPi * 20);
    EXPECT_DOUBLE_EQ(r.Dout, Dout);
    EXPECT_DOUBLE_EQ(r.Hout, Hout);
    EXPECT_DOUBLE_EQ(r.Ssurf, kPi * (Dout * Hout + Dout * Dout / 2) / 100);
    EXPECT_DOUBLE_EQ(r.Pcore, 0.2);
    // The fifth pass: resistance at the rise of the fourth, rise from the total of the fifth.
    double dT = 0, Rw = 0, Ptot = 0;
    for (int i = 0; i < 5; ++i) {
        Rw = 0.0175 * r.lw * (1 + 0.00428 * (dT + 5)) / 0.5;
        // 9 is Irms² for Irms = 3.
        Ptot = 0.2 + Rw * 9;
        dT = std::pow(1000 * Ptot / r.Ssurf, 0.833);
    }
    EXPECT_DOUBLE_EQ(r.Rw, Rw);
    EXPECT_DOUBLE_EQ(r.Ptot, Ptot);
    EXPECT_DOUBLE_EQ(r.dT, dT);
}

}  // namespace
