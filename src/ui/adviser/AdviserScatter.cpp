/*
 * Builds the adviser's scatter plot from the candidates and the indices of those shown, and the
 * text that names one candidate in the plot's read-out.
 */
#include "ui/adviser/AdviserScatter.h"

#include "calc/MaterialLibrary.h"
#include "calc/NumberFormat.h"
#include "analysis/ResultCaptions.h"

#include <QCoreApplication>
#include <algorithm>

Plot AdviserScatter(std::span<const Candidate> candidates, std::span<const int> shown, const std::vector<bool>& onFront,
                    int completed)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Полные потери и объем сердечника");
    plot.x = {kVolumeSymbol, DisplayedUnit(unit::kCubicCentimetre), AxisScale::Logarithmic, std::nullopt};
    plot.y = {CaptionOf(Figure::Ptot).symbol, FixedUnitOf(Figure::Ptot), AxisScale::Logarithmic, std::nullopt};
    // With completed at 5 and nothing shown, the empty text names the 5 that filters hide; with 0
    // it says nothing was calculated.
    plot.noDataText = completed > 0
                          ? QCoreApplication::translate("Plots", "Фильтры скрывают все рассчитанные варианты (%1)").arg(completed)
                          : QCoreApplication::translate("Plots", "Нет рассчитанных вариантов для показа");

    PlotSeries points;
    points.kind = SeriesKind::Scatter;
    points.name = QCoreApplication::translate("Plots", "Варианты");
    points.colour = PlotColour::Blue;
    PlotSeries front;
    front.kind = SeriesKind::Line;
    front.name = QCoreApplication::translate("Plots", "Фронт Парето");
    front.colour = PlotColour::Red;
    points.points.reserve(shown.size());
    // Each shown candidate becomes a point at its volume and total loss; those flagged on the
    // front are also copied into the second series.
    for (int i : shown) {
        const Candidate& c = candidates[std::size_t(i)];
        points.points.emplace_back(c.Ve, c.shown.Ptot);
        if (onFront[std::size_t(i)]) front.points.emplace_back(c.Ve, c.shown.Ptot);
    }
    // Sorting the front by volume makes the line run left to right rather than in the order of
    // shown.
    std::sort(front.points.begin(), front.points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    plot.series.push_back(std::move(points));
    plot.series.push_back(std::move(front));
    return plot;
}

QString CandidateReadout(const Candidate& c, std::span<const AdviserCore> cores)
{
    // A core index beyond the list gives an empty name instead of reading out of range.
    const QString core = std::size_t(c.core) < cores.size() ? cores[std::size_t(c.core)].name : QString();
    return QCoreApplication::translate("Plots", "%1, %2, колец: %3\nVe = %4 см³   Ptot = %5 Вт")
        .arg(core, MaterialLibrary()[c.material].name, QString::number(c.stack), FormatFixed(c.Ve, 2),
             FormatFixed(c.shown.Ptot, 3));
}
