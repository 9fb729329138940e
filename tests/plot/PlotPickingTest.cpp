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

}  // namespace
