#pragma once

#include <array>
#include <cstdint>
#include <optional>

// How a maker states the change of a material's permeability with the core temperature.
enum class TemperatureForm : std::uint8_t {
    None,    // no temperature fit published
    Poly4,   // Δµ/µ = a + b·T + c·T² + d·T³ + e·T⁴, a fraction (Magnetics)
    Ratio2,  // Δµ/µ = (a + c·T + e·T²) / (1 + b·T + d·T²), in percent (Micrometals' alloys)
    Ppm,     // Δµ/µ = a·10⁻⁶·(T − 25), a in ppm per °C about 25 °C (Micrometals' iron powders)
};

// A material's temperature fit: its form and the coefficients a … e as the maker publishes them
// (T in °C); the unused ones are 0.
struct TemperatureFit {
    TemperatureForm form = TemperatureForm::None;
    std::array<double, 5> coef{};
};

// The temperature about which the ppm form is stated, °C.
inline constexpr double kPpmReferenceTemperature_C = 25.0;

// The factor by which the permeability at the core temperature T (°C) exceeds the data sheet's:
// kT = 1 + Δµ/µ(T). No value for a material without a temperature fit.
std::optional<double> TemperatureFactor(const TemperatureFit& fit, double T_C);
