#pragma once

#include "calc/Material.h"

#include <limits>
#include <span>

// One row of the makers' curve-fit table as data: the columns of data/material-fits.csv in the
// makers' own units. Made into the program by scripts/make-materials.py.
struct MaterialFitRow {
    const char16_t* name;
    const char16_t* maker;
    const char16_t* family;
    double mui;
    BiasFit bias;
    LossKind lossKind;  // PowerLaw (T, kHz) or FourTermGaussHertz (G, Hz)
    std::array<double, 4> lossCoef;
    double Bsat_T;   // kUnknown where the table gives none
    double curie_C;  // kUnknown where the table gives none
    TemperatureForm temperatureForm;
    std::array<double, 5> temperatureCoef;
    const char16_t* source;
};

inline constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// The rows in the order of the makers' table.
std::span<const MaterialFitRow> MaterialFitRows();

// The material of a row.
Material FitMaterial(const MaterialFitRow& row);
