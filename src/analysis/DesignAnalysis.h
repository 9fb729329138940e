#pragma once

// Everything the curves window and the command line show beside the results of one design:
// L(I), µ(H), B(H), the winding layout and the worst case, as plain numbers (no window toolkit).

#include "analysis/DesignCurves.h"
#include "analysis/WindingLayout.h"
#include "analysis/WorstCase.h"
#include "calc/ChokeDesign.h"

#include <QString>

// The figures of a completed design.
struct DesignFigures {
    InductanceFigure inductance;
    PermeabilityFigure permeability;
    FluxDensityFigure fluxDensity;
    WindingLayout winding;
    WorstCase worstCase;
};

// All figures of a completed calculation `n` of `c` on this material and core.
DesignFigures ComputeDesignFigures(const DesignCase& c, const Material& material, const CoreNumbers& core,
                                   const DesignNumbers& n, double tolerance_pct = kDefaultTolerance_pct);

enum class AnalysisStatus {
    Ready,          // the figures belong to the results the design shows
    Stopped,        // the calculation stopped: no figures, `why` holds its message
    NotCalculated,  // the design shows no results of its present inputs: no figures, `why` says so
};

struct DesignAnalysis {
    AnalysisStatus status = AnalysisStatus::NotCalculated;
    RunOutcome outcome = RunOutcome::Completed;  // of the calculation, when it was repeated
    QString why;                                 // empty when ready
    DesignFigures figures;                       // set when ready
    // The calculation's own numbers and the core's, for pictures drawn from them: set when ready,
    // and after a stop in the numbers as far as the calculation got (the winding that does not fit).
    DesignNumbers numbers;
    CoreNumbers core;
};

// The numbers of a design just calculated by RunCalculation, as its run had them.
struct RecalculatedDesign {
    AnalysisStatus status = AnalysisStatus::NotCalculated;
    RunOutcome outcome = RunOutcome::Completed;  // of the calculation, when it was repeated
    QString why;                                 // empty when ready
    DesignCase c{};                              // the reading of the run, when ready
    const Material* material = nullptr;
    CoreNumbers core;  // the ring and the stack derived from its count
    // When ready: the numbers behind the result texts the design shows; after a stop in the numbers,
    // as far as the calculation got (the winding that does not fit).
    DesignNumbers n;
};

// The design (its inputs as the run left them, its core and result texts) taken through the
// numbers-only calculation again: the run's write-backs (a wanted diameter replaced by its
// two-decimal text, a minimum current of 0 replaced by its three-decimal text) are undone by taking
// the reading whose result texts are the ones the design shows.
RecalculatedDesign RecalculateDesign(const ChokeDesign& design);

// The figures of a design just calculated by RunCalculation, from the same numbers the run had.
// Tolerance in percent, 0 to kMaxTolerance_pct.
DesignAnalysis AnalyseCalculatedDesign(const ChokeDesign& design, double tolerance_pct = kDefaultTolerance_pct);
