// The adviser's whole sweep (every core × material × stack, Pareto front, order) for the default
// design: over the shipped catalogue (39 cores × 172 materials × 3 stacks, 20,124 candidates), and
// over a generated catalogue of 1,000 realistic rings (516,000 candidates); the fourteen table
// materials alone beside them.
#include "GeneratedCatalogue.h"
#include "advise/CoreSweep.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

std::vector<AdviserCore> ShippedCores()
{
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, QStringLiteral(KALVEX_SHIPPED_CATALOGUE));
    FillCoreList(catalogue);
    return ReadAdviserCores(catalogue);
}

// Sweep after sweep into the same storage, as the adviser's window and a script's loop do.
void Sweep(benchmark::State& state, const std::vector<AdviserCore>& cores, const Ranking& ranking = {},
           MaterialSet materials = MaterialSet::All)
{
    const ChokeDesign design;
    CandidateList candidates;
    SweepWorkspace workspace;
    std::size_t completed = 0;
    for (auto _ : state) {
        SweepCandidates(design, cores, candidates, workspace, {.materials = materials}, ranking);
        benchmark::DoNotOptimize(candidates.data());
    }
    completed = std::size_t(std::count_if(candidates.begin(), candidates.end(),
                                          [](const Candidate& c) { return IsCompleted(c.outcome); }));
    state.counters["candidates"] = double(candidates.size());
    state.counters["completed"] = double(completed);
}

void BM_SweepShippedCatalogue(benchmark::State& state) { Sweep(state, ShippedCores()); }
BENCHMARK(BM_SweepShippedCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SweepShippedCatalogueTables(benchmark::State& state) { Sweep(state, ShippedCores(), {}, MaterialSet::Tables); }
BENCHMARK(BM_SweepShippedCatalogueTables)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ranked by the worst corner's total loss over 20 to 30 V, 5 to 12 A, ±8 %, 40 °C: the twelve corners
// of every completed candidate besides its calculation.
void BM_SweepShippedCatalogueByWorstCorner(benchmark::State& state)
{
    Ranking ranking;
    ranking.key = RankKey::WorstCornerPtot;
    ranking.range = {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("5"), QStringLiteral("12"),
                     QStringLiteral("40"), QString()};
    Sweep(state, ShippedCores(), ranking);
}
BENCHMARK(BM_SweepShippedCatalogueByWorstCorner)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ranked by the total loss with the winding's AC resistance: each completed candidate's Dowell factors
// (its wire's skin worked out once per sweep) and the thermal loop with the effective current.
void BM_SweepShippedCatalogueByAcWinding(benchmark::State& state)
{
    Ranking ranking;
    ranking.key = RankKey::AcPtot;
    Sweep(state, ShippedCores(), ranking);
}
BENCHMARK(BM_SweepShippedCatalogueByAcWinding)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SweepThousandCores(benchmark::State& state) { Sweep(state, ReadAdviserCores(GeneratedCatalogue(1000))); }
BENCHMARK(BM_SweepThousandCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on one thread, as the window runs it beside its own thread on a machine of two processors.
void BM_SweepThousandCoresOneThread(benchmark::State& state)
{
    const std::vector<AdviserCore> cores = ReadAdviserCores(GeneratedCatalogue(1000));
    CandidateList candidates;
    SweepWorkspace workspace;
    for (auto _ : state) {
        SweepCandidates(ChokeDesign{}, cores, candidates, workspace, {1, nullptr});
        benchmark::DoNotOptimize(candidates.data());
    }
}
BENCHMARK(BM_SweepThousandCoresOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the catalogue's cores for the sweep: done once per catalogue change, not per sweep.
void BM_ReadShippedCores(benchmark::State& state)
{
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, QStringLiteral(KALVEX_SHIPPED_CATALOGUE));
    FillCoreList(catalogue);
    for (auto _ : state) benchmark::DoNotOptimize(ReadAdviserCores(catalogue).size());
}
BENCHMARK(BM_ReadShippedCores)->Unit(benchmark::kMicrosecond);

void BM_ReadThousandCores(benchmark::State& state)
{
    const CoreCatalogue catalogue = GeneratedCatalogue(1000);
    for (auto _ : state) benchmark::DoNotOptimize(ReadAdviserCores(catalogue).size());
}
BENCHMARK(BM_ReadThousandCores)->Unit(benchmark::kMillisecond);

}  // namespace
