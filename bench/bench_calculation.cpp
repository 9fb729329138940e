// One whole calculation run of the worked example: inputs read from their texts, core geometry,
// turns under bias, winding, losses and every result text.
#include "calc/AcWinding.h"
#include "calc/CalculationRun.h"
#include "calc/CoreGeometry.h"
#include "calc/DesignNumbers.h"
#include "cores/CoreEntry.h"

#include <benchmark/benchmark.h>

namespace {

class SilentListener : public CalculationListener {
public:
    void ShowMessage(const QString&) override {}
    void Refresh() override {}
};

ChokeDesign WorkedExample()
{
    ChokeDesign d;
    d.mater = QStringLiteral("-26 желтый-белый MicroMetals");
    TakeCoreValues(d, {QStringLiteral("27.7x14.1"), QStringLiteral("27.7"), QStringLiteral("14.1"),
                       QStringLiteral("11.1"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    return d;
}

void BM_CalculationRun(benchmark::State& state)
{
    const ChokeDesign example = WorkedExample();
    SilentListener listener;
    for (auto _ : state) {
        ChokeDesign d = example;
        benchmark::DoNotOptimize(RunCalculation(d, listener).outcome);
        benchmark::DoNotOptimize(d.result.Rw);
    }
}
BENCHMARK(BM_CalculationRun);

}  // namespace

namespace {

// The numbers-only core of the same design: no input texts, no result texts, no messages.
void BM_DesignNumbersOnly(benchmark::State& state)
{
    ChokeDesign d = WorkedExample();
    const InputNumbers in = ReadInputNumbers(d);
    ComputeCoreGeometry(d);
    const DesignCase designCase = DesignCaseOf(d, in);
    const Material& material = *FindMaterial(d.mater);
    for (auto _ : state) {
        const DesignNumbers n = ComputeDesignNumbers(designCase, material, d.coreValue);
        benchmark::DoNotOptimize(n.shown.Ptot);
    }
}
BENCHMARK(BM_DesignNumbersOnly);

}  // namespace

namespace {

// The winding's loss with its AC resistance for the worked example: Dowell's factors at 100
// harmonics, the ripple's effective square current and the thermal loop, from the kept numbers.
void BM_AcWindingOfOneDesign(benchmark::State& state)
{
    ChokeDesign d = WorkedExample();
    const InputNumbers in = ReadInputNumbers(d);
    ComputeCoreGeometry(d);
    const DesignCase designCase = DesignCaseOf(d, in);
    const DesignNumbers n = ComputeDesignNumbers(designCase, *FindMaterial(d.mater), d.coreValue);
    for (auto _ : state) benchmark::DoNotOptimize(ComputeAcWinding(n, designCase, d.coreValue).Ptot);
}
BENCHMARK(BM_AcWindingOfOneDesign)->Unit(benchmark::kMicrosecond);

}  // namespace
