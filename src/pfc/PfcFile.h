#pragma once

#include "files/DesignFile.h"
#include "files/FileAccess.h"
#include "pfc/PfcDesign.h"

#include <QString>

#include <optional>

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

// A key of a PFC file's text that a load refuses: absent, or a number key whose value does not begin
// with a number (a whole number for the stack and the flag).
struct PfcKeyProblem {
    QString key;
    QString value;        // as it stands; empty for a missing key
    bool missing = false;
    bool wholeNumber = false;  // the key takes a whole number
};
std::optional<PfcKeyProblem> FindPfcKeyProblem(const QString& text);

// false: the file was not taken and the design is unchanged; the error, naming the file, says why.
using PfcReadResult = DesignReadResult;

// Reads a PFC design file and sets every input from it. Refused: a file that cannot be read, one that
// is no design file (see ReadCheckedDesignText), and one where a key is missing or a number key holds
// no number (the message names the key).
PfcReadResult ReadPfcFile(const QString& fileName, PfcDesign& design);

// The inputs kept from the last start in KalvexPfc.ini in the current folder, as the window left them
// (a box may have been empty or hold a word); the defaults when there is no such file or it is no
// design file.
PfcDesign KeptPfcDesign();

// The name proposed for a design's file: core (slashes become "x"), material, power and line range
// with their units in the program's language (Latin letters in English), points as commas, the
// extension added.
QString ProposePfcFileName(const PfcDesign& design, const QString& extension = kPfcFileExtension);
