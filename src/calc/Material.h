#pragma once

#include "calc/TemperatureFit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

enum class LossKind : std::uint8_t {
    FourTerm,            // Pv = f / (a/B³ + b/B^2.3 + c/B^1.65) + d·F²·B², B in T, f in Hz, F in kHz
    PowerLaw,            // Magnetics and Russian grades: Pv = a·B^b·F^c, B in T, F in kHz
    FourTermGaussHertz,  // Micrometals' own form of the four terms: B in gauss, f in Hz throughout
};

// How a material's fall of permeability under bias is known: a table of fractions at fixed fields,
// the maker's curve fit, or the user's own fit in the maker's form.
enum class MaterialModel : std::uint8_t { Table, Fit, User };

// Field strengths of the bias curve points: 0, then 100·2^(i-1) A/m for i = 1..9.
inline constexpr int kCurvePoints = 10;

// The maker's fit of the permeability kept under DC bias: percent of mui = 1 / (a + b·H^c),
// H in oersted.
struct BiasFit {
    double a = 0, b = 0, c = 0;
};

// Flux density B(H) of a material, entry k at H = 100·k A/m, filled up to kmax.
struct BHTable {
    static constexpr int kSize = 257;
    std::array<double, kSize> B_T{};
    int kmax = 0;
};

// One powder material: its fall of permeability under DC bias and its core-loss model.
struct Material {
    QString name;      // display name, as listed and stored in the design
    QString fragment;  // a table material: the text that identifies it inside a name; empty for others
    MaterialModel model = MaterialModel::Table;
    std::array<double, kCurvePoints> muFrac{};  // a table material: fraction of mui; 0 marks the end
    BiasFit bias{};                             // a fit material: the bias fit
    double mui = 0;                             // initial permeability
    LossKind lossKind = LossKind::PowerLaw;
    std::array<double, 4> lossCoef{};  // a, b, c, d (four terms) or a, b, c (power law)

    // What the makers say of it beyond the calculation.
    QString maker, family;
    QString source;                 // the maker's table a fit comes from; empty for the tables
    std::optional<double> Bsat_T;   // saturation flux density, when known
    std::optional<double> curie_C;  // Curie temperature, when known
    TemperatureFit temperature{};
};

// A material whose permeability under bias follows the fit %µ = 1 / (a + b·H^c): the makers' and
// the user's own, which take every rule of a fit.
inline bool HasBiasFit(const Material& material) { return material.model != MaterialModel::Table; }
