#include "analysis/InductanceTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Evenly spaced points before the refinement: enough to see every bend of a material's curve.
constexpr int kStartingPoints = 64;

// Halvings of one starting interval at most; a bound for curves with a jump.
constexpr int kMaxHalvings = 24;

struct Refiner {
    const Material& material;
    const MagneticCore& core;
    int N;
    TableTolerance tolerance;
    std::vector<CurvePoint>& out;

    std::optional<double> L(double I_A) const { return InductanceAtCurrent(material, core, N, I_A); }

    bool NeedsSplit(const CurvePoint& a, const CurvePoint& b) const
    {
        if (tolerance.step > 0 && std::fabs(b.y - a.y) > tolerance.step * std::min(a.y, b.y)) return true;
        // Three inner points: one alone can sit where the line happens to cross the curve.
        for (const double t : {0.25, 0.5, 0.75}) {
            const double I = a.x + t * (b.x - a.x);
            const auto exact = L(I);
            if (!exact) return false;
            const double line = a.y + t * (b.y - a.y);
            if (std::fabs(line - *exact) > tolerance.line * *exact) return true;
        }
        return false;
    }

    // Adds the points between a and b (neither included).
    void Refine(const CurvePoint& a, const CurvePoint& b, int halvings)
    {
        if (halvings >= kMaxHalvings || !NeedsSplit(a, b)) return;
        const double I = 0.5 * (a.x + b.x);
        const auto y = L(I);
        if (!y) return;
        const CurvePoint mid{I, *y};
        Refine(a, mid, halvings + 1);
        out.push_back(mid);
        Refine(mid, b, halvings + 1);
    }
};

}  // namespace

InductanceTable TabulateInductance(const Material& material, const MagneticCore& core, int N, double Imax_A,
                                   std::span<const double> exactAt_A, const TableTolerance& tolerance)
{
    const InductanceCurve curve = SampleInductanceCurve(material, core, N, Imax_A, kStartingPoints);
    InductanceTable table;
    table.endsAtCurve = curve.endsEarly;
    if (curve.points.empty()) return table;

    std::vector<CurvePoint> start = curve.points;
    const double end = start.back().x;
    for (const double I : exactAt_A) {
        if (!(I > 0 && I < end)) continue;
        if (const auto y = InductanceAtCurrent(material, core, N, I)) start.push_back({I, *y});
    }
    std::sort(start.begin(), start.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    // Points closer than the width of a double's last digits make no line of their own.
    start.erase(std::unique(start.begin(), start.end(),
                            [end](const CurvePoint& a, const CurvePoint& b) { return b.x - a.x <= 1e-12 * end; }),
                start.end());

    Refiner refiner{material, core, N, tolerance, table.points};
    table.points.push_back(start.front());
    for (std::size_t k = 1; k < start.size(); ++k) {
        refiner.Refine(start[k - 1], start[k], 0);
        table.points.push_back(start[k]);
    }
    return table;
}

std::vector<double> FluxLinkage(const std::vector<CurvePoint>& table)
{
    std::vector<double> psi(table.size(), 0.0);
    for (std::size_t k = 1; k < table.size(); ++k)
        psi[k] = psi[k - 1] + 0.5 * (table[k].y + table[k - 1].y) * (table[k].x - table[k - 1].x);
    return psi;
}
