// The curve and worst-case figures of one design, as the curves window and kalvex-cli ask for them
// after a calculation: L(I), µ(H), B(H), the winding layout and both corners of the tolerance.
#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "cores/CoreEntry.h"

#include <benchmark/benchmark.h>

namespace {

class SilentListener : public CalculationListener {
public:
    void ShowMessage(const QString&) override {}
    void Refresh() override {}
};

// 0: the worked example (-26, 19 turns, one layer). 1: 125u Kool Mu at 70 µH, 40 turns, whose L(I)
// ends early where the field leaves the material's curve, so its end is searched for.
CalculatedDesign Calculated(int which)
{
    ChokeDesign d;
    d.mater = which == 0 ? QStringLiteral("-26 желтый-белый MicroMetals") : QStringLiteral("125u Kool Mu Magnetics");
    if (which == 1) d.L = QStringLiteral("70");
    TakeCoreValues(d, {QStringLiteral("27.7x14.1"), QStringLiteral("27.7"), QStringLiteral("14.1"),
                       QStringLiteral("11.1"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    SilentListener listener;
    return RunCalculation(d, listener);
}

// The whole call the window makes after a calculation: every figure from the numbers the run kept.
void BM_AnalyseDesign(benchmark::State& state)
{
    const CalculatedDesign run = Calculated(int(state.range(0)));
    if (AnalyseDesign(run).status != AnalysisStatus::Ready) state.SkipWithError("design not ready");
    for (auto _ : state) {
        const DesignAnalysis a = AnalyseDesign(run);
        benchmark::DoNotOptimize(a.figures.worstCase.low.shown.Lnom);
    }
}
BENCHMARK(BM_AnalyseDesign)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same with a tolerance that changes at every call, so that both scaled materials' B(H) tables
// are built anew each time: the first look after a new material or tolerance.
void BM_AnalyseWithNewTolerance(benchmark::State& state)
{
    const CalculatedDesign run = Calculated(int(state.range(0)));
    const double tolerances[] = {7.0, 8.0, 9.0};  // six scaled materials, more than are kept
    std::size_t next = 0;
    for (auto _ : state) {
        const DesignAnalysis a = AnalyseDesign(run, {tolerances[next]});
        next = (next + 1) % 3;
        benchmark::DoNotOptimize(a.figures.worstCase.low.shown.Lnom);
    }
}
BENCHMARK(BM_AnalyseWithNewTolerance)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A change of the tolerance alone: both corners from the kept numbers, as the window "Графики" does.
void BM_ToleranceChange(benchmark::State& state)
{
    const CalculatedDesign run = Calculated(int(state.range(0)));
    const double tolerances[] = {7.0, 8.0, 9.0};
    std::size_t next = 0;
    for (auto _ : state) {
        const WorstCase w = ComputeWorstCase(run.c, *run.material, run.core, run.n, tolerances[next]);
        next = (next + 1) % 3;
        benchmark::DoNotOptimize(w.low.shown.Lnom);
    }
}
BENCHMARK(BM_ToleranceChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The figures alone, from numbers already calculated.
void BM_DesignFigures(benchmark::State& state)
{
    const CalculatedDesign run = Calculated(int(state.range(0)));
    for (auto _ : state) {
        const DesignFigures f = ComputeDesignFigures(run);
        benchmark::DoNotOptimize(f.inductance.curve.points.data());
    }
}
BENCHMARK(BM_DesignFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// The twelve corners of the operating range with the duty-cycle core loss, as the window
// "Графики" computes them after a calculation or a change of a range box: 20 to 30 V, 5 to 12 A,
// ±8 %, 40 °C.
void BM_OperatingRange(benchmark::State& state)
{
    const CalculatedDesign run = Calculated(int(state.range(0)));
    const RangeInputs inputs{20, 30, 5, 12, 40, kDefaultWireRating_C, kDefaultTolerance_pct};
    for (auto _ : state) {
        const OperatingRange r = ComputeOperatingRange(run.c, *run.material, run.core, run.n, inputs);
        benchmark::DoNotOptimize(r.corners[9].PcoreDuty_W);
    }
}
BENCHMARK(BM_OperatingRange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
