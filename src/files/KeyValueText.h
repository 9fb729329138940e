#pragma once

#include <QString>

// The value that follows the "=" at equalsPos: up to the first character with a code from 0 to 13,
// without blanks at either end. Shared by the catalogue and the design-file look-ups.
QString ValueAfterEquals(const QString& text, qsizetype equalsPos);
