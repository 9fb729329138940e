/*
 * Builds the comparison window's plots from a list of compared designs. ComparisonPlotDesigns
 * reduces each design to a numbered name, an inductance curve and three losses, and leaves the
 * curve empty for a design that failed or did not complete. Both plot builders skip such designs
 * but keep their indices, so a design's colour and bar position stay tied to its place in the
 * list. ComparisonColour cycles through six colours.
 */
#include "plot/ComparisonPlots.h"

#include "analysis/ResultCaptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

std::vector<ComparisonPlotDesign> ComparisonPlotDesigns(const std::vector<ComparedDesign>& designs)
{
    std::vector<ComparisonPlotDesign> figures;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        const ComparedDesign& d = designs[k];
        // Numbered as the window's columns: two designs on one core still read apart.
        ComparisonPlotDesign f{QStringLiteral("%1. %2").arg(k + 1).arg(d.name), std::nullopt, 0.0, 0.0, 0.0};
        // The losses stay 0 and the inductance empty unless there is no failure text, the run
        // completed, and a material is present.
        if (d.failure.isEmpty() && d.run.Completed() && d.run.material) {
            f.inductance = ComputeInductanceFigure(d.run.c, *d.run.material, d.run.core, d.run.n);
            f.Pcore_W = d.run.n.shown.Pcore;
            f.Pwind_W = d.run.n.shown.Pwind;
            f.Ptot_W = d.run.n.shown.Ptot;
        }
        figures.push_back(std::move(f));
    }
    return figures;
}

PlotColour ComparisonColour(std::size_t design)
{
    static constexpr std::array kColours{PlotColour::Blue, PlotColour::Red,    PlotColour::Green,
                                         PlotColour::Orange, PlotColour::Purple, PlotColour::Sky};
    // The six colours repeat, so the seventh design (index 6) is blue like the first.
    return kColours[design % kColours.size()];
}

Plot ComparisonInductancePlot(const std::vector<ComparisonPlotDesign>& designs)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Индуктивность под током");
    plot.x = {QStringLiteral("I"), QCoreApplication::translate("Units", "А"), AxisScale::Linear, {}};
    plot.y = {QStringLiteral("L"), QCoreApplication::translate("Units", "мкГн"), AxisScale::Linear, {}};
    // Tracks the largest finite L over all curves, to fix the y range from zero.
    double highest = 0.0;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        if (!designs[k].inductance) continue;
        const MarkedCurve& curve = designs[k].inductance->curve;
        PlotSeries line{SeriesKind::Line, designs[k].name, {}, {}, ComparisonColour(k), LineStyle::Solid};
        for (const CurvePoint& p : curve.points) {
            line.points.emplace_back(p.x, p.y);
            if (std::isfinite(p.y)) highest = std::max(highest, p.y);
        }
        plot.series.push_back(std::move(line));
    }
    // The marks after every line, so that no other design's curve runs over them.
    for (std::size_t k = 0; k < designs.size(); ++k) {
        if (!designs[k].inductance) continue;
        PlotSeries rated{SeriesKind::Markers, {}, {}, {}, ComparisonColour(k), LineStyle::Solid};
        for (const CurveMarker& m : designs[k].inductance->curve.markers)
            if (m.name == QStringLiteral("Inom")) rated.points.emplace_back(m.x, m.y);
        plot.series.push_back(std::move(rated));
    }
    // With no positive finite L, the y range stays unset and comes from the data. Otherwise it
    // runs from 0 to 5 % above the highest value, so 120 µH gives 0 to 126.
    if (highest > 0.0) plot.y.range = AxisRange{0.0, highest * 1.05};
    plot.noDataText = QCoreApplication::translate("Comparison", "Нет рассчитанных проектов");
    return plot;
}

Plot ComparisonLossPlot(const std::vector<ComparisonPlotDesign>& designs)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Comparison", "Потери");
    // Designs sit at x = 1, 2, … n. The range 0.5 to n + 0.5 leaves half a slot on each side, and
    // at least 0.5 to 1.5 for an empty list.
    plot.x = {QString(), QString(), AxisScale::Linear, AxisRange{0.5, double(std::max<std::size_t>(1, designs.size())) + 0.5}};
    plot.y = {QStringLiteral("P"), FixedUnitOf(Figure::Ptot), AxisScale::Linear, {}};
    struct Kind {
        Figure figure;
        double ComparisonPlotDesign::*watts;
        PlotColour colour;
    };
    const Kind kinds[] = {{Figure::Pcore, &ComparisonPlotDesign::Pcore_W, PlotColour::Sky},
                          {Figure::Pwind, &ComparisonPlotDesign::Pwind_W, PlotColour::Orange},
                          {Figure::Ptot, &ComparisonPlotDesign::Ptot_W, PlotColour::Grey}};
    double highest = 0.0;
    bool any = false;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        PlotSeries bars{SeriesKind::Bars, CaptionOf(kinds[i].figure).symbol, {}, {}, kinds[i].colour, LineStyle::Solid};
        bars.barWidth = 0.26;
        // Three bars per design, each 0.26 wide, are offset by −0.27, 0 and +0.27. Core, winding
        // and total losses therefore sit side by side around the design's x without overlapping.
        bars.barOffset = (double(i) - 1.0) * 0.27;
        for (std::size_t k = 0; k < designs.size(); ++k) {
            if (!designs[k].inductance) continue;
            const double watts = designs[k].*kinds[i].watts;
            bars.points.emplace_back(double(k + 1), watts);
            highest = std::max(highest, watts);
            any = true;
        }
        plot.series.push_back(std::move(bars));
    }
    for (const ComparisonPlotDesign& d : designs) plot.x.categories << d.name;
    // The y range starts at zero and ends 10 % above the highest loss, so 2 W gives 0 to 2.2. With
    // no data it is 0 to 1.
    plot.y.range = AxisRange{0.0, any && highest > 0.0 ? highest * 1.1 : 1.0};
    // Without any calculated design the three empty bar series are dropped, leaving only the
    // noDataText.
    if (!any) plot.series.clear();
    plot.noDataText = QCoreApplication::translate("Comparison", "Нет рассчитанных проектов");
    return plot;
}
