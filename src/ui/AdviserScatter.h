#pragma once

#include "advise/CoreSweep.h"
#include "plot/Plot.h"

#include <span>

// The adviser's plot: total loss against core volume, both on logarithmic axes. Series 0 holds the
// shown candidates as points, in the order of `shown` (candidate indices); series 1 joins the
// shown Pareto candidates from the smallest volume up.
Plot AdviserScatter(std::span<const Candidate> candidates, std::span<const int> shown);
