#include "analysis/WindingLayout.h"

#include "calc/WireTable.h"

#include <algorithm>

WindingLayout ComputeWindingLayout(const DesignNumbers& n, const CoreNumbers& core)
{
    WindingLayout layout;
    const LayerModel& model = n.layers;
    layout.passes = n.passes;
    layout.N = n.turns.N;
    layout.strands = n.wire.strands;
    layout.dpitch_mm = model.dpitch;
    const WireGauge& wire = WireTable()[std::size_t(n.wire.wireRow)];
    layout.bare_mm = wire.bare;
    layout.insulated_mm = wire.insulated;
    layout.OD_mm = core.OD;
    layout.ID_mm = core.ID;
    layout.H_mm = core.H;
    layout.stackCount = core.stackCount;

    // The passes fill the layers in order, as the wire length counts them; rows 1 to size-2 are layers.
    long long left = n.passes;
    double Df = core.ID;
    for (std::size_t row = 1; row + 1 < model.rows.size() && left > 0; ++row, Df -= 2.0 * model.dpitch) {
        const long long capacity = model.rows[row].turns;
        const long long passes = std::min(left, capacity);
        if (passes == 0) continue;
        layout.layers.push_back({passes, capacity, Df - model.dpitch});
        left -= passes;
    }
    if (!layout.layers.empty()) layout.lastLayerPasses = layout.layers.back().passes;
    // A last layer of one wire in a window narrower than two pitches leaves nothing free.
    layout.freeDiameter_mm = std::max(0.0, core.ID - 2.0 * model.dpitch * double(layout.layers.size()));
    return layout;
}
