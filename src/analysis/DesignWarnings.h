#pragma once

#include "analysis/RangeInputs.h"
#include "calc/CalculatedDesign.h"

#include <QString>
#include <QStringList>

#include <vector>

// What a calculated design should make its designer look twice at, beside the messages of the run:
// a stop, a winding hotter than its wire may run, a ripple larger than the rated current, a window
// fill hard to wind, a peak field close to the end of the material's curve (no window toolkit).

// In order of how bad: a later one is worse.
enum class WarningSeverity { None, Caution, Danger, Stop };

enum class WarningKind {
    Stopped,            // the calculation stopped: no results
    Overheated,         // the winding runs above the wire's rated temperature
    RippleAboveRated,   // the ripple's peak to peak exceeds the rated current: the current reverses
    FieldNearCurveEnd,  // the peak field lies within the last tenth of the material's curve
    FillAboveLimit,     // the copper fills more of the window than can be wound by hand
};

struct DesignWarning {
    WarningKind kind;
    WarningSeverity severity;
    QString text;  // one line, in the program's language
};

// A peak field at or beyond this share of the curve's last field leaves no margin for the
// permeability's spread or a current surge.
inline constexpr double kFieldWarningShare = 0.9;

// The figures the warnings are judged by.
struct WarningFigures {
    double Twinding_C = 0;    // the winding's temperature: the ambient plus the rise
    double wireRating_C = kDefaultWireRating_C;
    double dI_A = 0;          // peak-to-peak ripple
    double Irated_A = 0;      // the rated current
    double Kfill = 0;         // window fill
    double Hpk_Apm = 0;       // field at the peak current
    double HcurveEnd_Apm = 0; // field of the material curve's last point
};

// The warnings of a completed design's figures, worst first (equal severities in the order of the
// kinds above).
std::vector<DesignWarning> WarningsOf(const WarningFigures& figures);

// The warnings of a kept run: its stop alone when it stopped (the last message it gave, in one
// line); otherwise those of its figures, with the winding in air at 25 °C. Empty for a run with
// nothing to warn of.
std::vector<DesignWarning> DesignWarnings(const CalculatedDesign& run, double wireRating_C = kDefaultWireRating_C);

// The warning of a stopped run: the last message it gave (its stop), in one line.
DesignWarning StopWarning(const QStringList& messages);

// A stop's message in one line: its line breaks and indents become single blanks.
QString OneLineMessage(const QString& message);

// The worst severity of the list; None for an empty one.
WarningSeverity WorstSeverity(const std::vector<DesignWarning>& warnings);
