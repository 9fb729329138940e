#pragma once

#include "calc/DesignNumbers.h"
#include "calc/Losses.h"

#include <array>
#include <span>

// The winding's loss at the switching frequency: the ripple is a triangle whose harmonics flow at
// n·F, where a layered winding of round wire has Dowell's factor times its DC resistance. The
// effective square current I² + Σ Fr(n)·An²/2 replaces Irms² in the thermal rule.

// Harmonics of the ripple taken into the sum.
inline constexpr int kRippleHarmonics = 100;

// Dowell's penetration ratio Δ of round wire of bare diameter d at the layer pitch p, at F kHz:
// (π/4)^(3/4)·(d/δ)·√(d/p), δ the skin depth at F.
double PenetrationRatio(double bare_mm, double pitch_mm, double F_kHz);

// Dowell's ratio of AC to DC resistance of `layers` layers at the penetration ratio Δ:
// Δ·[(sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ) + (2(m² − 1)/3)·(sinh Δ − sin Δ)/(cosh Δ + cos Δ)];
// 1 at Δ = 0.
double DowellFactor(double penetration, int layers);

// Amplitude of the n-th harmonic of a triangular ripple of peak-to-peak dI that rises for the share
// D of the period, A: dI·|sin(nπD)| / (π²·n²·D·(1 − D)). No ripple for D outside (0, 1).
double RippleHarmonicAmplitude(double dI_A, double duty, int n);

// The skin of one wire at the harmonics of F, whatever its layers: Δn and the two ratios of
// Dowell's factor, so that the factors of any layer count follow by one multiply-add each.
struct WireSkin {
    std::array<double, kRippleHarmonics> penetration{};  // Δn
    std::array<double, kRippleHarmonics> own{};          // (sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ)
    std::array<double, kRippleHarmonics> proximity{};    // (sinh Δ − sin Δ)/(cosh Δ + cos Δ)
};
WireSkin ComputeWireSkin(double bare_mm, double pitch_mm, double F_kHz);

// Dowell's factors of a built winding at the harmonics of its switching frequency.
struct HarmonicFactors {
    int layers = 0;
    std::array<double, kRippleHarmonics> Fr{};
};
HarmonicFactors FactorsForLayers(const WireSkin& skin, int layers);

// The shape of one switching period's ripple.
struct RippleShape {
    double dI_A;  // peak to peak
    double duty;  // share of the period the current rises
};

// Σn Fr(n)·An²/2 averaged over the ripples, A²: what the ripple adds to the square of the current
// when the winding's AC resistance is counted.
double MeanRippleSquare(const HarmonicFactors& factors, std::span<const RippleShape> ripples);

// The same over the 2·K ripples of a span that is symmetric about its middle (ripple k is ripple
// 2K − 1 − k, as over a half line cycle), given by its first K: each ripple's sum is worked out once.
double MeanMirroredRippleSquare(const HarmonicFactors& factors, std::span<const RippleShape> firstHalf);

// The harmonics of one ripple, whatever wire carries it: sin(nπD) at each harmonic and the ripple's
// own weight dI²/(2·(π²·D·(1 − D))²), so that An²/2 = weight·sin²(nπD)/n⁴. Worked out once for a
// design whose winding is tried in many wires.
struct RippleHarmonics {
    std::array<double, kRippleHarmonics> sine{};
    double weight = 0;  // 0 when there is no ripple (D outside (0, 1))
};
RippleHarmonics ComputeRippleHarmonics(const RippleShape& ripple);

// Σn Fr(n)·An²/2 of that one ripple under a winding's factors, A²: the same as MeanRippleSquare of
// the ripple alone, to the last bit.
double RippleSquare(const HarmonicFactors& factors, const RippleHarmonics& harmonics);

// The winding with its AC resistance beside the DC figures.
struct AcWindingLoss {
    int layers = 0;    // layers the passes fill, from the window's edge
    double Fr1 = 0;    // Dowell's factor at the switching frequency
    double Pwind = 0;  // winding loss, W
    double Ptot = 0;   // total loss, W
    double dT = 0;     // temperature rise, °C
};

// The thermal rule of the winding's DC losses `dc` (its strand length, surface and core loss) with
// the effective square current.
AcWindingLoss AcWindingLossOf(const HarmonicFactors& factors, const WireChoice& wire, const LossResult& dc,
                              double Ieff2_A2, double ambient_C);

// The layers the passes fill, counted from the window's edge.
int FilledLayers(const LayerModel& layers, double ID_mm, long long passes);

// The factors of a wire wound into its layers, at F.
HarmonicFactors WindingHarmonicFactors(const WireChoice& wire, const LayerModel& layers, long long passes,
                                       double ID_mm, double F_kHz);

// The layers a design's passes fill (wire, layers and passes set).
int FilledLayers(const DesignNumbers& n, const CoreNumbers& core);

// The factors of a design's winding (wire, layers and passes set) at F.
HarmonicFactors DesignHarmonicFactors(const DesignNumbers& n, const CoreNumbers& core, double F_kHz);

// A completed design at the current I with its own ripple and duty, in air at `ambient_C`.
AcWindingLoss DesignAcWinding(const HarmonicFactors& factors, const DesignNumbers& n, double I_A, double ambient_C);

// The same with the harmonics of the design's ripple worked out beforehand.
AcWindingLoss DesignAcWinding(const HarmonicFactors& factors, const RippleHarmonics& ripple, const DesignNumbers& n,
                              double I_A, double ambient_C);

// The same with the factors worked out for it, at the rated current and 25 °C.
AcWindingLoss ComputeAcWinding(const DesignNumbers& n, const DesignCase& c, const CoreNumbers& core);
