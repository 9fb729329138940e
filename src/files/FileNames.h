#pragma once

#include "calc/ChokeDesign.h"

#include <QString>

// The name the save dialog proposes: core name (slashes become "x"), the material's tag, then
// inductance, the two voltages and the rated current with their units (in the program's language,
// Latin letters in English); points become commas.
QString ProposeFileName(const ChokeDesign& design);

// The proposed name with another ending in place of ".sav" (".pdf", ".cir", " L(I).png"): for the
// files made from a design beside its design file.
QString ProposeFileNameWithExtension(const ChokeDesign& design, const QString& extension);

// A chosen path with the extension (".pdf") added unless it already ends in it, in any letter case.
QString WithFileExtension(const QString& path, const QString& extension);

// A typed file name with ".sav" appended unless ".sav" already occurs in it (small letters only).
QString WithDesignExtension(const QString& typedName);
