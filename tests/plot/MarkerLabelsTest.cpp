#include "plot/DesignPlots.h"
#include "plot/PlotLayout.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A paint device of a given resolution; a QImage counts it in dots per metre.
QImage ImageAtDpi(double dpi)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    return image;
}

// A falling curve y = y0 / (1 + (x / xc)^a) from 0 (or from a tenth of `from` on a log axis) to
// `to`, with the design's operating points on it.
MarkedCurve Falling(double y0, double xc, double a, double from, double to, std::vector<CurveMarker> markers)
{
    MarkedCurve curve;
    for (int i = 0; i <= 200; ++i) {
        const double x = from + (to - from) * i / 200.0;
        curve.points.push_back({x, y0 / (1.0 + std::pow(x / xc, a))});
    }
    curve.markers = std::move(markers);
    return curve;
}

Plot Inductance(double L0_uH, double Ic_A, double a, double end_A, std::vector<CurveMarker> markers)
{
    InductanceFigure f;
    f.curve = Falling(L0_uH, Ic_A, a, 0.0, end_A, std::move(markers));
    return InductancePlot(f);
}

Plot Permeability(std::vector<CurveMarker> markers)
{
    PermeabilityFigure f;
    f.curve = Falling(100.0, 3393.0, 1.332, 0.0, 12800.0, std::move(markers));
    for (int i = 0; i <= 12; ++i) f.curvePoints.push_back({100.0 * std::pow(2.0, i * 7.0 / 12.0), 0.0});
    for (CurvePoint& p : f.curvePoints) p.y = 100.0 / (1.0 + std::pow(p.x / 3393.0, 1.332));
    f.endField_Apm = 12800.0;
    return PermeabilityPlot(f);
}

CurveMarker Mark(const char* name, double x, double y) { return {QString::fromLatin1(name), x, y}; }

struct MarkerCase {
    const char* name;
    std::function<Plot()> plot;
    // The markers stand apart enough for each label to stand clearly by its own. Points a few pixels
    // apart (µ(H) at 60 µH on its logarithmic axis) leave no such place.
    bool clearlyApart = false;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

double Distance(const QRectF& r, QPointF p)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

class MarkerLabels : public ::testing::TestWithParam<MarkerCase> {};

// A reader takes a label for the mark it stands by: every label is nearer its own marker than any
// other, covers no marker's diamond and no other label, and stays inside the plot area, in a
// window's plot, in a picture and on a 1200 dpi report page.
TEST_P(MarkerLabels, StandByTheirOwnMarkerAndCoverNone)
{
    const Plot plot = GetParam().plot();
    std::size_t marks = 0;
    for (const PlotSeries& s : plot.series) marks += s.kind == SeriesKind::Markers ? s.points.size() : 0;
    for (const double dpi : {96.0, 1200.0}) {
        const QImage device = ImageAtDpi(dpi);
        const double scale = dpi / 96.0;
        for (const QSizeF size : {QSizeF(300, 220), QSizeF(460, 320), QSizeF(900, 600)}) {
            const PlotLayout layout = LayoutPlot(plot, QRectF(QPointF(5, 5) * scale, size * scale), device);
            const std::string where = std::to_string(int(size.width())) + "x" + std::to_string(int(size.height())) +
                                      " at " + std::to_string(int(dpi)) + " dpi: ";
            ASSERT_EQ(layout.markers.size(), marks) << where;
            const double reach = layout.metrics.MarkerReach();
            for (const PlacedMarker& own : layout.markers) {
                const std::string label = where + plot.series[own.series].labels[own.point].toStdString();
                ASSERT_FALSE(own.label.isNull()) << label;
                EXPECT_TRUE(layout.mapping.Area().contains(own.label)) << label << " leaves the plot area";
                for (const PlacedMarker& other : layout.markers) {
                    const QRectF diamond(other.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
                    const std::string otherName = plot.series[other.series].labels[other.point].toStdString();
                    EXPECT_FALSE(own.label.intersects(diamond)) << label << " covers the marker of " << otherName;
                    if (&other == &own) continue;
                    EXPECT_LT(Distance(own.label, own.centre), Distance(own.label, other.centre))
                        << label << " stands nearer the marker of " << otherName;
                    // In a window's plot another marker stands at least twice as far as the label's
                    // own; a small picture (a report's) leaves less room beside two close marks.
                    const double clear = size.width() >= 460 ? 2.0 : 1.25;
                    if (GetParam().clearlyApart) {
                        EXPECT_GE(Distance(own.label, other.centre), clear * Distance(own.label, own.centre))
                            << label << " stands about as near the marker of " << otherName;
                    }
                    EXPECT_FALSE(own.label.intersects(other.label)) << label << " overlaps " << otherName;
                }
            }
        }
    }
}

// More markers than the search can weigh every combination of: each still gets a label.
TEST(MarkerLabelsBeyondTheSearch, EveryMarkerKeepsItsLabel)
{
    std::vector<CurveMarker> marks;
    for (int i = 0; i < 40; ++i) marks.push_back(Mark("I", 8.0 + 0.1 * i, 21.5 - 0.08 * i));
    const Plot plot = Inductance(31.71, 14.9, 1.44, 22.96, marks);
    const PlotLayout layout = LayoutPlot(plot, QRectF(0, 0, 460, 320), ImageAtDpi(96));
    ASSERT_EQ(layout.markers.size(), marks.size());
    for (const PlacedMarker& marker : layout.markers) EXPECT_FALSE(marker.label.isNull()) << marker.point;
}

// The operating points of the default design (Kool Mu 125u on D 27,69, 10 A) and of the same design
// at 60 µH, close together; then three points far apart, two that nearly coincide, and three close.
INSTANTIATE_TEST_SUITE_P(
    Designs, MarkerLabels,
    ::testing::Values(
        MarkerCase{"PermeabilityOfTheDefaultDesign",
                   [] { return Permeability({Mark("Inom", 2204.7, 63.99), Mark("Ipk", 2530.7, 59.0)}); }, true},
        MarkerCase{"PermeabilityAt60uH",
                   [] { return Permeability({Mark("Inom", 5196.9, 34.06), Mark("Ipk", 5456.7, 32.41)}); }},
        MarkerCase{"InductanceOfTheDefaultDesign",
                   [] { return Inductance(31.71, 14.9, 1.44, 22.96, {Mark("Inom", 10, 20.29), Mark("Ipk", 11.48, 18.71)}); },
                   true},
        MarkerCase{"InductanceAt60uH",
                   [] { return Inductance(176.2, 5.78, 1.204, 21.0, {Mark("Inom", 10, 60.01), Mark("Ipk", 10.5, 57.09)}); },
                   true},
        MarkerCase{"ThreePointsFarApart",
                   [] {
                       return Inductance(31.71, 14.9, 1.44, 22.96,
                                         {Mark("Imin", 1, 31.2), Mark("Inom", 10, 20.29), Mark("Ipk", 20, 12.3)});
                   },
                   true},
        MarkerCase{"TwoPointsThatNearlyCoincide",
                   [] { return Inductance(31.71, 14.9, 1.44, 22.96, {Mark("Inom", 10, 20.29), Mark("Ipk", 10.05, 20.24)}); }},
        MarkerCase{"ThreePointsClose",
                   [] {
                       return Inductance(31.71, 14.9, 1.44, 22.96,
                                         {Mark("Imin", 9.5, 20.9), Mark("Inom", 10, 20.29), Mark("Ipk", 10.5, 19.7)});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
