#pragma once

#include "calc/ChokeDesign.h"
#include "calc/InputCheck.h"
#include "calc/Losses.h"
#include "calc/MagneticDesign.h"
#include "calc/MaterialLibrary.h"
#include "calc/WindingDesign.h"

#include <optional>

// How one calculation ended.
enum class RunOutcome {
    Completed,                // every result text set, no warning
    CompletedWithFillWarning, // every result text set, window fill above 0.4 reported
    StoppedByInput,           // an input that the formulas cannot take was refused
    StoppedByMaterial,        // the material text names no material of the library
    StoppedByField,           // the field strength runs beyond the material's curve
    StoppedByWindow,          // the winding does not fit into the window
    StoppedByNonFinite,       // a result came out too large to be a number
};

inline bool IsCompleted(RunOutcome outcome)
{
    return outcome == RunOutcome::Completed || outcome == RunOutcome::CompletedWithFillWarning;
}

// The electrical requirement of a design as numbers: everything but the core and the material.
struct DesignCase {
    InputNumbers in;
    bool otherApplication = false;   // voltages across the choke with the switch on and off
    bool useMinCurrent = false;      // the inductance follows from the minimum current
    bool useWantedDiameter = false;  // wind with the wanted wire diameter in.dprov
};

DesignCase DesignCaseOf(const ChokeDesign& design, const InputNumbers& in);

// What the operating point takes of the requirement.
OperatingInputs OperatingInputsOf(const DesignCase& c);

// Every number a completed design shows.
struct ResultNumbers {
    double Lnom, L0, mue, AL, Bmax, dI, Ipk, dw, Kfill, Jmax, lw, Rw, Pcore, Pwind, Ptot, dT;
    int N, strands;
};

// The winding as the wire and the ring make it, the same record for the main design and the PFC
// choke: the currents the wire is sized for, the wire, its copper and fill, and the layers of its
// passes through the window.
struct WindingNumbers {
    WindingCurrents currents{};
    std::optional<WantedWireChoice> wanted;  // the wanted-diameter choice, once the wire was chosen by it
    WireChoice wire{};
    CopperFigures copper{};
    long long passes = 0;  // strands·N wire passes through the window
    LayerModel layers;
};

// What a winding's wire is chosen by besides its currents.
struct WireRule {
    double j = 0;                          // allowed current density, A/mm²
    double F_kHz = 0;                      // switching frequency, for the skin depth
    std::optional<double> wantedDiameter;  // wind with this wire diameter, mm
};

// The winding step after the currents: chooses the wire for w.currents by the rule (or takes
// `fixedWire` as it is) and winds it N turns on the ring, setting every figure of `w` it gets to.
// The stop when no wire can be chosen, the layers cannot be counted or the passes overflow the window.
std::optional<RunOutcome> WindChosenWire(WindingNumbers& w, const WireRule& rule, int N, const CoreNumbers& core,
                                         const WireChoice* fixedWire = nullptr);

// The numbers of one design on one core and material, as far as the calculation got. The fields
// after the step that stopped it keep their starting values.
struct DesignNumbers : WindingNumbers {
    RunOutcome outcome = RunOutcome::Completed;
    OperatingPoint op{};
    TurnsResult turns{};
    RatedValues rated{};
    LossResult losses{};
    ResultNumbers shown{};  // set when the outcome is completed
};

// The numbers-only calculation: operating point, turns under bias, rated values, wire, layers,
// losses. The inputs must have passed FindRejectedInput; nothing here writes a text or shows a message.
DesignNumbers ComputeDesignNumbers(const DesignCase& c, const Material& material, const CoreNumbers& core);

// The same from known turns onward: the rated values, the currents, the wire (chosen by the rules,
// or `fixedWire` as it is), the layers and the losses with the choke in air at `ambient_C`.
// n.op and n.turns must be set.
void CompleteDesignNumbers(DesignNumbers& n, const DesignCase& c, const Material& material, const CoreNumbers& core,
                           const WireChoice* fixedWire = nullptr, double ambient_C = kAmbient_C);

// The result texts of a completed design, with the formats and unit labels the window shows.
ResultTexts FormatResultTexts(const ResultNumbers& v);
