#include "advise/CandidateFilter.h"

#include <algorithm>
#include <cmath>

namespace {

void AddOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text)) list << text;
}

}  // namespace

QStringList MaterialMakers()
{
    QStringList makers;
    for (const Material& m : MaterialLibrary())
        if (!m.maker.isEmpty()) AddOnce(makers, m.maker);  // the user's own materials name no maker
    return makers;
}

QStringList MaterialFamilies(const QString& maker)
{
    QStringList families;
    for (const Material& m : MaterialLibrary())
        if (maker.isEmpty() || m.maker == maker) AddOnce(families, m.family);
    return families;
}

MaterialMask MaterialsOf(const QString& maker, const QString& family)
{
    const std::span<const Material> library = MaterialLibrary();
    MaterialMask mask(library.size());
    for (std::size_t i = 0; i < library.size(); ++i)
        mask.Set(i, (maker.isEmpty() || library[i].maker == maker) && (family.isEmpty() || library[i].family == family));
    return mask;
}

bool PassesFilter(const Candidate& c, const CandidateFilter& filter)
{
    if (!IsCompleted(c.outcome)) return false;
    if (filter.hiddenMaterials[c.material]) return false;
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
