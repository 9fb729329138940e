#pragma once

#include "calc/ChokeDesign.h"
#include "ui/shared/ControlMap.h"

// The two directions of the main window's data exchange, always over all bound controls at once.
// While either runs, the controls raise no change signals, so no handler is entered through them.

// Controls to fields: texts whole, a check box 1 or 0, the application kind 0, 1 or -1 when
// neither button is set.
void TakeFields(const ControlMap& controls, ChokeDesign& design, int& addMode);

// Fields to controls: a text only where it differs from the one shown, so an unchanged box keeps
// its caret and selection; a check box field outside 0 to 2 is first set to 0; an application
// kind other than 0 or 1 leaves both buttons clear.
void ShowFields(const ControlMap& controls, ChokeDesign& design, int& addMode);

// The units of the results anew, in the program's language.
void ShowResultUnits(const ControlMap& controls, ChokeDesign& design);
