/*
 * Checks the three curves drawn for a calculated choke: inductance against current, permeability
 * percent against field, and flux density against field. A design is run first. Then either
 * AnalyseDesign returns all three figures at once, or the Compute*Figure functions are called
 * directly on the run's parts. The shared helpers check that x rises strictly while y never rises,
 * and that every named marker sits exactly on one of the plotted points. The cases cover the
 * worked example, minimum-current mode, curves cut short where the field leaves the material's
 * data, and each material's curve end.
 */
#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "calc/NumberFormat.h"

#include "CalculatedRun.h"
#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Uses EXPECT rather than ASSERT so a failed run or an analysis that is not Ready is reported with
// the recorder's messages or the analysis reason, yet the figures are still returned to the
// calling test.
DesignFigures FiguresOf(ChokeDesign d)
{
    RunRecorder recorder;
    const CalculatedDesign run = RunCalculation(d, recorder);
    EXPECT_TRUE(run.Completed()) << recorder.messages.join(u'|').toStdString();
    const DesignAnalysis analysis = AnalyseDesign(run);
    EXPECT_EQ(analysis.status, AnalysisStatus::Ready) << analysis.why.toStdString();
    return analysis.figures;
}

// Compares three-decimal text, as the window shows it, rather than exact doubles.
QString Text3(double value) { return FormatFixed(value, 3); }

// Keeps the curve's order of markers, so a comparison with a list checks both which markers exist
// and their sequence.
QStringList MarkerNames(const MarkedCurve& curve)
{
    QStringList names;
    for (const CurveMarker& m : curve.markers) names << m.name;
    return names;
}

// Every marker is one of the curve's own points, so a polyline through the points passes through it.
void ExpectMarkersOnCurve(const MarkedCurve& curve)
{
    for (const CurveMarker& m : curve.markers) {
        // The match is exact, so a marker computed apart from the points fails even if it is off
        // only by rounding.
        const bool onCurve = std::any_of(curve.points.begin(), curve.points.end(),
                                         [&m](const CurvePoint& p) { return p.x == m.x && p.y == m.y; });
        EXPECT_TRUE(onCurve) << m.name.toStdString();
    }
}

// x must rise strictly, but y may stay level, so flat stretches pass. The streamed index names the
// first failing pair.
void ExpectAscendingAndFalling(const std::vector<CurvePoint>& points)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LT(points[i - 1].x, points[i].x) << i;
        EXPECT_GE(points[i - 1].y, points[i].y) << i;
    }
}

TEST(InductanceFigure, WorkedExampleRunsFromL0ToTwiceThePeakCurrent)
{
    const InductanceFigure f = FiguresOf(WorkedExampleDesign()).inductance;
    const auto& points = f.curve.points;
    // At least 200 samples, so the drawn line is smooth.
    ASSERT_GE(points.size(), 200u);
    EXPECT_EQ(points.front().x, 0.0);
    EXPECT_EQ(InductanceText(points.front().y).first, u"35.041");  // L0
    // 2 x 11.408788 = 22.817576, which prints as 22.818.
    EXPECT_EQ(Text3(points.back().x), u"22.818");                  // 2 x 11.408788 A
    EXPECT_FALSE(f.endsEarly);
    ExpectAscendingAndFalling(points);

    EXPECT_EQ(MarkerNames(f.curve), (QStringList{QStringLiteral("Inom"), QStringLiteral("Ipk")}));
    // The Inom marker sits exactly at the worked example's rated 10 A.
    EXPECT_EQ(f.curve.markers[0].x, 10.0);
    EXPECT_EQ(InductanceText(f.curve.markers[0].y).first, u"21.295");  // Lnom
    EXPECT_EQ(Text3(f.curve.markers[1].x), u"11.409");                // Ipk
    ExpectMarkersOnCurve(f.curve);
}

TEST(InductanceFigure, MinimumCurrentModeMarksImin)
{
    ChokeDesign d = WorkedExampleDesign();
    d.us_Imin = 1;  // L = 60 V·µs / 1 A x 0.5 = 30 µH, 18 turns
    const InductanceFigure f = FiguresOf(d).inductance;
    EXPECT_EQ(MarkerNames(f.curve),
              (QStringList{QStringLiteral("Imin"), QStringLiteral("Inom"), QStringLiteral("Ipk")}));
    // Imin comes first because the markers are ordered by current: 1 A, then 10 A, then Ipk.
    EXPECT_EQ(f.curve.markers[0].x, 1.0);
    EXPECT_EQ(Text3(f.curve.markers[0].y), u"31.087");  // 18² x AL at 283.5 A/m
    EXPECT_EQ(Text3(f.curve.markers[1].y), u"19.662");  // Lnom
    ExpectMarkersOnCurve(f.curve);
}

TEST(InductanceFigure, EndsWhereTheFieldLeavesTheMaterialsCurve)
{
    // 125u Kool Mu ends at 12800 A/m; 40 turns at twice the peak current of 10.421 A make 13129 A/m.
    const CalculatedDesign d = Calculate([] {
        ChokeDesign design = WorkedExampleDesign();
        design.mater = QStringLiteral("125u Kool Mu Magnetics");
        design.L = QStringLiteral("70");
        return design;
    }());
    ASSERT_TRUE(IsCompleted(d.n.outcome));
    ASSERT_EQ(d.n.turns.N, 40);
    // Called directly on the run's parts to reach endsEarly and wantedEnd_A, which are checked
    // below.
    const InductanceFigure f = ComputeInductanceFigure(d.c, *d.material, d.core, d.n);
    ASSERT_TRUE(f.endsEarly);
    // Recomputes the field at the last plotted current. It must land within 0.01 A/m below the
    // material's last 12800 A/m, so the curve stops inside the data and not at the wanted end.
    const double lastField = FieldStrength(d.n.turns.N, f.curve.points.back().x, {d.core.AeStack, d.core.le});
    EXPECT_LT(lastField, 12800.0);
    EXPECT_GT(lastField, 12799.99);
    EXPECT_LT(f.curve.points.back().x, f.wantedEnd_A);
    EXPECT_GE(f.curve.points.size(), 200u);
    ExpectAscendingAndFalling(f.curve.points);
}

// No bias and no ripple: twice the peak current is 0 A, so the curve shows the material's whole
// reach instead, up to 25600 A/m with 15 turns on 63.5 mm: 108.373 A.
TEST(InductanceFigure, WithoutCurrentRunsToTheEndOfTheMaterialsCurve)
{
    ChokeDesign design = WorkedExampleDesign();
    design.Udc = QStringLiteral("0");
    design.Inom = QStringLiteral("0");
    const CalculatedDesign d = Calculate(design);
    ASSERT_TRUE(IsCompleted(d.n.outcome));
    ASSERT_EQ(d.n.turns.N, 15);
    const InductanceFigure f = ComputeInductanceFigure(d.c, *d.material, d.core, d.n);
    EXPECT_NEAR(f.wantedEnd_A, 25600 * 0.0635 / 15, 1e-12);
    // endsEarly is expected here even though the curve reaches wantedEnd_A. With no current, the
    // end is the material's own limit.
    EXPECT_TRUE(f.endsEarly);
    EXPECT_GE(f.curve.points.size(), 200u);
    EXPECT_NEAR(f.curve.points.back().x, 25600 * 0.0635 / 15, 1e-9);
    ExpectAscendingAndFalling(f.curve.points);
    ExpectMarkersOnCurve(f.curve);
}

// endField_Apm is the material's last field, lastPercent is the percent there, and dataPoints is
// the number of table points. kmax + 1 is the flux-density curve's length. Each kmax equals
// endField_Apm / 100, for example 25600 / 100 = 256.
struct CurveEndCase {
    const char* name;
    const char* material;
    double endField_Apm;
    double lastPercent;
    std::size_t dataPoints;
    int kmax;
};

class PermeabilityFigureEnd : public ::testing::TestWithParam<CurveEndCase> {};

TEST_P(PermeabilityFigureEnd, RunsOverTheWholeCurveThroughItsDataPoints)
{
    const CurveEndCase& e = GetParam();
    ChokeDesign design = WorkedExampleDesign();
    design.mater = QString::fromUtf8(e.material);
    design.Inom = QStringLiteral("1");
    const CalculatedDesign d = Calculate(design);
    ASSERT_TRUE(IsCompleted(d.n.outcome));
    const PermeabilityFigure f = ComputePermeabilityFigure(*d.material, d.n);

    EXPECT_EQ(f.endField_Apm, e.endField_Apm);
    // curvePoints are the material's table points. They start at 0 A/m and 100 % and end at the
    // material's last field.
    ASSERT_EQ(f.curvePoints.size(), e.dataPoints);
    EXPECT_EQ(f.curvePoints.front().x, 0.0);
    EXPECT_EQ(f.curvePoints.front().y, 100.0);
    EXPECT_EQ(f.curvePoints.back().x, e.endField_Apm);
    EXPECT_DOUBLE_EQ(f.curvePoints.back().y, e.lastPercent);
    EXPECT_EQ(f.curve.points.front().x, 0.0);
    EXPECT_EQ(f.curve.points.back().x, e.endField_Apm);
    ExpectAscendingAndFalling(f.curve.points);
    // Every table point must appear exactly among the drawn points, so the smoothed curve passes
    // through the data.
    for (const CurvePoint& p : f.curvePoints) {
        const bool drawn = std::any_of(f.curve.points.begin(), f.curve.points.end(),
                                       [&p](const CurvePoint& q) { return q.x == p.x && q.y == p.y; });
        EXPECT_TRUE(drawn) << p.x;
    }
    // One flux-density point per 100 A/m step, with both ends included: 256 steps give 257 points.
    EXPECT_EQ(ComputeFluxDensityFigure(*d.material, d.n).curve.points.size(), std::size_t(e.kmax) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, PermeabilityFigureEnd,
    ::testing::Values(CurveEndCase{"Minus8", "-8 желтый-красный MicroMetals", 25600, 42.8, 10, 256},
                      CurveEndCase{"KoolMu75", "75u Kool Mu Magnetics", 12800, 24.4, 9, 128},
                      CurveEndCase{"MP100", "МП100 Россия", 6400, 31.2, 8, 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PermeabilityFigure, WorkedExampleMarksTheRatedAndPeakFields)
{
    const PermeabilityFigure f = FiguresOf(WorkedExampleDesign()).permeability;
    ASSERT_EQ(MarkerNames(f.curve), (QStringList{QStringLiteral("Inom"), QStringLiteral("Ipk")}));
    // 19 turns x 10 A / 63.5 mm, between the points 1600 A/m (81 %) and 3200 A/m (58.6 %).
    EXPECT_NEAR(f.curve.markers[0].x, 2992.1259842519685, 1e-9);
    // This is the value between 81 % and 58.6 % at 2992.13 A/m.
    EXPECT_NEAR(f.curve.markers[0].y, 60.77058203160637, 1e-9);
    // 60.7706 x 0.75 = 45.578, which prints as 45.6.
    EXPECT_EQ(FormatFixed(f.curve.markers[0].y * 0.75, 1), u"45.6");  // mue of 75
    // 3413.65 A/m x 0.0635 m / 19 turns = 11.409 A, the Ipk on the inductance curve.
    EXPECT_NEAR(f.curve.markers[1].x, 3413.6529692574354, 1e-9);
    EXPECT_NEAR(f.curve.markers[1].y, 56.45537657257812, 1e-9);
    ExpectMarkersOnCurve(f.curve);
}

TEST(FluxDensityFigure, MarksBmaxAtTheTableEntryTheCalculationReads)
{
    const FluxDensityFigure f = FiguresOf(WorkedExampleDesign()).fluxDensity;
    // 257 points at 100 A/m steps span 0 to 25600 A/m, so entry 34 is 3400 A/m.
    ASSERT_EQ(f.curve.points.size(), 257u);
    EXPECT_EQ(f.curve.points[34].x, 3400.0);
    EXPECT_NEAR(f.curve.points[34].y, 0.252965, 1e-6);
    ASSERT_EQ(MarkerNames(f.curve), QStringList{QStringLiteral("Bmax")});
    // 3413.65 / 100 falls on entry 34, so the marker takes that entry's x and y, not an
    // interpolated value.
    EXPECT_EQ(f.curve.markers[0].x, 3400.0);  // the peak field, 3413.65 A/m, read at its 100 A/m step
    EXPECT_EQ(Text3(f.curve.markers[0].y), u"0.253");
    EXPECT_NEAR(f.Hpk_Apm, 3413.6529692574354, 1e-9);
    ExpectMarkersOnCurve(f.curve);
    // Flux density must rise strictly at every step, unlike the falling curves.
    for (std::size_t k = 1; k < f.curve.points.size(); ++k) EXPECT_GT(f.curve.points[k].y, f.curve.points[k - 1].y);
}

}  // namespace
