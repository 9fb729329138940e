#include "advise/CoreSweep.h"

#include "advise/CandidateOrder.h"
#include "analysis/OperatingRange.h"
#include "calc/AcWinding.h"
#include "calc/CoreGeometry.h"
#include "calc/InputCheck.h"
#include "calc/MaterialLibrary.h"
#include "calc/WireTable.h"
#include "calc/StopMessages.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <thread>
#include <tuple>
#include <type_traits>

using namespace candidate_order;

namespace {

// Below this many candidates a second thread costs more than it saves.
constexpr std::size_t kCandidatesPerThread = 400;

// Cores a thread takes at a time: the cost of a core varies tenfold (a small ring stops at its first
// turns count), so threads that take small batches in turn finish together.
constexpr std::size_t kCoresPerBatch = 4;

// The worst corner's loss and the hottest corner's rise of a completed design.
CandidateRange RangeFiguresOf(const OperatingRange& r)
{
    CandidateRange figures;
    for (const RangeCorner& corner : r.corners) {
        if (!CornerCompleted(corner)) {
            figures.cornerStopped = true;
            continue;
        }
        figures.worstPtot = std::max(figures.worstPtot, corner.shown.Ptot);
    }
    if (r.governing.temperature) figures.hottestRise = r.corners[*r.governing.temperature].shown.dT;
    return figures;
}

// The main window's calculation of the design's electrical inputs: read once, with the material
// each library entry resolves to when its name is chosen in the main window, and the operating range
// when the ranking takes it (a range it refuses ranks by the total loss).
class DesignCalculation : public CandidateCalculation {
public:
    DesignCalculation(const ChokeDesign& design, const Ranking& ranking) : m_design(design)
    {
        m_in = ReadInputNumbers(m_design);
        m_case = DesignCaseOf(m_design, m_in);
        if (ranking.key == RankKey::AcPtot) {
            // Every candidate's wire is a row of the table, at the design's one frequency.
            m_key = RankKey::AcPtot;
            for (const WireGauge& w : WireTable()) m_skins.push_back(ComputeWireSkin(w.bare, WirePitch(w.insulated), m_in.F));
        } else if (ranking.key != RankKey::Ptot) {
            const RangeReading reading = ReadRangeInputs(ranking.range, m_case, ranking.tolerance_pct);
            if (!reading.error) {
                m_key = ranking.key;
                m_range = reading.inputs;
            }
        }
    }

    std::optional<QString> Refused(const CoreNumbers& stack) const override
    {
        ChokeDesign d = m_design;
        d.coreValue = stack;
        return FindRejectedInput(d, m_in);
    }

    void Calculate(const Material& material, const CoreNumbers& stack, Candidate& c) const override
    {
        const DesignNumbers n = ComputeDesignNumbers(m_case, material, stack);
        c.outcome = n.outcome;
        c.shown = IsCompleted(c.outcome) ? FiguresOfDesign(n.shown) : CandidateFigures{};
        c.Awind = IsCompleted(c.outcome) ? float(n.losses.Awind) : 0.0f;
        const bool byRange = m_key == RankKey::WorstCornerPtot || m_key == RankKey::HottestCornerRise;
        c.range = byRange && IsCompleted(c.outcome)
                      ? RangeFiguresOf(ComputeOperatingRange(m_case, material, stack, n, m_range, RangeAcWinding::Without))
                      : CandidateRange{};
        c.PtotAc = 0;
        if (m_key == RankKey::AcPtot && IsCompleted(c.outcome)) {
            const HarmonicFactors f = FactorsForLayers(m_skins[std::size_t(n.wire.wireRow)], FilledLayers(n, stack));
            c.PtotAc = DesignAcWinding(f, n, m_in.Inom, kAmbient_C).Ptot;
        }
    }

    RankKey Key() const override { return m_key; }

private:
    ChokeDesign m_design;
    InputNumbers m_in{};
    DesignCase m_case{};
    RankKey m_key = RankKey::Ptot;
    RangeInputs m_range{};
    std::vector<WireSkin> m_skins;  // by row of the wire table, when ranked by the AC winding
};

// The materials of the list a sweep takes, by their places in it.
std::vector<MaterialPlace> ChosenMaterials(std::span<const Material> library, MaterialSet set)
{
    std::vector<MaterialPlace> chosen;
    for (std::size_t i = 0; i < library.size() && i <= std::numeric_limits<MaterialPlace>::max(); ++i)
        if (IsInMaterialSet(library[i], set)) chosen.push_back(MaterialPlace(i));
    return chosen;
}

// The first candidate its inputs stopped, by its place among the calculated candidates, and why.
struct FirstRefusal {
    std::size_t index = std::numeric_limits<std::size_t>::max();
    QString message;
};

// Every candidate of one core and its sort key, into their places.
void SweepCore(const CandidateCalculation& calculation, std::span<const Material> library,
               const std::vector<MaterialPlace>& materials,
               const AdviserCore& core, std::size_t coreIndex, Candidate* out, SortKey* keys, std::size_t firstIndex,
               FirstRefusal& first)
{
    const RankKey key = calculation.Key();
    const CandidateKind kind = calculation.Kind();
    for (int stack = 1; stack <= kMaxStack; ++stack) {
        CoreNumbers stacked = core.numbers;
        ComputeStackGeometry(stacked, stack);
        const std::optional<QString> refusal = calculation.Refused(stacked);
        for (std::size_t m = 0; m < materials.size(); ++m) {
            const std::size_t slot = m * kMaxStack + std::size_t(stack - 1);
            Candidate& c = *std::construct_at(out + slot);
            c.core = int(coreIndex);
            c.material = materials[m];
            c.stack = std::uint8_t(stack);
            c.pareto = false;
            c.kind = kind;
            c.Ve = stacked.Ve;
            c.outcome = RunOutcome::StoppedByInput;
            if (!refusal) calculation.Calculate(library[materials[m]], stacked, c);
            if (c.outcome == RunOutcome::StoppedByInput && firstIndex + slot < first.index)
                first = {firstIndex + slot, refusal ? *refusal : StopMessage(c.outcome)};
            std::construct_at(keys + slot, KeyOf(c, std::uint32_t(firstIndex + slot), key));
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

// Room for records that the sweep writes whole before it reads them. Never filled when allocated:
// the threads that write the records touch their pages first, each its own share; kept for the
// next sweep, which writes over them.
template <typename T>
class Scratch {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { LargeBlockAllocator<T>().deallocate(m_data, m_capacity); }

    T* Room(std::size_t count)
    {
        if (count > m_capacity) {
            LargeBlockAllocator<T>().deallocate(m_data, m_capacity);
            m_data = nullptr;
            m_capacity = 0;
            m_data = LargeBlockAllocator<T>().allocate(count);
            m_capacity = count;
        }
        return m_data;
    }

private:
    T* m_data = nullptr;
    std::size_t m_capacity = 0;
};

}  // namespace

struct SweepWorkspace::Buffers {
    Scratch<Candidate> calculated;  // in the order of the cores
    Scratch<SortKey> keys, merged;
    QString refusal;
};

const QString& SweepWorkspace::Refusal() const { return m_buffers->refusal; }

SweepWorkspace::SweepWorkspace() : m_buffers(std::make_unique<Buffers>()) {}
SweepWorkspace::~SweepWorkspace() = default;
SweepWorkspace::SweepWorkspace(SweepWorkspace&&) noexcept = default;
SweepWorkspace& SweepWorkspace::operator=(SweepWorkspace&&) noexcept = default;

RangeReading RangeOfRanking(const ChokeDesign& design, const Ranking& ranking)
{
    ChokeDesign d = design;
    const InputNumbers in = ReadInputNumbers(d);
    return ReadRangeInputs(ranking.range, DesignCaseOf(d, in), ranking.tolerance_pct);
}

bool SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores, CandidateList& candidates,
                     SweepWorkspace& workspace, const SweepControl& control, const Ranking& ranking)
{
    return SweepCandidates(DesignCalculation(design, ranking), cores, candidates, workspace, control);
}

bool SweepCandidates(const CandidateCalculation& calculation, std::span<const AdviserCore> cores,
                     CandidateList& candidates, SweepWorkspace& workspace, const SweepControl& control)
{
    const std::span<const Material> library = control.list.empty() ? MaterialLibrary() : control.list;
    const std::vector<MaterialPlace> materials = ChosenMaterials(library, control.materials);
    SweepWorkspace::Buffers& b = workspace.Get();
    const std::size_t perCore = materials.size() * kMaxStack;
    const std::size_t n = cores.size() * perCore;
    Candidate* const calculated = b.calculated.Room(n);
    SortKey* keys = b.keys.Room(n);

    const unsigned wanted = control.threads ? control.threads : std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = unsigned(std::clamp<std::size_t>(n / kCandidatesPerThread, 1, wanted));
    const auto stopped = [&] { return control.stop && control.stop->load(std::memory_order_relaxed); };

    std::atomic<std::size_t> nextCore{0};
    std::vector<FirstRefusal> refusals(threads);
    OnThreads(threads, [&](unsigned part) {
        for (;;) {
            if (stopped()) return;
            const std::size_t first = nextCore.fetch_add(kCoresPerBatch, std::memory_order_relaxed);
            if (first >= cores.size()) return;
            const std::size_t last = std::min(first + kCoresPerBatch, cores.size());
            for (std::size_t i = first; i < last; ++i)
                SweepCore(calculation, library, materials, cores[i], i, calculated + i * perCore, keys + i * perCore, i * perCore,
                          refusals[part]);
        }
    });
    if (stopped()) return false;
    b.refusal = std::min_element(refusals.begin(), refusals.end(), [](const FirstRefusal& x, const FirstRefusal& y) {
                    return x.index < y.index;
                })->message;

    // A large sweep sorts two halves at once, then merges them.
    if (threads > 1) {
        SortKey* const middle = keys + n / 2;
        OnThreads(2, [&](unsigned part) {
            if (part == 0) std::sort(keys, middle, Before);
            else std::sort(middle, keys + n, Before);
        });
        SortKey* const merged = b.merged.Room(n);
        std::merge(keys, middle, middle, keys + n, merged, Before);
        keys = merged;
    } else {
        std::sort(keys, keys + n, Before);
    }

    // The front of total loss against volume; the keys are in that order only when ranked by the loss.
    const bool byLoss = calculation.Key() == RankKey::Ptot;
    const std::size_t completed =
        std::size_t(std::find_if(keys, keys + n, [](const SortKey& k) { return k.stopped; }) - keys);
    if (byLoss)
        MarkFrontOfOrdered(
            completed, [&](std::size_t i) { return keys[i].rank; }, [&](std::size_t i) { return keys[i].Ve; },
            [&](std::size_t i, bool onFront) { keys[i].pareto = onFront; });

    // The candidates into their order, the front's marks with them.
    candidates.resize(n);
    OnThreads(threads, [&](unsigned part) {
        const std::size_t first = n * part / threads, last = n * (part + 1) / threads;
        for (std::size_t i = first; i < last; ++i) {
            candidates[i] = calculated[keys[i].index];
            candidates[i].pareto = keys[i].pareto;
        }
    });
    if (!byLoss) MarkParetoFront(candidates);
    return true;
}

CandidateList SweepCandidates(const ChokeDesign& design, std::span<const AdviserCore> cores,
                              const Ranking& ranking, MaterialSet materials)
{
    CandidateList candidates;
    SweepWorkspace workspace;
    SweepCandidates(design, cores, candidates, workspace, {.materials = materials}, ranking);
    return candidates;
}

CandidateFigures FiguresOfDesign(const ResultNumbers& v)
{
    return {.Lnom = v.Lnom, .L0 = v.L0,       .mue = v.mue,     .AL = v.AL,       .Bmax = v.Bmax,
            .dI = v.dI,     .Ipk = v.Ipk,     .dw = v.dw,       .Kfill = v.Kfill, .Jmax = v.Jmax,
            .lw = v.lw,     .Rw = v.Rw,       .Pcore = v.Pcore, .Pwind = v.Pwind, .Ptot = v.Ptot,
            .dT = v.dT,     .N = v.N,         .strands = v.strands};
}

ResultNumbers DesignResultsOf(const CandidateFigures& f)
{
    return {f.Lnom,  f.L0,    f.mue,   f.AL,    f.Bmax,  f.dI,   f.Ipk, f.dw,      f.Kfill,
            f.Jmax,  f.lw,    f.Rw,    f.Pcore, f.Pwind, f.Ptot, f.dT,  f.N,       f.strands};
}

ResultTexts CandidateResultTexts(const Candidate& candidate)
{
    if (!IsCompleted(candidate.outcome)) return {};
    ResultTexts texts = FormatResultTexts(DesignResultsOf(candidate.shown));
    if (candidate.kind == CandidateKind::Pfc) {
        texts.Lnom.clear();
        texts.LnomUnit.clear();
    }
    return texts;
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

bool IsInMaterialSet(const Material& material, MaterialSet set)
{
    switch (set) {
    case MaterialSet::Tables: return material.model == MaterialModel::Table;
    case MaterialSet::Fits: return material.model == MaterialModel::Fit;
    case MaterialSet::All: break;
    }
    return true;
}

