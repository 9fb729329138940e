#include "calc/MagneticDesign.h"

#include "calc/Constants.h"
#include "calc/Permeability.h"

#include <cmath>

namespace {

// Turns counts beyond this are no design; they also keep N·I and N² far from any overflow.
constexpr double kMaxTurns = 1e9;

}  // namespace

double InductanceFactor(double mu, const MagneticCore& core)
{
    return kMu0_uHpm * mu * core.AeStack_mm2 / core.le_mm / 1000.0;
}

double FieldStrength(int N, double I_A, const MagneticCore& core) { return N * I_A / core.le_mm * 1000.0; }

bool BiasAt(double I_A, const Material& material, const MagneticCore& core, TurnsResult& t)
{
    t.Hm = FieldStrength(t.N, I_A, core);
    const auto fraction = PermeabilityFraction(material, t.Hm);
    if (!fraction) return false;
    t.mue = material.mui * *fraction;
    t.AL = InductanceFactor(t.mue, core);
    return true;
}

std::optional<TurnsResult> TurnsAt(int N, const Material& material, const MagneticCore& core, double Inom_A)
{
    TurnsResult t{};
    t.AL0 = InductanceFactor(material.mui, core);
    t.N = N;
    if (!BiasAt(Inom_A, material, core, t)) return std::nullopt;
    return t;
}

OperatingPoint ComputeOperatingPoint(const OperatingInputs& in)
{
    OperatingPoint op{};
    if (!in.otherApplication) {
        op.duty = in.Udc_V / in.Uimp_V;
        op.ton = op.duty / in.F_kHz * 1000.0;
        op.Vus = (in.Uimp_V - in.Udc_V) * op.ton;
    } else {
        op.duty = in.Udc_V / (in.Uimp_V + in.Udc_V);
        op.ton = op.duty / in.F_kHz * 1000.0;
        op.Vus = in.Uimp_V * op.ton;
    }
    if (in.useMinCurrent) {
        // The ripple at this inductance is twice the minimum current: the choke stays in continuous mode.
        op.L = op.Vus / in.Imin_A * 0.5;
        op.Ibias = in.Imin_A;
    } else {
        op.L = in.L_uH;
        op.Ibias = in.Inom_A;
    }
    return op;
}

TurnsOutcome FindTurns(const Material& material, const MagneticCore& core, const OperatingPoint& op, double Inom_A)
{
    TurnsResult t{};
    t.AL0 = InductanceFactor(material.mui, core);
    t.AL = t.AL0;
    t.mue = material.mui;
    for (int pass = 0; pass < 10; ++pass) {
        const double root = std::ceil(std::sqrt(op.L / t.AL));
        // Zero turns (an inductance factor beyond any number) or more than can be wound: no design.
        if (!(root >= 1.0 && root <= kMaxTurns)) return {std::nullopt, true};
        // Each pass depends on the turns alone: once a pass keeps the turns of the one before, every
        // remaining pass would repeat it exactly.
        if (pass > 0 && int(root) == t.N) break;
        t.N = int(root);
        if (!BiasAt(op.Ibias, material, core, t)) return {};
    }
    if (!BiasAt(Inom_A, material, core, t)) return {};
    return {t, false};
}

std::optional<RatedValues> ComputeRatedValues(const Material& material, const MagneticCore& core,
                                              const OperatingPoint& op, const TurnsResult& t, double Inom_A,
                                              double F_kHz)
{
    RatedValues r{};
    const double N2 = double(t.N) * t.N;
    r.Lnom = t.AL * N2;
    r.L0 = t.AL0 * N2;
    r.dI = op.Vus / r.Lnom;
    r.Ipk = Inom_A + r.dI / 2.0;
    r.Hpk = FieldStrength(t.N, r.Ipk, core);

    const std::optional<double> Bmax = FluxDensityAtField(material, r.Hpk);
    if (!Bmax) return std::nullopt;
    r.Bmax = *Bmax;

    r.Bac = FluxAmplitude(op.Vus, core, t.N);
    r.Pv = CoreLossDensity(material, r.Bac, F_kHz);
    return r;
}

std::optional<double> FluxDensityAtField(const Material& material, double H_Apm)
{
    // The entry at the largest multiple of 100 A/m not above the field, no interpolation.
    const std::shared_ptr<const BHTable> table = MaterialBHTable(material);
    const BHTable& bh = *table;
    if (!(H_Apm / 100.0 < bh.kmax + 1.0)) return std::nullopt;
    return bh.B_T[std::size_t(H_Apm / 100.0)];
}

double FluxAmplitude(double Vus, const MagneticCore& core, int N)
{
    return Vus / core.AeStack_mm2 / N * 0.5;  // half the swing; V·µs per mm² is T
}

std::optional<double> InductanceAtCurrent(const Material& material, const MagneticCore& core, int N, double I_A)
{
    TurnsResult t{};
    t.N = N;
    if (!BiasAt(I_A, material, core, t)) return std::nullopt;
    return t.AL * (double(N) * N);
}
