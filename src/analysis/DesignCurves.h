#pragma once

#include "analysis/InductanceCurve.h"
#include "calc/DesignNumbers.h"
#include "calc/Permeability.h"

#include <QString>

#include <vector>

// A named point of a design on one of its curves, in the units of that curve.
struct CurveMarker {
    QString name;  // "Imin", "Inom", "Ipk" or "Bmax"
    double x;
    double y;
};

// A curve of a design with its operating points on it.
struct MarkedCurve {
    std::vector<CurvePoint> points;  // ascending in x
    std::vector<CurveMarker> markers;
};

// L(I) of the design's winding: x current, A; y inductance, µH. Runs from 0 A to twice the peak
// current (or further, to a marker beyond it), or to the last current whose field the material's
// curve covers; more than 200 points, each marker's own point among them so that the markers sit
// on the polyline. Markers: Imin (minimum-current mode only), Inom, Ipk, each at the inductance
// that the turns search and the rated values use there.
struct InductanceFigure {
    MarkedCurve curve;
    double wantedEnd_A = 0;  // where the curve would end if the material's curve went on
    bool endsEarly = false;  // the field left the material's curve before wantedEnd_A
};

// µ(H) of the material: x field, A/m; y permeability in percent of the initial value. From 0 to
// the end of the usable curve; its data points are listed apart. Markers: Inom and Ipk at their
// fields; a marker whose field lies beyond the usable curve is left out.
struct PermeabilityFigure {
    MarkedCurve curve;
    std::vector<CurvePoint> curvePoints;  // the material's data points, the last one closing the curve
    double endField_Apm = 0;              // the field at which the curve ends (usable for a fit alone)
};

// B(H) of the material as the calculation reads Bmax from it: x field, A/m; y flux density, T.
// One point per 100 A/m table entry; Bmax marked at the entry that was read (the largest multiple
// of 100 A/m not above the peak field, no interpolation).
struct FluxDensityFigure {
    MarkedCurve curve;
    double Hpk_Apm = 0;  // the peak field itself
};

// The three curves of a completed design. `n` must hold a completed calculation of `c` on this
// material and core.
InductanceFigure ComputeInductanceFigure(const DesignCase& c, const Material& material, const CoreNumbers& core,
                                         const DesignNumbers& n);
PermeabilityFigure ComputePermeabilityFigure(const Material& material, const DesignNumbers& n);
FluxDensityFigure ComputeFluxDensityFigure(const Material& material, const DesignNumbers& n);

