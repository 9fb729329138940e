/*
 * Checks TemperatureFactor, which turns a material's temperature fit and a temperature in °C into
 * a multiplier, against hand-worked values for three fit forms. A fit with form None gives no
 * value. Each table row pairs a fit with a temperature and the expected factor, compared within
 * 1e-9.
 */
#include "calc/TemperatureFit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TemperatureCase {
    const char* name;
    TemperatureFit fit;
    double T_C;
    double kT;  // worked by hand from the makers' coefficients
};

class TemperatureFactorTable : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureFactorTable, GivesTheMakersChange)
{
    // The result is optional, so ASSERT stops the case before a missing value is dereferenced.
    const std::optional<double> kT = TemperatureFactor(GetParam().fit, GetParam().T_C);
    ASSERT_TRUE(kT.has_value());
    EXPECT_NEAR(*kT, GetParam().kT, 1e-9);
}

// Mix -26 Micrometals: 825 ppm per °C about 25 °C.
constexpr TemperatureFit kMix26{TemperatureForm::Ppm, {825.0, 0, 0, 0, 0}};
// Kool Mu 60u Magnetics: a fraction, fourth-degree polynomial.
constexpr TemperatureFit kKoolMu60{TemperatureForm::Poly4,
                                               {-0.00558995, 0.000349474, -6.82206e-06, 2.77238e-08, -3.19202e-11}};
// FS 60u Micrometals: a percentage, ratio of two quadratics with the coefficients interleaved.
constexpr TemperatureFit kFs60{TemperatureForm::Ratio2,
                                           {-0.6757421, -0.011, 0.0583701, 0.000207, -0.00132}};

// Worked ppm cases: at 125 °C, 1 + 825e-6·100 = 1.0825. At -40 °C, 1 − 825e-6·65 = 0.946375. At 25
// °C the factor is exactly 1. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Forms, TemperatureFactorTable,
                         ::testing::Values(TemperatureCase{"ppm_hot", kMix26, 125.0, 1.0825},
                                           TemperatureCase{"ppm_at_its_reference", kMix26, 25.0, 1.0},
                                           TemperatureCase{"ppm_cold", kMix26, -40.0, 0.946375},
                                           TemperatureCase{"poly4_hot", kKoolMu60, 125.0, 0.977854642},
                                           TemperatureCase{"poly4_cold", kKoolMu60, -40.0, 0.967659755},
                                           TemperatureCase{"poly4_at_200", kKoolMu60, 200.0, 0.962140530},
                                           TemperatureCase{"ratio2_hot", kFs60, 125.0, 0.951022585},
                                           TemperatureCase{"ratio2_room", kFs60, 25.0, 0.999514387},
                                           TemperatureCase{"ratio2_cold", kFs60, -40.0, 0.971078669}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TemperatureFactor, NoneWithoutAFit)
{
    // A default-constructed fit gives no factor.
    EXPECT_FALSE(TemperatureFactor(TemperatureFit{}, 125.0).has_value());
    // The form None gives no factor even when its coefficients are nonzero.
    EXPECT_FALSE(
        TemperatureFactor(TemperatureFit{TemperatureForm::None, {825.0, 0, 0, 0, 0}}, 125.0)
            .has_value());
}

}  // namespace
