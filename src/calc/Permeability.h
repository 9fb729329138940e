#pragma once

#include "calc/Material.h"

#include <optional>

// The fraction of the initial permeability that a material keeps at a field strength H (A/m):
// linear in H below 100 A/m, linear in log2 H between the curve points above. No value
// (the field is too high) beyond the last usable point of the curve.
// No material's curve reaches beyond this field, A/m: its last point lies at or below it.
inline constexpr double kLongestCurveField_Apm = 25600.0;

std::optional<double> PermeabilityFraction(const std::array<double, kCurvePoints>& muFrac, double H_Apm);

// The fraction a fit material keeps at H (A/m): 1 / (a + b·H^c) / 100 with H in oersted, the same
// for either sign of H. Used up to kLongestCurveField_Apm inclusive; no value beyond it.
std::optional<double> PermeabilityFraction(const BiasFit& fit, double H_Apm);

// The fraction of either kind of material.
std::optional<double> PermeabilityFraction(const Material& material, double H_Apm);

// B(H) by the trapezoid rule over mu0·mui·fraction in steps of 100 A/m, up to the end of the curve.
BHTable BuildBHTable(const std::array<double, kCurvePoints>& muFrac, double mui);

// The same for either kind of material: a fit's curve runs to the last entry, 25600 A/m.
BHTable BuildBHTable(const Material& material);

// The field at which a material's curve ends: a table's last data point (at least 100 A/m), not
// itself usable; a fit's 25600 A/m, the last field it is used at.
double CurveEndField(const Material& material);
