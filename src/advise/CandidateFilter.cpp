#include "advise/CandidateFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Each library material's family, found once: the filter asks for it tens of thousands of times.
MaterialFamily FamilyOfMaterial(int index)
{
    static const std::vector<MaterialFamily> families = [] {
        std::vector<MaterialFamily> f;
        for (const Material& m : MaterialLibrary()) f.push_back(FamilyOf(m));
        return f;
    }();
    return families[std::size_t(index)];
}

}  // namespace

MaterialFamily FamilyOf(const Material& material)
{
    if (material.name.contains(QStringLiteral("Kool Mu"))) return MaterialFamily::KoolMu;
    if (material.name.contains(QStringLiteral("MicroMetals"))) return MaterialFamily::MicroMetals;
    return MaterialFamily::Russian;
}

QString FamilyName(MaterialFamily family)
{
    switch (family) {
    case MaterialFamily::MicroMetals: return QStringLiteral("MicroMetals");
    case MaterialFamily::KoolMu: return QStringLiteral("Kool Mu");
    case MaterialFamily::Russian: break;
    }
    return QStringLiteral("МП (Россия)");
}

bool PassesFilter(const Candidate& c, const CandidateFilter& filter)
{
    if (!IsCompleted(c.outcome)) return false;
    if (!filter.families[std::size_t(FamilyOfMaterial(c.material))]) return false;
    if (c.stack > filter.largestStack) return false;
    if (filter.highestRise_C && c.shown.dT > *filter.highestRise_C) return false;
    if (filter.hideFillWarnings && c.outcome == RunOutcome::CompletedWithFillWarning) return false;
    return true;
}

std::optional<int> FirstRiseLimit(std::span<const Candidate> candidates, const CandidateFilter& filter)
{
    CandidateFilter withoutLimit = filter;
    withoutLimit.highestRise_C.reset();
    std::optional<double> highest;
    for (const Candidate& c : candidates)
        if (PassesFilter(c, withoutLimit)) highest = std::max(highest.value_or(c.shown.dT), c.shown.dT);
    if (!highest) return std::nullopt;
    // A rise beyond a million degrees is no design; the spin box's integer stays far from overflow.
    return int(std::min(std::ceil(*highest), 1e6));
}
