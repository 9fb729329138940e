#pragma once

#include "calc/ChokeDesign.h"
#include "files/FileAccess.h"

#include <QString>
#include <QStringList>

#include <optional>

// The design file: the fourteen inputs of a design under the section [INI_DATA], one "key<TAB>= value"
// line each, Windows-1251, CR LF. The same format serves the ".sav" files and the settings file.

inline const QString kDesignSection = QStringLiteral("INI_DATA");
inline const QString kSettingsFileName = QStringLiteral("Kalvex.ini");
inline const QString kDesignFileExtension = QStringLiteral(".sav");

// The fourteen keys in file order.
const QStringList& DesignFileKeys();

// The value of a design key: the key counts only where it begins a line (after optional blanks or
// tabs) and is followed by optional blanks or tabs and "="; the first such line after the section
// name gives the value, up to the first character with a code from 0 to 13, blanks trimmed.
QString FindDesignKeyValue(const QString& text, const QString& section, const QString& key);
// The same, telling a key that stands there with an empty value from one that is not there at all.
std::optional<QString> FindDesignKey(const QString& text, const QString& section, const QString& key);

// The text of the file for a design, exactly as written.
QString DesignFileText(const ChokeDesign& design);

// Sets all fourteen inputs from a design file's text: a missing key empties its text or gives 0.
void ParseDesignText(const QString& text, ChokeDesign& design);

// Writes the design's inputs over the named file, or creates it; on failure nothing half-written
// is left and the old file stays.
FileWriteResult WriteDesignFile(const QString& fileName, const ChokeDesign& design);

struct DesignReadResult {
    bool read = false;  // false: the file could not be read and the design is unchanged
    QString error;      // why, in Russian
};

// Reads the whole file (any length) and sets the fourteen inputs from it.
DesignReadResult ReadDesignFile(const QString& fileName, ChokeDesign& design);

// Any file of "key = value" lines: its whole text, decoded, up to its first zero byte; none when it
// cannot be read, with why in a sentence that names the file.
struct KeyValueFileText {
    std::optional<QString> text;
    QString error;
};
KeyValueFileText ReadKeyValueFile(const QString& fileName);

// Writes such a file's text over the named file, or creates it; on failure nothing half-written is
// left, the old file stays and the error is a sentence that names the file.
FileWriteResult WriteKeyValueFile(const QString& fileName, const QString& text);

// Text input or flag of a design by its design-file key; false for an unknown key.
bool SetDesignInput(ChokeDesign& design, const QString& key, const QString& value);
QString DesignInputText(const ChokeDesign& design, const QString& key);
bool IsDesignFlagKey(const QString& key);
// The flag of a design by its key; 0 for a key that names no flag.
int DesignFlagValue(const ChokeDesign& design, const QString& key);
