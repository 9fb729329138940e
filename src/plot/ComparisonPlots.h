#pragma once

#include "analysis/DesignComparison.h"
#include "analysis/DesignCurves.h"
#include "plot/Plot.h"

#include <optional>
#include <vector>

// The plots of designs side by side: L(I) of each in its own colour, and their losses as bars.

// What the plots take of one compared design.
struct ComparisonPlotDesign {
    QString name;
    std::optional<InductanceFigure> inductance;  // none when the design did not complete
    double Pcore_W = 0.0;
    double Pwind_W = 0.0;
    double Ptot_W = 0.0;
};

// The plots' figures of the designs, named "1. name" as the window numbers its columns: L(I) from
// each completed run's kept numbers.
std::vector<ComparisonPlotDesign> ComparisonPlotDesigns(const std::vector<ComparedDesign>& designs);

// The colour of a design's column, its curve and its mark: the palette's own order.
PlotColour ComparisonColour(std::size_t design);

// L(I) of every design that completed, named by its column, with its rated current marked.
Plot ComparisonInductancePlot(const std::vector<ComparisonPlotDesign>& designs);

// Core, winding and total loss of each design as three bars side by side, the designs along x.
Plot ComparisonLossPlot(const std::vector<ComparisonPlotDesign>& designs);
