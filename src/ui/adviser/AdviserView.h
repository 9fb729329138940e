#pragma once

#include "advise/AdviserCores.h"
#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "plot/Plot.h"

#include <Qt>

#include <optional>
#include <span>
#include <vector>

// What the adviser shows of a sweep's candidates under the filters and the table's order: the rows,
// the front among them, the points of the plot and the counts. Over a large catalogue this is a
// pass over hundreds of thousands of candidates, so it is built beside the window's thread and the
// window only swaps it in.
struct AdviserViewRequest {
    std::span<const Candidate> candidates;
    std::span<const AdviserCore> cores;
    std::span<const Material> materials;
    CandidateFilter filter;
    int sortColumn = -1;  // a column of the table, or -1 for the sweep's own order
    Qt::SortOrder order = Qt::AscendingOrder;
};

struct AdviserView {
    std::vector<int> rows;        // candidate index of each row, in the table's order
    std::vector<bool> onFront;    // per candidate: on the front of the rows
    std::vector<int> plotted;     // candidate index of each point of the plot
    Plot plot;
    int completed = 0;            // completed candidates, shown or not
    std::optional<int> firstRiseLimit;
};

// Up to this many rows the plot takes every one: they paint within a frame. Beyond it, of the rows
// that fall on the same spot of a grid over the plot's logarithmic axes (about a cell to a pixel),
// the first in the table's order stands for the others; the front keeps every point.
inline constexpr std::size_t kEveryPointUpTo = 50000;

// Up to this many candidates the window makes their view on its own thread, at once: the shipped
// catalogue with every material (20,124) takes a few milliseconds.
inline constexpr std::size_t kViewHereUpTo = 25000;

AdviserView BuildAdviserView(const AdviserViewRequest& request);
