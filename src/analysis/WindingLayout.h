#pragma once

#include "calc/DesignNumbers.h"

#include <vector>

// One layer of the wound choke, from the layer model the calculation builds.
struct WoundLayer {
    long long passes;         // wire passes laid in this layer
    long long capacity;       // wire passes the layer holds
    double centreDiameter_mm; // diameter of the circle the wire centres lie on
};

// How the winding sits in the ring's window: the layers the passes use, from the window's edge
// (the ring's inner surface) toward its centre, filled in order, and what the picture needs (the
// winding picture places each pass from it).
struct WindingLayout {
    std::vector<WoundLayer> layers;  // only the layers that hold passes
    long long passes = 0;            // strands·N
    long long lastLayerPasses = 0;   // passes in the innermost used layer
    double freeDiameter_mm = 0;      // the window's diameter left inside the innermost used layer

    int N = 0;
    int strands = 0;
    double dpitch_mm = 0;     // centre distance of neighbouring wires
    double bare_mm = 0;       // copper diameter of one strand
    double insulated_mm = 0;  // diameter over the enamel, as each pass is drawn
    double OD_mm = 0, ID_mm = 0, H_mm = 0;  // one ring
    int stackCount = 1;
};

// The layout of a completed design, whose layer model has room for all its passes.
WindingLayout ComputeWindingLayout(const DesignNumbers& n, const CoreNumbers& core);
