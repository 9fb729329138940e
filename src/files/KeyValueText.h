#pragma once

#include <QString>

#include <optional>

// The value that follows the "=" at equalsPos: up to the first character with a code from 0 to 13,
// without blanks at either end. Shared by the catalogue and the design-file look-ups.
QString ValueAfterEquals(const QString& text, qsizetype equalsPos);

// The rule of the program's own "key = value" files (the settings' language, the curves' settings,
// the user's materials): a line holds a key when the text before its first "=", blanks aside, is
// the key; its value is read as above. The design file and the catalogue keep rules of their own.
std::optional<QString> ValueOfKeyLine(const QString& line, const QString& key);
// The value of the first line of the text that holds the key; nothing when no line does.
std::optional<QString> FirstKeyValue(const QString& text, const QString& key);
