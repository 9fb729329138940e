/*
 * Turns one requirement, material and core into the numbers of a design, then into the texts the
 * window shows. ComputeDesignNumbers finds the operating point and the turns, then hands the
 * design to CompleteDesignNumbers, which goes on through the rated values, currents, wire, layers
 * and losses. WindChosenWire does the wire and layer part. Any step that cannot go on sets
 * `outcome` and returns, so the later fields keep their starting values. FormatResultTexts is
 * meant for the `shown` numbers of a completed design.
 */
#include "calc/DesignNumbers.h"

#include "calc/Constants.h"
#include "calc/NumberFormat.h"
#include "calc/WireTable.h"

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

// Only the sixteen doubles are tested. N and strands are ints, so they cannot be infinite or NaN.
bool AllFinite(const ResultNumbers& v)
{
    for (double x : {v.Lnom, v.L0, v.mue, v.AL, v.Bmax, v.dI, v.Ipk, v.dw, v.Kfill, v.Jmax, v.lw, v.Rw, v.Pcore,
                     v.Pwind, v.Ptot, v.dT})
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

DesignCase DesignCaseOf(const ChokeDesign& d, const InputNumbers& in)
{
    // The design's int flags become bools: any nonzero value counts as set.
    return {in, d.another != 0, d.us_Imin != 0, d.use_D != 0};
}

OperatingInputs OperatingInputsOf(const DesignCase& c)
{
    const InputNumbers& in = c.in;
    return {c.otherApplication, c.useMinCurrent, in.L, in.Uimp, in.Udc, in.Inom, in.Imin, in.F};
}

DesignNumbers ComputeDesignNumbers(const DesignCase& c, const Material& material, const CoreNumbers& core)
{
    DesignNumbers n;
    const InputNumbers& in = c.in;
    n.op = ComputeOperatingPoint(OperatingInputsOf(c));
    // With the minimum-current rule the inductance comes out of the operating point. Writing the
    // test as !(L > 0) also stops on 0 and on NaN.
    if (c.useMinCurrent && !(n.op.L > 0)) {
        n.outcome = RunOutcome::StoppedByInput;
        return n;
    }
    const TurnsOutcome turns = FindTurns(material, {core.AeStack, core.le}, n.op, in.Inom);
    // An overflow is reported before a missing result. No turns and no overflow means the field
    // runs beyond the material's curve.
    if (turns.tooLarge || !turns.turns) {
        n.outcome = turns.tooLarge ? RunOutcome::StoppedByNonFinite : RunOutcome::StoppedByField;
        return n;
    }
    n.turns = *turns.turns;
    CompleteDesignNumbers(n, c, material, core);
    return n;
}

std::optional<RunOutcome> WindChosenWire(WindingNumbers& w, const WireRule& rule, int N, const CoreNumbers& core,
                                         const WireChoice* fixedWire)
{
    // A fixed wire is taken as it is, and ChooseWire is skipped. Otherwise the choice uses the
    // currents, j, the skin depth at F and the wanted diameter, and w.wanted is passed along to
    // ChooseWire.
    const auto wire = fixedWire ? std::optional<WireChoice>(*fixedWire)
                                : ChooseWire(w.currents, rule.j, SkinDepth(rule.F_kHz), rule.wantedDiameter, w.wanted);
    if (!wire) return RunOutcome::StoppedByNonFinite;
    w.wire = *wire;
    w.copper = ComputeCopperFigures(w.wire, w.currents, N, core.An);
    // Worked out in long long so that strands·N stays exact when both are large.
    w.passes = (long long)w.wire.strands * N;
    // The pitch comes from the insulated diameter of the chosen table row.
    const double dpitch = WirePitch(WireTable()[std::size_t(w.wire.wireRow)].insulated);
    w.layers = FillLayers(dpitch, core.OD, core.ID, core.H, w.passes);
    // The layer count is checked before the capacity, so the capacity is only compared once the
    // layers could be counted.
    if (w.layers.tooManyLayers) return RunOutcome::StoppedByNonFinite;
    if (w.passes > w.layers.capacity) return RunOutcome::StoppedByWindow;
    return std::nullopt;
}

void CompleteDesignNumbers(DesignNumbers& n, const DesignCase& c, const Material& material, const CoreNumbers& core,
                           const WireChoice* fixedWire, double ambient_C)
{
    const InputNumbers& in = c.in;
    // Needs n.turns from the earlier step. No value means the rated field runs off the material's
    // curve.
    const auto rated = ComputeRatedValues(material, {core.AeStack, core.le}, n.op, n.turns, in.Inom, in.F);
    if (!rated) {
        n.outcome = RunOutcome::StoppedByField;
        return;
    }
    n.rated = *rated;
    n.currents = ComputeWindingCurrents(in.Inom, n.rated.dI, in.j);

    // The wanted diameter counts only when its flag is set. Otherwise ChooseWire gets none.
    const WireRule rule{in.j, in.F, c.useWantedDiameter ? std::optional<double>(in.dprov) : std::nullopt};
    // `n` is passed as its WindingNumbers base, so WindChosenWire fills the wire, copper, passes
    // and layers directly in it.
    if (const auto stop = WindChosenWire(n, rule, n.turns.N, core, fixedWire)) {
        n.outcome = *stop;
        return;
    }

    n.losses = ComputeLosses({n.passes, n.wire.strands, n.wire.Sstrand, n.currents.Irms, n.rated.Pv, core.OD, core.ID,
                              core.H, core.Ve},
                             n.layers, ambient_C);
    // The order must match ResultNumbers: sixteen doubles, then N and strands.
    n.shown = {n.rated.Lnom,    n.rated.L0,       n.turns.mue,     n.turns.AL,     n.rated.Bmax,
               n.rated.dI,      n.rated.Ipk,      n.wire.dw,       n.copper.Kfill, n.copper.Jmax,
               n.losses.lw,     n.losses.Rw,      n.losses.Pcore,  n.losses.Pwind, n.losses.Ptot,
               n.losses.dT,     n.turns.N,        n.wire.strands};
    // The fill warning applies only to a finite result. For example, Kfill 0.45 is above 0.4 and
    // completes with the warning.
    if (!AllFinite(n.shown))
        n.outcome = RunOutcome::StoppedByNonFinite;
    else
        n.outcome = n.copper.Kfill > kFillWarningLimit ? RunOutcome::CompletedWithFillWarning : RunOutcome::Completed;
}

ResultTexts FormatResultTexts(const ResultNumbers& v)
{
    ResultTexts r;
    std::tie(r.Lnom, r.LnomUnit) = InductanceText(v.Lnom);
    std::tie(r.L0, r.L0Unit) = InductanceText(v.L0);
    r.N = QString::number(v.N);
    r.dw = FormatFixed(v.dw, 2);
    r.strands = QString::number(v.strands);
    r.mue = FormatFixed(v.mue, 1);
    // ×1000 turns the stored AL into nH per turn²: 0.0025 gives "2.5".
    r.AL = FormatFixed(v.AL * 1000.0, 1);  // nH per turn²
    r.Bmax = FormatFixed(v.Bmax, 3);
    r.Ipk = FormatFixed(v.Ipk, 3);
    r.dI = FormatFixed(v.dI, 3);
    r.Jmax = FormatFixed(v.Jmax, 3);
    r.Kfill = FormatFixed(v.Kfill, 3);
    r.Pcore = FormatFixed(v.Pcore, 3);
    r.Pwind = FormatFixed(v.Pwind, 3);
    r.Ptot = FormatFixed(v.Ptot, 3);
    r.lw = FormatFixed(v.lw, 3);
    // The temperature rise is shown in whole degrees.
    r.dT = FormatFixed(v.dT, 0);
    std::tie(r.Rw, r.RwUnit) = ResistanceText(v.Rw);
    return r;
}
