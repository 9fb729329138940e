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

// Cores a thread takes at a time: the cost of a core varies tenfold (a small ring stops at its first
// turns count), so threads that take small batches in turn finish together.
constexpr std::size_t kCoresPerBatch = 4;

// What the order compares, in a small record per candidate: sorting these moves far less than
// sorting the candidates. A stopped candidate's loss and volume stay 0.
struct SortKey {
    double Ptot = 0, Ve = 0;
    std::uint32_t core = 0, index = 0;
    std::uint8_t materialRank = 0, stack = 0;
    bool stopped = false, pareto = false;
};

bool Before(const SortKey& a, const SortKey& b)
{
    return std::tie(a.stopped, a.Ptot, a.Ve, a.core, a.materialRank, a.stack) <
           std::tie(b.stopped, b.Ptot, b.Ve, b.core, b.materialRank, b.stack);
}

// Each library material's place in the order of the names, so that the order never compares texts.
const std::vector<std::uint8_t>& MaterialRanks()
{
    static const std::vector<std::uint8_t> ranks = [] {
        const std::size_t count = MaterialLibrary().size();
        std::vector<std::size_t> byName(count);
        for (std::size_t i = 0; i < count; ++i) byName[i] = i;
        std::sort(byName.begin(), byName.end(),
                  [](std::size_t a, std::size_t b) { return MaterialLibrary()[a].name < MaterialLibrary()[b].name; });
        std::vector<std::uint8_t> rank(count);
        for (std::size_t r = 0; r < count; ++r) rank[byName[r]] = std::uint8_t(r);
        return rank;
    }();
    return ranks;
}

// The main window's calculation of the design's electrical inputs: read once, with the material
// each library entry resolves to when its name is chosen in the main window.
class DesignCalculation : public CandidateCalculation {
public:
    explicit DesignCalculation(const ChokeDesign& design) : m_design(design)
    {
        m_in = ReadInputNumbers(m_design);
        m_case = DesignCaseOf(m_design, m_in);
    }

    bool Refused(const CoreNumbers& stack) const override
    {
        ChokeDesign d = m_design;
        d.coreValue = stack;
        return FindRejectedInput(d, m_in).has_value();
    }

    void Calculate(const Material& material, const CoreNumbers& stack, Candidate& c) const override
    {
        const DesignNumbers n = ComputeDesignNumbers(m_case, material, stack);
        c.outcome = n.outcome;
        c.shown = IsCompleted(c.outcome) ? n.shown : ResultNumbers{};
    }

private:
    ChokeDesign m_design;
    InputNumbers m_in{};
    DesignCase m_case{};
};

// The library's materials as a choice in the list finds them.
std::vector<const Material*> ChosenMaterials()
{
    std::vector<const Material*> materials;
    for (const Material& m : MaterialLibrary()) materials.push_back(FindMaterial(m.name));
    return materials;
}

std::size_t CandidatesPerCore() { return MaterialLibrary().size() * kMaxStack; }

// The candidate's key in the default order; `index` is its place among the calculated candidates.
SortKey KeyOf(const Candidate& c, std::uint32_t index)
{
    const bool stopped = !IsCompleted(c.outcome);
    return {stopped ? 0.0 : c.shown.Ptot, stopped ? 0.0 : c.Ve, std::uint32_t(c.core), index,
            MaterialRanks()[c.material], c.stack, stopped, false};
}

// Every candidate of one core and its sort key, into their places. `d` is the worker's own record
// of the core; only its stack changes here.
void SweepCore(const CandidateCalculation& calculation, const std::vector<const Material*>& materials, ChokeDesign& d,
               const AdviserCore& core, std::size_t coreIndex, Candidate* out, SortKey* keys, std::size_t firstIndex)
{
    d.coreText = core.texts;
    d.coreValue = core.numbers;
    for (int stack = 1; stack <= kMaxStack; ++stack) {
        d.stek = QString::number(stack);
        ComputeCoreGeometry(d);
        const bool rejected = calculation.Refused(d.coreValue);
        for (std::size_t m = 0; m < materials.size(); ++m) {
            const std::size_t slot = m * kMaxStack + std::size_t(stack - 1);
            Candidate& c = out[slot];
            c.core = int(coreIndex);
            c.material = std::uint8_t(m);
            c.stack = std::uint8_t(stack);
            c.pareto = false;
            c.Ve = d.coreValue.Ve;
            c.outcome = RunOutcome::StoppedByInput;
            c.shown = ResultNumbers{};
            if (!rejected) calculation.Calculate(*materials[m], d.coreValue, c);
            keys[slot] = KeyOf(c, std::uint32_t(firstIndex + slot));
        }
    }
}

// Runs `work(part)` for parts 0 .. count-1, part 0 on the calling thread.
template <typename Work>
void OnThreads(unsigned count, Work work)
{
    std::vector<std::thread> others;
    for (unsigned part = 1; part < count; ++part) others.emplace_back(work, part);
    work(0u);
    for (std::thread& t : others) t.join();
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

}  // namespace

struct SweepWorkspace::Buffers {
    std::vector<Candidate> calculated;  // in the order of the cores
    std::vector<SortKey> keys, merged;
};

SweepWorkspace::SweepWorkspace() : m_buffers(std::make_unique<Buffers>()) {}
SweepWorkspace::~SweepWorkspace() = default;
SweepWorkspace::SweepWorkspace(SweepWorkspace&&) noexcept = default;
SweepWorkspace& SweepWorkspace::operator=(SweepWorkspace&&) noexcept = default;

bool SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores, std::vector<Candidate>& candidates,
                     SweepWorkspace& workspace, const SweepControl& control)
{
    return SweepCandidates(DesignCalculation(design), cores, candidates, workspace, control);
}

bool SweepCandidates(const CandidateCalculation& calculation, std::span<const AdviserCore> cores,
                     std::vector<Candidate>& candidates, SweepWorkspace& workspace, const SweepControl& control)
{
    const std::vector<const Material*> materials = ChosenMaterials();
    SweepWorkspace::Buffers& b = workspace.Get();
    const std::size_t perCore = CandidatesPerCore();
    const std::size_t n = cores.size() * perCore;
    b.calculated.resize(n);
    b.keys.resize(n);

    const unsigned wanted = control.threads ? control.threads : std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = unsigned(std::clamp<std::size_t>(n / kCandidatesPerThread, 1, wanted));
    const auto stopped = [&] { return control.stop && control.stop->load(std::memory_order_relaxed); };

    std::atomic<std::size_t> nextCore{0};
    OnThreads(threads, [&](unsigned) {
        ChokeDesign d;
        for (;;) {
            if (stopped()) return;
            const std::size_t first = nextCore.fetch_add(kCoresPerBatch, std::memory_order_relaxed);
            if (first >= cores.size()) return;
            const std::size_t last = std::min(first + kCoresPerBatch, cores.size());
            for (std::size_t i = first; i < last; ++i)
                SweepCore(calculation, materials, d, cores[i], i, b.calculated.data() + i * perCore,
                          b.keys.data() + i * perCore, i * perCore);
        }
    });
    if (stopped()) return false;

    // A large sweep sorts two halves at once, then merges them.
    if (threads > 1) {
        const auto middle = b.keys.begin() + std::ptrdiff_t(n / 2);
        OnThreads(2, [&](unsigned part) {
            if (part == 0) std::sort(b.keys.begin(), middle, Before);
            else std::sort(middle, b.keys.end(), Before);
        });
        b.merged.resize(n);
        std::merge(b.keys.begin(), middle, middle, b.keys.end(), b.merged.begin(), Before);
        std::swap(b.keys, b.merged);
    } else {
        std::sort(b.keys.begin(), b.keys.end(), Before);
    }

    const std::size_t completed =
        std::size_t(std::find_if(b.keys.begin(), b.keys.end(), [](const SortKey& k) { return k.stopped; }) -
                    b.keys.begin());
    MarkFrontOfOrdered(
        completed, [&](std::size_t i) { return b.keys[i].Ptot; }, [&](std::size_t i) { return b.keys[i].Ve; },
        [&](std::size_t i, bool onFront) { b.keys[i].pareto = onFront; });

    // The candidates into their order, the front's marks with them.
    candidates.resize(n);
    OnThreads(threads, [&](unsigned part) {
        const std::size_t first = n * part / threads, last = n * (part + 1) / threads;
        for (std::size_t i = first; i < last; ++i) {
            candidates[i] = b.calculated[b.keys[i].index];
            candidates[i].pareto = b.keys[i].pareto;
        }
    });
    return true;
}

std::vector<Candidate> SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores)
{
    std::vector<Candidate> candidates;
    SweepWorkspace workspace;
    SweepCandidates(design, cores, candidates, workspace);
    return candidates;
}

void OrderCandidates(std::vector<Candidate>& candidates)
{
    std::vector<SortKey> keys;
    keys.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) keys.push_back(KeyOf(candidates[i], std::uint32_t(i)));
    std::sort(keys.begin(), keys.end(), Before);
    const std::size_t completed =
        std::size_t(std::find_if(keys.begin(), keys.end(), [](const SortKey& k) { return k.stopped; }) - keys.begin());
    MarkFrontOfOrdered(
        completed, [&](std::size_t i) { return keys[i].Ptot; }, [&](std::size_t i) { return keys[i].Ve; },
        [&](std::size_t i, bool onFront) { keys[i].pareto = onFront; });
    std::vector<Candidate> ordered;
    ordered.reserve(candidates.size());
    for (const SortKey& k : keys) {
        ordered.push_back(candidates[k.index]);
        ordered.back().pareto = k.pareto;
    }
    candidates = std::move(ordered);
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
    MarkFrontOfOrdered(
        completed.size(), [&](std::size_t i) { return completed[i]->shown.Ptot; },
        [&](std::size_t i) { return completed[i]->Ve; },
        [&](std::size_t i, bool onFront) { completed[i]->pareto = onFront; });
}

std::vector<bool> ParetoFrontAmong(std::span<const Candidate> candidates, std::span<const int> shown)
{
    std::vector<bool> onFront(candidates.size(), false);
    const auto at = [&](std::size_t i) -> const Candidate& { return candidates[std::size_t(shown[i])]; };
    MarkFrontOfOrdered(
        shown.size(), [&](std::size_t i) { return at(i).shown.Ptot; }, [&](std::size_t i) { return at(i).Ve; },
        [&](std::size_t i, bool front) { onFront[std::size_t(shown[i])] = front; });
    return onFront;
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

double CandidateWindowArea(const Candidate& candidate, std::span<const AdviserCore> cores)
{
    return cores[std::size_t(candidate.core)].numbers.An;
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
