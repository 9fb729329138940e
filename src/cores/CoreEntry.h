#pragma once

#include "calc/ChokeDesign.h"

#include <QString>

// One ring core of the catalogue: its name and the five data-sheet values as text.
struct CoreEntry {
    QString name;
    QString OD, ID, H, Ae, le;
};

// The number rule for a core value: commas become points in the text itself, then the leading
// decimal number is read (text that does not begin with a number gives 0).
double ReadCoreValue(QString& text);

// Takes a core's five values into the design: the texts (with points for commas) and their numbers.
void TakeCoreValues(ChokeDesign& design, const CoreEntry& entry);
