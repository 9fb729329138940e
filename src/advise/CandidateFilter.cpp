#include "advise/CandidateFilter.h"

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
    if (!filter.families[std::size_t(FamilyOf(MaterialLibrary()[std::size_t(c.material)]))]) return false;
    if (c.stack > filter.largestStack) return false;
    if (filter.highestRise_C && c.shown.dT > *filter.highestRise_C) return false;
    if (filter.hideFillWarnings && c.outcome == RunOutcome::CompletedWithFillWarning) return false;
    return true;
}
