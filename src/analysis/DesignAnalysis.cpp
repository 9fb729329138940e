#include "analysis/DesignAnalysis.h"

namespace {

const QString kNotCalculated = QStringLiteral("Расчет не выполнен.\nНажмите «Рассчитать!».");
const QString kResultsOutOfDate =
    QStringLiteral("Результаты на экране получены не из этих исходных данных.\nНажмите «Рассчитать!».");

}  // namespace

DesignFigures ComputeDesignFigures(const CalculatedDesign& run, double tolerance_pct)
{
    const Material& material = *run.material;
    return {ComputeInductanceFigure(run.c, material, run.core, run.n), ComputePermeabilityFigure(material, run.n),
            ComputeFluxDensityFigure(material, run.n), ComputeWindingLayout(run.n, run.core),
            ComputeWorstCase(run.c, material, run.core, run.n, tolerance_pct)};
}

std::optional<QString> OutOfDateReason(const CalculatedDesign* run, const ChokeDesign& design)
{
    if (!run) return kNotCalculated;
    if (!SameInputs(run->design, design)) return kResultsOutOfDate;
    return std::nullopt;
}

DesignAnalysis AnalyseDesign(const CalculatedDesign* run, const ChokeDesign& design, double tolerance_pct)
{
    if (const std::optional<QString> reason = OutOfDateReason(run, design)) {
        DesignAnalysis a;
        a.why = *reason;
        return a;
    }
    return AnalyseDesign(*run, tolerance_pct);
}

DesignAnalysis AnalyseDesign(const CalculatedDesign& run, double tolerance_pct)
{
    DesignAnalysis a;
    a.run = run;
    if (!run.Completed()) {
        a.status = AnalysisStatus::Stopped;
        a.why = run.messages.isEmpty() ? QString() : run.messages.last();
        return a;
    }
    a.status = AnalysisStatus::Ready;
    a.figures = ComputeDesignFigures(run, tolerance_pct);
    return a;
}
