#pragma once

#include "cores/CoreEntry.h"

#include <QString>

#include <optional>
#include <vector>

// A material found from a ring on the bench: its inductance measured at a few DC currents gives
// the initial permeability and the makers' bias fit %µ = 1 / (a + b·H^c), H in oersted.

// One measurement: the DC current through the winding and the inductance it leaves.
struct MeasuredInductance {
    double I_A = 0;
    double L_uH = 0;
};

// A measurement beside what the fit gives at its current.
struct FittedInductance {
    double I_A = 0;
    double H_Oe = 0;  // field of the current on the mean path
    double measured_uH = 0;
    double fitted_uH = 0;
    double error_percent = 0;  // (fitted − measured) / measured
};

struct MeasuredRingFit {
    double mui = 0;    // initial permeability from the zero-current inductance
    double biasA = 0;  // the fit's constant: 0.01, so that the fit keeps 100 % at zero field
    double biasB = 0;
    double biasC = 0;
    std::vector<FittedInductance> points;  // every measurement, in the order given
};

// The fit, or why the measurements cannot give one: a sentence for the user.
struct MeasuredRingOutcome {
    std::optional<MeasuredRingFit> fit;
    QString refusal;
};

// The fewest measurements a fit is made from: the zero-current one and three under bias.
inline constexpr int kFewestMeasurements = 4;
// The bias fit's constant term: %µ = 100 at H = 0.
inline constexpr double kBiasFitA = 0.01;

// The ring is a core of the catalogue in a stack of stackCount rings (1 to 3), wound with `turns`.
// The first measurement is at zero current; the others at rising currents, with an inductance that
// never rises. mui = L0·le / (µ0·N²·Ae); b and c are the least-squares line of
// ln(1 / (100·L/L0) − 0.01) against ln H over the measurements below L0.
MeasuredRingOutcome FitMeasuredRing(const CoreEntry& core, int stackCount, int turns,
                                    const std::vector<MeasuredInductance>& measurements);

// Percent of the initial permeability the bias fit keeps at the field H (oersted).
double BiasFitPercent(double a, double b, double c, double H_Oe);
