/*
 * Turns a kept calculation run into the analysis shown beside a design. OutOfDateReason decides
 * whether a run exists and still matches the design's present inputs. The pointer overload of
 * AnalyseDesign returns a NotCalculated analysis carrying that reason, or hands the run to the
 * reference overload. That overload marks an incomplete run Stopped with its last message; for a
 * completed run it fills the figures through ComputeDesignFigures, which ends with
 * ComputeRangeFigures.
 */
#include "analysis/DesignAnalysis.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks these texts under the "Analysis" context; OutOfDateReason
// translates them when it returns them, so the language in force at that call applies.
const char* const kNotCalculated = QT_TRANSLATE_NOOP("Analysis", "Расчет не выполнен.\nНажмите «Рассчитать!».");
const char* const kResultsOutOfDate =
    QT_TRANSLATE_NOOP("Analysis", "Результаты на экране получены не из этих исходных данных.\nНажмите «Рассчитать!».");

}  // namespace

DesignFigures ComputeDesignFigures(const CalculatedDesign& run, const AnalysisSettings& settings)
{
    // The run must carry its material, since the pointer is dereferenced without a check;
    // AnalyseDesign calls this only for a completed run.
    const Material& material = *run.material;
    // Fields follow DesignFigures' member order; rangeRefusal and range start empty here and are
    // set just after by ComputeRangeFigures.
    DesignFigures f{ComputeInductanceFigure(run.c, material, run.core, run.n),
                    ComputePermeabilityFigure(material, run.n),
                    ComputeFluxDensityFigure(material, run.n),
                    ComputeWindingLayout(run.n, run.core),
                    ComputeWorstCase(run.c, material, run.core, run.n, settings.tolerance_pct),
                    DutyCycleCoreLoss_W(run),
                    std::nullopt,
                    {},
                    ComputeAcWinding(run.n, run.c, run.core)};
    ComputeRangeFigures(f, run, settings);
    return f;
}

void ComputeRangeFigures(DesignFigures& f, const CalculatedDesign& run, const AnalysisSettings& settings)
{
    const RangeReading reading = ReadRangeInputs(settings.range, run.c, settings.tolerance_pct);
    f.rangeRefusal = reading.error;
    // A refused box also resets the range, so figures reused from an earlier call never keep a
    // range computed from other texts.
    f.range = reading.error ? OperatingRange{} : ComputeOperatingRange(run.c, *run.material, run.core, run.n, reading.inputs);
}

std::optional<QString> OutOfDateReason(const CalculatedDesign* run, const ChokeDesign& design)
{
    // The null check comes first, so SameInputs never sees a missing run.
    if (!run) return QCoreApplication::translate("Analysis", kNotCalculated);
    if (!SameInputs(run->design, design)) return QCoreApplication::translate("Analysis", kResultsOutOfDate);
    return std::nullopt;
}

DesignAnalysis AnalyseDesign(const CalculatedDesign* run, const ChokeDesign& design, const AnalysisSettings& settings)
{
    // The reason alone selects this case; status keeps its default NotCalculated and run stays a
    // default one.
    if (const std::optional<QString> reason = OutOfDateReason(run, design)) {
        DesignAnalysis a;
        a.why = *reason;
        return a;
    }
    return AnalyseDesign(*run, settings);
}

DesignAnalysis AnalyseDesign(const CalculatedDesign& run, const AnalysisSettings& settings)
{
    DesignAnalysis a;
    // The run is kept even when it stopped, so the caller still has its messages and inputs.
    a.run = run;
    if (!run.Completed()) {
        a.status = AnalysisStatus::Stopped;
        // A run that stopped without any message leaves why empty.
        a.why = run.messages.isEmpty() ? QString() : run.messages.last();
        return a;
    }
    a.status = AnalysisStatus::Ready;
    a.figures = ComputeDesignFigures(run, settings);
    return a;
}
