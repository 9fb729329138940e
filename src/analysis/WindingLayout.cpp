#include "analysis/WindingLayout.h"

#include "calc/Constants.h"
#include "calc/WireTable.h"

#include <algorithm>
#include <cmath>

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

std::vector<PassPlace> PlacePasses(const WindingLayout& layout)
{
    std::vector<PassPlace> places;
    places.reserve(std::size_t(std::max(layout.passes, 0LL)));
    const int strands = std::max(layout.strands, 1);
    long long pass = 0;
    for (std::size_t layer = 0; layer < layout.layers.size(); ++layer) {
        const WoundLayer& l = layout.layers[layer];
        const double radius = l.centreDiameter_mm / 2.0;
        // Neighbours touch at the pitch: each takes the angle 2·asin(pitch / centre diameter).
        const double step = l.centreDiameter_mm >= layout.dpitch_mm
                                ? 2.0 * std::asin(layout.dpitch_mm / l.centreDiameter_mm)
                                : 0.0;
        for (long long k = 0; k < l.passes; ++k, ++pass) {
            const double angle = kPi / 2.0 - double(k) * step;
            places.push_back({radius * std::cos(angle), radius * std::sin(angle), int(layer), pass / strands,
                              int(pass % strands)});
        }
    }
    return places;
}
