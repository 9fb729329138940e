#pragma once

#include "pfc/PfcRun.h"
#include "plot/Plot.h"

// The plots of a calculated PFC choke for its window and its report, both lines on each: the low
// line in blue, the high line in red. The half cycle runs along a time axis in ms from the line's
// zero crossing (its length follows the line frequency). Each plot of a run that did not complete
// has no data and says why.

// The line current i over the half cycle with its ripple envelope i ± dI/2 (dashed).
Plot PfcCurrentPlot(const CalculatedPfc& run);

// The inductance of the winding at the line current over the half cycle.
Plot PfcInductancePlot(const CalculatedPfc& run);

// The core loss density over the half cycle, with its mean at each line (dotted).
Plot PfcLossPlot(const CalculatedPfc& run);

// L(I) of the winding from 0 A to beyond the low line's peak, the crest currents of both lines marked.
Plot PfcCurvePlot(const CalculatedPfc& run);
