#pragma once

#include "ui/shared/ControlMap.h"
#include "ui/shared/ControlTable.h"
#include "ui/shared/DialogUnits.h"

#include <span>

class QComboBox;
class QWidget;

// A Windows-style drop-down with a text field: typing completes nothing, inserts nothing and
// selects nothing; only picking an entry (from the list or from a completer's offer) selects it.
QComboBox* NewListWithText(QWidget* parent);

// Creates the controls of a template inside `client`, each at its place, with its text and
// style; every control with an id gets that id as its object name.
ControlMap BuildControls(QWidget* client, std::span<const ControlSpec> controls, const DialogUnits& units);

// Orders Tab through the controls listed and takes every other control out of the Tab chain.
void ApplyTabOrder(const ControlMap& controls, std::span<const int> order);

// A label, check box or radio button shows its whole caption: when the caption is wider than the
// template made the control (a wrapping label: when its lines do not fit the template's height),
// the control grows into the free space on the side its text is aligned away from.
void FitCaptionToText(QWidget* control);

// Writes every control built from a template inside `window` anew in the program's language, and
// fits each caption to its new text.
void RetranslateControls(QWidget* window);

class QDialog;

// Builds a small modal dialog from its template: caption, font, fixed size, title bar with a
// close box only, the controls, and Tab in template order.
ControlMap BuildTemplate(QDialog* dialog, const DialogTemplate& dialogTemplate);
