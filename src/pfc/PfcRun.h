#pragma once

#include "calc/MaterialLibrary.h"
#include "cores/CoreCatalogue.h"
#include "pfc/PfcCalculation.h"
#include "pfc/PfcDesign.h"

#include <QStringList>

#include <optional>

// One run of the PFC calculation as its window and the command line keep it: the inputs as the run
// left them, the messages in the order they are shown, and the numbers.
struct CalculatedPfc {
    PfcDesign design;  // the inputs with the run's write-backs (decimal points, a standard wire diameter)
    RunOutcome outcome = RunOutcome::StoppedByInput;
    QStringList messages;  // every message of the run, in order: "Внимание!" boxes with an OK button
    // Set once the inputs were accepted and the material found (`material` not null).
    PfcCase c{};
    std::shared_ptr<const Material> material;  // shared: kept whatever becomes of the library
    CoreNumbers core;  // the ring and the stack
    PfcNumbers n;

    bool Completed() const { return IsCompleted(outcome); }
    bool HasNumbers() const { return material != nullptr; }
};

// The ring of a core name in the catalogue: the entry of that name, else the first entry that
// begins with it, letters compared without regard to case. None when no entry does.
std::optional<CoreEntry> FindPfcCore(const CoreCatalogue& catalogue, const QString& name);

// The whole PFC calculation of the design on the ring (none: the core was not found): reads the
// inputs (with their write-backs into the design), refuses what it cannot take, and runs the
// numbers. Messages: a refused input, an unknown core or material alone; otherwise the diameter
// notice first, then the stop (field, window) or the fill warning.
CalculatedPfc RunPfcCalculation(PfcDesign& design, const std::optional<CoreEntry>& ring);

// The same with the ring looked up in the catalogue by the design's core name.
CalculatedPfc RunPfcCalculation(PfcDesign& design, const CoreCatalogue& catalogue);

// The stack quantities of a ring taken with a number of rings, as the main calculation derives them.
CoreNumbers StackOf(const CoreEntry& ring, int stack);
