#include "analysis/MeasuredRingFit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The catalogue's D 27,69 ring (Ae 65,4 mm², le 63,5 mm), two in a stack, wound with 40 turns.
const CoreEntry kRing{QStringLiteral("D 27,69"), QStringLiteral("27,69"), QStringLiteral("14,1"), QStringLiteral("11,94"),
                      QStringLiteral("65,4"), QStringLiteral("63,5")};
constexpr int kStack = 2;
constexpr int kTurns = 40;

// Kool Mu 60u Magnetics (mui 60, b 2.14172e-06, c 1.85528) on that ring, worked out apart from the
// program: L = µ0·mui·Ae·N²/le · %µ(N·I/le in oersted) / 100.
const std::vector<MeasuredInductance> kKoolMu60 = {
    {0, 248.4935473}, {1, 246.0459453}, {2.5, 235.6612921}, {5, 207.5935312}, {10, 145.0751754}, {20, 69.42544917},
};

TEST(MeasuredRingFit, GivesBackTheMakersFit)
{
    const MeasuredRingOutcome outcome = FitMeasuredRing(kRing, kStack, kTurns, kKoolMu60);
    ASSERT_TRUE(outcome.fit.has_value()) << outcome.refusal.toStdString();
    const MeasuredRingFit& fit = *outcome.fit;
    EXPECT_NEAR(fit.mui, 60.0, 60.0 * 0.001);
    EXPECT_EQ(fit.biasA, 0.01);
    EXPECT_NEAR(fit.biasB, 2.14172e-06, 2.14172e-06 * 0.001);
    EXPECT_NEAR(fit.biasC, 1.85528, 1.85528 * 0.001);

    ASSERT_EQ(fit.points.size(), kKoolMu60.size());
    // The third point: 2.5 A × 40 turns on 63.5 mm is 1574.8 A/m, 19.79 Oe; the fit keeps 94.836 %.
    EXPECT_NEAR(fit.points[2].H_Oe, 19.7896, 1e-4);
    EXPECT_EQ(fit.points[2].measured_uH, 235.6612921);
    EXPECT_NEAR(fit.points[2].fitted_uH, 235.6612921, 0.01);
    for (const FittedInductance& p : fit.points) EXPECT_NEAR(p.error_percent, 0.0, 0.01) << p.I_A;
}

// The stack matters: the same measurements on one ring mean twice the permeability.
TEST(MeasuredRingFit, TakesTheStacksCrossSection)
{
    const MeasuredRingOutcome single = FitMeasuredRing(kRing, 1, kTurns, kKoolMu60);
    ASSERT_TRUE(single.fit.has_value());
    EXPECT_NEAR(single.fit->mui, 120.0, 0.12);
}

// Points off the fit: the line is the least-squares one, and each point shows its own error.
TEST(MeasuredRingFit, ShowsTheErrorOfPointsOffTheLine)
{
    std::vector<MeasuredInductance> scattered = kKoolMu60;
    scattered[3].L_uH = 200.0;  // 3.66 % below the fit's own 207.59
    const MeasuredRingOutcome outcome = FitMeasuredRing(kRing, kStack, kTurns, scattered);
    ASSERT_TRUE(outcome.fit.has_value());
    const FittedInductance& p = outcome.fit->points[3];
    EXPECT_EQ(p.measured_uH, 200.0);
    EXPECT_NEAR(p.error_percent, (p.fitted_uH - 200.0) / 200.0 * 100.0, 1e-12);
    EXPECT_GT(p.error_percent, 1.0);
    EXPECT_EQ(outcome.fit->points[0].error_percent, 0.0);
}

struct RefusedCase {
    const char* name;
    std::vector<MeasuredInductance> measurements;
    int stack;
    int turns;
    const char* refusal;
};

class RefusedMeasurements : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMeasurements, SayWhy)
{
    const RefusedCase& c = GetParam();
    const MeasuredRingOutcome outcome = FitMeasuredRing(kRing, c.stack, c.turns, c.measurements);
    EXPECT_FALSE(outcome.fit.has_value());
    EXPECT_EQ(outcome.refusal, QString::fromUtf8(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedMeasurements,
    ::testing::Values(
        RefusedCase{"three_points", {{0, 248.5}, {5, 207.6}, {10, 145.1}}, kStack, kTurns,
                    "Для подбора нужно не меньше 4 измерений: первое при нулевом токе и остальные при токе "
                    "подмагничивания. Введено измерений: 3."},
        RefusedCase{"no_zero_current", {{1, 246.0}, {2.5, 235.7}, {5, 207.6}, {10, 145.1}}, kStack, kTurns,
                    "Первое измерение должно быть при нулевом токе: по нему находится начальная проницаемость."},
        RefusedCase{"rising_inductance", {{0, 248.5}, {2.5, 235.7}, {5, 240.0}, {10, 145.1}}, kStack, kTurns,
                    "Индуктивность в строке 3 больше, чем в строке 2, а с ростом тока она должна падать."},
        RefusedCase{"current_not_rising", {{0, 248.5}, {5, 235.7}, {5, 207.6}, {10, 145.1}}, kStack, kTurns,
                    "Ток в строке 3 должен быть больше, чем в строке 2: токи измерений возрастают."},
        RefusedCase{"zero_inductance", {{0, 248.5}, {2.5, 235.7}, {5, 0}, {10, 145.1}}, kStack, kTurns,
                    "Индуктивность в строке 3 должна быть положительным числом."},
        // Flat to the last point: a single point below L0 draws no line.
        RefusedCase{"one_point_below_L0", {{0, 248.5}, {1, 248.5}, {2.5, 248.5}, {10, 145.1}}, kStack, kTurns,
                    "Ниже индуктивности при нулевом токе лежит меньше двух измерений: по ним нельзя провести "
                    "кривую падения проницаемости. Добавьте измерения при больших токах."},
        // Two equal inductances below L0 at different fields: a flat line, no falling curve.
        RefusedCase{"flat_below_L0", {{0, 248.5}, {1, 248.5}, {2.5, 200.0}, {10, 200.0}}, kStack, kTurns,
                    "Измерения не дают падающей с током кривой проницаемости."},
        RefusedCase{"no_turns", {{0, 248.5}, {2.5, 235.7}, {5, 207.6}, {10, 145.1}}, kStack, 0,
                    "Число витков должно быть целым положительным."},
        RefusedCase{"stack_of_four", {{0, 248.5}, {2.5, 235.7}, {5, 207.6}, {10, 145.1}}, 4, kTurns,
                    "В пакете может быть от 1 до 3 колец."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasuredRingFit, RefusesACoreWithoutItsValues)
{
    const CoreEntry blank{QStringLiteral("Пустой"), {}, {}, {}, {}, {}};
    const MeasuredRingOutcome outcome = FitMeasuredRing(blank, 1, kTurns, kKoolMu60);
    EXPECT_FALSE(outcome.fit.has_value());
    EXPECT_EQ(outcome.refusal, QStringLiteral("У сердечника «Пустой» нет сечения Ae или длины средней линии le: по нему нельзя "
                                              "найти проницаемость."));
}

}  // namespace
