#pragma once

#include "calc/ChokeDesign.h"

#include <QString>

// The name the save dialog proposes: core name (slashes become "x"), the material's tag, then
// inductance, the two voltages and the rated current with their units; points become commas.
QString ProposeFileName(const ChokeDesign& design);

// A typed file name with ".sav" appended unless ".sav" already occurs in it (small letters only).
QString WithDesignExtension(const QString& typedName);
