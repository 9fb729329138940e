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

// The worked example on the table material -26, or on another material of the library.
ChokeDesign WorkedExample(const QString& material = QStringLiteral("-26 желтый-белый MicroMetals"))
{
    ChokeDesign d;
    d.mater = material;
    TakeCoreValues(d, {QStringLiteral("27.7x14.1"), QStringLiteral("27.7"), QStringLiteral("14.1"),
                       QStringLiteral("11.1"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    return d;
}

void Run(benchmark::State& state, const ChokeDesign& example)
{
    SilentListener listener;
    for (auto _ : state) {
        ChokeDesign d = example;
        benchmark::DoNotOptimize(RunCalculation(d, listener).outcome);
        benchmark::DoNotOptimize(d.result.Rw);
    }
}

void BM_CalculationRun(benchmark::State& state) { Run(state, WorkedExample()); }
BENCHMARK(BM_CalculationRun);

// The same run on the makers' fits of the same grade (four terms in gauss and hertz) and of a
// power-law material.
void BM_CalculationRunOnFit(benchmark::State& state) { Run(state, WorkedExample(QStringLiteral("Mix -26 Micrometals"))); }
BENCHMARK(BM_CalculationRunOnFit);

void BM_CalculationRunOnPowerLawFit(benchmark::State& state)
{
    Run(state, WorkedExample(QStringLiteral("Kool Mu MAX 60u Magnetics")));
}
BENCHMARK(BM_CalculationRunOnPowerLawFit);

}  // namespace

namespace {

// The numbers-only core of the same design: no input texts, no result texts, no messages.
void NumbersOnly(benchmark::State& state, ChokeDesign d)
{
    const InputNumbers in = ReadInputNumbers(d);
    ComputeCoreGeometry(d);
    const DesignCase designCase = DesignCaseOf(d, in);
    const Material& material = *FindMaterial(d.mater);
    for (auto _ : state) {
        const DesignNumbers n = ComputeDesignNumbers(designCase, material, d.coreValue);
        benchmark::DoNotOptimize(n.shown.Ptot);
    }
}

void BM_DesignNumbersOnly(benchmark::State& state) { NumbersOnly(state, WorkedExample()); }
BENCHMARK(BM_DesignNumbersOnly);

void BM_DesignNumbersOnlyOnFit(benchmark::State& state)
{
    NumbersOnly(state, WorkedExample(QStringLiteral("Mix -26 Micrometals")));
}
BENCHMARK(BM_DesignNumbersOnlyOnFit);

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
