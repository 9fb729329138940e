#pragma once

#include "analysis/DesignComparison.h"
#include "cli/CliOptions.h"

#include <QByteArray>

// kalvex-cli --compare A.sav B.sav …: the designs side by side, as the window "Сравнение" shows them.
int RunCompareCommand(const CliOptions& options);

// The table as text lines: caption, unit and one column per design, "*" after a value that differs
// from the first design's.
QByteArray ComparisonAsText(const DesignComparison& comparison);

// The table as one JSON object: {"designs": [{"name", "outcome", "messages"}], "rows": [{"key",
// "caption", "unit", "values", "differs"}]}.
QByteArray ComparisonAsJson(const DesignComparison& comparison, const std::vector<ComparedDesign>& designs);
