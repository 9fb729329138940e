#pragma once

#include "analysis/DesignAnalysis.h"

#include <QJsonObject>

// Adds the analysis of a completed run to the JSON report: "worst_case" always, and with `curves`
// "curves" (L(I), µ(H), B(H) with their markers) and "winding" (the layers the passes use).
// Numbers are plain JSON numbers at full precision; the worst case's values are result texts.
void AddAnalysisJson(QJsonObject& root, const DesignAnalysis& analysis, bool curves);
