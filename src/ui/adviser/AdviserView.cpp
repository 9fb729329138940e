#include "ui/adviser/AdviserView.h"

#include "ui/adviser/AdviserScatter.h"
#include "ui/adviser/AdviserTableModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cells of the thinning grid along each axis: about one to a pixel of the window's plot, where each
// point is a dot a few pixels across, so that the thinned points paint as all of them would. A
// zoomed plot shows the same points, spread apart.
constexpr int kGridCells = 512;

// The rows that stand for the others on the plot: every one up to kEveryPointUpTo, beyond it the
// first of each cell of the grid. The front and a point the logarithmic axes cannot show are kept
// whole.
std::vector<int> PlottedRows(std::span<const Candidate> candidates, const std::vector<int>& rows,
                             const std::vector<bool>& onFront)
{
    if (rows.size() <= kEveryPointUpTo) return rows;
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow, yLow = xLow, yHigh = -xLow;
    for (const int i : rows) {
        const Candidate& c = candidates[std::size_t(i)];
        if (!(c.Ve > 0) || !(c.shown.Ptot > 0)) continue;
        const double x = std::log(c.Ve), y = std::log(c.shown.Ptot);
        xLow = std::min(xLow, x), xHigh = std::max(xHigh, x), yLow = std::min(yLow, y), yHigh = std::max(yHigh, y);
    }
    const double xStep = std::max(xHigh - xLow, 1e-12) / kGridCells, yStep = std::max(yHigh - yLow, 1e-12) / kGridCells;
    std::vector<bool> taken(std::size_t(kGridCells + 1) * (kGridCells + 1), false);
    std::vector<int> plotted;
    for (const int i : rows) {
        const Candidate& c = candidates[std::size_t(i)];
        if (onFront[std::size_t(i)] || !(c.Ve > 0) || !(c.shown.Ptot > 0) || !std::isfinite(c.Ve) ||
            !std::isfinite(c.shown.Ptot)) {
            plotted.push_back(i);
            continue;
        }
        const auto column = std::size_t((std::log(c.Ve) - xLow) / xStep);
        const auto row = std::size_t((std::log(c.shown.Ptot) - yLow) / yStep);
        const std::size_t cell = std::min<std::size_t>(row, kGridCells) * (kGridCells + 1) + std::min<std::size_t>(column, kGridCells);
        if (taken[cell]) continue;
        taken[cell] = true;
        plotted.push_back(i);
    }
    return plotted;
}

}  // namespace

AdviserView BuildAdviserView(const AdviserViewRequest& r)
{
    AdviserView view;
    for (std::size_t i = 0; i < r.candidates.size(); ++i) {
        if (IsCompleted(r.candidates[i].outcome)) ++view.completed;
        if (PassesFilter(r.candidates[i], r.filter, r.cores)) view.rows.push_back(int(i));
    }
    view.firstRiseLimit = FirstRiseLimit(r.candidates, r.filter, r.cores);
    view.onFront = ParetoFrontAmong(r.candidates, view.rows);
    if (r.sortColumn >= 0)
        SortCandidateRows(view.rows, r.candidates, r.cores, r.materials, r.sortColumn, r.order);
    view.plotted = PlottedRows(r.candidates, view.rows, view.onFront);
    view.plot = AdviserScatter(r.candidates, view.plotted, view.onFront, view.completed);
    return view;
}
