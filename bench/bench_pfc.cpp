// One PFC boost choke over both half line cycles (2 × 360 samples): the numbers alone, and the whole
// run from the input texts as the window and the command line make it.
#include "cores/CoreEntry.h"
#include "pfc/PfcRun.h"

#include <benchmark/benchmark.h>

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

}  // namespace
