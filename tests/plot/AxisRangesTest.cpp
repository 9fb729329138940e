/*
 * Checks how ResolveAxisRange picks the shown span of one axis of a Plot. Each test builds a
 * one-series scatter plot through ScatterOf, asks for the X or Y range, and compares both ends
 * with ExpectRange to within 1e-12. The cases cover a margin of a twentieth of the data span on
 * each side, on a linear axis in units and on a logarithmic axis in decades, and a margin cut off
 * at zero. They also cover constant or missing data, points an axis cannot show, and fixed ranges
 * that are used as given or ignored when unusable.
 */
#include "plot/AxisRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The single Scatter series carries only points; the scales are set per axis so a test can make
// just one of them logarithmic.
Plot ScatterOf(std::vector<QPointF> points, AxisScale xScale = AxisScale::Linear, AxisScale yScale = AxisScale::Linear)
{
    Plot plot;
    plot.x.scale = xScale;
    plot.y.scale = yScale;
    plot.series.push_back({SeriesKind::Scatter, {}, std::move(points), {}, PlotColour::Auto, LineStyle::Solid});
    return plot;
}

void ExpectRange(AxisRange actual, double min, double max)
{
    EXPECT_NEAR(actual.min, min, 1e-12);
    EXPECT_NEAR(actual.max, max, 1e-12);
}

// X spans 10..30, so the margin is 20/20 = 1, giving 9..31; Y spans -2..8, so the margin is 0.5,
// giving -2.5..8.5.
TEST(AxisRanges, DataGetFivePercentOfTheirSpanOnEachSide)
{
    const Plot plot = ScatterOf({{10, -2}, {30, 8}, {20, 3}});
    ExpectRange(ResolveAxisRange(plot, AxisId::X), 9, 31);
    ExpectRange(ResolveAxisRange(plot, AxisId::Y), -2.5, 8.5);
}

// Positive data keep the axis from crossing zero for the margin's sake; the margin of 10.5 - 0.5
// is 0.5, so 0.5 is the threshold.
TEST(AxisRanges, MarginStopsAtZeroForDataThatDoNotCrossIt)
{
    // 0.4 - 0.5 would go below zero, so the minimum is held at 0.0 while the maximum still gains
    // the full 0.5.
    ExpectRange(ResolveAxisRange(ScatterOf({{0.4, 1}, {10.4, 1}}), AxisId::X), 0.0, 10.9);
    ExpectRange(ResolveAxisRange(ScatterOf({{0.5, 1}, {10.5, 1}}), AxisId::X), 0.0, 11.0);
    // 0.6 - 0.5 = 0.1 stays positive, so the margin applies on both sides unchanged.
    ExpectRange(ResolveAxisRange(ScatterOf({{0.6, 1}, {10.6, 1}}), AxisId::X), 0.1, 11.1);
    // And the same for data that stay negative.
    ExpectRange(ResolveAxisRange(ScatterOf({{-10.4, 1}, {-0.4, 1}}), AxisId::X), -10.9, 0.0);
}

TEST(AxisRanges, ConstantDataGetABandAroundThem)
{
    // With no span to take a twentieth of, x = 5 gets 4.5..5.5 and y = 0 gets -1..1. On a log
    // axis, x = 5 gets 2.5..10, half and twice the value.
    ExpectRange(ResolveAxisRange(ScatterOf({{5, 0}, {5, 0}}), AxisId::X), 4.5, 5.5);
    ExpectRange(ResolveAxisRange(ScatterOf({{5, 0}}), AxisId::Y), -1, 1);
    ExpectRange(ResolveAxisRange(ScatterOf({{5, 3}}, AxisScale::Logarithmic), AxisId::X), 2.5, 10);
}

TEST(AxisRanges, LogarithmicMarginIsAFractionOfTheDecades)
{
    // Two decades: a tenth of a decade on each side.
    const AxisRange range = ResolveAxisRange(ScatterOf({{1, 1}, {100, 1}}, AxisScale::Logarithmic), AxisId::X);
    // Two decades / 20 = 0.1 decade, so each end moves by a factor of 10^0.1.
    ExpectRange(range, 1 / std::pow(10.0, 0.1), 100 * std::pow(10.0, 0.1));
}

TEST(AxisRanges, PointsAnAxisCannotShowTakeNoPart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // On a logarithmic x axis, x <= 0 cannot be shown, and neither can the y of that point.
    const Plot plot = ScatterOf({{nan, 100}, {inf, 200}, {-1, 300}, {0, 400}, {10, 5}, {1000, 6}, {500, nan}},
                                AxisScale::Logarithmic);
    // Only (10, 5) and (1000, 6) count on either axis. The y values 100..400 belong to points
    // whose x cannot be shown, so Y spans 5..6 with a margin of 0.05.
    ExpectRange(ResolveAxisRange(plot, AxisId::X), 10 / std::pow(10.0, 0.1), 1000 * std::pow(10.0, 0.1));
    ExpectRange(ResolveAxisRange(plot, AxisId::Y), 4.95, 6.05);
}

TEST(AxisRanges, WithoutDataAnAxisShowsAUnitRangeOrOneDecade)
{
    Plot plot = ScatterOf({}, AxisScale::Linear, AxisScale::Logarithmic);
    // With no points, a linear axis falls back to 0..1 and a logarithmic one to 1..10.
    ExpectRange(ResolveAxisRange(plot, AxisId::X), 0, 1);
    ExpectRange(ResolveAxisRange(plot, AxisId::Y), 1, 10);
}

TEST(AxisRanges, UsableFixedRangeWinsOverTheData)
{
    Plot plot = ScatterOf({{1, 1}, {100, 50}}, AxisScale::Logarithmic);
    // A usable fixed range is taken exactly, with no margin. 0..40 is accepted because y stays
    // linear here.
    plot.x.range = AxisRange{2, 8};
    plot.y.range = AxisRange{0, 40};
    ExpectRange(ResolveAxisRange(plot, AxisId::X), 2, 8);
    ExpectRange(ResolveAxisRange(plot, AxisId::Y), 0, 40);
}

TEST(AxisRanges, UnusableFixedRangeLeavesItToTheData)
{
    Plot plot = ScatterOf({{10, 1}, {30, 1}}, AxisScale::Logarithmic);
    // On the log x axis, a zero or negative minimum, an empty or reversed span and an infinite end
    // are all rejected. The range then comes from the data 10..30, whose log10(3) decades give a
    // factor of 3^0.05 on each side.
    for (const AxisRange bad : {AxisRange{0, 8}, AxisRange{-1, 8}, AxisRange{8, 8}, AxisRange{8, 2},
                                AxisRange{1, std::numeric_limits<double>::infinity()}}) {
        plot.x.range = bad;
        // A twentieth of the log10(3) decades on each side.
        const AxisRange range = ResolveAxisRange(plot, AxisId::X);
        EXPECT_NEAR(range.min, 10 / std::pow(3.0, 0.05), 1e-12) << bad.min << ".." << bad.max;
        EXPECT_NEAR(range.max, 30 * std::pow(3.0, 0.05), 1e-12) << bad.min << ".." << bad.max;
    }
    plot.y.range = AxisRange{-5, 5};  // fine on a linear axis
    ExpectRange(ResolveAxisRange(plot, AxisId::Y), -5, 5);
}

}  // namespace
