#include "analysis/DesignCurves.h"

#include "calc/Permeability.h"

#include <algorithm>
#include <cmath>

namespace {

// Points of L(I) between 0 A and its end; with the markers' own points the curve has more.
constexpr int kInductanceSamples = 256;

// µ(H) is linear in log2 H between data points: this many points per octave draw it smoothly.
constexpr int kPermeabilityStepsPerOctave = 16;

// The field of data point i: 0, then 100·2^(i-1) A/m.
double CurvePointField(int i) { return i == 0 ? 0.0 : std::ldexp(100.0, i - 1); }

// The octave points of a table material up to the end of its curve; a fit material has none.
std::vector<CurvePoint> TableCurvePoints(const Material& material, double endField_Apm)
{
    std::vector<CurvePoint> points;
    if (HasBiasFit(material)) return points;
    for (int i = 0; i < kCurvePoints && CurvePointField(i) <= endField_Apm; ++i)
        points.push_back({CurvePointField(i), 100.0 * material.muFrac[std::size_t(i)]});
    return points;
}

// Puts each marker's own point into the sampled curve, keeping it ascending in x.
void AddMarkerPoints(MarkedCurve& curve)
{
    for (const CurveMarker& m : curve.markers) {
        const auto at = std::lower_bound(curve.points.begin(), curve.points.end(), m.x,
                                         [](const CurvePoint& p, double x) { return p.x < x; });
        if (at == curve.points.end() || at->x != m.x) curve.points.insert(at, {m.x, m.y});
    }
}

}  // namespace

InductanceFigure ComputeInductanceFigure(const DesignCase& c, const Material& material, const CoreNumbers& core,
                                         const DesignNumbers& n)
{
    const MagneticCore magnetic{core.AeStack, core.le};
    const int N = n.turns.N;
    InductanceFigure figure;
    std::vector<CurveMarker>& markers = figure.curve.markers;
    const auto mark = [&](const char* name, double I_A) {
        if (const auto L = InductanceAtCurrent(material, magnetic, N, I_A))
            markers.push_back({QString::fromLatin1(name), I_A, *L});
    };
    if (c.useMinCurrent) mark("Imin", c.in.Imin);
    mark("Inom", c.in.Inom);
    mark("Ipk", n.rated.Ipk);

    double end = 2.0 * n.rated.Ipk;
    for (const CurveMarker& m : markers) end = std::max(end, m.x);
    // No current at all (no bias, no ripple): show the whole reach of the material instead.
    if (!(end > 0.0)) end = CurveEndField(material) / FieldStrength(N, 1.0, magnetic);
    figure.wantedEnd_A = end;

    const InductanceCurve sampled = SampleInductanceCurve(material, magnetic, N, end, kInductanceSamples);
    figure.curve.points = sampled.points;
    figure.endsEarly = sampled.endsEarly;
    AddMarkerPoints(figure.curve);
    return figure;
}

PermeabilityFigure ComputePermeabilityFigure(const Material& material, const DesignNumbers& n)
{
    PermeabilityFigure figure;
    // A table curve that falls to 0 at once still has its first segment, down to 0 at 100 A/m.
    figure.endField_Apm = CurveEndField(material);
    figure.curvePoints = TableCurvePoints(material, figure.endField_Apm);

    std::vector<CurvePoint>& points = figure.curve.points;
    const auto add = [&](double H_Apm) {
        if (const auto f = PermeabilityFraction(material, H_Apm)) points.push_back({H_Apm, 100.0 * *f});
    };
    add(0.0);  // below 100 A/m a table's fraction is linear in H, a fit's all but flat: two ends draw it
    for (int octave = 0; CurvePointField(octave + 1) < figure.endField_Apm; ++octave)
        for (int step = 0; step < kPermeabilityStepsPerOctave; ++step)
            add(100.0 * std::exp2(octave + double(step) / kPermeabilityStepsPerOctave));
    if (HasBiasFit(material))
        add(figure.endField_Apm);  // a fit is used up to its end field
    else
        points.push_back(figure.curvePoints.back());  // beyond the usable curve: its data point closes it

    const auto mark = [&](const char* name, double H_Apm) {
        if (const auto f = PermeabilityFraction(material, H_Apm))
            figure.curve.markers.push_back({QString::fromLatin1(name), H_Apm, 100.0 * *f});
    };
    mark("Inom", n.turns.Hm);
    mark("Ipk", n.rated.Hpk);
    AddMarkerPoints(figure.curve);
    return figure;
}

FluxDensityFigure ComputeFluxDensityFigure(const Material& material, const DesignNumbers& n)
{
    FluxDensityFigure figure;
    const std::shared_ptr<const BHTable> shared = MaterialBHTable(material);
    const BHTable& table = *shared;
    figure.curve.points.reserve(std::size_t(table.kmax) + 1);
    for (int k = 0; k <= table.kmax; ++k) figure.curve.points.push_back({100.0 * k, table.B_T[std::size_t(k)]});
    figure.Hpk_Apm = n.rated.Hpk;
    const double read = 100.0 * std::floor(n.rated.Hpk / 100.0);
    figure.curve.markers.push_back({QStringLiteral("Bmax"), read, n.rated.Bmax});
    return figure;
}
