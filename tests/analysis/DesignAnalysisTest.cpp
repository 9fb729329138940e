#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "calc/Messages.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

namespace {

// The design as the run leaves it, and the run.
struct Ran {
    ChokeDesign design;
    CalculatedDesign run;
};

Ran Calculated(ChokeDesign d)
{
    RunRecorder recorder;
    CalculatedDesign run = RunCalculation(d, recorder);
    return {d, std::move(run)};
}

TEST(DesignAnalysis, CompletedRunIsReadyAndFollowsItsResults)
{
    const Ran r = Calculated(WorkedExampleDesign());
    const DesignAnalysis a = AnalyseDesign(&r.run, r.design, {5.0});
    ASSERT_EQ(a.status, AnalysisStatus::Ready);
    EXPECT_TRUE(a.why.isEmpty());
    EXPECT_EQ(a.figures.worstCase.tolerance_pct, 5.0);
    EXPECT_EQ(a.figures.winding.N, 19);
    EXPECT_EQ(AnalyseDesign(r.run).figures.worstCase.tolerance_pct, 8.0);
}

TEST(DesignAnalysis, StoppedRunGivesItsMessageInsteadOfFigures)
{
    ChokeDesign d = WorkedExampleDesign();
    d.Inom = QStringLiteral("40");
    const Ran field = Calculated(d);
    ASSERT_TRUE(field.design.result.empty());
    const DesignAnalysis a = AnalyseDesign(&field.run, field.design);
    EXPECT_EQ(a.status, AnalysisStatus::Stopped);
    EXPECT_EQ(a.run.outcome, RunOutcome::StoppedByField);
    EXPECT_EQ(a.why, kFieldTooHighMessage);
    EXPECT_TRUE(a.figures.inductance.curve.points.empty());

    d.Inom = QStringLiteral("-1");
    const DesignAnalysis refused = AnalyseDesign(Calculated(d).run);
    EXPECT_EQ(refused.run.outcome, RunOutcome::StoppedByInput);
    EXPECT_TRUE(refused.why.contains(QStringLiteral("Номинальный выходной ток"))) << refused.why.toStdString();
    d.Inom = QStringLiteral("10");
    d.mater = QStringLiteral("феррит");
    const DesignAnalysis unknown = AnalyseDesign(Calculated(d).run);
    EXPECT_EQ(unknown.run.outcome, RunOutcome::StoppedByMaterial);
    EXPECT_EQ(unknown.status, AnalysisStatus::Stopped);
}

// Thousands of the thinnest strands do not fit: no figures, but the winding as far as it was laid,
// for a picture of what does not fit.
TEST(DesignAnalysis, WindingThatDoesNotFitKeepsItsNumbers)
{
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    d.dprov = QStringLiteral("0,06");
    d.j = QStringLiteral("1");
    const DesignAnalysis a = AnalyseDesign(Calculated(d).run);
    EXPECT_EQ(a.status, AnalysisStatus::Stopped);
    EXPECT_EQ(a.why, kWindowTooSmallMessage);
    EXPECT_EQ(a.run.n.outcome, RunOutcome::StoppedByWindow);
    EXPECT_EQ(a.run.n.passes, (long long)a.run.n.wire.strands * a.run.n.turns.N);
    EXPECT_GT(a.run.n.passes, 1000);
    EXPECT_EQ(a.run.core.OD, 27.7);
    EXPECT_TRUE(a.figures.inductance.curve.points.empty());
}

TEST(DesignAnalysis, ResultsThatDoNotBelongToTheInputsGiveNoFigures)
{
    const ChokeDesign never = WorkedExampleDesign();
    const DesignAnalysis none = AnalyseDesign(nullptr, never);
    EXPECT_EQ(none.status, AnalysisStatus::NotCalculated);
    EXPECT_EQ(none.why, u"Расчет не выполнен.\nНажмите «Рассчитать!».");

    // Calculated, then an input, a flag or the ring changed without a new run.
    const Ran r = Calculated(WorkedExampleDesign());
    ChokeDesign typed = r.design;
    typed.L = QStringLiteral("40");
    ChokeDesign flag = r.design;
    flag.use_D = 1;
    ChokeDesign ring = r.design;
    ring.coreText.H = QStringLiteral("12");
    for (const ChokeDesign& changed : {typed, flag, ring}) {
        const DesignAnalysis a = AnalyseDesign(&r.run, changed);
        EXPECT_EQ(a.status, AnalysisStatus::NotCalculated);
        EXPECT_EQ(a.why, u"Результаты на экране получены не из этих исходных данных.\nНажмите «Рассчитать!».");
    }
}

// A wanted 0.26 mm is wound as 0.265 mm and the box then shows "0.27", which a new run would read
// as 0.28 mm: the figures are those of the 0.265 mm wire the run chose.
TEST(DesignAnalysis, WantedDiameterWrittenBackKeepsTheWireOfTheRun)
{
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    d.dprov = QStringLiteral("0.26");
    d.Inom = QStringLiteral("2");
    const Ran r = Calculated(d);
    ASSERT_EQ(r.design.dprov, u"0.27");
    const DesignAnalysis a = AnalyseDesign(&r.run, r.design);
    ASSERT_EQ(a.status, AnalysisStatus::Ready) << a.why.toStdString();
    EXPECT_EQ(a.figures.winding.bare_mm, 0.265);
    EXPECT_EQ(a.figures.winding.strands, r.run.n.wire.strands);
}

// A minimum current of 0 becomes a tenth of 10.0005 A, 1.00005 A, shown as "1.000".
TEST(DesignAnalysis, MinimumCurrentWrittenBackKeepsTheCurrentOfTheRun)
{
    ChokeDesign d = WorkedExampleDesign();
    d.us_Imin = 1;
    d.Imin = QStringLiteral("0");
    d.Inom = QStringLiteral("10.0005");
    const Ran r = Calculated(d);
    ASSERT_EQ(r.design.Imin, u"1.000");
    const DesignAnalysis a = AnalyseDesign(&r.run, r.design);
    ASSERT_EQ(a.status, AnalysisStatus::Ready) << a.why.toStdString();
    const CurveMarker& imin = a.figures.inductance.curve.markers.front();
    EXPECT_EQ(imin.name, u"Imin");
    EXPECT_EQ(imin.x, 0.1 * 10.0005);
    EXPECT_EQ(a.figures.worstCase.requirementCurrent_A, 0.1 * 10.0005);
}

}  // namespace
