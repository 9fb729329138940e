#include "calc/AcWinding.h"
#include "calc/Constants.h"
#include "cores/CoreEntry.h"

#include "CalculatedRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Dowell's factor by the formula in 40-digit arithmetic (mpmath).
struct DowellCase {
    const char* name;
    double delta;
    int layers;
    double Fr;
};

class DowellFactorTest : public testing::TestWithParam<DowellCase> {};

TEST_P(DowellFactorTest, MatchesTheFormula)
{
    const DowellCase& c = GetParam();
    EXPECT_NEAR(DowellFactor(c.delta, c.layers), c.Fr, 1e-13 * c.Fr);
}

INSTANTIATE_TEST_SUITE_P(
    AcWinding, DowellFactorTest,
    testing::Values(DowellCase{"OneLayerAtOne", 1.0, 1, 1.0856357047503276},
                    DowellCase{"TwoLayersAtOne", 1.0, 2, 1.4060090766532731},
                    DowellCase{"ThreeLayersAtOne", 1.0, 3, 1.9399646964915157},
                    // Either side of Δ = 1, where the power series give way to the exponentials.
                    DowellCase{"ThreeLayersJustBelowOne", 0.999999, 3, 1.93996108192679},
                    DowellCase{"ThreeLayersJustAboveOne", 1.000001, 3, 1.9399683110659686},
                    DowellCase{"OneLayerAtAHalf", 0.5, 1, 1.0055423617745913},
                    DowellCase{"TwoLayersAtTwo", 2.0, 2, 5.1464894148462418},
                    DowellCase{"ThreeLayersAtTwo", 2.0, 3, 10.560961028307461},
                    DowellCase{"ThreeLayersAtAHundredth", 0.01, 3, 1.0000000097777778},
                    // Either side of Δ = 40, beyond which both ratios are taken as 1.
                    DowellCase{"ThreeLayersJustBelowForty", 39.9, 3, 252.7},
                    DowellCase{"ThreeLayersJustAboveForty", 40.1, 3, 253.96666666666667}),
    [](const testing::TestParamInfo<DowellCase>& info) { return std::string(info.param.name); });

TEST(AcWinding, DowellFactorTendsToOneAsThePenetrationVanishes)
{
    for (int m : {1, 2, 5, 30}) {
        EXPECT_EQ(DowellFactor(0.0, m), 1.0) << m;
        EXPECT_NEAR(DowellFactor(1e-6, m), 1.0, 1e-15) << m;
        EXPECT_NEAR(DowellFactor(1e-3, m), 1.0, 1e-9 * m * m) << m;
    }
}

TEST(AcWinding, DowellFactorTendsToItsLineForThickWire)
{
    for (int m : {1, 2, 3, 8})
        for (double delta : {30.0, 60.0, 800.0}) {
            const double line = delta * (1.0 + 2.0 * (m * m - 1) / 3.0);
            EXPECT_NEAR(DowellFactor(delta, m), line, 1e-12 * line) << delta << " " << m;
        }
}

// The harmonics' power of a triangle against its RMS²: Σ An²/2 = dI²/12 less what lies beyond the
// last harmonic, at most dI²/(2π⁴D²(1−D)²)·1/(3N³).
TEST(AcWinding, HarmonicsOfTheTriangleSumToItsSquareWithinTheTruncation)
{
    const double dI = 2.5;
    for (double D : {0.1, 0.5, 0.9}) {
        double sum = 0;
        for (int n = 1; n <= kRippleHarmonics; ++n) sum += std::pow(RippleHarmonicAmplitude(dI, D, n), 2) / 2;
        const double shape = kPi * kPi * D * (1 - D);
        const double tail = dI * dI / (2 * shape * shape) / (3.0 * std::pow(kRippleHarmonics, 3));
        EXPECT_LE(sum, dI * dI / 12) << D;
        EXPECT_GE(sum, dI * dI / 12 - tail) << D;
    }
}

TEST(AcWinding, SymmetricTriangleHasOnlyOddHarmonics)
{
    const double dI = 3.0;
    for (int n = 1; n <= 9; ++n) {
        const double A = RippleHarmonicAmplitude(dI, 0.5, n);
        if (n % 2 == 0)
            EXPECT_NEAR(A, 0.0, 1e-15) << n;
        else
            EXPECT_NEAR(A, 4 * dI / (kPi * kPi * n * n), 1e-15) << n;
    }
    EXPECT_EQ(RippleHarmonicAmplitude(dI, 0.0, 1), 0.0);
    EXPECT_EQ(RippleHarmonicAmplitude(dI, 1.0, 1), 0.0);
}

HarmonicFactors Unity()
{
    HarmonicFactors f;
    f.layers = 1;
    f.Fr.fill(1.0);
    return f;
}

// With every factor 1 the effective square current is the RMS² of the calculation.
TEST(AcWinding, UnitFactorsGiveTheRmsOfTheCalculation)
{
    for (double D : {0.1, 0.5, 0.9}) {
        const double Inom = 10, dI = 2.957;
        const RippleShape ripple{dI, D};
        const double Ieff2 = Inom * Inom + MeanRippleSquare(Unity(), {&ripple, 1});
        const double Irms = ComputeWindingCurrents(Inom, dI, 7).Irms;
        const double shape = kPi * kPi * D * (1 - D);
        EXPECT_NEAR(Ieff2, Irms * Irms, dI * dI / (2 * shape * shape) / (3.0 * 1e6) + 1e-12) << D;
    }
}

// The sum by recurrence against the amplitudes one by one, for ripples of unequal factors, and the
// mean over several ripples (more than one group of four, one without ripple).
TEST(AcWinding, MeanOverRipplesIsTheMeanOfEachRipplesSum)
{
    HarmonicFactors f;
    f.layers = 2;
    for (int n = 1; n <= kRippleHarmonics; ++n) f.Fr[std::size_t(n - 1)] = 1.0 + 0.5 * std::sqrt(double(n));
    const std::vector<RippleShape> ripples = {{1.0, 0.13}, {2.0, 0.5}, {0.5, 0.77}, {3.0, 0.95}, {4.0, 1.0}, {1.5, 0.31}};
    double expected = 0;
    for (const RippleShape& r : ripples)
        for (int n = 1; n <= kRippleHarmonics; ++n)
            expected += f.Fr[std::size_t(n - 1)] * std::pow(RippleHarmonicAmplitude(r.dI_A, r.duty, n), 2) / 2;
    expected /= double(ripples.size());
    EXPECT_NEAR(MeanRippleSquare(f, ripples), expected, 1e-12 * expected);
}

TEST(AcWinding, FactorsOfALayerCountFollowFromTheWiresSkin)
{
    const WireSkin skin = ComputeWireSkin(1.45, 1.15 * 1.557, 100);
    // δ = 2.0871/√(n·100) mm; Δ = (π/4)^¾·(d/δ)·√(d/p).
    for (int n : {1, 7, 100}) {
        const double delta = std::pow(kPi / 4, 0.75) * (1.45 / (2.0871 / std::sqrt(n * 100.0))) * std::sqrt(1.45 / (1.15 * 1.557));
        EXPECT_NEAR(skin.penetration[std::size_t(n - 1)], delta, 1e-13 * delta) << n;
        for (int m : {1, 4})
            EXPECT_NEAR(FactorsForLayers(skin, m).Fr[std::size_t(n - 1)], DowellFactor(delta, m), 1e-12 * delta * m * m);
    }
}

// The default design of the main window ("D 27,69", 125u Kool Mu, 20 µH, 24 V / 12 V, 10 A, 100 kHz,
// 7 A/mm²): 14 turns of one strand of 1.45 mm in one layer. Expected values from
// ac_winding_reference.py, which works the whole design from its inputs.
TEST(AcWinding, DefaultDesignMatchesTheIndependentScript)
{
    ChokeDesign d;
    TakeCoreValues(d, {QStringLiteral("D 27,69"), QStringLiteral("27.69"), QStringLiteral("14.1"),
                       QStringLiteral("11.94"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    const CalculatedDesign run = Calculate(d);
    ASSERT_TRUE(run.Completed());
    ASSERT_EQ(run.n.turns.N, 14);
    ASSERT_EQ(run.n.wire.dw, 1.45);
    const AcWindingLoss ac = ComputeAcWinding(run.n, run.c, run.core);
    EXPECT_EQ(ac.layers, 1);
    EXPECT_NEAR(ac.Fr1, 5.21551988989295, 1e-12);
    EXPECT_NEAR(run.n.losses.Pwind, 0.7500140942133795, 1e-12);
    EXPECT_NEAR(ac.Pwind, 0.7745161826741074, 1e-10);
    EXPECT_NEAR(ac.Ptot, 1.1495463022647632, 1e-10);
    EXPECT_NEAR(ac.dT, 24.50559063791627, 1e-8);
}

}  // namespace
