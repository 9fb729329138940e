#pragma once

#include "analysis/RangeInputs.h"
#include "calc/AcWinding.h"
#include "calc/CalculatedDesign.h"
#include "calc/DesignNumbers.h"

#include <array>
#include <optional>

// The built design over its operating range: the same turns, strands and wire at every corner of
// pulse amplitude × load current × permeability tolerance, evaluated by the rules of the normal run
// from the rated values onward, in air at Ta, with the core loss of the real triangular flux beside
// the loss rule's own.

// The core at an operating point's temperature, for a material whose maker publishes how its
// permeability moves with temperature.
struct HotCore {
    double T_core_C = 0;  // Ta + dT, the core taken at the winding's temperature
    double kT = 1;        // the permeability there as a share of the data sheet's
    double L_T_uH = 0;    // inductance at the point's current with mui · scale · kT
};

// The inductance of N turns at I with the permeability the material has at the core temperature;
// none without a temperature fit.
std::optional<HotCore> HotCoreAt(const Material& material, const CoreNumbers& core, int N, double I_A, double T_core_C);

// One operating point of the built design.
struct RangeCorner {
    double Uimp_V = 0, I_A = 0;  // the pulse amplitude and the load current there
    double muScale = 1;          // the permeability as a share of the material's: 1 − t, 1, 1 + t
    RunOutcome outcome = RunOutcome::Completed;  // StoppedByField: the field leaves the material's curve
    // The rest is set when the outcome is completed.
    ResultNumbers shown{};       // Lnom is the inductance at I, dT the rise over Ta
    double duty = 0;             // rise of the flux over the period, D
    double Lrequired_uH = 0;     // the inductance the turns search asks for at this pulse amplitude
    double Hpeak_pct = 0;        // the peak current's field in % of the field of the curve's last point
    double PcoreDuty_W = 0;      // core loss of the triangular flux
    double Twinding_C = 0;       // Ta + dT
    AcWindingLoss ac{};          // the winding with its AC resistance, when the range works it out
    std::optional<HotCore> hot;  // when the material has a temperature fit
};

inline bool CornerCompleted(const RangeCorner& corner) { return IsCompleted(corner.outcome); }

// Uimp (low, high) × I (low, high) × permeability (1 − t, 1, 1 + t).
inline constexpr std::size_t kRangeCorners = 12;

// The index of a corner in that order.
constexpr std::size_t RangeCornerIndex(bool highUimp, bool highI, int scale /* 0, 1, 2 */)
{
    return (std::size_t(highUimp) * 2 + std::size_t(highI)) * 3 + std::size_t(scale);
}

// The corners that govern each figure; none when no corner has the figure.
struct GoverningCorners {
    std::optional<std::size_t> field;        // the highest peak field against the curve (a stop is above all)
    std::optional<std::size_t> ripple;       // the largest ripple
    std::optional<std::size_t> inductance;   // the lowest inductance against the requirement, hot where known
    std::optional<std::size_t> temperature;  // the hottest winding
};

struct OperatingRange {
    RangeInputs inputs;
    RangeCorner nominal;  // the design's own pulse and rated current, the permeability as made, at Ta
    std::array<RangeCorner, kRangeCorners> corners;
    GoverningCorners governing;
    bool hotCore = false;  // the material has a temperature fit: completed points carry `hot`
};

// The inductance a corner is judged by against the requirement: in the hot core where known, µH.
inline double GoverningInductance_uH(const RangeCorner& corner)
{
    return corner.hot ? corner.hot->L_T_uH : corner.shown.Lnom;
}

// The corners that govern each figure among these: the first of equals.
GoverningCorners FindGoverningCorners(const std::array<RangeCorner, kRangeCorners>& corners);

// The hottest winding of the corners and the nominal point; null when none of them completed.
const RangeCorner* HottestWinding(const OperatingRange& range);

// The hottest winding runs above the wire's rated temperature.
bool Overheated(const OperatingRange& range);

// Whether the corners also work out the winding's loss with its AC resistance.
enum class RangeAcWinding { With, Without };

// The range of a completed design `n` of `c` on this material and core. The inputs must have been
// read by ReadRangeInputs; the tolerance is taken as the worst case takes it.
OperatingRange ComputeOperatingRange(const DesignCase& c, const Material& material, const CoreNumbers& core,
                                     const DesignNumbers& n, const RangeInputs& inputs,
                                     RangeAcWinding acWinding = RangeAcWinding::With);

// The core loss of a completed design's triangular flux, W, at its own duty cycle.
double DutyCycleCoreLoss_W(const CalculatedDesign& run);
