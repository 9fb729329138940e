/*
 * Evaluates a material's published temperature fit at the core temperature and turns the relative
 * change into a factor on permeability.
 */
#include "calc/TemperatureFit.h"

namespace {

// Relative change of permeability, as a fraction, at T (°C).
double RelativeChange(const TemperatureFit& fit, double T)
{
    const auto& [a, b, c, d, e] = fit.coef;
    switch (fit.form) {
    case TemperatureForm::Poly4:
        return a + T * (b + T * (c + T * (d + T * e)));
    case TemperatureForm::Ratio2:
        // The ratio form is in percent, hence the division by 100: a = 5 with all else 0 gives
        // 0.05 at any T.
        return (a + c * T + e * T * T) / (1.0 + b * T + d * T * T) / 100.0;
    case TemperatureForm::Ppm:
        return a * 1e-6 * (T - kPpmReferenceTemperature_C);
    case TemperatureForm::None:
        break;
    }
    return 0.0;
}

}  // namespace

std::optional<double> TemperatureFactor(const TemperatureFit& fit, double T_C)
{
    if (fit.form == TemperatureForm::None) return std::nullopt;
    return 1.0 + RelativeChange(fit, T_C);
}
