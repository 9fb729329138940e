#include "pfc/PfcCalculation.h"

#include "calc/Constants.h"
#include "calc/MagneticDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

// A boost stage at the instantaneous input voltage v: the duty cycle that lifts v to Vout, and the
// volt-seconds across the choke while the switch is on (v for duty / F).
struct BoostPoint {
    double duty;
    double Vus;  // V·µs
};

BoostPoint BoostAt(double v_V, double Vout_V, double F_kHz)
{
    const double duty = 1.0 - v_V / Vout_V;
    return {duty, v_V * duty * 1000.0 / F_kHz};
}

// sin((k + ½)·π/K) of the samples of the first quarter cycle: the same for every line and every
// choke, worked out once.
const std::array<double, kPfcSamples / 2>& SampleSines()
{
    static const std::array<double, kPfcSamples / 2> sines = [] {
        std::array<double, kPfcSamples / 2> s{};
        for (int k = 0; k < kPfcSamples / 2; ++k) s[std::size_t(k)] = std::sin((k + 0.5) * kPi / kPfcSamples);
        return s;
    }();
    return sines;
}

// The half cycle at one line voltage: the samples, their means and the peak. False when a current
// of the half cycle lies beyond the material's curve.
bool SweepLine(PfcLine& line, const PfcCase& c, const Material& material, const MagneticCore& core, int N,
               bool keepSamples)
{
    line.Iac = LineCurrent(c, line.Vac);
    line.Ipk = kSqrt2 * line.Iac;
    const CoreLossAtFrequency loss(material, c.F);
    const double vpk = kSqrt2 * line.Vac;
    if (keepSamples) line.samples.resize(kPfcSamples);
    double sumI2 = 0.0, sumRipple2 = 0.0, sumPv = 0.0;
    // The half cycle is symmetric about its crest: the sample k and the sample K-1-k share their
    // sine, and so every figure. Each pair is worked out once.
    static_assert(kPfcSamples % 2 == 0);
    const std::array<double, kPfcSamples / 2>& sines = SampleSines();
    for (int k = 0; k < kPfcSamples / 2; ++k) {
        const double s = sines[std::size_t(k)];
        PfcSample p{};
        p.v_V = vpk * s;
        p.i_A = line.Ipk * s;
        const BoostPoint boost = BoostAt(p.v_V, c.Vout, c.F);
        p.duty = boost.duty;
        p.Vus = boost.Vus;
        const std::optional<double> L = InductanceAtCurrent(material, core, N, p.i_A);
        if (!L) return false;
        p.L_uH = *L;
        p.dI_A = p.Vus / p.L_uH;
        p.Bac_T = FluxAmplitude(p.Vus, core, N);
        p.Pv_mWpcm3 = loss(p.Bac_T);

        // The current of each switching period is a triangle of height dI around i.
        sumI2 += 2.0 * (p.i_A * p.i_A + p.dI_A * p.dI_A / 12.0);
        sumRipple2 += 2.0 * (p.dI_A * p.dI_A / 12.0);
        sumPv += 2.0 * p.Pv_mWpcm3;
        line.dI_max = std::max(line.dI_max, p.dI_A);
        line.I_peak = std::max(line.I_peak, p.i_A + p.dI_A / 2.0);
        if (keepSamples) {
            const int mirror = kPfcSamples - 1 - k;
            line.samples[std::size_t(k)] = p;
            line.samples[std::size_t(k)].theta_deg = (k + 0.5) * 180.0 / kPfcSamples;
            line.samples[std::size_t(mirror)] = p;
            line.samples[std::size_t(mirror)].theta_deg = (mirror + 0.5) * 180.0 / kPfcSamples;
        }
    }
    line.Irms = std::sqrt(sumI2 / kPfcSamples);
    line.IrmsAc = std::sqrt(sumRipple2 / kPfcSamples);
    line.Pv_mean = sumPv / kPfcSamples;
    line.H_peak = FieldStrength(N, line.I_peak, core);
    const std::optional<double> Bmax = FluxDensityAtField(material, line.H_peak);
    if (!Bmax) return false;
    line.Bmax = *Bmax;
    return true;
}

// The winding with its AC resistance at each line: the effective square current is the mean over the
// half cycle of i² and of what each switching period's ripple adds at its own duty cycle.
void AddAcWinding(PfcNumbers& n, const PfcCase& c, const CoreNumbers& core)
{
    const HarmonicFactors factors = WindingHarmonicFactors(n.wire, n.layers, n.passes, core.ID, c.F);
    // The samples mirror about the crest: the ripples of the first half stand for both.
    std::vector<RippleShape> ripples(kPfcSamples / 2);
    for (PfcLine* line : {&n.low, &n.high}) {
        double sumI2 = 0.0;
        for (std::size_t k = 0; k < line->samples.size(); ++k) {
            const PfcSample& p = line->samples[k];
            sumI2 += p.i_A * p.i_A;
            if (k < ripples.size()) ripples[k] = {p.dI_A, p.duty};
        }
        const double Ieff2 = sumI2 / kPfcSamples + MeanMirroredRippleSquare(factors, ripples);
        line->ac = AcWindingLossOf(factors, n.wire, line->losses, Ieff2, kAmbient_C);
    }
}

bool AllFinite(const PfcNumbers& n)
{
    for (const PfcLine* line : {&n.low, &n.high})
        for (double x : {line->Irms, line->IrmsAc, line->dI_max, line->I_peak, line->Bmax, line->losses.Pcore,
                         line->losses.Rw, line->losses.Pwind, line->losses.Ptot, line->losses.dT})
            if (!std::isfinite(x)) return false;
    for (double x : {n.Lreq, n.L0, n.L_crest, n.copper.Kfill, n.copper.Jmax, n.low.losses.lw})
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

double LineCurrent(const PfcCase& c, double Vac) { return c.Pout / (c.eff / 100.0 * Vac); }

PfcNumbers ComputePfcNumbers(const PfcCase& c, const Material& material, const CoreNumbers& core, bool keepSamples)
{
    PfcNumbers n;
    const MagneticCore magnetic{core.AeStack, core.le};
    n.low.Vac = c.Vac_min;
    n.high.Vac = c.Vac_max;

    // The inductance that keeps the ripple at the crest of the low line, where the current is largest.
    const double IpkLow = kSqrt2 * LineCurrent(c, c.Vac_min);
    const BoostPoint crest = BoostAt(kSqrt2 * c.Vac_min, c.Vout, c.F);
    n.D_crest = crest.duty;
    n.Vus_crest = crest.Vus;
    n.Lreq = crest.Vus / (c.ripple / 100.0 * IpkLow);

    OperatingPoint op{};
    op.duty = crest.duty;
    op.ton = crest.duty / c.F * 1000.0;
    op.Vus = crest.Vus;
    op.L = n.Lreq;
    op.Ibias = IpkLow;
    const TurnsOutcome turns = FindTurns(material, magnetic, op, IpkLow);
    if (turns.tooLarge || !turns.turns) {
        n.outcome = turns.tooLarge ? RunOutcome::StoppedByNonFinite : RunOutcome::StoppedByField;
        return n;
    }
    n.turns = *turns.turns;
    const double N2 = double(n.turns.N) * n.turns.N;
    n.L0 = n.turns.AL0 * N2;
    n.L_crest = n.turns.AL * N2;

    for (PfcLine* line : {&n.low, &n.high})
        if (!SweepLine(*line, c, material, magnetic, n.turns.N, keepSamples)) {
            n.outcome = RunOutcome::StoppedByField;
            return n;
        }

    // The wire carries the low line's currents, the larger ones, where the output choke takes its
    // RMS and ripple currents.
    n.currents = WindingCurrentsOf(n.low.Irms, n.low.IrmsAc, c.j);
    const WireRule rule{c.j, c.F, c.useWantedDiameter ? std::optional<double>(c.dprov) : std::nullopt};
    if (const auto stop = WindChosenWire(n, rule, n.turns.N, core)) {
        n.outcome = *stop;
        return n;
    }

    for (PfcLine* line : {&n.low, &n.high})
        line->losses = ComputeLosses({n.passes, n.wire.strands, n.wire.Sstrand, line->Irms, line->Pv_mean, core.OD,
                                      core.ID, core.H, core.Ve},
                                     n.layers);
    n.highGoverns = n.high.losses.Ptot > n.low.losses.Ptot;
    if (keepSamples) AddAcWinding(n, c, core);

    if (!AllFinite(n))
        n.outcome = RunOutcome::StoppedByNonFinite;
    else
        n.outcome = n.copper.Kfill > kFillWarningLimit ? RunOutcome::CompletedWithFillWarning : RunOutcome::Completed;
    return n;
}
