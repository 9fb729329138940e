/*
 * Reruns a finished design at both ends of a permeability tolerance. Each corner keeps the nominal
 * turns and wire on a material whose mui is scaled, and recomputes everything from the turns
 * onward. The low corner's inductance at the requirement's current decides whether the requirement
 * still holds. If it does not, a new turns search on the low material gives the turns needed or
 * why the search stopped.
 */
#include "analysis/WorstCase.h"

#include "analysis/InductanceCurve.h"

namespace {

WorstCaseCorner ComputeCorner(const DesignCase& c, const Material& scaled, const CoreNumbers& core,
                              const DesignNumbers& nominal, double factor)
{
    WorstCaseCorner corner;
    corner.factor = factor;
    DesignNumbers n;
    n.op = nominal.op;  // the volt-seconds and the requirement belong to the circuit, not the core
    const auto turns = TurnsAt(nominal.turns.N, scaled, {core.AeStack, core.le}, c.in.Inom);
    // An empty result is reported as StoppedByField, and `shown` keeps its default.
    if (!turns) {
        corner.outcome = RunOutcome::StoppedByField;
        return corner;
    }
    n.turns = *turns;
    // Passing the nominal wire keeps the strands and gauge fixed instead of choosing them again.
    CompleteDesignNumbers(n, c, scaled, core, &nominal.wire);
    corner.outcome = n.outcome;
    if (IsCompleted(n.outcome)) corner.shown = n.shown;
    return corner;
}

}  // namespace

bool IsToleranceInRange(double tolerance_pct) { return tolerance_pct >= 0.0 && tolerance_pct <= kMaxTolerance_pct; }

double ToleranceWithinRange(double tolerance_pct)
{
    if (!(tolerance_pct > 0.0)) return 0.0;  // a non-number too
    // For example, 45 gives 30, and -2 or 0 gives 0.
    return tolerance_pct < kMaxTolerance_pct ? tolerance_pct : kMaxTolerance_pct;
}

Material ScaledMaterial(const Material& material, double factor)
{
    Material scaled = material;
    scaled.mui *= factor;
    return scaled;
}

WorstCase ComputeWorstCase(const DesignCase& c, const Material& material, const CoreNumbers& core,
                           const DesignNumbers& n, double tolerance_pct)
{
    WorstCase w;
    w.tolerance_pct = ToleranceWithinRange(tolerance_pct);
    const double t = w.tolerance_pct / 100.0;
    const Material lowMaterial = ScaledMaterial(material, 1.0 - t);
    w.low = ComputeCorner(c, lowMaterial, core, n, 1.0 - t);
    w.high = ComputeCorner(c, ScaledMaterial(material, 1.0 + t), core, n, 1.0 + t);

    w.requiredL_uH = n.op.L;
    w.requirementCurrent_A = n.op.Ibias;
    const MagneticCore magnetic{core.AeStack, core.le};
    const auto lowL = InductanceAtCurrent(lowMaterial, magnetic, n.turns.N, n.op.Ibias);
    w.lowL_uH = lowL ? *lowL : 0.0;
    // A failed lookup gives lowL_uH 0 and counts as not guaranteed.
    w.guaranteed = lowL && *lowL >= n.op.L;
    if (!w.guaranteed) {
        const TurnsOutcome search = FindTurns(lowMaterial, magnetic, n.op, c.in.Inom);
        if (search.turns)
            w.turnsForGuarantee = search.turns->N;
        else
            w.guaranteeSearch = search.tooLarge ? RunOutcome::StoppedByNonFinite : RunOutcome::StoppedByField;
    }
    return w;
}
