#pragma once

#include "pfc/PfcDesign.h"

#include <QString>

#include <optional>

// The inputs of a PFC design as numbers, in the units the calculation uses.
struct PfcCase {
    double Vac_min;  // V rms
    double Vac_max;  // V rms
    double Fline;    // Hz
    double Vout;     // V
    double Pout;     // W
    double eff;      // %
    double F;        // kHz
    double ripple;   // % of the low line's crest current, peak to peak
    double j;        // A/mm²
    double dprov;    // mm
    bool useWantedDiameter = false;
    int stack = 1;   // rings, 1 to 3
};

// Reads the ten decimal inputs by the decimal-text rule (commas become points in the texts) and the
// stack count by the integer rule.
PfcCase ReadPfcCase(PfcDesign& design);

// The message for the first input, in the window's order, that the calculation cannot take: it names
// the box by its caption and says what it needs. Nothing when all inputs are usable.
std::optional<QString> FindRejectedPfcInput(const PfcCase& c);

// The largest number of rings in a stack.
inline constexpr int kPfcMaxStack = 3;
