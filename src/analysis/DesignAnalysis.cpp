#include "analysis/DesignAnalysis.h"

#include "calc/InputCheck.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "calc/WireTable.h"
#include "cores/CoreEntry.h"

#include <utility>
#include <vector>

namespace {

const QString kNotCalculated = QStringLiteral("Расчет не выполнен.\nНажмите «Рассчитать!».");
const QString kResultsOutOfDate =
    QStringLiteral("Результаты на экране получены не из этих исходных данных.\nНажмите «Рассчитать!».");

bool SameTexts(const ResultTexts& a, const ResultTexts& b)
{
    const auto named = a.Named();
    const auto other = b.Named();
    for (std::size_t i = 0; i < named.size(); ++i)
        if (*named[i].second != *other[i].second) return false;
    return true;
}

// The message the run showed when it stopped this way.
QString StopMessage(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::StoppedByInput: return NoRippleMessage();
    case RunOutcome::StoppedByField: return kFieldTooHighMessage;
    case RunOutcome::StoppedByWindow: return kWindowTooSmallMessage;
    case RunOutcome::StoppedByNonFinite: return OutOfRangeMessage();
    case RunOutcome::StoppedByMaterial:  // found before the numbers
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: break;
    }
    return {};
}

// The readings the run may have had, the likelier first: the values that its write-backs replaced
// by shorter texts, and the inputs as they stand. A minimum current whose text is exactly the
// three-decimal text of a tenth of the rated current was written back, so that tenth comes first;
// a wanted diameter is more often typed as a standard size than written back, so the diameter as
// it stands comes first and the standard sizes with its two-decimal text follow.
std::vector<DesignCase> RunReadings(const ChokeDesign& calculated, const DesignCase& asTyped)
{
    std::vector<double> diameters{asTyped.in.dprov};
    if (asTyped.useWantedDiameter)
        for (const WireGauge& wire : WireTable())
            if (wire.bare != asTyped.in.dprov && FormatFixed(wire.bare, 2) == calculated.result.dw)
                diameters.push_back(wire.bare);
    std::vector<double> minimumCurrents;
    const double tenth = 0.1 * asTyped.in.Inom;
    if (asTyped.useMinCurrent && tenth != asTyped.in.Imin && FormatFixed(tenth, 3) == calculated.Imin)
        minimumCurrents.push_back(tenth);
    minimumCurrents.push_back(asTyped.in.Imin);

    std::vector<DesignCase> readings;
    for (double Imin : minimumCurrents)
        for (double dprov : diameters) {
            DesignCase c = asTyped;
            c.in.Imin = Imin;
            c.in.dprov = dprov;
            readings.push_back(c);
        }
    return readings;
}

}  // namespace

DesignFigures ComputeDesignFigures(const DesignCase& c, const Material& material, const CoreNumbers& core,
                                   const DesignNumbers& n, double tolerance_pct)
{
    return {ComputeInductanceFigure(c, material, core, n), ComputePermeabilityFigure(material, n),
            ComputeFluxDensityFigure(material, n), ComputeWindingLayout(n, core),
            ComputeWorstCase(c, material, core, n, tolerance_pct)};
}

RecalculatedDesign RecalculateDesign(const ChokeDesign& calculated)
{
    RecalculatedDesign r;
    const auto stopped = [&r](RunOutcome outcome, const QString& why) {
        r.status = AnalysisStatus::Stopped;
        r.outcome = outcome;
        r.why = why;
        return r;
    };

    ChokeDesign d = calculated;  // reading the inputs rewrites their texts
    const InputNumbers in = ReadInputNumbers(d);
    ComputeCoreGeometry(d);
    r.core = d.coreValue;
    if (const auto rejected = FindRejectedInput(d, in)) return stopped(RunOutcome::StoppedByInput, *rejected);
    r.material = FindMaterial(d.mater);
    if (!r.material) return stopped(RunOutcome::StoppedByMaterial, UnknownMaterialMessage(d.mater));
    const DesignCase asTyped = DesignCaseOf(d, in);

    if (calculated.result.empty()) {
        DesignNumbers n = ComputeDesignNumbers(asTyped, *r.material, r.core);
        if (!IsCompleted(n.outcome)) {
            r.n = std::move(n);
            return stopped(r.n.outcome, StopMessage(r.n.outcome));
        }
        r.why = kNotCalculated;
        return r;
    }
    for (const DesignCase& c : RunReadings(calculated, asTyped)) {
        DesignNumbers n = ComputeDesignNumbers(c, *r.material, r.core);
        if (IsCompleted(n.outcome) && SameTexts(FormatResultTexts(n.shown), calculated.result)) {
            r.status = AnalysisStatus::Ready;
            r.outcome = n.outcome;
            r.c = c;
            r.n = std::move(n);
            return r;
        }
    }
    r.why = kResultsOutOfDate;
    return r;
}

DesignAnalysis AnalyseCalculatedDesign(const ChokeDesign& calculated, double tolerance_pct)
{
    const RecalculatedDesign r = RecalculateDesign(calculated);
    DesignAnalysis a;
    a.status = r.status;
    a.outcome = r.outcome;
    a.why = r.why;
    a.numbers = r.n;
    a.core = r.core;
    if (r.status == AnalysisStatus::Ready) a.figures = ComputeDesignFigures(r.c, *r.material, r.core, r.n, tolerance_pct);
    return a;
}
