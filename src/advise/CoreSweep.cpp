#include "advise/CoreSweep.h"

#include "calc/CoreGeometry.h"
#include "calc/InputCheck.h"
#include "calc/MaterialLibrary.h"

#include <algorithm>
#include <limits>
#include <thread>
#include <tuple>

namespace {

// Below this many candidates a second thread costs more than it saves.
constexpr std::size_t kCandidatesPerThread = 400;

// What every candidate of the sweep shares: the electrical inputs read once, and the material each
// library entry resolves to when its name is chosen in the main window.
struct SweepContext {
    ChokeDesign design;
    InputNumbers in{};
    DesignCase designCase{};
    std::vector<const Material*> materials;
};

SweepContext MakeContext(const ChokeDesign& design)
{
    SweepContext context{design, {}, {}, {}};
    context.in = ReadInputNumbers(context.design);
    context.designCase = DesignCaseOf(context.design, context.in);
    for (const Material& m : MaterialLibrary()) context.materials.push_back(FindMaterial(m.name));
    return context;
}

std::size_t CandidatesPerCore() { return MaterialLibrary().size() * kMaxStack; }

// Every candidate of one core, into its place in `out`.
void SweepCore(const SweepContext& context, const AdviserCore& core, int coreIndex, Candidate* out)
{
    ChokeDesign d = context.design;
    d.coreText = core.texts;
    d.coreValue = core.numbers;
    for (int stack = 1; stack <= kMaxStack; ++stack) {
        d.stek = QString::number(stack);
        ComputeCoreGeometry(d);
        const bool rejected = FindRejectedInput(d, context.in).has_value();
        for (std::size_t m = 0; m < context.materials.size(); ++m) {
            Candidate& c = out[m * kMaxStack + std::size_t(stack - 1)];
            c.core = coreIndex;
            c.material = int(m);
            c.stack = stack;
            c.An = d.coreValue.An;
            c.Ve = d.coreValue.Ve;
            if (rejected) {
                c.outcome = RunOutcome::StoppedByInput;
                continue;
            }
            const DesignNumbers n = ComputeDesignNumbers(context.designCase, *context.materials[m], d.coreValue);
            c.outcome = n.outcome;
            if (IsCompleted(n.outcome)) c.shown = n.shown;
        }
    }
}

void SweepCores(const SweepContext& context, std::span<const AdviserCore> cores, std::size_t first, std::size_t last,
                std::vector<Candidate>& candidates)
{
    for (std::size_t i = first; i < last; ++i)
        SweepCore(context, cores[i], int(i), candidates.data() + i * CandidatesPerCore());
}

// Marks the front among completed candidates given in the order of total loss, then volume. Walks
// the groups of equal loss from the lowest: a candidate is dominated by a lower loss with no more
// volume, or by an equal loss with strictly less volume.
template <typename Range, typename Deref>
void MarkFrontOfOrdered(Range&& ordered, Deref at)
{
    double leastVolumeOfLowerLoss = std::numeric_limits<double>::infinity();
    const std::size_t n = std::size(ordered);
    for (std::size_t first = 0; first < n;) {
        const double loss = at(ordered[first]).shown.Ptot;
        std::size_t last = first;
        while (last < n && at(ordered[last]).shown.Ptot == loss) ++last;
        const double groupLeastVolume = at(ordered[first]).Ve;
        for (std::size_t i = first; i < last; ++i) {
            Candidate& c = at(ordered[i]);
            c.pareto = c.Ve == groupLeastVolume && c.Ve < leastVolumeOfLowerLoss;
        }
        leastVolumeOfLowerLoss = std::min(leastVolumeOfLowerLoss, groupLeastVolume);
        first = last;
    }
}

}  // namespace

std::vector<Candidate> SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores)
{
    const SweepContext context = MakeContext(design);
    std::vector<Candidate> candidates(cores.size() * CandidatesPerCore());

    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::clamp<std::size_t>(candidates.size() / kCandidatesPerThread, 1, hardware);
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(SweepCores, std::cref(context), cores, cores.size() * t / threads,
                             cores.size() * (t + 1) / threads, std::ref(candidates));
    SweepCores(context, cores, 0, cores.size() / threads, candidates);
    for (std::thread& worker : workers) worker.join();

    SortCandidates(candidates);
    MarkSortedParetoFront(candidates);
    return candidates;
}

void MarkParetoFront(std::vector<Candidate>& candidates)
{
    std::vector<Candidate*> completed;
    for (Candidate& c : candidates) {
        c.pareto = false;
        if (IsCompleted(c.outcome)) completed.push_back(&c);
    }
    std::sort(completed.begin(), completed.end(), [](const Candidate* a, const Candidate* b) {
        return std::tie(a->shown.Ptot, a->Ve) < std::tie(b->shown.Ptot, b->Ve);
    });
    MarkFrontOfOrdered(completed, [](Candidate* c) -> Candidate& { return *c; });
}

void MarkSortedParetoFront(std::vector<Candidate>& candidates)
{
    std::size_t completed = 0;
    while (completed < candidates.size() && IsCompleted(candidates[completed].outcome)) ++completed;
    for (std::size_t i = completed; i < candidates.size(); ++i) candidates[i].pareto = false;
    MarkFrontOfOrdered(std::span<Candidate>(candidates.data(), completed), [](Candidate& c) -> Candidate& { return c; });
}

void SortCandidates(std::vector<Candidate>& candidates)
{
    // Material names ranked once, so that the order never compares texts.
    std::vector<int> materialRank(MaterialLibrary().size());
    std::vector<int> byName(materialRank.size());
    for (std::size_t i = 0; i < byName.size(); ++i) byName[i] = int(i);
    std::sort(byName.begin(), byName.end(), [](int a, int b) {
        return MaterialLibrary()[std::size_t(a)].name < MaterialLibrary()[std::size_t(b)].name;
    });
    for (std::size_t r = 0; r < byName.size(); ++r) materialRank[std::size_t(byName[r])] = int(r);

    // The keys in a small record each: sorting them moves far less than sorting the candidates.
    struct Key {
        bool stopped;
        double Ptot, Ve;
        int core, material, stack;
        std::size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        const bool stopped = !IsCompleted(c.outcome);
        keys.push_back({stopped, stopped ? 0.0 : c.shown.Ptot, stopped ? 0.0 : c.Ve, c.core,
                        materialRank[std::size_t(c.material)], c.stack, i});
    }
    const auto before = [](const Key& a, const Key& b) {
        return std::tie(a.stopped, a.Ptot, a.Ve, a.core, a.material, a.stack) <
               std::tie(b.stopped, b.Ptot, b.Ve, b.core, b.material, b.stack);
    };
    // A large sweep sorts its two halves at once, then merges them.
    const auto middle = keys.begin() + std::ptrdiff_t(keys.size() / 2);
    if (keys.size() >= 2 * kCandidatesPerThread && std::thread::hardware_concurrency() > 1) {
        std::thread firstHalf([&] { std::sort(keys.begin(), middle, before); });
        std::sort(middle, keys.end(), before);
        firstHalf.join();
        std::inplace_merge(keys.begin(), middle, keys.end(), before);
    } else {
        std::sort(keys.begin(), keys.end(), before);
    }

    // The candidates copied into their order, by both processors for a large sweep.
    std::vector<Candidate> sorted(candidates.size());
    const auto copy = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) sorted[i] = candidates[keys[i].index];
    };
    if (keys.size() >= 2 * kCandidatesPerThread && std::thread::hardware_concurrency() > 1) {
        std::thread firstHalf(copy, 0, keys.size() / 2);
        copy(keys.size() / 2, keys.size());
        firstHalf.join();
    } else {
        copy(0, keys.size());
    }
    candidates = std::move(sorted);
}

ResultTexts CandidateResultTexts(const Candidate& candidate)
{
    return IsCompleted(candidate.outcome) ? FormatResultTexts(candidate.shown) : ResultTexts{};
}

StackSize CandidateStackSize(const Candidate& candidate, std::span<const AdviserCore> cores)
{
    const CoreNumbers& ring = cores[std::size_t(candidate.core)].numbers;
    return {ring.OD, ring.ID, ring.H * candidate.stack};
}

QString StopName(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: return {};
    case RunOutcome::StoppedByInput: return QStringLiteral("input");
    case RunOutcome::StoppedByMaterial: return QStringLiteral("material");
    case RunOutcome::StoppedByField: return QStringLiteral("field");
    case RunOutcome::StoppedByWindow: return QStringLiteral("window");
    case RunOutcome::StoppedByNonFinite: break;
    }
    return QStringLiteral("range");
}
