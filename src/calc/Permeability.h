#pragma once

#include "calc/MaterialLibrary.h"

#include <optional>

// The fraction of the initial permeability that a material keeps at a field strength H (A/m):
// linear in H below 100 A/m, linear in log2 H between the curve points above. No value
// (the field is too high) beyond the last usable point of the curve.
// No material's curve reaches beyond this field, A/m: its last point lies at or below it.
inline constexpr double kLongestCurveField_Apm = 25600.0;

std::optional<double> PermeabilityFraction(const std::array<double, kCurvePoints>& muFrac, double H_Apm);

// B(H) by the trapezoid rule over mu0·mui·fraction in steps of 100 A/m, up to the end of the curve.
BHTable BuildBHTable(const std::array<double, kCurvePoints>& muFrac, double mui);
