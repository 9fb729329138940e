#pragma once

#include "calc/AcWinding.h"
#include "calc/DesignNumbers.h"

#include <optional>
#include <vector>

// Thinner wire in more strands against the winding's loss at the switching frequency: each size from
// the design's wire down through the wire table, its strands chosen by the wanted-diameter rule (as
// the main window would choose them for that diameter), the layers they fill and the AC loss.

struct StrandsRow {
    int wireRow = 0;
    double bare_mm = 0;
    int strands = 0;
    double Scu_mm2 = 0;  // copper cross-section of the strands together
    double Kfill = 0;    // the window fill these strands give, by the calculation's own rule
    bool fits = false;   // the passes fit the window; the figures below are set only then
    AcWindingLoss ac{};  // layers, Fr1, Pwind, Ptot and dT with the AC resistance
};

struct StrandsTable {
    std::vector<StrandsRow> rows;       // from the design's wire size down
    std::optional<std::size_t> lowest;  // the row of the lowest winding loss among those that fit
};

// The table of a completed design. It ends at the thinnest size of the wire table, at the first size
// whose strands no longer fit the window (thinner wire takes still more room: its enamel is a larger
// share), or where the strands grow beyond anything countable.
StrandsTable ComputeStrandsTable(const DesignNumbers& n, const DesignCase& c, const CoreNumbers& core);
