#pragma once

#include "advise/AdviserCores.h"
#include "advise/CoreSweep.h"
#include "plot/Plot.h"

#include <span>
#include <vector>

// The adviser's plot: total loss against core volume, both on logarithmic axes. Series 0 holds the
// shown candidates as points, in the order of `shown` (candidate indices); series 1 joins those of
// them on the front of the shown ones (`onFront`, one flag per candidate) from the smallest volume
// up. `completed` counts every completed candidate, shown or not, so that an empty plot tells a
// sweep with nothing calculated from filters that hide everything.
Plot AdviserScatter(std::span<const Candidate> candidates, std::span<const int> shown, const std::vector<bool>& onFront,
                    int completed);

// A candidate as the plot's read-out names it: core, material, stack, volume and total loss.
QString CandidateReadout(const Candidate& candidate, std::span<const AdviserCore> cores);
