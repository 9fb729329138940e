#pragma once

#include <QString>

#include <array>
#include <memory>
#include <span>

enum class LossKind {
    FourTerm,  // MicroMetals: Pv = f / (a/B³ + b/B^2.3 + c/B^1.65) + d·F²·B²
    PowerLaw,  // Magnetics and Russian grades: Pv = a·B^b·F^c
};

// Field strengths of the bias curve points: 0, then 100·2^(i-1) A/m for i = 1..9.
inline constexpr int kCurvePoints = 10;

// Flux density B(H) of a material, entry k at H = 100·k A/m, filled up to kmax.
struct BHTable {
    static constexpr int kSize = 257;
    std::array<double, kSize> B_T{};
    int kmax = 0;
};

// One powder material: its fall of permeability under DC bias and its core-loss model.
struct Material {
    QString name;      // display name, as listed and stored in the design
    QString fragment;  // the text that identifies the material inside a name
    std::array<double, kCurvePoints> muFrac;  // fraction of mui; 0 marks the end of the curve
    double mui;                               // initial permeability
    LossKind lossKind;
    std::array<double, 4> lossCoef;  // a, b, c, d (FourTerm) or a, b, c (PowerLaw)
};

// The fourteen built-in materials in list order.
std::span<const Material> MaterialLibrary();

// The first material whose fragment occurs in the text (case matters), or nullptr.
const Material* FindMaterial(const QString& mater);

// Core loss per volume, mW/cm³, at an AC flux amplitude B (T) and a frequency F (kHz).
double CoreLossDensity(const Material& material, double B_T, double F_kHz);

// The same loss rule at one frequency, for many flux amplitudes: the terms of the frequency are
// worked out once. Gives exactly CoreLossDensity(material, B, F).
class CoreLossAtFrequency {
public:
    CoreLossAtFrequency(const Material& material, double F_kHz);
    double operator()(double B_T) const;

private:
    const Material& m_material;
    double m_f_Hz;        // four-term: the frequency in Hz
    double m_eddyFactor;  // four-term: d·F², F in kHz
    double m_powerOfF;    // power law: F^c
};

// The B(H) curve of a material: the trapezoid integral of mu0·mui·fraction(H) in 100 A/m steps.
// Built once per library material; the table depends on nothing else. Any other material (a copy
// with its permeability scaled) gets its table built when asked, and the last 32 are kept for the
// next look-ups on the same thread. The table is shared and never changes: it stays valid for as long as
// its holder keeps it, whatever other look-ups come in between.
std::shared_ptr<const BHTable> MaterialBHTable(const Material& material);
