#include "calc/AcWinding.h"

#include "calc/Constants.h"

#include <cmath>
#include <vector>

namespace {

// Below this Δ the hyperbolic and circular parts nearly cancel: their power series are summed
// instead. Above the upper one both ratios are 1 to double precision (e^−Δ under 10⁻¹⁷).
constexpr double kSeriesBelow = 1.0;
constexpr double kAsymptoticAbove = 40.0;

// Σ y^k / (4k + offset)! for k = 0 … 7: enough for y up to 16 (x up to 2) to double precision.
double QuarterSeries(double y, int offset)
{
    double term = 1.0;
    for (int i = 2; i <= offset; ++i) term /= i;  // 1 / offset!
    double sum = term;
    for (int k = 1; k < 8; ++k) {
        const int base = 4 * (k - 1) + offset;
        term *= y / (double(base + 1) * (base + 2) * (base + 3) * (base + 4));
        sum += term;
    }
    return sum;
}

// Δ·(sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ) and Δ·(sinh Δ − sin Δ)/(cosh Δ + cos Δ).
struct DowellTerms {
    double skin;
    double proximity;
};

DowellTerms DowellTermsAt(double delta)
{
    if (delta < kSeriesBelow) {
        // With x = 2Δ: (sinh x + sin x)/(cosh x − cos x) = (1/x)·Σ x^4k/(4k+1)! / Σ x^4k/(4k+2)!.
        const double x4 = std::pow(2.0 * delta, 4);
        const double d4 = std::pow(delta, 4);
        return {QuarterSeries(x4, 1) / (2.0 * QuarterSeries(x4, 2)), d4 * QuarterSeries(d4, 3) / QuarterSeries(d4, 0)};
    }
    if (delta > kAsymptoticAbove) return {delta, delta};
    const double e = std::exp(delta);
    const double sh = (e - 1.0 / e) / 2.0, ch = (e + 1.0 / e) / 2.0;
    const double s = std::sin(delta), c = std::cos(delta);
    const double sh2 = 2.0 * sh * ch, ch2 = 2.0 * ch * ch - 1.0;
    const double s2 = 2.0 * s * c, c2 = c * c - s * s;
    return {delta * (sh2 + s2) / (ch2 - c2), delta * (sh - s) / (ch + c)};
}

double ProximityWeight(int layers) { return 2.0 * (double(layers) * layers - 1.0) / 3.0; }

// n⁴ of each harmonic: exact in a double up to n = 100 (10⁸ < 2⁵³).
constexpr std::array<double, kRippleHarmonics> kFourthPowers = [] {
    std::array<double, kRippleHarmonics> p{};
    for (int n = 1; n <= kRippleHarmonics; ++n) p[std::size_t(n - 1)] = double(n) * n * n * n;
    return p;
}();

// Fr(n)/n⁴: the rest of An²/2 is the ripple's own weight times sin²(nπD).
std::array<double, kRippleHarmonics> ScaledFactors(const HarmonicFactors& factors)
{
    std::array<double, kRippleHarmonics> g{};
    for (std::size_t i = 0; i < g.size(); ++i) g[i] = factors.Fr[i] / kFourthPowers[i];
    return g;
}

// dI²/(2·(π²·D·(1 − D))²), the weight of a ripple with a duty inside (0, 1).
double RippleWeight(const RippleShape& r)
{
    const double shape = kPi * kPi * r.duty * (1.0 - r.duty);
    return r.dI_A * r.dI_A / (2.0 * shape * shape);
}

}  // namespace

double PenetrationRatio(double bare_mm, double pitch_mm, double F_kHz)
{
    return std::pow(kPi / 4.0, 0.75) * (bare_mm / SkinDepth(F_kHz)) * std::sqrt(bare_mm / pitch_mm);
}

double DowellFactor(double penetration, int layers)
{
    const DowellTerms t = DowellTermsAt(penetration);
    return t.skin + ProximityWeight(layers) * t.proximity;
}

double RippleHarmonicAmplitude(double dI_A, double duty, int n)
{
    if (!(duty > 0.0 && duty < 1.0)) return 0.0;
    return dI_A * std::fabs(std::sin(n * kPi * duty)) / (kPi * kPi * double(n) * n * duty * (1.0 - duty));
}

WireSkin ComputeWireSkin(double bare_mm, double pitch_mm, double F_kHz)
{
    WireSkin skin;
    for (int n = 1; n <= kRippleHarmonics; ++n) {
        const std::size_t i = std::size_t(n - 1);
        skin.penetration[i] = PenetrationRatio(bare_mm, pitch_mm, n * F_kHz);
        const DowellTerms t = DowellTermsAt(skin.penetration[i]);
        skin.own[i] = t.skin;
        skin.proximity[i] = t.proximity;
    }
    return skin;
}

HarmonicFactors FactorsForLayers(const WireSkin& skin, int layers)
{
    HarmonicFactors f;
    f.layers = layers;
    const double weight = ProximityWeight(layers);
    for (std::size_t i = 0; i < f.Fr.size(); ++i) f.Fr[i] = skin.own[i] + weight * skin.proximity[i];
    return f;
}

namespace {

// Two doubles side by side: each element's arithmetic is that of a lone double, so that a ripple's
// sum is the same bits whichever element carries it.
using DoublePair = double __attribute__((vector_size(16)));

// Σn Fr(n)·An²/2 of the ripples [first, first + 2·Pairs) into `out`, A²: sin(nπD) by the recurrence
// s(n+1) = 2cos(πD)·s(n) − s(n−1), whose chains run side by side.
template <std::size_t Pairs>
void RippleSquaresOf(const std::array<double, kRippleHarmonics>& g, std::span<const RippleShape> ripples,
                     std::size_t first, std::span<double> out)
{
    DoublePair s[Pairs] = {}, previous[Pairs] = {}, twiceCos[Pairs] = {}, sum[Pairs] = {};
    double weight[2 * Pairs] = {};
    for (std::size_t l = 0; l < 2 * Pairs && first + l < ripples.size(); ++l) {
        const RippleShape& r = ripples[first + l];
        if (!(r.duty > 0.0 && r.duty < 1.0)) continue;
        s[l / 2][l % 2] = std::sin(kPi * r.duty);
        twiceCos[l / 2][l % 2] = 2.0 * std::cos(kPi * r.duty);
        weight[l] = RippleWeight(r);
    }
    for (std::size_t n = 0; n < g.size(); ++n) {
        const DoublePair gn = {g[n], g[n]};
        for (std::size_t v = 0; v < Pairs; ++v) {
            sum[v] += gn * s[v] * s[v];
            const DoublePair next = twiceCos[v] * s[v] - previous[v];
            previous[v] = s[v];
            s[v] = next;
        }
    }
    for (std::size_t l = 0; l < 2 * Pairs && first + l < ripples.size(); ++l)
        out[first + l] = weight[l] * sum[l / 2][l % 2];
}

// Each ripple's square into `out`: eight chains at a time hide the latency of the recurrence, two at a
// time take the rest.
void RippleSquares(const HarmonicFactors& factors, std::span<const RippleShape> ripples, std::span<double> out)
{
    const std::array<double, kRippleHarmonics> g = ScaledFactors(factors);
    constexpr std::size_t kWide = 4, kNarrow = 1;  // pairs
    std::size_t first = 0;
    for (; first + 2 * kWide <= ripples.size(); first += 2 * kWide) RippleSquaresOf<kWide>(g, ripples, first, out);
    for (; first < ripples.size(); first += 2 * kNarrow) RippleSquaresOf<kNarrow>(g, ripples, first, out);
}

}  // namespace

double MeanRippleSquare(const HarmonicFactors& factors, std::span<const RippleShape> ripples)
{
    if (ripples.empty()) return 0.0;
    // A design's one ripple needs no room from the heap.
    std::array<double, 4> few{};
    std::vector<double> many;
    if (ripples.size() > few.size()) many.resize(ripples.size());
    const std::span<double> squares = many.empty() ? std::span<double>(few).first(ripples.size()) : std::span<double>(many);
    RippleSquares(factors, ripples, squares);
    double total = 0.0;
    for (double square : squares) total += square;
    return total / double(ripples.size());
}

double MeanMirroredRippleSquare(const HarmonicFactors& factors, std::span<const RippleShape> firstHalf)
{
    if (firstHalf.empty()) return 0.0;
    std::vector<double> squares(firstHalf.size());
    RippleSquares(factors, firstHalf, squares);
    // Summed in the order of the whole span, as MeanRippleSquare sums it.
    double total = 0.0;
    for (double square : squares) total += square;
    for (auto k = squares.rbegin(); k != squares.rend(); ++k) total += *k;
    return total / double(2 * firstHalf.size());
}

RippleHarmonics ComputeRippleHarmonics(const RippleShape& r)
{
    RippleHarmonics h;
    if (!(r.duty > 0.0 && r.duty < 1.0)) return h;
    // The recurrence of MeanRippleSquare, so that both give the same sines.
    double s = std::sin(kPi * r.duty), previous = 0.0;
    const double twiceCos = 2.0 * std::cos(kPi * r.duty);
    for (double& sine : h.sine) {
        sine = s;
        const double next = twiceCos * s - previous;
        previous = s;
        s = next;
    }
    h.weight = RippleWeight(r);
    return h;
}

double RippleSquare(const HarmonicFactors& factors, const RippleHarmonics& h)
{
    const std::array<double, kRippleHarmonics> g = ScaledFactors(factors);
    double sum = 0.0;
    for (std::size_t i = 0; i < g.size(); ++i) sum += g[i] * h.sine[i] * h.sine[i];
    return h.weight * sum;
}

AcWindingLoss AcWindingLossOf(const HarmonicFactors& factors, const WireChoice& wire, const LossResult& dc,
                              double Ieff2_A2, double ambient_C)
{
    const ThermalResult t =
        SettleTemperature({dc.lw, wire.Sstrand, wire.strands, dc.Ssurf, dc.Pcore, std::sqrt(Ieff2_A2), ambient_C});
    return {factors.layers, factors.Fr[0], t.Pwind, t.Ptot, t.dT};
}

int FilledLayers(const LayerModel& layers, double ID_mm, long long passes)
{
    return int(LayPasses(layers, ID_mm, passes).layers.size());
}

HarmonicFactors WindingHarmonicFactors(const WireChoice& wire, const LayerModel& layers, long long passes,
                                       double ID_mm, double F_kHz)
{
    return FactorsForLayers(ComputeWireSkin(wire.dw, layers.dpitch, F_kHz), FilledLayers(layers, ID_mm, passes));
}

int FilledLayers(const DesignNumbers& n, const CoreNumbers& core) { return FilledLayers(n.layers, core.ID, n.passes); }

HarmonicFactors DesignHarmonicFactors(const DesignNumbers& n, const CoreNumbers& core, double F_kHz)
{
    return WindingHarmonicFactors(n.wire, n.layers, n.passes, core.ID, F_kHz);
}

AcWindingLoss DesignAcWinding(const HarmonicFactors& factors, const DesignNumbers& n, double I_A, double ambient_C)
{
    const RippleShape ripple{n.rated.dI, n.op.duty};
    const double Ieff2 = I_A * I_A + MeanRippleSquare(factors, {&ripple, 1});
    return AcWindingLossOf(factors, n.wire, n.losses, Ieff2, ambient_C);
}

AcWindingLoss DesignAcWinding(const HarmonicFactors& factors, const RippleHarmonics& ripple, const DesignNumbers& n,
                              double I_A, double ambient_C)
{
    const double Ieff2 = I_A * I_A + RippleSquare(factors, ripple);
    return AcWindingLossOf(factors, n.wire, n.losses, Ieff2, ambient_C);
}

AcWindingLoss ComputeAcWinding(const DesignNumbers& n, const DesignCase& c, const CoreNumbers& core)
{
    return DesignAcWinding(DesignHarmonicFactors(n, core, c.in.F), n, c.in.Inom, kAmbient_C);
}
