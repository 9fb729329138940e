#include "calc/MaterialLibrary.h"
#include "plot/MaterialPlots.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// The table material -26 (four-term loss, µi 75) beside the makers' fit of Kool Mu 60u (power law).
const QString kTable = QStringLiteral("-26 желтый-белый MicroMetals");
const QString kFit = QStringLiteral("Kool Mu 60u Magnetics");

std::array<const Material*, 2> TwoMaterials()
{
    static const auto table = FindMaterial(kTable);
    static const auto fit = FindMaterial(kFit);
    return {table.get(), fit.get()};
}

std::optional<double> YAt(const PlotSeries& s, double x)
{
    for (const QPointF& p : s.points)
        if (std::abs(p.x() - x) <= 1e-9 * std::max(1.0, std::abs(x))) return p.y();
    return std::nullopt;
}

// Worked by hand: the table's curve points at 1600 and 6400 A/m (81.0 % and 35.6 %); the fit
// 1 / (0.01 + 2.14172e-6 · H^1.85528) at 20.1062 Oe and 80.4248 Oe.
TEST(MaterialPlots, BiasCurvesCompareAtTwoFields)
{
    const Plot plot = MaterialBiasPlot(TwoMaterials());
    ASSERT_EQ(plot.series.size(), 2u);
    EXPECT_EQ(plot.series[0].name, kTable);
    EXPECT_EQ(plot.series[1].name, kFit);
    EXPECT_NE(plot.series[0].colour, plot.series[1].colour);
    EXPECT_NEAR(*YAt(plot.series[0], 1600), 81.0, 1e-9);
    EXPECT_NEAR(*YAt(plot.series[0], 6400), 35.6, 1e-9);
    EXPECT_NEAR(*YAt(plot.series[1], 1600), 94.68984, 1e-4);
    EXPECT_NEAR(*YAt(plot.series[1], 6400), 57.66460, 1e-4);
    // The table's curve ends where its data do; the fit runs to 25,600 A/m.
    EXPECT_FALSE(YAt(plot.series[0], 25600));
    EXPECT_TRUE(YAt(plot.series[1], 25600));
    EXPECT_EQ(plot.x.range->max, 25600.0);
}

// At 100 kHz, 10 mT and 0.5 T: -26's four terms f / (a/B³ + b/B^2.3 + c/B^1.65) + d·F²·B², and
// 44.3 · B^1.988 · 100^1.541 for Kool Mu 60u.
TEST(MaterialPlots, LossCurvesCompareAtBothEndsLogLog)
{
    const Plot plot = MaterialLossPlot(TwoMaterials(), 100.0);
    ASSERT_EQ(plot.series.size(), 2u);
    EXPECT_EQ(plot.x.scale, AxisScale::Logarithmic);
    EXPECT_EQ(plot.y.scale, AxisScale::Logarithmic);
    EXPECT_NEAR(plot.series[0].points.front().y(), 40.20836, 1e-4);
    EXPECT_NEAR(plot.series[0].points.back().y(), 101625.2, 0.1);
    EXPECT_NEAR(plot.series[1].points.front().y(), 5.654624, 1e-5);
    EXPECT_NEAR(plot.series[1].points.back().y(), 13488.27, 0.01);
    EXPECT_NEAR(plot.series[1].points.front().x(), 0.01, 1e-12);
    EXPECT_NEAR(plot.series[1].points.back().x(), 0.5, 1e-12);
}

// Only a material with a temperature fit has a curve; it keeps its colour of the selection.
TEST(MaterialPlots, TemperatureCurvesOfThoseWithAFit)
{
    const Plot plot = MaterialTemperaturePlot(TwoMaterials());
    ASSERT_EQ(plot.series.size(), 1u);
    EXPECT_EQ(plot.series[0].name, kFit);
    EXPECT_EQ(plot.series[0].colour, MaterialColour(1));
    EXPECT_NEAR(plot.series[0].points.front().x(), -40.0, 1e-12);
    EXPECT_NEAR(plot.series[0].points.back().x(), 200.0, 1e-9);
    // 60 · (1 + a + b·T + c·T² + d·T³ + e·T⁴) of the maker's poly4 at 125 °C.
    ASSERT_TRUE(YAt(plot.series[0], 125.0));
    EXPECT_NEAR(*YAt(plot.series[0], 125.0), 58.67128, 1e-4);
}

}  // namespace
