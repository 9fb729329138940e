// One PFC boost choke over both half line cycles (2 × 360 samples): the numbers alone, and the whole
// run from the input texts as the window and the command line make it. The adviser's sweep of the
// PFC choke over the shipped catalogue.
#include "advise/AdviserCores.h"
#include "cores/CoreEntry.h"
#include "pfc/PfcRun.h"
#include "pfc/PfcSweep.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The defaults: 300 W, 85-265 V, 400 V, "60u Kool Mu Magnetics" on three rings of "D 27,69".
const CoreEntry kRing{QStringLiteral("D 27,69"), QStringLiteral("27,69"), QStringLiteral("14,1"),
                      QStringLiteral("11,94"), QStringLiteral("65,4"), QStringLiteral("63,5")};

void BM_PfcNumbersOnly(benchmark::State& state)
{
    PfcDesign d;
    const PfcCase c = ReadPfcCase(d);
    const CoreNumbers core = StackOf(kRing, c.stack);
    const Material& material = *FindMaterial(d.mater);
    for (auto _ : state) {
        const PfcNumbers n = ComputePfcNumbers(c, material, core);
        benchmark::DoNotOptimize(n.low.losses.Ptot);
    }
}
BENCHMARK(BM_PfcNumbersOnly)->Unit(benchmark::kMicrosecond);

void BM_PfcRun(benchmark::State& state)
{
    const std::optional<CoreEntry> ring = kRing;
    for (auto _ : state) {
        PfcDesign d;
        const CalculatedPfc run = RunPfcCalculation(d, ring);
        benchmark::DoNotOptimize(run.n.high.losses.Ptot);
    }
}
BENCHMARK(BM_PfcRun)->Unit(benchmark::kMicrosecond);

// Every core × material × stack of the shipped catalogue (1,638 candidates), sweep after sweep into
// the same storage as the adviser's window does: on both processors, and on the one the window's
// thread leaves free on a machine of two.
void SweepShipped(benchmark::State& state, unsigned threads)
{
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, QStringLiteral(KALVEX_SHIPPED_CATALOGUE));
    FillCoreList(catalogue);
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    const PfcDesign design;
    CandidateList candidates;
    SweepWorkspace workspace;
    for (auto _ : state) {
        SweepPfcCandidates(design, cores, candidates, workspace, {threads, nullptr});
        benchmark::DoNotOptimize(candidates.data());
    }
    state.counters["candidates"] = double(candidates.size());
    state.counters["completed"] = double(std::count_if(candidates.begin(), candidates.end(),
                                                       [](const Candidate& c) { return IsCompleted(c.outcome); }));
}

void BM_PfcSweepShippedCatalogue(benchmark::State& state) { SweepShipped(state, 2); }
BENCHMARK(BM_PfcSweepShippedCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PfcSweepShippedCatalogueOneThread(benchmark::State& state) { SweepShipped(state, 1); }
BENCHMARK(BM_PfcSweepShippedCatalogueOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
