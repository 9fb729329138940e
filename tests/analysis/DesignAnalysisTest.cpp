#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "calc/Messages.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

namespace {

ChokeDesign Calculated(ChokeDesign d)
{
    RunRecorder recorder;
    RunCalculation(d, recorder);
    return d;
}

TEST(DesignAnalysis, CompletedRunIsReadyAndFollowsItsResults)
{
    const ChokeDesign d = Calculated(WorkedExampleDesign());
    const DesignAnalysis a = AnalyseCalculatedDesign(d, 5.0);
    ASSERT_EQ(a.status, AnalysisStatus::Ready);
    EXPECT_TRUE(a.why.isEmpty());
    EXPECT_EQ(a.figures.worstCase.tolerance_pct, 5.0);
    EXPECT_EQ(a.figures.winding.N, 19);
    EXPECT_EQ(AnalyseCalculatedDesign(d).figures.worstCase.tolerance_pct, 8.0);
}

TEST(DesignAnalysis, StoppedRunGivesItsMessageInsteadOfFigures)
{
    ChokeDesign d = WorkedExampleDesign();
    d.Inom = QStringLiteral("40");
    d = Calculated(d);
    ASSERT_TRUE(d.result.empty());
    const DesignAnalysis a = AnalyseCalculatedDesign(d);
    EXPECT_EQ(a.status, AnalysisStatus::Stopped);
    EXPECT_EQ(a.outcome, RunOutcome::StoppedByField);
    EXPECT_EQ(a.why, kFieldTooHighMessage);
    EXPECT_TRUE(a.figures.inductance.curve.points.empty());

    d.Inom = QStringLiteral("-1");
    EXPECT_EQ(AnalyseCalculatedDesign(Calculated(d)).outcome, RunOutcome::StoppedByInput);
    d.Inom = QStringLiteral("10");
    d.mater = QStringLiteral("феррит");
    EXPECT_EQ(AnalyseCalculatedDesign(Calculated(d)).outcome, RunOutcome::StoppedByMaterial);
}

// Thousands of the thinnest strands do not fit: no figures, but the winding as far as it was laid,
// for a picture of what does not fit.
TEST(DesignAnalysis, WindingThatDoesNotFitKeepsItsNumbers)
{
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    d.dprov = QStringLiteral("0,06");
    d.j = QStringLiteral("1");
    const DesignAnalysis a = AnalyseCalculatedDesign(Calculated(d));
    EXPECT_EQ(a.status, AnalysisStatus::Stopped);
    EXPECT_EQ(a.why, kWindowTooSmallMessage);
    EXPECT_EQ(a.numbers.outcome, RunOutcome::StoppedByWindow);
    EXPECT_EQ(a.numbers.passes, (long long)a.numbers.wire.strands * a.numbers.turns.N);
    EXPECT_GT(a.numbers.passes, 1000);
    EXPECT_EQ(a.core.OD, 27.7);
    EXPECT_TRUE(a.figures.inductance.curve.points.empty());
}

TEST(DesignAnalysis, ResultsThatDoNotBelongToTheInputsGiveNoFigures)
{
    // Never calculated: no result texts at all.
    EXPECT_EQ(AnalyseCalculatedDesign(WorkedExampleDesign()).status, AnalysisStatus::NotCalculated);
    // Calculated, then an input changed without a new run.
    ChokeDesign d = Calculated(WorkedExampleDesign());
    d.L = QStringLiteral("40");
    const DesignAnalysis a = AnalyseCalculatedDesign(d);
    EXPECT_EQ(a.status, AnalysisStatus::NotCalculated);
    EXPECT_FALSE(a.why.isEmpty());
}

// A wanted 0.26 mm is wound as 0.265 mm and the box then shows "0.27", which a new run would read
// as 0.28 mm: the figures still belong to the 0.265 mm wire the results were calculated with.
TEST(DesignAnalysis, WantedDiameterWrittenBackKeepsTheWireOfTheRun)
{
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    d.dprov = QStringLiteral("0.26");
    d.Inom = QStringLiteral("2");
    d = Calculated(d);
    ASSERT_EQ(d.dprov, u"0.27");
    ASSERT_EQ(d.result.dw, u"0.27");
    const DesignAnalysis a = AnalyseCalculatedDesign(d);
    ASSERT_EQ(a.status, AnalysisStatus::Ready) << a.why.toStdString();
    EXPECT_EQ(a.figures.winding.bare_mm, 0.265);
    EXPECT_EQ(a.figures.winding.strands, d.result.strands.toInt());
}

// A minimum current of 0 becomes a tenth of 10.0005 A, 1.00005 A, shown as "1.000".
TEST(DesignAnalysis, MinimumCurrentWrittenBackKeepsTheCurrentOfTheRun)
{
    ChokeDesign d = WorkedExampleDesign();
    d.us_Imin = 1;
    d.Imin = QStringLiteral("0");
    d.Inom = QStringLiteral("10.0005");
    d = Calculated(d);
    ASSERT_EQ(d.Imin, u"1.000");
    const DesignAnalysis a = AnalyseCalculatedDesign(d);
    ASSERT_EQ(a.status, AnalysisStatus::Ready) << a.why.toStdString();
    const CurveMarker& imin = a.figures.inductance.curve.markers.front();
    EXPECT_EQ(imin.name, u"Imin");
    EXPECT_EQ(imin.x, 0.1 * 10.0005);
    EXPECT_EQ(a.figures.worstCase.requirementCurrent_A, 0.1 * 10.0005);
}

}  // namespace
