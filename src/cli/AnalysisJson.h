#pragma once

#include "analysis/DesignAnalysis.h"

#include <QJsonObject>

// Adds the analysis of a completed run to the JSON report: "Pcore_duty" (W) and "worst_case" always,
// with `curves` "curves" (L(I), µ(H), B(H) with their markers) and "winding" (the layers the passes
// use), with `range` "range" (the inputs, the corners and the governing ones). Numbers are plain JSON
// numbers at full precision; the worst case's corners give result texts and, under "values", the
// same as numbers (ResultValues.h).
void AddAnalysisJson(QJsonObject& root, const DesignAnalysis& analysis, bool curves, bool range = false);

// The operating range: {"inputs", "nominal", "corners", "governing", "overheated", "warning"?}.
QJsonObject RangeJson(const OperatingRange& range);
