/*
 * Offers the maker, family and material choices for the adviser's filter and decides which
 * candidates it lets through. The maker and family lists keep library order without repeats, and
 * the mask marks the materials that match both choices. The space check sizes each candidate
 * through CandidateWoundSize. PassesFilter runs its cheaper checks before that one. FirstRiseLimit
 * runs the filter again without the rise limit to find the value the limit starts at.
 */
#include "advise/CandidateFilter.h"

#include <algorithm>
#include <cmath>

namespace {

void AddOnce(QStringList& list, const QString& text)
{
    // contains is a linear scan, so each text is added once, at its first appearance.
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

WoundSize CandidateWoundSize(const Candidate& c, std::span<const AdviserCore> cores)
{
    const StackSize stack = CandidateStackSize(c, cores);
    if (!IsCompleted(c.outcome)) return {stack.OD, stack.H};
    // A stopped candidate has no winding area, so its size is the bare stack's OD and height.
    return WoundOuterSize(stack.OD, stack.H, double(c.Awind));
}

bool FitsSpace(const Candidate& c, std::span<const AdviserCore> cores, const SpaceLimit& space)
{
    if (!space.Any()) return true;
    const WoundSize size = CandidateWoundSize(c, cores);
    // A missing limit never rejects, and both comparisons are strict, so a size equal to a limit
    // passes.
    return !(space.largestOD_mm && size.Dout > *space.largestOD_mm) &&
           !(space.largestHeight_mm && size.Hout > *space.largestHeight_mm);
}

void KeepFitting(CandidateList& candidates, std::span<const AdviserCore> cores, const SpaceLimit& space)
{
    if (!space.Any()) return;
    std::erase_if(candidates, [&](const Candidate& c) { return !FitsSpace(c, cores, space); });
    // Erasing can remove members of the front, so the front is marked again among the candidates
    // that are left.
    MarkParetoFront(candidates);
}

bool PassesFilter(const Candidate& c, const CandidateFilter& filter, std::span<const AdviserCore> cores)
{
    if (!IsCompleted(c.outcome)) return false;
    // The mask is indexed by the candidate's material place in the list.
    if (filter.hiddenMaterials[c.material]) return false;
    if (c.stack > filter.largestStack) return false;
    if (filter.highestRise_C && c.shown.dT > *filter.highestRise_C) return false;
    if (filter.hideFillWarnings && c.outcome == RunOutcome::CompletedWithFillWarning) return false;
    return FitsSpace(c, cores, filter.space);
}

std::optional<int> FirstRiseLimit(std::span<const Candidate> candidates, const CandidateFilter& filter,
                                  std::span<const AdviserCore> cores)
{
    CandidateFilter withoutLimit = filter;
    withoutLimit.highestRise_C.reset();
    std::optional<double> highest;
    for (const Candidate& c : candidates)
        if (PassesFilter(c, withoutLimit, cores)) highest = std::max(highest.value_or(c.shown.dT), c.shown.dT);
    // Example: a highest rise of 41.2 gives a limit of 42, and one of 3e6 is held to 1000000.
    if (!highest) return std::nullopt;
    // A rise beyond a million degrees is no design; the spin box's integer stays far from overflow.
    return int(std::min(std::ceil(*highest), 1e6));
}
