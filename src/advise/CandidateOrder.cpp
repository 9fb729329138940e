/*
 * Orders the adviser's candidates and marks their Pareto front of total loss against core volume.
 * OrderCandidates builds a small key per candidate, sorts the keys, copies the candidates into
 * that order and then marks the front again. MaterialRanks gives the name-order places that the
 * keys use. MarkParetoFront and ParetoFrontAmong both first put the completed or shown candidates
 * in loss-then-volume order, because MarkFrontOfOrdered walks only that order.
 */
#include "advise/CandidateOrder.h"

#include "calc/MaterialLibrary.h"

#include <algorithm>

namespace candidate_order {

// Each built-in material's place in the order of the names, so that the order never compares texts.
// The user's materials follow them in their own order.
const std::vector<MaterialPlace>& MaterialRanks()
{
    // The static's initialiser runs the lambda once, on the first call; every later call returns
    // the same table.
    static const std::vector<MaterialPlace> ranks = [] {
        const std::size_t count = BuiltInMaterialCount();
        std::vector<std::size_t> byName(count);
        for (std::size_t i = 0; i < count; ++i) byName[i] = i;
        // Place indices are sorted by name and then inverted, so rank[i] is material i's position
        // in name order. Example: names C, A, B give byName 1, 2, 0 and rank 2, 0, 1.
        std::sort(byName.begin(), byName.end(),
                  [](std::size_t a, std::size_t b) { return MaterialLibrary()[a].name < MaterialLibrary()[b].name; });
        std::vector<MaterialPlace> rank(count);
        for (std::size_t r = 0; r < count; ++r) rank[byName[r]] = MaterialPlace(r);
        return rank;
    }();
    return ranks;
}

}  // namespace candidate_order

using namespace candidate_order;

void OrderCandidates(CandidateList& candidates, RankKey key)
{
    std::vector<SortKey> keys;
    keys.reserve(candidates.size());
    // Each key keeps the candidate's original index, so the sorted keys say where each candidate
    // comes from. Before does not compare that index, so keys equal in every compared field come
    // out in whatever order the sort leaves them.
    for (std::size_t i = 0; i < candidates.size(); ++i) keys.push_back(KeyOf(candidates[i], std::uint32_t(i), key));
    std::sort(keys.begin(), keys.end(), Before);
    CandidateList ordered;
    ordered.reserve(candidates.size());
    for (const SortKey& k : keys) ordered.push_back(candidates[k.index]);
    candidates = std::move(ordered);
    // The keys' own pareto flags are not used here; the front is marked on the ordered candidates.
    MarkParetoFront(candidates);
}

void MarkParetoFront(CandidateList& candidates)
{
    std::vector<Candidate*> completed;
    for (Candidate& c : candidates) {
        // Every mark is cleared first, so a stopped candidate is never on the front.
        c.pareto = false;
        if (IsCompleted(c.outcome)) completed.push_back(&c);
    }
    // Pointers are sorted rather than candidates, so the list keeps its order while the front is
    // walked by loss.
    std::sort(completed.begin(), completed.end(), [](const Candidate* a, const Candidate* b) {
        return std::tie(a->shown.Ptot, a->Ve) < std::tie(b->shown.Ptot, b->Ve);
    });
    MarkFrontOfOrdered(
        completed.size(), [&](std::size_t i) { return completed[i]->shown.Ptot; },
        [&](std::size_t i) { return completed[i]->Ve; },
        [&](std::size_t i, bool onFront) { completed[i]->pareto = onFront; });
}

std::vector<bool> ParetoFrontAmong(std::span<const Candidate> candidates, std::span<const int> shownInAnyOrder)
{
    std::vector<bool> onFront(candidates.size(), false);
    // The walk takes the candidates by total loss, then volume: the order of a sweep by the loss is
    // that already; another ranking's is put into it.
    const auto byLoss = [&](int a, int b) {
        const Candidate &x = candidates[std::size_t(a)], &y = candidates[std::size_t(b)];
        return std::tie(x.shown.Ptot, x.Ve) < std::tie(y.shown.Ptot, y.Ve);
    };
    std::vector<int> sorted;
    std::span<const int> shown = shownInAnyOrder;
    if (!std::is_sorted(shown.begin(), shown.end(), byLoss)) {
        sorted.assign(shown.begin(), shown.end());
        // A copy is made only when the shown indices are out of order; stable_sort keeps indices
        // with equal loss and volume in the order they were shown.
        std::stable_sort(sorted.begin(), sorted.end(), byLoss);
        shown = sorted;
    }
    const auto at = [&](std::size_t i) -> const Candidate& { return candidates[std::size_t(shown[i])]; };
    MarkFrontOfOrdered(
        shown.size(), [&](std::size_t i) { return at(i).shown.Ptot; }, [&](std::size_t i) { return at(i).Ve; },
        [&](std::size_t i, bool front) { onFront[std::size_t(shown[i])] = front; });
    return onFront;
}
