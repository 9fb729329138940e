#pragma once

#include "calc/Material.h"
#include "plot/Plot.h"

#include <span>

// The plots of materials side by side, each material in its own colour and named in the legend.

// The most materials drawn at once: the palette's distinct colours.
inline constexpr std::size_t kMostPlottedMaterials = 6;

// The colour of the k-th material drawn.
PlotColour MaterialColour(std::size_t k);

// Percent of mui kept against the field, 0 to 25,600 A/m in steps of 100 A/m, each curve up to its
// last usable point.
Plot MaterialBiasPlot(std::span<const Material* const> materials);

// Core loss density against the flux amplitude at the frequency, log–log over 10 mT to 0.5 T.
Plot MaterialLossPlot(std::span<const Material* const> materials, double F_kHz);

// Permeability against the core temperature, −40 to 200 °C, of those with a temperature fit; the
// others stay out of it (and out of its legend).
Plot MaterialTemperaturePlot(std::span<const Material* const> materials);
