#pragma once

#include "calc/DesignNumbers.h"

#include <optional>

// Permeability tolerance of powder cores as the makers state it, percent.
inline constexpr double kDefaultTolerance_pct = 8.0;
// The widest tolerance the worst case takes, percent: beyond it no maker sells a core.
inline constexpr double kMaxTolerance_pct = 30.0;

// True for a tolerance the worst case takes: from 0 to kMaxTolerance_pct, both included.
bool IsToleranceInRange(double tolerance_pct);

// The tolerance the worst case takes for any number: the nearest end of that range (0 for a non-number).
double ToleranceWithinRange(double tolerance_pct);

// The same material with its permeability, and so its whole B(H) curve, scaled by `factor`.
Material ScaledMaterial(const Material& material, double factor);

// The built design at one end of the permeability tolerance: the same turns, strands and wire on a
// material whose whole permeability curve is scaled by `factor`, evaluated by the rules of the
// normal run from the rated values onward.
struct WorstCaseCorner {
    double factor = 1;                        // 1 - t or 1 + t
    RunOutcome outcome = RunOutcome::Completed; // StoppedByField: the peak field leaves the curve
    ResultNumbers shown{};                    // set when the outcome is completed
};

inline bool CornerCompleted(const WorstCaseCorner& corner) { return IsCompleted(corner.outcome); }

// Both corners and whether the low one still meets the requirement.
struct WorstCase {
    double tolerance_pct = kDefaultTolerance_pct;
    WorstCaseCorner low, high;
    // The requirement the turns search meets: the L input at the rated current, or, in the
    // minimum-current mode, the inductance derived from the minimum current at that current.
    double requiredL_uH = 0;
    double requirementCurrent_A = 0;
    double lowL_uH = 0;  // the low corner's inductance at the requirement's current
    bool guaranteed = false;  // lowL_uH >= requiredL_uH
    // When not guaranteed: the turns the normal turns search finds at 1 - t, or the way it stopped.
    std::optional<int> turnsForGuarantee;
    RunOutcome guaranteeSearch = RunOutcome::Completed;
};

// The worst case of a completed design `n` of `c` on this material and core. A tolerance outside
// 0 to kMaxTolerance_pct is taken as the nearest end of that range.
WorstCase ComputeWorstCase(const DesignCase& c, const Material& material, const CoreNumbers& core,
                           const DesignNumbers& n, double tolerance_pct);
