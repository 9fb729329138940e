#pragma once

#include "analysis/DesignAnalysis.h"
#include "calc/StrandsTable.h"

#include <QJsonObject>

// Adds the analysis of a completed run to the JSON report: "Pcore_duty" (W) and "worst_case" always,
// with `curves` "curves" (L(I), µ(H), B(H) with their markers) and "winding" (the layers the passes
// use), with `range` "range" (the inputs, the corners and the governing ones). Numbers are plain JSON
// numbers at full precision; the worst case's corners give result texts and, under "values", the
// same as numbers (ResultValues.h).
// Always "ac_winding" (the winding with its AC resistance); with `strands` also "strands" (thinner
// wire in more strands against that loss).
void AddAnalysisJson(QJsonObject& root, const DesignAnalysis& analysis, bool curves, bool range = false,
                     bool strands = false);

// {"layers", "Fr1", "Pwind_ac", "Ptot_ac", "dT_ac"}: numbers at full precision, W and K.
QJsonObject AcWindingJson(const AcWindingLoss& ac);

// {"rows": [{"d", "strands", "Scu", "Kfill", "fits", "layers", "Fr1", "Pwind_ac", "Ptot_ac", "dT_ac"}, ...],
// "lowest"}: Scu the strands' copper in mm², Kfill the window fill they give; the AC figures of a
// row that does not fit are null; "lowest" is the index of the row of the lowest winding
// loss, or null.
QJsonObject StrandsJson(const StrandsTable& table);

// The operating range: {"inputs", "nominal", "corners", "governing", "overheated", "warning"?}.
QJsonObject RangeJson(const OperatingRange& range);
