#include "calc/MaterialLibrary.h"

#include "calc/Permeability.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Curve = std::array<double, kCurvePoints>;

// Bias curves and loss coefficients from the makers' data sheets (MicroMetals, Magnetics)
// and the Russian МП grades.
std::vector<Material> BuildLibrary()
{
    constexpr auto FourTerm = LossKind::FourTerm;
    constexpr auto PowerLaw = LossKind::PowerLaw;
    return {
        {QStringLiteral("-8 желтый-красный MicroMetals"), QStringLiteral("-8"),
         Curve{1, 1, 1, 1, 0.994, 0.98, 0.934, 0.825, 0.634, 0.428}, 35, FourTerm, {0.0019, 0.12619, 0.22607, 0.5}},
        {QStringLiteral("-18 зеленый-красный MicroMetals"), QStringLiteral("-18"),
         Curve{1, 1, 0.999, 0.996, 0.983, 0.938, 0.8, 0.57, 0.361, 0.238}, 55, FourTerm, {0.0008, 0.10726, 0.22607, 3.1}},
        {QStringLiteral("-26 желтый-белый MicroMetals"), QStringLiteral("-26"),
         Curve{1, 1, 0.996, 0.981, 0.936, 0.81, 0.586, 0.356, 0.2, 0.115}, 75, FourTerm, {0.001, 0.0694, 0.47726, 19}},
        {QStringLiteral("-45 черный-черный MicroMetals"), QStringLiteral("-45"),
         Curve{1, 0.998, 0.993, 0.976, 0.919, 0.768, 0.534, 0.321, 0.183, 0.1}, 100, FourTerm, {0.0012, 0.08202, 0.60285, 12}},
        {QStringLiteral("-52 зеленый-голубой MicroMetals"), QStringLiteral("-52"),
         Curve{1, 1, 0.998, 0.993, 0.949, 0.86, 0.666, 0.433, 0.251, 0.143}, 75, FourTerm, {0.001, 0.0694, 0.5275, 6.9}},
        {QStringLiteral("26u Kool Mu Magnetics"), QStringLiteral("26u Kool Mu"),
         Curve{1, 0.999, 0.998, 0.995, 0.99, 0.975, 0.941, 0.856, 0.659, 0.35}, 26, PowerLaw, {120, 2.09, 1.46, 0}},
        {QStringLiteral("40u Kool Mu Magnetics"), QStringLiteral("40u Kool Mu"),
         Curve{1, 0.995, 0.994, 0.988, 0.974, 0.948, 0.884, 0.733, 0.453, 0.183}, 40, PowerLaw, {120, 2.09, 1.46, 0}},
        {QStringLiteral("60u Kool Mu Magnetics"), QStringLiteral("60u Kool Mu"),
         Curve{1, 0.993, 0.987, 0.98, 0.959, 0.906, 0.794, 0.558, 0.305, 0.122}, 60, PowerLaw, {193, 2.01, 1.29, 0}},
        {QStringLiteral("75u Kool Mu Magnetics"), QStringLiteral("75u Kool Mu"),
         Curve{1, 0.991, 0.985, 0.973, 0.941, 0.875, 0.718, 0.429, 0.244, 0}, 75, PowerLaw, {193, 2.01, 1.29, 0}},
        {QStringLiteral("90u Kool Mu Magnetics"), QStringLiteral("90u Kool Mu"),
         Curve{1, 0.989, 0.982, 0.965, 0.923, 0.834, 0.649, 0.354, 0.203, 0}, 90, PowerLaw, {193, 2.01, 1.29, 0}},
        {QStringLiteral("125u Kool Mu Magnetics"), QStringLiteral("125u Kool Mu"),
         Curve{1, 0.985, 0.978, 0.954, 0.898, 0.756, 0.505, 0.27, 0.146, 0}, 125, PowerLaw, {91.58, 2.2, 1.63, 0}},
        {QStringLiteral("МП60 Россия"), QStringLiteral("МП60"),
         Curve{1, 0.99, 0.983, 0.97, 0.947, 0.927, 0.853, 0.596, 0, 0}, 60, PowerLaw, {215, 1.13, 1, 0}},
        {QStringLiteral("МП100 Россия"), QStringLiteral("МП100"),
         Curve{1, 0.987, 0.977, 0.957, 0.924, 0.87, 0.753, 0.312, 0, 0}, 100, PowerLaw, {215, 1.13, 1, 0}},
        {QStringLiteral("МП140 Россия"), QStringLiteral("МП140"),
         Curve{1, 0.975, 0.967, 0.933, 0.833, 0.81, 0.64, 0.228, 0, 0}, 140, PowerLaw, {215, 1.13, 1, 0}},
    };
}

const std::vector<Material>& Library()
{
    static const std::vector<Material> library = BuildLibrary();
    return library;
}

}  // namespace

std::span<const Material> MaterialLibrary() { return Library(); }

const Material* FindMaterial(const QString& mater)
{
    for (const Material& m : Library())
        if (mater.contains(m.fragment, Qt::CaseSensitive)) return &m;
    return nullptr;
}

double CoreLossDensity(const Material& material, double B_T, double F_kHz)
{
    return CoreLossAtFrequency(material, F_kHz)(B_T);
}

CoreLossAtFrequency::CoreLossAtFrequency(const Material& material, double F_kHz)
    : m_material(material), m_f_Hz(1000.0 * F_kHz), m_eddyFactor(material.lossCoef[3] * F_kHz * F_kHz),
      m_powerOfF(material.lossKind == LossKind::PowerLaw ? std::pow(F_kHz, material.lossCoef[2]) : 0.0)
{
}

double CoreLossAtFrequency::operator()(double B_T) const
{
    // No flux swing, no loss (the four-term quotients would all be infinite).
    if (B_T == 0.0) return 0.0;
    const auto& k = m_material.lossCoef;
    if (m_material.lossKind == LossKind::FourTerm) {
        const double hysteresis =
            m_f_Hz / (k[0] / (B_T * B_T * B_T) + k[1] / std::pow(B_T, 2.3) + k[2] / std::pow(B_T, 1.65));
        const double eddy = m_eddyFactor * B_T * B_T;
        return hysteresis + eddy;
    }
    return k[0] * std::pow(B_T, k[1]) * m_powerOfF;
}

std::shared_ptr<const BHTable> MaterialBHTable(const Material& material)
{
    static const std::vector<std::shared_ptr<const BHTable>> tables = [] {
        std::vector<std::shared_ptr<const BHTable>> built;
        for (const Material& m : Library()) built.push_back(std::make_shared<const BHTable>(BuildBHTable(m.muFrac, m.mui)));
        return built;
    }();
    const std::span<const Material> library = Library();
    const std::less<const Material*> before;
    if (!before(&material, library.data()) && before(&material, library.data() + library.size()))
        return tables[std::size_t(&material - library.data())];

    // A material of its own, such as a library material with its permeability scaled to either end
    // of a tolerance: built on demand, the last ones kept for the next look-ups on this thread, so
    // that a design looked at again after each calculation builds neither end anew, and a sweep
    // over every material of the library at both ends of one tolerance builds each end once.
    struct Built {
        std::array<double, kCurvePoints> muFrac;
        double mui;
        std::shared_ptr<const BHTable> table;
    };
    constexpr std::size_t kKept = 32;
    thread_local std::array<std::optional<Built>, kKept> kept;
    thread_local std::size_t oldest = 0;
    for (const std::optional<Built>& b : kept)
        if (b && b->mui == material.mui && b->muFrac == material.muFrac) return b->table;
    std::optional<Built>& slot = kept[oldest];
    oldest = (oldest + 1) % kKept;
    slot.emplace(Built{material.muFrac, material.mui,
                       std::make_shared<const BHTable>(BuildBHTable(material.muFrac, material.mui))});
    return slot->table;
}
