#pragma once

#include "calc/DesignNumbers.h"

#include <vector>

// How the winding sits in the ring's window: the layers the passes use, from the window's edge
// (the ring's inner surface) toward its centre, filled in order as the wire length counts them, and
// what the picture needs of the wire and the ring.
struct WindingLayout {
    std::vector<LaidLayer> layers;  // only the layers that hold passes
    long long passes = 0;           // strands·N
    long long lastLayerPasses = 0;  // passes in the innermost used layer
    double freeDiameter_mm = 0;     // the window's diameter left inside the innermost used layer

    int N = 0;
    int strands = 0;
    double dpitch_mm = 0;     // centre distance of neighbouring wires
    double bare_mm = 0;       // copper diameter of one strand
    double insulated_mm = 0;  // diameter over the enamel, as each pass is drawn
    double OD_mm = 0, ID_mm = 0, H_mm = 0;  // one ring
    int stackCount = 1;
};

// The layout of a design whose wire and layer model the calculation has set (completed, or stopped
// because the passes do not fit: then the layers are full and the rest is left out).
WindingLayout ComputeWindingLayout(const DesignNumbers& n, const CoreNumbers& core);
