/*
 * Evaluates a design across its operating range. It computes one nominal corner and twelve others:
 * low and high pulse voltage, times low and high current, times permeability scaled by minus the
 * tolerance, unchanged and plus the tolerance. Each corner recomputes the operating point and the
 * turns' numbers while keeping the nominal winding. FindGoverningCorners then picks, for field,
 * ripple, inductance and temperature, the corner that limits each. HottestWinding and Overheated
 * compare the nominal corner and the temperature-governing corner.
 */
#include "analysis/OperatingRange.h"

#include "analysis/DesignCurves.h"
#include "analysis/WorstCase.h"
#include "calc/DutyCycleLoss.h"

namespace {

// What a corner changes of the design: the pulse amplitude (the converter holds its output
// voltage) and the load current.
DesignCase CornerCase(const DesignCase& c, double Uimp_V, double I_A)
{
    // Only the pulse voltage and the load current differ from the design's case.
    DesignCase corner = c;
    corner.in.Uimp = Uimp_V;
    corner.in.Inom = I_A;
    return corner;
}

}  // namespace

std::optional<HotCore> HotCoreAt(const Material& material, const CoreNumbers& core, int N, double I_A, double T_core_C)
{
    // With no temperature factor for the core temperature, there is no hot-core figure.
    const std::optional<double> kT = TemperatureFactor(material.temperature, T_core_C);
    if (!kT) return std::nullopt;
    const std::optional<double> L = InductanceAtCurrent(ScaledMaterial(material, *kT), {core.AeStack, core.le}, N, I_A);
    if (!L) return std::nullopt;
    return HotCore{T_core_C, *kT, *L};
}

namespace {

// The winding is the design's at every corner: the same wire, layers and so Dowell's factors.
RangeCorner ComputeCorner(const DesignCase& c, const Material& material, const CoreNumbers& core,
                          const DesignNumbers& nominal, double Uimp_V, double I_A, double scale, double Ta_C,
                          const HarmonicFactors* factors)
{
    RangeCorner corner;
    corner.Uimp_V = Uimp_V;
    corner.I_A = I_A;
    corner.muScale = scale;
    const DesignCase cc = CornerCase(c, Uimp_V, I_A);
    DesignNumbers n;
    n.op = ComputeOperatingPoint(OperatingInputsOf(cc));
    // The nominal turn count is tried at this corner's current. No result means the field left the
    // curve, and the corner stops there.
    const auto turns = TurnsAt(nominal.turns.N, material, {core.AeStack, core.le}, I_A);
    if (!turns) {
        corner.outcome = RunOutcome::StoppedByField;
        return corner;
    }
    n.turns = *turns;
    // Passing the nominal wire keeps the same winding at every corner.
    CompleteDesignNumbers(n, cc, material, core, &nominal.wire, Ta_C);
    corner.outcome = n.outcome;
    // A stopped corner keeps only its voltage, current, scale and outcome.
    if (!IsCompleted(n.outcome)) return corner;
    corner.shown = n.shown;
    corner.duty = n.op.duty;
    corner.Lrequired_uH = n.op.L;
    // This is the peak field as a percentage of the curve's last field; for example, 450 of 500
    // A/m gives 90.
    corner.Hpeak_pct = n.rated.Hpk / CurveEndField(material) * 100.0;
    corner.PcoreDuty_W = CoreLoss_W(TriangularCoreLossDensity(material, n.rated.Bac, cc.in.F, n.op.duty), core.Ve);
    corner.Twinding_C = Ta_C + n.shown.dT;
    if (factors) corner.ac = DesignAcWinding(*factors, n, I_A, Ta_C);
    // The winding temperature is used as the core's temperature.
    corner.hot = HotCoreAt(material, core, n.turns.N, I_A, corner.Twinding_C);
    return corner;
}

// The corner of the largest key among those that have it; the first of equals.
template <typename Key>
std::optional<std::size_t> Largest(const std::array<RangeCorner, kRangeCorners>& corners, Key key)
{
    std::optional<std::size_t> best;
    double bestKey = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<double> k = key(corners[i]);
        // Strict greater-than keeps the first of equal keys. bestKey is not read until a corner
        // has a key.
        if (k && (!best || *k > bestKey)) {
            best = i;
            bestKey = *k;
        }
    }
    return best;
}

}  // namespace

GoverningCorners FindGoverningCorners(const std::array<RangeCorner, kRangeCorners>& corners)
{
    // A corner that did not complete gives no key, so it can govern ripple, inductance or
    // temperature only by having completed.
    const auto completed = [](auto figure) {
        return [figure](const RangeCorner& c) { return CornerCompleted(c) ? std::optional<double>(figure(c)) : std::nullopt; };
    };
    GoverningCorners g;
    // A field beyond the curve lies above every field on it.
    for (std::size_t i = 0; i < corners.size() && !g.field; ++i)
        if (corners[i].outcome == RunOutcome::StoppedByField) g.field = i;
    if (!g.field) g.field = Largest(corners, completed([](const RangeCorner& c) { return c.Hpeak_pct; }));
    g.ripple = Largest(corners, completed([](const RangeCorner& c) { return c.shown.dI; }));
    // The key is negated, so the smallest ratio of governing to required inductance wins. For
    // example, 80/100 gives −0.8, which beats 95/100 at −0.95.
    g.inductance =
        Largest(corners, completed([](const RangeCorner& c) { return -GoverningInductance_uH(c) / c.Lrequired_uH; }));
    g.temperature = Largest(corners, completed([](const RangeCorner& c) { return c.Twinding_C; }));
    return g;
}

OperatingRange ComputeOperatingRange(const DesignCase& c, const Material& material, const CoreNumbers& core,
                                     const DesignNumbers& n, const RangeInputs& inputs, RangeAcWinding acWinding)
{
    OperatingRange range;
    range.inputs = inputs;
    // The tolerance is brought within its allowed range before it is stored and used.
    range.inputs.tolerance_pct = ToleranceWithinRange(inputs.tolerance_pct);
    const double t = range.inputs.tolerance_pct / 100.0;
    // The permeability as made is the library's own material, whose B(H) table is built once.
    const Material low = ScaledMaterial(material, 1.0 - t), high = ScaledMaterial(material, 1.0 + t);
    const std::array<std::pair<const Material*, double>, 3> scales = {
        std::pair{&low, 1.0 - t}, std::pair{&material, 1.0}, std::pair{&high, 1.0 + t}};
    const double Ta = inputs.Ta_C;
    const std::optional<HarmonicFactors> factors =
        acWinding == RangeAcWinding::With ? std::optional(DesignHarmonicFactors(n, core, c.in.F)) : std::nullopt;
    const HarmonicFactors* f = factors ? &*factors : nullptr;

    // The nominal corner uses the design's own voltage and current at a scale of 1.
    range.nominal = ComputeCorner(c, material, core, n, c.in.Uimp, c.in.Inom, 1.0, Ta, f);
    for (const bool highUimp : {false, true})
        for (const bool highI : {false, true})
            for (int s = 0; s < 3; ++s) {
                const double Uimp = highUimp ? inputs.Uimp_max_V : inputs.Uimp_min_V;
                const double I = highI ? inputs.I_max_A : inputs.I_min_A;
                range.corners[RangeCornerIndex(highUimp, highI, s)] =
                    ComputeCorner(c, *scales[std::size_t(s)].first, core, n, Uimp, I, scales[std::size_t(s)].second, Ta, f);
            }
    range.governing = FindGoverningCorners(range.corners);
    range.hotCore = material.temperature.form != TemperatureForm::None;
    return range;
}

const RangeCorner* HottestWinding(const OperatingRange& range)
{
    // The nominal corner counts only when it completed. A governing corner replaces it only when
    // strictly hotter, so a tie keeps the nominal.
    const RangeCorner* hottest = CornerCompleted(range.nominal) ? &range.nominal : nullptr;
    if (const auto i = range.governing.temperature) {
        const RangeCorner& corner = range.corners[*i];
        if (!hottest || corner.Twinding_C > hottest->Twinding_C) hottest = &corner;
    }
    return hottest;
}

bool Overheated(const OperatingRange& range)
{
    const RangeCorner* hottest = HottestWinding(range);
    // The test is strict: exactly the wire rating is not overheated, and the result is false when
    // no corner completed.
    return hottest && hottest->Twinding_C > range.inputs.wireRating_C;
}

double DutyCycleCoreLoss_W(const CalculatedDesign& run)
{
    const DesignNumbers& n = run.n;
    // The same triangular-loss formula the corners use for PcoreDuty_W, applied here to the run's
    // nominal numbers.
    return CoreLoss_W(TriangularCoreLossDensity(*run.material, n.rated.Bac, run.c.in.F, n.op.duty), run.core.Ve);
}
