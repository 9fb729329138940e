/*
 * Checks the magnetic design steps in order. ComputeOperatingPoint turns the converter inputs into
 * duty, on-time, volt-microseconds, inductance and bias current. FindTurns searches the turns for
 * a material and core. ComputeRatedValues derives the rated inductance, ripple, peak current,
 * field and flux density from those turns. Failures come back as empty results: a field beyond the
 * material's curve gives no turns or no rated values, while an uncountable turns count sets
 * tooLarge instead.
 */
#include "calc/Constants.h"
#include "calc/MagneticDesign.h"

#include <gtest/gtest.h>

namespace {

// Library entries are numbered from 1.
const Material& Entry(int number) { return MaterialLibrary()[std::size_t(number - 1)]; }

TEST(OperatingPoint, OutputChokeWithMinimumCurrentDerivesTheInductance)
{
    const OperatingPoint op = ComputeOperatingPoint({false, true, 20, 24, 12, 10, 1, 100});
    // Duty 0.5 is 12/24, ton is half of the 10 µs period at 100 kHz, and Vus is 12 V over those 5
    // µs.
    EXPECT_DOUBLE_EQ(op.duty, 0.5);
    EXPECT_DOUBLE_EQ(op.ton, 5);
    EXPECT_DOUBLE_EQ(op.Vus, 60);
    EXPECT_DOUBLE_EQ(op.L, 30);
    EXPECT_DOUBLE_EQ(op.Ibias, 1);
}

TEST(OperatingPoint, OtherApplicationUsesBothVoltagesForTheDuty)
{
    const OperatingPoint op = ComputeOperatingPoint({true, false, 20, 24, 12, 10, 1, 100});
    EXPECT_DOUBLE_EQ(op.duty, 12.0 / 36.0);
    // Duty is 12/(24 + 12); the inductance and bias current are taken as given, with no
    // minimum-current step.
    EXPECT_DOUBLE_EQ(op.Vus, 24 * (12.0 / 36.0) / 100 * 1000);
    EXPECT_DOUBLE_EQ(op.L, 20);
    EXPECT_DOUBLE_EQ(op.Ibias, 10);
}

// Without bias current the permeability stays at mui, so N = ceil(sqrt(L / AL0)).
TEST(FindTurns, RoundsTheTurnsUp)
{
    const MagneticCore core{65.4, 63.5};
    // Material 1 has mui 35, so AL0 comes from that permeability and the core's two dimensions; L
    // = 16·AL0 gives exactly N = 4.
    const double AL0 = kMu0_uHpm * 35 * 65.4 / 63.5 / 1000;
    OperatingPoint op{0.5, 5, 60, 16 * AL0, 0};
    auto t = FindTurns(Entry(1), core, op, 0);
    ASSERT_TRUE(t.turns);
    EXPECT_EQ(t.turns->N, 4);
    EXPECT_DOUBLE_EQ(t.turns->AL0, AL0);

    // Any excess over 16·AL0 rounds the turns up to 5.
    op.L = 16 * AL0 * (1 + 1e-9);
    t = FindTurns(Entry(1), core, op, 0);
    ASSERT_TRUE(t.turns);
    EXPECT_EQ(t.turns->N, 5);
}

TEST(FindTurns, StopsWhenABiasPassRunsBeyondTheCurve)
{
    // 75u Kool Mu, 100 A: the first pass gives 15 turns and 23,600 A/m, beyond its 12,800 A/m.
    const OperatingPoint op{0.5, 5, 60, 20, 100};
    const TurnsOutcome t = FindTurns(Entry(9), {65.4, 63.5}, op, 100);
    EXPECT_FALSE(t.turns);
    // An empty result without tooLarge marks a field stop rather than an overflow.
    EXPECT_FALSE(t.tooLarge);
}

TEST(FindTurns, ReportsAnUncountableTurnsCount)
{
    // An inductance of 1e300 makes the turns count too large to represent.
    const OperatingPoint op{0.5, 5, 60, 1e300, 0};
    EXPECT_TRUE(FindTurns(Entry(1), {65.4, 63.5}, op, 0).tooLarge);
}

TEST(RatedValues, WithoutRatedCurrentTheInductanceIsTheUnbiasedOne)
{
    const MagneticCore core{65.4, 63.5};
    const OperatingPoint op{0.5, 5, 60, 20, 0};
    const auto t = FindTurns(Entry(3), core, op, 0);
    ASSERT_TRUE(t.turns);
    const auto r = ComputeRatedValues(Entry(3), core, op, *t.turns, 0, 100);
    ASSERT_TRUE(r);
    // With zero rated current there is no bias, so the peak current is half the ripple.
    EXPECT_DOUBLE_EQ(r->Lnom, r->L0);
    EXPECT_DOUBLE_EQ(r->Ipk, r->dI / 2);
}

TEST(RatedValues, PeakFieldBelow100GivesZeroFluxDensity)
{
    const MagneticCore core{65.4, 63.5};
    const OperatingPoint op{0.5, 5, 0.001, 20, 0};  // almost no ripple: Hpk far below 100 A/m
    const auto t = FindTurns(Entry(3), core, op, 0);
    ASSERT_TRUE(t.turns);
    const auto r = ComputeRatedValues(Entry(3), core, op, *t.turns, 0, 100);
    ASSERT_TRUE(r);
    EXPECT_LT(r->Hpk, 100);
    // Below the first curve point at 100 A/m the flux density is reported as zero.
    EXPECT_EQ(r->Bmax, 0.0);
}

TEST(RatedValues, PeakFieldBeyondTheFilledCurveHasNoFluxDensity)
{
    // МП100 ends at 6400 A/m: rated field below it, peak field above it.
    const MagneticCore core{65.4, 63.5};
    // The turns result is built by hand, so the rated field stays below 6400 A/m while the ripple
    // pushes the peak above it.
    const TurnsResult t{0.1, 20, 6000, 31.2, 0.04};
    const OperatingPoint op{0.5, 5, 300, 20, 19};
    const auto r = ComputeRatedValues(Entry(13), core, op, t, 19.05, 100);
    EXPECT_FALSE(r);
}

}  // namespace
