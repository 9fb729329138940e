#include "calc/MaterialLibrary.h"

#include <cmath>

namespace {

// Gauss per tesla and hertz per kilohertz: the makers' four-term fits work in gauss and hertz.
constexpr double kGaussPerTesla = 1e4;
constexpr double kHertzPerKilohertz = 1000.0;

// The hysteresis part of the four-term rule: f / (a/B³ + b/B^2.3 + c/B^1.65), B and f in the
// units the coefficients were fitted in.
double FourTermHysteresis(const std::array<double, 4>& k, double B, double f)
{
    return f / (k[0] / (B * B * B) + k[1] / std::pow(B, 2.3) + k[2] / std::pow(B, 1.65));
}

}  // namespace

double CoreLossDensity(const Material& material, double B_T, double F_kHz)
{
    return CoreLossAtFrequency(material, F_kHz)(B_T);
}

CoreLossAtFrequency::CoreLossAtFrequency(const Material& material, double F_kHz)
    : m_material(material), m_f_Hz(kHertzPerKilohertz * F_kHz), m_eddyFactor(0.0), m_powerOfF(0.0)
{
    switch (material.lossKind) {
    case LossKind::FourTerm: m_eddyFactor = material.lossCoef[3] * F_kHz * F_kHz; break;
    case LossKind::FourTermGaussHertz: m_eddyFactor = material.lossCoef[3] * m_f_Hz * m_f_Hz; break;
    case LossKind::PowerLaw: m_powerOfF = std::pow(F_kHz, material.lossCoef[2]); break;
    }
}

double CoreLossAtFrequency::operator()(double B_T) const
{
    // No flux swing, no loss (the four-term quotients would all be infinite).
    if (B_T == 0.0) return 0.0;
    const auto& k = m_material.lossCoef;
    switch (m_material.lossKind) {
    case LossKind::FourTerm: return FourTermHysteresis(k, B_T, m_f_Hz) + m_eddyFactor * B_T * B_T;
    case LossKind::FourTermGaussHertz: {
        const double B_G = kGaussPerTesla * B_T;
        return FourTermHysteresis(k, B_G, m_f_Hz) + m_eddyFactor * B_G * B_G;
    }
    case LossKind::PowerLaw: break;
    }
    return k[0] * std::pow(B_T, k[1]) * m_powerOfF;
}
