#include "calc/DutyCycleLoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

const Material& Entry(int number) { return MaterialLibrary()[std::size_t(number - 1)]; }

// ∫₀^2π |cos θ|^a dθ by the midpoint rule, apart from the closed form the program uses.
double CosinePowerIntegralByMidpoints(double a)
{
    constexpr int kSteps = 200000;
    double sum = 0;
    for (int i = 0; i < kSteps; ++i) sum += std::pow(std::abs(std::cos((i + 0.5) * 2 * kPi / kSteps)), a);
    return sum * 2 * kPi / kSteps;
}

// The improved generalised Steinmetz equation over one period of a sampled flux B(x), x the share of
// the period from 0 to 1: (1/T)·∫ ki·|dB/dt|^alpha·ΔB^(beta−alpha) dt with f in kHz, as the loss rule
// takes it, and ki = k / ((2π)^(alpha−1)·∫|cos θ|^alpha·2^(beta−alpha) dθ).
double IgseByIntegration(const std::function<double(double)>& B, double swing_T, double k, double alpha, double beta,
                         double F_kHz)
{
    constexpr int kSamples = 200000;
    const double ki = k / (std::pow(2 * kPi, alpha - 1) * CosinePowerIntegralByMidpoints(alpha) * std::pow(2.0, beta - alpha));
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double dB_dx = (B(double(i + 1) / kSamples) - B(double(i) / kSamples)) * kSamples;
        sum += std::pow(std::abs(dB_dx * F_kHz), alpha) / kSamples;  // dB/dt = f·dB/dx
    }
    return ki * std::pow(swing_T, beta - alpha) * sum;
}

// A flux from −Bac to +Bac in the share D of the period and back in the rest.
std::function<double(double)> Triangle(double Bac_T, double D)
{
    return [=](double x) { return x <= D ? -Bac_T + 2 * Bac_T * x / D : Bac_T - 2 * Bac_T * (x - D) / (1 - D); };
}

TEST(DutyCycleLoss, SquareExponentsAtHalfDutyGiveEightOverPiSquared)
{
    EXPECT_NEAR(TriangularToSineLossRatio(2.0, 0.5), 8.0 / (kPi * kPi), 1e-14);
}

struct PowerLawCase {
    const char* name;
    int entry;  // a PowerLaw material of the library
};

class TriangularLossOfPowerLaw : public ::testing::TestWithParam<PowerLawCase> {};

// For a pure power law the sine of the loss rule comes back from the integral, and the closed form
// of the triangle matches its integral from D = 0.05 to 0.95 within 0.1 %.
TEST_P(TriangularLossOfPowerLaw, MatchesTheIntegralOfTheWaveform)
{
    const Material& m = Entry(GetParam().entry);
    const double k = m.lossCoef[0], beta = m.lossCoef[1], alpha = m.lossCoef[2];
    const double Bac = 0.05, F = 100;
    const double sine = IgseByIntegration([&](double x) { return Bac * std::sin(2 * kPi * x); }, 2 * Bac, k, alpha, beta, F);
    EXPECT_NEAR(sine / CoreLossDensity(m, Bac, F), 1.0, 1e-4);
    for (int step = 1; step <= 19; ++step) {
        const double D = 0.05 * step;
        const double integral = IgseByIntegration(Triangle(Bac, D), 2 * Bac, k, alpha, beta, F);
        EXPECT_NEAR(TriangularCoreLossDensity(m, Bac, F, D) / integral, 1.0, 1e-3) << "D = " << D;
    }
}

INSTANTIATE_TEST_SUITE_P(Materials, TriangularLossOfPowerLaw,
                         ::testing::Values(PowerLawCase{"KoolMu26u", 6}, PowerLawCase{"KoolMu60u", 8},
                                           PowerLawCase{"KoolMu125u", 11}, PowerLawCase{"MP60", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RatioCase {
    const char* name;
    double alpha, duty, ratio;  // ratio by a separate numerical integration
};

class TriangularToSine : public ::testing::TestWithParam<RatioCase> {};

TEST_P(TriangularToSine, FollowsTheFrequencyExponentAndTheDuty)
{
    EXPECT_NEAR(TriangularToSineLossRatio(GetParam().alpha, GetParam().duty), GetParam().ratio, 1e-6);
}

// Kool Mu 26u and 40u (alpha 1.46) lose 32 % more than the sine at D = 0.1 and 8 % less at 0.5;
// at alpha = 1 (the Russian grades) the shape of the flux does not matter.
INSTANTIATE_TEST_SUITE_P(
    Exponents, TriangularToSine,
    ::testing::Values(RatioCase{"KoolMu26uAtTenth", 1.46, 0.1, 1.316428}, RatioCase{"KoolMu26uAtHalf", 1.46, 0.5, 0.920663},
                      RatioCase{"KoolMu60uAtTenth", 1.29, 0.1, 1.161063}, RatioCase{"KoolMu60uAtHalf", 1.29, 0.5, 0.952448},
                      RatioCase{"KoolMu125uAtTenth", 1.63, 0.1, 1.528819}, RatioCase{"KoolMu125uAtNinetenths", 1.63, 0.9, 1.528819},
                      RatioCase{"LinearInFrequency", 1.0, 0.2, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The four-term rule's slopes against their derivatives worked by hand: for Pv = f·h(B) + d·F²·B²,
// d ln Pv / d ln f = (f·h + 2·d·F²·B²) / Pv, and d ln Pv / d ln B the two terms' own slopes weighted
// by their shares.
TEST(DutyCycleLoss, LocalExponentsOfTheFourTermRuleAreItsSlopes)
{
    for (const auto& [entry, B, F] : {std::tuple{3, 0.1, 100.0}, std::tuple{3, 0.024, 100.0}, std::tuple{1, 0.2, 20.0}}) {
        const Material& m = Entry(entry);
        const auto& c = m.lossCoef;
        const double q = c[0] / std::pow(B, 3) + c[1] / std::pow(B, 2.3) + c[2] / std::pow(B, 1.65);
        const double hysteresis = 1000 * F / q, eddy = c[3] * F * F * B * B;
        const double hysteresisSlopeB =
            (3 * c[0] / std::pow(B, 3) + 2.3 * c[1] / std::pow(B, 2.3) + 1.65 * c[2] / std::pow(B, 1.65)) / q;
        const SteinmetzExponents e = LocalSteinmetzExponents(m, B, F);
        EXPECT_NEAR(e.alpha, (hysteresis + 2 * eddy) / (hysteresis + eddy), 1e-3) << entry << " " << B;
        EXPECT_NEAR(e.beta, (hysteresis * hysteresisSlopeB + 2 * eddy) / (hysteresis + eddy), 1e-3) << entry << " " << B;
    }
    const SteinmetzExponents powerLaw = LocalSteinmetzExponents(Entry(8), 0.1, 100);
    EXPECT_EQ(powerLaw.alpha, 1.29);
    EXPECT_EQ(powerLaw.beta, 2.01);
}

TEST(DutyCycleLoss, NoSwingIsNoLoss)
{
    EXPECT_EQ(TriangularCoreLossDensity(Entry(3), 0.0, 100, 0.5), 0.0);
    EXPECT_EQ(TriangularCoreLossDensity(Entry(8), 0.0, 100, 0.5), 0.0);
    // D at 0 or 1 leaves no swing in the converter; the formula itself would divide by zero there.
    EXPECT_EQ(TriangularCoreLossDensity(Entry(8), 0.05, 100, 0.0), 0.0);
    EXPECT_EQ(TriangularCoreLossDensity(Entry(8), 0.05, 100, 1.0), 0.0);
}

}  // namespace
