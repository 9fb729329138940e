/*
 * Builds the plot descriptions of one design: L(I), µ(H) and B(H), each from a figure holding a
 * curve of points and named markers. Each plot gets a line from the curve's points (LineOf) and a
 * series of marker points, each labelled with its name and a value text (MarkersOf); µ(H) also
 * gets the material's data points as grey dots. An axis range is fixed only where the data gives a
 * usable bound; otherwise it stays unset. PlotWithoutData strips a built plot down to its frame,
 * captions and a reason.
 */
#include "plot/DesignPlots.h"

#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The µ(H) axis starts here: below it a powder material keeps its initial permeability.
constexpr double kLowestShownField_Apm = 100.0;

// Only the curve's points go into the line; its markers are drawn as a separate series.
PlotSeries LineOf(const MarkedCurve& curve, const QString& name)
{
    PlotSeries line{SeriesKind::Line, name, {}, {}, PlotColour::Blue, LineStyle::Solid};
    line.points.reserve(curve.points.size());
    for (const CurvePoint& p : curve.points) line.points.emplace_back(p.x, p.y);
    return line;
}

// The markers of a curve, each labelled by its name and the text of its value.
template <typename ValueText>
PlotSeries MarkersOf(const MarkedCurve& curve, ValueText valueText)
{
    // A nameless red series whose labels grow in step with its points, so label i belongs to point
    // i; PaintMarkerLabel looks a label up by the marker's point index.
    PlotSeries markers{SeriesKind::Markers, {}, {}, {}, PlotColour::Red, LineStyle::Solid};
    for (const CurveMarker& m : curve.markers) {
        markers.points.emplace_back(m.x, m.y);
        // The label is the marker's name, a space and the value text, as in "Inom 21.295 мкГн".
        markers.labels << m.name + u' ' + valueText(m.y);
    }
    return markers;
}

}  // namespace

// The title text is looked up in the "Plots" translation context with the given title put in place
// of %1.
QString TitleOfCurveEndingEarly(const QString& title)
{
    return QCoreApplication::translate("Plots", "%1 (дальше поле выходит за кривую материала)").arg(title);
}

Plot InductancePlot(const InductanceFigure& figure)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Индуктивность под током");
    plot.x = {QStringLiteral("I"), DisplayedUnit(unit::kAmpere), AxisScale::Linear, {}};
    plot.y = {QStringLiteral("L"), DisplayedUnit(unit::kMicrohenry), AxisScale::Linear, {}};
    // The inductance falls from L0 toward zero: the axis starts at 0 so that the fall reads true.
    double highest = 0.0;
    for (const CurvePoint& p : figure.curve.points) highest = std::max(highest, p.y);
    // The axis tops out 5 % above the highest point: a highest L of 40 µH gives 0 to 42. An empty
    // curve leaves highest at 0, and a non-finite maximum is refused, so in both cases the range
    // stays unset.
    if (highest > 0.0 && std::isfinite(highest)) plot.y.range = AxisRange{0.0, highest * 1.05};
    if (figure.endsEarly) plot.title = TitleOfCurveEndingEarly(plot.title);
    plot.series.push_back(LineOf(figure.curve, QStringLiteral("L(I)")));
    // InductanceText returns both the number's text and the unit it chose, and the label writes
    // that unit after the number.
    plot.series.push_back(MarkersOf(figure.curve, [](double L_uH) {
        const auto [text, unit] = InductanceText(L_uH);
        return text + u' ' + DisplayedUnit(unit);
    }));
    // PaintPlot writes this text in the middle of the plot when no series has any points.
    plot.noDataText = QCoreApplication::translate("Plots", "Нет точек кривой");
    return plot;
}

Plot PermeabilityPlot(const PermeabilityFigure& figure)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Проницаемость материала");
    plot.x = {QStringLiteral("H"), DisplayedUnit(unit::kFieldStrength), AxisScale::Logarithmic, {}};
    // The percent axis is fixed at 0 to 105, so 100 % sits just below the top.
    plot.y = {QStringLiteral("µ"), QCoreApplication::translate("Plots", "% от начальной"), AxisScale::Linear, AxisRange{0.0, 105.0}};
    // A marker at a weaker field than the axis's usual start moves the start down to its decade.
    double lowest = kLowestShownField_Apm;
    // Only a positive marker below the current start moves it, down to the decade's power of ten.
    // A marker at 35 A/m has log10 1.54, floor 1, so the axis starts at 10 A/m; a later marker at
    // 20 A/m is not below 10 and changes nothing.
    for (const CurveMarker& m : figure.curve.markers)
        if (m.x > 0.0 && m.x < lowest) lowest = std::pow(10.0, std::floor(std::log10(m.x)));
    // The range is set only when the end field lies beyond the start; otherwise the log axis is
    // left without a fixed range.
    if (figure.endField_Apm > lowest) plot.x.range = AxisRange{lowest, figure.endField_Apm};

    plot.series.push_back(LineOf(figure.curve, QStringLiteral("µ(H)")));
    PlotSeries data{SeriesKind::Scatter, QCoreApplication::translate("Plots", "точки материала"), {}, {}, PlotColour::Grey, LineStyle::Solid};
    for (const CurvePoint& p : figure.curvePoints) data.points.emplace_back(p.x, p.y);
    // A fit material has no data points: its curve is the maker's formula.
    if (!data.points.empty()) plot.series.push_back(std::move(data));
    // Each µ marker is labelled as its percent with one decimal.
    plot.series.push_back(MarkersOf(figure.curve, [](double percent) { return FormatFixed(percent, 1) + QStringLiteral(" %"); }));
    plot.noDataText = QCoreApplication::translate("Plots", "Нет точек кривой");
    return plot;
}

Plot FluxDensityPlot(const FluxDensityFigure& figure)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Кривая намагничивания");
    plot.x = {QStringLiteral("H"), DisplayedUnit(unit::kFieldStrength), AxisScale::Linear, {}};
    plot.y = {QStringLiteral("B"), DisplayedUnit(unit::kTesla), AxisScale::Linear, {}};
    double highest = 0.0;
    for (const CurvePoint& p : figure.curve.points) highest = std::max(highest, p.y);
    // The same 5 % headroom above the highest B as on L(I), and no fixed range when there is no
    // positive finite point.
    if (highest > 0.0 && std::isfinite(highest)) plot.y.range = AxisRange{0.0, highest * 1.05};
    plot.series.push_back(LineOf(figure.curve, QStringLiteral("B(H)")));
    // Each B marker is labelled with three decimals and the tesla unit.
    plot.series.push_back(MarkersOf(figure.curve, [](double B_T) { return FormatFixed(B_T, 3) + u' ' + DisplayedUnit(unit::kTesla); }));
    plot.noDataText = QCoreApplication::translate("Plots", "Нет точек кривой");
    return plot;
}

// Takes the plot by value and keeps its title, axes and captions. With no series, PaintPlot skips
// the grid, ticks and curves and writes `why` in the area instead. The highlight is dropped as
// well.
Plot PlotWithoutData(Plot plot, const QString& why)
{
    plot.series.clear();
    plot.highlighted.reset();
    plot.noDataText = why;
    return plot;
}
