#pragma once

// Everything the curves window and the command line show beside the results of one design:
// L(I), µ(H), B(H), the winding layout, the worst case and the operating range, as plain numbers
// (no window toolkit).

#include "analysis/DesignCurves.h"
#include "analysis/OperatingRange.h"
#include "analysis/RangeInputs.h"
#include "analysis/WindingLayout.h"
#include "analysis/WorstCase.h"
#include "calc/AcWinding.h"
#include "calc/CalculatedDesign.h"

#include <QString>

#include <optional>

// What the analysis takes beyond the design: the permeability tolerance of the worst case and of
// the range's corners, in percent from 0 to kMaxTolerance_pct, and the operating range as typed.
struct AnalysisSettings {
    double tolerance_pct = kDefaultTolerance_pct;
    RangeTexts range{};  // empty texts: the design's pulse and rated current, 25 °C, 155 °C
};

// The figures of a completed design.
struct DesignFigures {
    InductanceFigure inductance;
    PermeabilityFigure permeability;
    FluxDensityFigure fluxDensity;
    WindingLayout winding;
    WorstCase worstCase;
    double PcoreDuty_W = 0;  // the design's core loss of its triangular flux
    std::optional<RangeInputError> rangeRefusal;  // a range box that cannot be taken
    OperatingRange range;                         // set when no box is refused
    AcWindingLoss acWinding;  // the winding with its AC resistance at the rated current
};

// All figures of a completed run. The strands table (ComputeStrandsTable) is not among them: it
// winds the design in every thinner wire, and is worked out only where it is shown.
DesignFigures ComputeDesignFigures(const CalculatedDesign& run, const AnalysisSettings& settings = {});

// The operating range of a completed run from the range as typed, or the box it refuses.
void ComputeRangeFigures(DesignFigures& figures, const CalculatedDesign& run, const AnalysisSettings& settings);

enum class AnalysisStatus {
    Ready,          // the figures belong to the results the design shows
    Stopped,        // the calculation stopped: no figures, `why` holds its message
    NotCalculated,  // the design shows no results of its present inputs: no figures, `why` says so
};

struct DesignAnalysis {
    AnalysisStatus status = AnalysisStatus::NotCalculated;
    QString why;           // empty when ready
    CalculatedDesign run;  // the run the figures are of (a default one when there was none)
    DesignFigures figures; // set when ready
};

// Why the kept run is not the one of the design as it stands: no run yet, or inputs changed since.
// Nothing when the run belongs to the design.
std::optional<QString> OutOfDateReason(const CalculatedDesign* run, const ChokeDesign& design);

// The figures of a kept run, from the numbers it computed; `design` is the design as it stands now,
// whose inputs must be the run's for the figures to be ready.
DesignAnalysis AnalyseDesign(const CalculatedDesign* run, const ChokeDesign& design,
                             const AnalysisSettings& settings = {});

// The same for a run that has just been made, whose inputs are the design's by construction.
DesignAnalysis AnalyseDesign(const CalculatedDesign& run, const AnalysisSettings& settings = {});
