#pragma once

#include "analysis/DesignWarnings.h"
#include "pfc/PfcRun.h"

#include <vector>

// The warnings of a PFC choke's run by the rules of the main design's: its stop alone when it
// stopped; otherwise the hotter line's winding against the wire's rating (in air at 25 °C), the
// larger ripple of the two lines against the low line's crest current (the choke's rated current),
// the fill, and the higher peak field against the material curve's end.
std::vector<DesignWarning> PfcWarnings(const CalculatedPfc& run, double wireRating_C = kDefaultWireRating_C);
