#include "calc/TemperatureFit.h"

namespace {

// Relative change of permeability, as a fraction, at T (°C).
double RelativeChange(const PermeabilityTemperatureFit& fit, double T)
{
    const auto& [a, b, c, d, e] = fit.coef;
    switch (fit.form) {
    case PermeabilityTemperatureForm::Poly4:
        return a + T * (b + T * (c + T * (d + T * e)));
    case PermeabilityTemperatureForm::Ratio2:
        return (a + c * T + e * T * T) / (1.0 + b * T + d * T * T) / 100.0;
    case PermeabilityTemperatureForm::Ppm:
        return a * 1e-6 * (T - kPpmReferenceTemperature_C);
    case PermeabilityTemperatureForm::None:
        break;
    }
    return 0.0;
}

}  // namespace

std::optional<double> TemperatureFactor(const PermeabilityTemperatureFit& fit, double T_C)
{
    if (fit.form == PermeabilityTemperatureForm::None) return std::nullopt;
    return 1.0 + RelativeChange(fit, T_C);
}
