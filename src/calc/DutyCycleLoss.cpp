#include "calc/DutyCycleLoss.h"

#include "calc/Constants.h"

#include <cmath>

namespace {

// Relative step of the central differences that give the local exponents.
constexpr double kSlopeStep = 0.01;

// ∫₀^2π |cos θ|^a dθ = 2·√π·Γ((a+1)/2) / Γ(a/2 + 1): π at a = 2, 4 at a = 1.
double CosinePowerIntegral(double a)
{
    return 2.0 * std::sqrt(kPi) * std::tgamma((a + 1.0) / 2.0) / std::tgamma(a / 2.0 + 1.0);
}

// d ln y / d ln x of y(x) at x, by a central difference of ±1 %.
template <typename Loss>
double LogSlope(Loss loss, double x)
{
    const double up = x * (1.0 + kSlopeStep), down = x * (1.0 - kSlopeStep);
    return (std::log(loss(up)) - std::log(loss(down))) / (std::log(up) - std::log(down));
}

}  // namespace

SteinmetzExponents LocalSteinmetzExponents(const Material& material, double Bac_T, double F_kHz)
{
    if (material.lossKind == LossKind::PowerLaw) return {material.lossCoef[2], material.lossCoef[1]};
    return {LogSlope([&](double F) { return CoreLossDensity(material, Bac_T, F); }, F_kHz),
            LogSlope([&](double B) { return CoreLossDensity(material, B, F_kHz); }, Bac_T)};
}

// Pv_tri = ki·ΔB^beta·f^alpha·(D^(1−alpha) + (1−D)^(1−alpha)) with ki = k / ((2π)^(alpha−1)·∫|cos θ|^alpha·2^(beta−alpha) dθ),
// over Pv_sine = k·f^alpha·Bac^beta with ΔB = 2·Bac: k, f and Bac cancel, and 2^beta / 2^(beta−alpha) = 2^alpha.
double TriangularToSineLossRatio(double alpha, double duty)
{
    const double shape = std::pow(duty, 1.0 - alpha) + std::pow(1.0 - duty, 1.0 - alpha);
    return std::pow(2.0, alpha) * shape / (std::pow(2.0 * kPi, alpha - 1.0) * CosinePowerIntegral(alpha));
}

double TriangularCoreLossDensity(const Material& material, double Bac_T, double F_kHz, double duty)
{
    const double sine = CoreLossDensity(material, Bac_T, F_kHz);
    if (!(sine > 0.0) || !(duty > 0.0 && duty < 1.0)) return 0.0;
    // k follows from the sine loss at this very point, so the ratio alone carries the waveform.
    return sine * TriangularToSineLossRatio(LocalSteinmetzExponents(material, Bac_T, F_kHz).alpha, duty);
}
