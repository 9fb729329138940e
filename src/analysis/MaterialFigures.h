#pragma once

#include "calc/Material.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// What a designer compares materials by: the columns of the materials' table, numbers only.

// The fields the table shows the permeability kept at, Oe.
inline constexpr double kFirstBiasColumn_Oe = 50.0;
inline constexpr double kSecondBiasColumn_Oe = 100.0;
// The flux amplitude the table shows the core loss at, T.
inline constexpr double kLossColumnFlux_T = 0.1;

struct MaterialFigures {
    std::optional<double> percentAtFirstField;   // percent of mui kept at 50 Oe; none beyond the curve
    std::optional<double> percentAtSecondField;  // at 100 Oe
    double lossAt100mT_mWcm3 = 0;                // core loss density at 100 mT and the frequency
};

MaterialFigures FiguresOf(const Material& material, double F_kHz);

// What the table lets through: a maker (empty: every one; the user's materials have none and are
// chosen by userOnly), a family, a span of mui (either end open), and a part of the name (case
// ignored).
struct MaterialFilter {
    QString maker;
    QString family;
    bool userOnly = false;
    std::optional<double> muiFrom;
    std::optional<double> muiTo;
    QString namePart;
};

bool PassesMaterialFilter(const Material& material, const MaterialFilter& filter);

// The places in the list of the materials the filter lets through, in list order.
std::vector<int> FilteredMaterials(std::span<const Material> list, const MaterialFilter& filter);
