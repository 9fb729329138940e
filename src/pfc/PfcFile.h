#pragma once

#include "files/DesignFile.h"
#include "files/FileAccess.h"
#include "pfc/PfcDesign.h"

#include <QString>

// The PFC design file: the inputs under the section [PFC_DATA], one "key<TAB>= value" line each,
// Windows-1251, CR LF, like the design files of the main window. The same format keeps the
// window's inputs between starts.

inline const QString kPfcSection = QStringLiteral("PFC_DATA");
inline const QString kPfcFileExtension = QStringLiteral(".pfc");
// Beside Kalvex.ini, in the same folder; Kalvex.ini itself never holds anything of the PFC window.
inline const QString kPfcSettingsFileName = QStringLiteral("KalvexPfc.ini");

// The text of the file for a design, exactly as written.
QString PfcFileText(const PfcDesign& design);

// Sets every input from a file's text: a missing key empties its text or gives 0.
void ParsePfcText(const QString& text, PfcDesign& design);

// Writes the inputs over the named file, or creates it; on failure nothing half-written is left and
// the old file stays. The error names the file.
FileWriteResult WritePfcFile(const QString& fileName, const PfcDesign& design);

// false: the file could not be read and the design is unchanged; the error says why.
using PfcReadResult = DesignReadResult;

// Reads the whole file and sets the inputs from it.
PfcReadResult ReadPfcFile(const QString& fileName, PfcDesign& design);

// The inputs kept from the last start in KalvexPfc.ini in the current folder; the defaults when there
// is no such file or it cannot be read.
PfcDesign KeptPfcDesign();

// The name proposed for a design's file: core (slashes become "x"), material, power and line range
// with their units in the program's language (Latin letters in English), points as commas, the
// extension added.
QString ProposePfcFileName(const PfcDesign& design, const QString& extension = kPfcFileExtension);
