#pragma once

// The order of the adviser's candidates and their Pareto front, shared by the sweep and by the
// orderings of candidates already calculated.

#include "advise/CoreSweep.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace candidate_order {

// What the order compares, in a small record per candidate: sorting these moves far less than
// sorting the candidates. A stopped candidate's key and volume stay 0.
struct SortKey {
    double rank = 0, Ve = 0;  // rank: the total loss, or the range's figure the ranking takes
    std::uint32_t core = 0, index = 0;
    MaterialPlace materialRank = 0;
    std::uint8_t stack = 0;
    bool stopped = false, cornerStopped = false, pareto = false;
};

// A function object, not a function: the sort then inlines its comparisons.
inline constexpr auto Before = [](const SortKey& a, const SortKey& b) {
    return std::tie(a.stopped, a.cornerStopped, a.rank, a.Ve, a.core, a.materialRank, a.stack) <
           std::tie(b.stopped, b.cornerStopped, b.rank, b.Ve, b.core, b.materialRank, b.stack);
};

// Each built-in material's place in the order of the names, so that the order never compares texts.
// The user's materials follow them in their own order.
const std::vector<MaterialPlace>& MaterialRanks();

// The candidate's key in the order; `index` is its place among the calculated candidates.
inline SortKey KeyOf(const Candidate& c, std::uint32_t index, RankKey key)
{
    const bool stopped = !IsCompleted(c.outcome);
    const double rank = key == RankKey::WorstCornerPtot     ? c.range.worstPtot
                        : key == RankKey::HottestCornerRise ? c.range.hottestRise
                        : key == RankKey::AcPtot            ? c.PtotAc
                                                            : c.shown.Ptot;
    return {stopped ? 0.0 : rank,
            stopped ? 0.0 : c.Ve,
            std::uint32_t(c.core),
            index,
            c.material < MaterialRanks().size() ? MaterialRanks()[c.material] : c.material,
            c.stack,
            stopped,
            !stopped && (key == RankKey::WorstCornerPtot || key == RankKey::HottestCornerRise) &&
                c.range.cornerStopped,
            false};
}

// Marks the front among completed keys in the order of total loss, then volume. Walks the groups
// of equal loss from the lowest: a candidate is dominated by a lower loss with no more volume, or by
// an equal loss with strictly less volume.
template <typename LossOf, typename VolumeOf, typename Mark>
void MarkFrontOfOrdered(std::size_t n, LossOf loss, VolumeOf volume, Mark mark)
{
    double leastVolumeOfLowerLoss = std::numeric_limits<double>::infinity();
    for (std::size_t first = 0; first < n;) {
        const double groupLoss = loss(first);
        std::size_t last = first;
        while (last < n && loss(last) == groupLoss) ++last;
        const double groupLeastVolume = volume(first);
        for (std::size_t i = first; i < last; ++i)
            mark(i, volume(i) == groupLeastVolume && volume(i) < leastVolumeOfLowerLoss);
        leastVolumeOfLowerLoss = std::min(leastVolumeOfLowerLoss, groupLeastVolume);
        first = last;
    }
}

}  // namespace candidate_order
