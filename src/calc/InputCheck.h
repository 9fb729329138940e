#pragma once

#include "calc/ChokeDesign.h"

#include <QString>

#include <optional>

// The eight decimal inputs as numbers, read at the start of a run.
struct InputNumbers {
    double L, Uimp, Udc, Inom, Imin, F, j, dprov;
    bool IminFromInom;  // the minimum current read as 0 and became a tenth of the rated current
};

// Reads the eight decimal inputs in their order (commas become points in the texts) and replaces a
// minimum current of 0 by a tenth of the rated current, in the number and in its text.
InputNumbers ReadInputNumbers(ChokeDesign& design);

// The message for the first input, in the order of the dialog, that the formulas cannot take:
// it names the box by its caption and says what value it needs. Nothing when all inputs are usable.
std::optional<QString> FindRejectedInput(const ChokeDesign& design, const InputNumbers& in);

// The message for a core that no calculation can take: none selected, a stack count below 0, or
// values that are no ring. Nothing when the core is usable.
std::optional<QString> FindRejectedCore(const CoreNumbers& core);

// The message for a minimum-current design whose voltages give no ripple, so no inductance.
QString NoRippleMessage();

// The message for a material text that names no material of the library.
QString UnknownMaterialMessage(const QString& mater);

// The message for results beyond any real choke (absurdly large or small inputs).
QString OutOfRangeMessage();
