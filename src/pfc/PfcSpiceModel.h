#pragma once

#include "analysis/SpiceModel.h"
#include "pfc/PfcRun.h"

// The SPICE subcircuit of a calculated PFC choke: the same L(I) of its turns on its stack and material
// as the main window's model, with points of its own at both lines' crest currents and the low
// line's peak, in series with the winding's resistance at the low line's temperature. The header
// lists the inputs and the results at both lines. No model for a run that stopped.
SpiceModelText BuildPfcSpiceModel(const CalculatedPfc& run, SpiceDialect dialect, const QString& subcircuitName);

// The inputs, the figures of the design and those of both lines, one line each, as the model's
// header and the clipboard list them.
std::vector<DesignTableLine> PfcTable(const CalculatedPfc& run);
