#pragma once

#include "calc/MagneticDesign.h"
#include "calc/MaterialLibrary.h"

#include <optional>
#include <vector>

// One point of a curve, in the units its owner names.
struct CurvePoint {
    double x;
    double y;
};

// L(I) sampled evenly from 0 A.
struct InductanceCurve {
    std::vector<CurvePoint> points;  // x: current, A; y: inductance, µH
    bool endsEarly = false;          // the field left the material's curve before the wanted end
};

// L(I) from 0 up to Imax, or up to the last current whose field the material's curve still covers;
// `samples` points at least (two or more).
InductanceCurve SampleInductanceCurve(const Material& material, const MagneticCore& core, int N, double Imax_A,
                                      int samples = 256);
