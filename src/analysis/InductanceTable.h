#pragma once

#include "analysis/InductanceCurve.h"

#include <span>
#include <vector>

// How closely straight lines between the points of a table follow L(I).
struct TableTolerance {
    double line;  // largest gap between a line and L(I), relative to L(I)
    double step;  // largest change of L between neighbouring points, relative to the smaller; 0: any
};

// L(I) of N turns as a piecewise-linear table.
struct InductanceTable {
    std::vector<CurvePoint> points;  // x: current, A; y: inductance, µH; from 0 A, rising currents
    bool endsAtCurve = false;        // the material's curve ended before the wanted end
};

// L(I) from 0 A up to Imax, or up to the last current the material's curve covers, with points at
// the currents `exactAt` that lie inside, refined until the lines between points follow L(I) within
// the tolerance. Empty when not even 0 A lies on the curve.
InductanceTable TabulateInductance(const Material& material, const MagneticCore& core, int N, double Imax_A,
                                   std::span<const double> exactAt_A, const TableTolerance& tolerance);

// Flux linkage at each point of the table, µWb (µH·A): the integral of the table's L from 0 A,
// exact for its straight lines.
std::vector<double> FluxLinkage(const std::vector<CurvePoint>& table);
