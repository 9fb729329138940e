/*
 * Checks the builders that turn a design's figures into Plots: InductancePlot, PermeabilityPlot
 * and FluxDensityPlot, plus PlotWithoutData. Each test fills a figure with a MarkedCurve (points
 * along the curve plus named markers) made by Curve. It then inspects the plot's axis captions,
 * fixed ranges, title and the series it finds with SeriesOf. Marker labels are expected to join
 * the marker's name to its y value with the axis unit.
 */
#include "plot/DesignPlots.h"

#include <gtest/gtest.h>

namespace {

// Returns the first series of the given kind, or nullptr when the plot has none.
const PlotSeries* SeriesOf(const Plot& plot, SeriesKind kind)
{
    for (const PlotSeries& s : plot.series)
        if (s.kind == kind) return &s;
    return nullptr;
}

MarkedCurve Curve(std::vector<CurvePoint> points, std::vector<CurveMarker> markers)
{
    return {std::move(points), std::move(markers)};
}

// The labels carry the inductance as the main window writes it, in µH below 1000 µH and in mH from
// there on; the inductance axis starts at 0 A and 0 µH.
TEST(DesignPlots, InductanceMarkersAreLabelledWithTheirInductance)
{
    InductanceFigure f;
    // The Imin marker lies far off the curve at 1500 µH. It still gets its own label, written in
    // mH with three decimals as 1.500 мГн.
    f.curve = Curve({{0, 35.041}, {10, 21.295}, {11.409, 19.783}, {22.8, 12}},
                    {{QStringLiteral("Inom"), 10, 21.295}, {QStringLiteral("Ipk"), 11.409, 19.783},
                     {QStringLiteral("Imin"), 0.5, 1500.0}});
    const Plot plot = InductancePlot(f);
    EXPECT_EQ(plot.x.Caption(), QStringLiteral("I, А"));
    EXPECT_EQ(plot.y.Caption(), QStringLiteral("L, мкГн"));
    const PlotSeries* markers = SeriesOf(plot, SeriesKind::Markers);
    ASSERT_TRUE(markers);
    EXPECT_EQ(markers->labels, QStringList({QStringLiteral("Inom 21.295 мкГн"), QStringLiteral("Ipk 19.783 мкГн"),
                                            QStringLiteral("Imin 1.500 мГн")}));
    EXPECT_EQ(markers->points[0], QPointF(10, 21.295));
    EXPECT_EQ(SeriesOf(plot, SeriesKind::Line)->points.size(), 4u);
    // The y range is optional and must be set here, fixed to start at 0.
    ASSERT_TRUE(plot.y.range);
    EXPECT_EQ(plot.y.range->min, 0.0);
    EXPECT_FALSE(plot.title.contains(QStringLiteral("кривую материала")));

    // endsEarly only adds a note to the title; the series are built the same way.
    f.endsEarly = true;
    EXPECT_TRUE(InductancePlot(f).title.contains(QStringLiteral("дальше поле выходит за кривую материала")));
}

// The field axis starts at 100 A/m unless a marker lies below it: then at that marker's decade.
TEST(DesignPlots, PermeabilityAxisStartsAt100AmUnlessAMarkerIsBelow)
{
    const struct {
        double markerField, axisStart;
    } cases[] = {{150, 100}, {100, 100}, {99.9, 10}, {10, 10}, {5, 1}};
    for (const auto& c : cases) {
        PermeabilityFigure f;
        f.curvePoints = {{0, 100}, {100, 99}, {200, 97}, {25600, 10}};
        f.curve = Curve({{0, 100}, {c.markerField, 99.5}, {25600, 10}}, {{QStringLiteral("Inom"), c.markerField, 99.5}});
        f.endField_Apm = 25600;
        const Plot plot = PermeabilityPlot(f);
        EXPECT_EQ(plot.x.scale, AxisScale::Logarithmic);
        ASSERT_TRUE(plot.x.range) << c.markerField;
        EXPECT_DOUBLE_EQ(plot.x.range->min, c.axisStart) << c.markerField;
        EXPECT_EQ(plot.x.range->max, 25600.0);
        // The Scatter series carries f.curvePoints, the four table points, apart from the drawn
        // curve.
        EXPECT_EQ(SeriesOf(plot, SeriesKind::Scatter)->points.size(), 4u);
        EXPECT_EQ(SeriesOf(plot, SeriesKind::Markers)->labels, QStringList{QStringLiteral("Inom 99.5 %")});
    }
}

TEST(DesignPlots, FluxDensityMarksBmaxAndAPlotWithoutDataKeepsItsAxes)
{
    FluxDensityFigure f;
    f.curve = Curve({{0, 0}, {3300, 0.253}, {3400, 0.259}}, {{QStringLiteral("Bmax"), 3300, 0.253}});
    const Plot plot = FluxDensityPlot(f);
    EXPECT_EQ(plot.y.Caption(), QStringLiteral("B, Тл"));
    EXPECT_EQ(SeriesOf(plot, SeriesKind::Markers)->labels, QStringList{QStringLiteral("Bmax 0.253 Тл")});

    // PlotWithoutData drops every series but keeps the title and axis captions, and sets the text
    // to show in their place.
    const Plot empty = PlotWithoutData(plot, QStringLiteral("Расчет прерван"));
    EXPECT_TRUE(empty.series.empty());
    EXPECT_EQ(empty.noDataText, QStringLiteral("Расчет прерван"));
    EXPECT_EQ(empty.title, plot.title);
    EXPECT_EQ(empty.x.Caption(), QStringLiteral("H, А/м"));
}

}  // namespace
