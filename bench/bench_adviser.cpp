// The adviser's whole sweep (every core × material × stack, Pareto front, order) for the default
// design: over the shipped catalogue, and over a generated catalogue of 1,000 realistic rings.
#include "advise/CoreSweep.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Powder rings from 3.5 to 165 mm outside: inner diameter about 0.55 of the outer, height about
// 0.4 of it, the cross-section and the mean path of a rectangular ring section.
std::vector<AdviserCore> GeneratedCores(int count)
{
    std::vector<AdviserCore> cores;
    for (int i = 0; i < count; ++i) {
        const double OD = 3.5 * std::pow(165.0 / 3.5, double(i) / (count - 1));
        const double ID = OD * (0.50 + 0.1 * ((i * 7) % 10) / 10.0);
        const double H = OD * (0.30 + 0.2 * ((i * 3) % 10) / 10.0);
        AdviserCore core;
        core.name = QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
        core.numbers.OD = OD;
        core.numbers.ID = ID;
        core.numbers.H = H;
        core.numbers.Ae = (OD - ID) / 2.0 * H * 0.95;
        core.numbers.le = 3.141592653589793 * (OD - ID) / std::log(OD / ID);
        cores.push_back(core);
    }
    return cores;
}

std::vector<AdviserCore> ShippedCores()
{
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, QStringLiteral(KALVEX_SHIPPED_CATALOGUE));
    FillCoreList(catalogue);
    return ReadAdviserCores(catalogue);
}

void Sweep(benchmark::State& state, const std::vector<AdviserCore>& cores)
{
    const ChokeDesign design;
    std::size_t completed = 0;
    for (auto _ : state) {
        const std::vector<Candidate> candidates = SweepCandidates(design, cores);
        completed = std::size_t(std::count_if(candidates.begin(), candidates.end(),
                                              [](const Candidate& c) { return IsCompleted(c.outcome); }));
        benchmark::DoNotOptimize(candidates.data());
    }
    state.counters["candidates"] = double(cores.size() * 14 * 3);
    state.counters["completed"] = double(completed);
}

void BM_SweepShippedCatalogue(benchmark::State& state) { Sweep(state, ShippedCores()); }
BENCHMARK(BM_SweepShippedCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SweepThousandCores(benchmark::State& state) { Sweep(state, GeneratedCores(1000)); }
BENCHMARK(BM_SweepThousandCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the catalogue's cores for the sweep: done once per catalogue change, not per sweep.
void BM_ReadShippedCores(benchmark::State& state)
{
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, QStringLiteral(KALVEX_SHIPPED_CATALOGUE));
    FillCoreList(catalogue);
    for (auto _ : state) benchmark::DoNotOptimize(ReadAdviserCores(catalogue).size());
}
BENCHMARK(BM_ReadShippedCores)->Unit(benchmark::kMicrosecond);

}  // namespace
