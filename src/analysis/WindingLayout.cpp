/*
 * Copies into one WindingLayout what a drawing of the winding needs. Counts and pitch come from
 * the design, strand diameters from the wire table row it chose, ring sizes from the core, and the
 * filled layers from LayPasses.
 */
#include "analysis/WindingLayout.h"

#include "calc/WireTable.h"

WindingLayout ComputeWindingLayout(const DesignNumbers& n, const CoreNumbers& core)
{
    WindingLayout layout;
    layout.passes = n.passes;
    layout.N = n.turns.N;
    layout.strands = n.wire.strands;
    layout.dpitch_mm = n.layers.dpitch;
    const WireGauge& wire = WireTable()[std::size_t(n.wire.wireRow)];
    layout.bare_mm = wire.bare;
    layout.insulated_mm = wire.insulated;
    layout.OD_mm = core.OD;
    layout.ID_mm = core.ID;
    layout.H_mm = core.H;
    layout.stackCount = core.stackCount;

    LaidWinding laid = LayPasses(n.layers, core.ID, n.passes);
    layout.layers = std::move(laid.layers);
    // When no layer holds a pass, lastLayerPasses stays 0.
    if (!layout.layers.empty()) layout.lastLayerPasses = layout.layers.back().passes;
    layout.freeDiameter_mm = laid.freeDiameter_mm;
    return layout;
}
