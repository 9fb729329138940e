#include "plot/PlotMapping.h"
#include "plot/PlotPicking.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kEps = 1e-9;

// x 0..10 over 400 px from x = 50, y 1..1000 (logarithmic) over 300 px from y = 20.
PlotMapping LinearLogMapping()
{
    return PlotMapping(QRectF(50, 20, 400, 300), AxisRange{0, 10}, AxisScale::Linear, AxisRange{1, 1000},
                       AxisScale::Logarithmic);
}

TEST(PlotMapping, PlacesDataByHandCalculation)
{
    const PlotMapping m = LinearLogMapping();
    // x 5 is half way: 50 + 200; y 10 is a third of the three decades up from the bottom at 320.
    const QPointF p = m.ToPixel({5, 10});
    EXPECT_NEAR(p.x(), 250, kEps);
    EXPECT_NEAR(p.y(), 220, kEps);
    EXPECT_NEAR(m.ToPixel({0, 1}).x(), 50, kEps);
    EXPECT_NEAR(m.ToPixel({0, 1}).y(), 320, kEps);
    EXPECT_NEAR(m.ToPixel({10, 1000}).x(), 450, kEps);
    EXPECT_NEAR(m.ToPixel({10, 1000}).y(), 20, kEps);
}

TEST(PlotMapping, RoundTripGivesTheDataBack)
{
    const PlotMapping m = LinearLogMapping();
    for (const QPointF data : {QPointF(0, 1), QPointF(2.5, 3.7), QPointF(9.99, 999), QPointF(-3, 0.02), QPointF(14, 5e4)}) {
        const QPointF back = m.ToData(m.ToPixel(data));
        EXPECT_NEAR(back.x(), data.x(), 1e-9 * std::max(1.0, std::abs(data.x())));
        EXPECT_NEAR(back.y(), data.y(), 1e-9 * data.y());
    }
    for (const QPointF pixel : {QPointF(50, 20), QPointF(123.4, 250.5), QPointF(0, 0)}) {
        const QPointF back = m.ToPixel(m.ToData(pixel));
        EXPECT_NEAR(back.x(), pixel.x(), 1e-9);
        EXPECT_NEAR(back.y(), pixel.y(), 1e-9);
    }
}

TEST(PlotMapping, ValueALogAxisCannotShowHasNoPixel)
{
    const PlotMapping m = LinearLogMapping();
    EXPECT_TRUE(std::isnan(m.ToPixel({5, 0}).y()));
    EXPECT_TRUE(std::isnan(m.ToPixel({5, -1}).y()));
}

TEST(PlotMapping, DataPerPixelFollowsTheScale)
{
    const PlotMapping m = LinearLogMapping();
    // Linear: 10 over 400 px. Logarithmic: one pixel is a hundredth of a decade, 10^0.01 - 1 of the value.
    const QPointF at10 = m.DataPerPixelAt(m.ToPixel({5, 10}));
    EXPECT_NEAR(at10.x(), 0.025, 1e-12);
    EXPECT_NEAR(at10.y(), 10 * (std::pow(10.0, 0.01) - 1), 1e-9);
}

// One data unit per pixel over 0..100, y upwards from the bottom at 100.
class Picking : public ::testing::Test {
protected:
    Picking()
    {
        plot.series.push_back({SeriesKind::Line, {}, {{50, 50}}, {}, PlotColour::Auto, LineStyle::Solid});
        plot.series.push_back({SeriesKind::Scatter, {}, {{10, 10}, {14, 10}, {150, 10}}, {}, PlotColour::Auto, LineStyle::Solid});
        plot.series.push_back({SeriesKind::Markers, {}, {{80, 80}}, {QStringLiteral("Inom")}, PlotColour::Auto, LineStyle::Solid});
        plot.series.push_back({SeriesKind::Scatter, {}, {{30, 30}, {32, 30}}, {}, PlotColour::Auto, LineStyle::Solid});
    }
    std::optional<PlotPointRef> At(double x, double y, double radius = 5) const
    {
        return NearestScatterPoint(plot, mapping, {x, y}, radius);
    }
    Plot plot;
    PlotMapping mapping{QRectF(0, 0, 100, 100), AxisRange{0, 100}, AxisScale::Linear, AxisRange{0, 100}, AxisScale::Linear};
};

TEST_F(Picking, FindsTheNearestScatterPoint)
{
    EXPECT_EQ(At(11, 90), (PlotPointRef{1, 0}));
    EXPECT_EQ(At(13, 91), (PlotPointRef{1, 1}));
    EXPECT_EQ(At(31.5, 71), (PlotPointRef{3, 1}));
}

TEST_F(Picking, TieGoesToTheEarlierPoint)
{
    EXPECT_EQ(At(12, 90), (PlotPointRef{1, 0}));
}

TEST_F(Picking, RadiusIncludesItsOwnDistance)
{
    // (10, 10) sits at pixel (10, 90).
    EXPECT_EQ(At(10, 84.9), std::nullopt);
    EXPECT_EQ(At(10, 85), (PlotPointRef{1, 0}));
    EXPECT_EQ(At(10, 85.1), (PlotPointRef{1, 0}));
}

TEST_F(Picking, LinesMarkersAndPointsOutsideTheFrameAreNotPicked)
{
    EXPECT_EQ(At(50, 50), std::nullopt);
    EXPECT_EQ(At(80, 20), std::nullopt);
    // (150, 10) would be nearest but lies outside the 0..100 frame.
    EXPECT_EQ(At(150, 90, 125), (PlotPointRef{3, 1}));
}

TEST(Readout, GivesTheDataUnderThePixelWithTheirUnits)
{
    Plot plot;
    plot.x = {QStringLiteral("I"), QStringLiteral("А"), AxisScale::Linear, {}};
    plot.y = {QStringLiteral("L"), QStringLiteral("мкГн"), AxisScale::Linear, {}};
    // 10 A over 400 px: 0.025 A per pixel, two decimals; 100 µH over 100 px: whole numbers.
    const PlotMapping m(QRectF(20, 10, 400, 100), AxisRange{0, 10}, AxisScale::Linear, AxisRange{0, 100}, AxisScale::Linear);
    EXPECT_EQ(ReadoutText(plot, m, {120, 60}), QStringLiteral("I = 2.50 А   L = 50 мкГн"));
    EXPECT_EQ(ReadoutText(plot, m, {19, 60}), QString());
    EXPECT_EQ(ReadoutText(plot, m, {120, 111}), QString());
}

// Two falling curves over 0 to 24 A on 480 px (0.05 A per pixel), the mouse far below both: the
// read-out takes the nearer curve at the mouse's current, on the curve, to within one pixel's span.
TEST(CurveReadout, ReadsTheNearerCurveAtTheMouseCurrent)
{
    const auto upper = [](double I) { return 48.0 / (1.0 + std::pow(I / 14.0, 2.2)); };
    const auto lower = [](double I) { return 20.0 / (1.0 + std::pow(I / 9.0, 1.5)); };
    Plot plot;
    plot.x = {QStringLiteral("I"), QStringLiteral("А"), AxisScale::Linear, AxisRange{0, 24}};
    plot.y = {QStringLiteral("L"), QStringLiteral("мкГн"), AxisScale::Linear, AxisRange{0, 50}};
    PlotSeries a{SeriesKind::Line, QStringLiteral("A"), {}, {}, PlotColour::Blue, LineStyle::Solid};
    PlotSeries b{SeriesKind::Line, QStringLiteral("B"), {}, {}, PlotColour::Red, LineStyle::Solid};
    for (int i = 0; i <= 100; ++i) {
        a.points.emplace_back(0.2 * i, upper(0.2 * i));
        b.points.emplace_back(0.2 * i, lower(0.2 * i));
    }
    plot.series = {a, b};
    const PlotMapping m(QRectF(40, 10, 480, 250), AxisRange{0, 24}, AxisScale::Linear, AxisRange{0, 50}, AxisScale::Linear);

    // At 9.1 A the lower curve is at 9.95 µH, the upper at 34.0 µH; the mouse stands at 2 µH.
    const std::optional<CurveReading> low = CurveAtCursor(plot, m, {m.XToPixel(9.1), m.YToPixel(2.0)});
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->series, 1);
    EXPECT_NEAR(low->data.x(), 9.1, 1e-9);
    EXPECT_NEAR(low->data.y(), lower(9.1), 0.01);
    EXPECT_EQ(ReadoutText(plot, m, {m.XToPixel(9.1), m.YToPixel(2.0)}), QStringLiteral("B:   I = 9.10 А   L = 9.9 мкГн"));

    // Nearer the upper curve: the upper one.
    const std::optional<CurveReading> high = CurveAtCursor(plot, m, {m.XToPixel(9.1), m.YToPixel(40.0)});
    ASSERT_TRUE(high.has_value());
    EXPECT_EQ(high->series, 0);
    EXPECT_NEAR(high->data.y(), upper(9.1), 0.02);

    // Beyond the curves' end at 20 A no curve is read: the data under the mouse.
    EXPECT_FALSE(CurveAtCursor(plot, m, {m.XToPixel(22.0), m.YToPixel(2.0)}).has_value());
    EXPECT_EQ(ReadoutText(plot, m, {m.XToPixel(22.0), m.YToPixel(2.0)}), QStringLiteral("I = 22.00 А   L = 2.0 мкГн"));
}

// On a logarithmic axis the curve is read where its drawn line passes: between two points a decade
// apart, at the geometric middle, halfway between their values.
TEST(CurveReadout, FollowsTheDrawnLineOnALogarithmicAxis)
{
    Plot plot;
    plot.x = {QStringLiteral("H"), QStringLiteral("А/м"), AxisScale::Logarithmic, AxisRange{100, 10000}};
    plot.y = {QStringLiteral("µ"), QStringLiteral("%"), AxisScale::Linear, AxisRange{0, 100}};
    plot.series = {{SeriesKind::Line, {}, {{100, 90}, {1000, 70}, {10000, 10}}, {}, PlotColour::Blue, LineStyle::Solid}};
    const PlotMapping m(QRectF(0, 0, 400, 200), AxisRange{100, 10000}, AxisScale::Logarithmic, AxisRange{0, 100},
                        AxisScale::Linear);
    const std::optional<CurveReading> r = CurveAtCursor(plot, m, {m.XToPixel(std::sqrt(1000.0 * 10000.0)), 190});
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->data.x(), std::sqrt(1000.0 * 10000.0), 1e-6);
    EXPECT_NEAR(r->data.y(), 40.0, 1e-9);
}

}  // namespace
