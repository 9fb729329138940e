#include "calc/WindingDesign.h"

#include "calc/Constants.h"
#include "calc/WireTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Strand counts beyond this are no winding; they also keep strands·N well inside 64 bits.
constexpr double kMaxStrands = 1e9;

// A layer never holds more passes than this; it keeps the capacity far from overflow.
constexpr double kMaxLayerTurns = 1e15;

// Cross-section of a round wire that lies within the skin depth of its surface, mm².
double SkinArea(double d_mm, double delta_mm) { return kPi * (d_mm * delta_mm - delta_mm * delta_mm); }

// The first row of the wire table that satisfies the test, or the last row when none does.
template <typename Test>
int FirstRowOrLast(Test test)
{
    const auto table = WireTable();
    const auto it = std::find_if(table.begin(), table.end(), test);
    return it == table.end() ? int(table.size()) - 1 : int(it - table.begin());
}

WireChoice WireOfRow(int row, int strands, double Seff)
{
    const WireGauge& w = WireTable()[std::size_t(row)];
    return {row, strands, w.bare, w.area, Seff};
}

}  // namespace

double SkinDepth(double F_kHz) { return kSkinDepthFactor / std::sqrt(F_kHz); }

WindingCurrents ComputeWindingCurrents(double Inom_A, double dI_A, double j_Apmm2)
{
    const double valley = Inom_A - dI_A / 2.0;
    return WindingCurrentsOf(std::sqrt(valley * valley + valley * dI_A + dI_A * dI_A / 3.0),
                             std::sqrt(1.0 / 3.0) * dI_A / 2.0, j_Apmm2);
}

WindingCurrents WindingCurrentsOf(double Irms_A, double Iac_A, double j_Apmm2)
{
    return {Irms_A, Iac_A, (Irms_A + Iac_A) / j_Apmm2};
}

std::optional<WireChoice> ChooseWireAutomatic(const WindingCurrents& c, double j, double delta)
{
    const auto table = WireTable();
    const double acCopper = c.Iac / j;
    double m = c.Sreq > kLargestStrandArea_mm2 ? c.Sreq / kLargestStrandArea_mm2 : 1.0;
    // Every repeat thins the wire; the table has 57 rows, so a few dozen repeats settle it.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const double strandsNeeded = std::ceil(m);
        if (!(strandsNeeded <= kMaxStrands)) return std::nullopt;
        const int strands = int(strandsNeeded);
        const double a = c.Sreq / strands;
        const int row = FirstRowOrLast([a](const WireGauge& w) { return w.area > a; });
        double Seff = SkinArea(table[std::size_t(row)].bare, delta);
        // A wire no thicker than the skin depth carries the AC current in all of its copper.
        if (Seff <= 0.0) Seff = table[std::size_t(row)].area;
        if (strands * Seff < acCopper) {
            m = acCopper / Seff;
            continue;
        }
        return WireOfRow(row, strands, Seff);
    }
    return std::nullopt;
}

WantedWireChoice ChooseWireWanted(double dprov, const WindingCurrents& c, double j, double delta)
{
    WantedWireChoice choice{};
    if (dprov > 1.5) {
        dprov = 1.5;
        choice.cappedTo1_5 = true;
    }
    // Up to the next standard size, with a tolerance of 0.001 mm.
    const int row = FirstRowOrLast([dprov](const WireGauge& w) { return w.bare > dprov - 0.001; });
    const double bare = WireTable()[std::size_t(row)].bare;
    choice.wantedBeforeNotice = dprov;
    if (bare != dprov) {
        choice.replaced = true;
        dprov = bare;
    }
    choice.dprov = dprov;

    const double As = kPi * dprov * dprov / 4.0;
    const double Seff = dprov > 2.0 * delta ? SkinArea(dprov, delta) : As;
    double m = std::max(c.Sreq / As, (c.Iac / j) / Seff);
    if (m < 1.0) m = 1.0;
    if (!(m <= kMaxStrands)) {
        choice.tooManyStrands = true;
        return choice;
    }
    // Up to 1.1 times the copper of the whole number of strands is accepted.
    const int whole = int(m);
    const int strands = m / whole > 1.1 ? whole + 1 : whole;
    choice.wire = WireOfRow(row, strands, Seff);
    return choice;
}

std::optional<WireChoice> ChooseWire(const WindingCurrents& currents, double j, double delta,
                                     std::optional<double> wantedDiameter, std::optional<WantedWireChoice>& wanted)
{
    if (!wantedDiameter) return ChooseWireAutomatic(currents, j, delta);
    wanted = ChooseWireWanted(*wantedDiameter, currents, j, delta);
    if (wanted->tooManyStrands) return std::nullopt;
    return wanted->wire;
}

CopperFigures ComputeCopperFigures(const WireChoice& wire, const WindingCurrents& c, int N, double An_mm2)
{
    CopperFigures f{};
    f.Scu = wire.strands * wire.Sstrand;
    f.Jmax = (c.Irms + c.Iac) / f.Scu;
    f.Kfill = N * f.Scu / An_mm2;
    return f;
}

double WirePitch(double insulated_mm) { return kPitchFactor * insulated_mm; }

LayerModel FillLayers(double dpitch, double OD, double ID, double H, std::optional<long long> passesNeeded)
{
    LayerModel model;
    model.dpitch = dpitch;
    const double p = dpitch;
    model.rows.push_back({0, 2.0 * H + OD - ID});  // the perimeter of one ring's cross-section

    double Df = ID;  // free diameter left in the window
    for (int layer = 1; p <= Df; ++layer) {
        const double previous = model.rows.back().turnLength;
        Layer row{};
        if (Df >= 2.0 * p) {
            // Wire centres on a circle of diameter Df - p, each wire taking 2·asin(p / (Df - p)).
            const double fit = kPi / std::asin(p / (Df - p));
            row.turns = fit < kMaxLayerTurns ? (long long)fit : (long long)kMaxLayerTurns;
            row.turnLength = previous + (layer % 2 == 1 ? 4.0 : 2.0) * p;
        } else if (p < Df) {
            row.turns = 1;
            row.turnLength = previous + 2.0 * p;
        }
        model.rows.push_back(row);
        model.capacity += row.turns;
        Df -= 2.0 * p;
        if (passesNeeded && model.capacity >= *passesNeeded) break;
        if (layer >= kMaxLayers) {
            model.tooManyLayers = true;
            break;
        }
    }
    model.rows.push_back({0, 0.0});
    return model;
}

LaidWinding LayPasses(const LayerModel& model, double ID_mm, long long passes)
{
    LaidWinding laid;
    const double p = model.dpitch;
    long long left = passes;
    double Df = ID_mm;  // free diameter inside the layers walked so far
    // Rows 1 to size-2 are layers; a layer of no room still takes its pitch of the window.
    for (std::size_t row = 1; row + 1 < model.rows.size() && left > 0; ++row, Df -= 2.0 * p) {
        const Layer& layer = model.rows[row];
        const long long here = std::min(left, layer.turns);
        if (here == 0) continue;
        laid.layers.push_back({here, layer.turns, layer.turnLength, Df, Df - p});
        left -= here;
    }
    laid.unlaid = left;
    laid.freeDiameter_mm = laid.layers.empty() ? ID_mm : std::max(0.0, laid.layers.back().freeBefore_mm - 2.0 * p);
    return laid;
}
