#pragma once

#include "calc/CalculatedDesign.h"
#include "calc/ChokeDesign.h"

#include <QString>

// What a run needs of its front end: a modal message (caption "Внимание!", OK button) and the
// moment at which the window shows the record. The window, the command line and the tests
// implement it.
class CalculationListener {
public:
    virtual ~CalculationListener() = default;
    virtual void ShowMessage(const QString& text) = 0;
    virtual void Refresh() = 0;
};

// The whole calculation of a design, after its controls have been read into it: reads the inputs
// (with their write-backs), derives the core geometry, the turns, the winding, the losses, writes
// every result text, and tells the listener when to show a message and when to refresh. Hands back
// the run with the numbers it computed, which every later view and export takes.
CalculatedDesign RunCalculation(ChokeDesign& design, CalculationListener& listener);
