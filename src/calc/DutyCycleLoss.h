#pragma once

#include "calc/MaterialLibrary.h"

// The core loss of the flux a switching converter really drives: a triangle whose rise takes the
// duty cycle D of the period and whose fall takes the rest, by the improved generalised Steinmetz
// equation, beside the loss rule's sine of the same swing.

// The exponents of the sine loss Pv = k·f^alpha·Bac^beta at an operating point.
struct SteinmetzExponents {
    double alpha;  // frequency exponent, d ln Pv / d ln f
    double beta;   // flux exponent, d ln Pv / d ln B
};

// The material's own exponents for a pure power law; for any other loss rule the local slopes of
// its loss density at (Bac, F), by central differences of ±1 % in F and in B. The loss at that
// point must be above 0.
SteinmetzExponents LocalSteinmetzExponents(const Material& material, double Bac_T, double F_kHz);

// Triangular loss over sine loss of the same peak-to-peak swing, for rise and fall in D and 1 − D
// of the period: 2^alpha·(D^(1−alpha) + (1−D)^(1−alpha)) / ((2π)^(alpha−1)·∫₀^2π |cos θ|^alpha dθ).
// 8/π² at alpha = 2, D = ½. D must lie strictly between 0 and 1.
double TriangularToSineLossRatio(double alpha, double duty);

// Core loss density of the triangular flux of amplitude Bac (swing 2·Bac), mW/cm³, with k taken
// from the loss rule's own density at that point. No swing (or D at 0 or 1, which leave none) is
// no loss.
double TriangularCoreLossDensity(const Material& material, double Bac_T, double F_kHz, double duty);
