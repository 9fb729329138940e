#pragma once

#include "calc/ChokeDesign.h"
#include "calc/DesignNumbers.h"
#include "calc/MaterialLibrary.h"

#include <QStringList>

// One run of the calculation as every view and export keeps it: the numbers it computed, not the
// texts it wrote. Later views take these numbers as they are; none reads a result text back.
struct CalculatedDesign {
    // The inputs, core texts and result texts as the run left them in the design (its write-backs
    // included): later input texts that differ from these are not the ones the results belong to.
    ChokeDesign design;
    RunOutcome outcome = RunOutcome::StoppedByInput;
    QStringList messages;  // every message the run gave, in the order it gave them
    // The rest is set once the inputs were accepted and the material found (`material` not null).
    DesignCase c{};                      // the inputs as numbers, as the run read them (write-backs included)
    std::shared_ptr<const Material> material;  // shared: kept whatever becomes of the library
    CoreNumbers core;                    // the ring and the stack
    DesignNumbers n;                     // as far as the run got

    bool Completed() const { return IsCompleted(outcome); }
    // The run computed numbers: a stop after the turns search keeps what it had (a winding that
    // does not fit still has its layers).
    bool HasNumbers() const { return material != nullptr; }
};

// True when the design's inputs (texts, flags, core and its values) are the ones the run left:
// the results the run computed belong to them.
bool SameInputs(const ChokeDesign& a, const ChokeDesign& b);
