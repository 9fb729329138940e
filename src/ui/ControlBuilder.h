#pragma once

#include "ui/ControlMap.h"
#include "ui/ControlTable.h"
#include "ui/DialogUnits.h"

#include <span>

class QLabel;
class QWidget;

// Creates the controls of a template inside `client`, each at its place, with its text and
// style; every control with an id gets that id as its object name.
ControlMap BuildControls(QWidget* client, std::span<const ControlSpec> controls, const DialogUnits& units);

// Orders Tab through the controls listed and takes every other control out of the Tab chain.
void ApplyTabOrder(const ControlMap& controls, std::span<const int> order);

// A one-line label shows its whole text: when the text is wider than the template made the
// label, the label grows into the free space on the side its text is aligned away from.
void FitLabelToText(QLabel* label);

class QDialog;

// Builds a small modal dialog from its template: caption, font, fixed size, title bar with a
// close box only, the controls, and Tab in template order.
ControlMap BuildTemplate(QDialog* dialog, const DialogTemplate& dialogTemplate);
