#include "plot/PlotPicking.h"

#include "plot/AxisTicks.h"

#include <cmath>
#include <limits>

std::optional<PlotPointRef> NearestScatterPoint(const Plot& plot, const PlotMapping& mapping, QPointF pixel,
                                                double radiusPixels)
{
    std::optional<PlotPointRef> nearest;
    double best = radiusPixels * radiusPixels;
    const QRectF& area = mapping.Area();
    for (int s = 0; s < int(plot.series.size()); ++s) {
        const PlotSeries& series = plot.series[std::size_t(s)];
        if (series.kind != SeriesKind::Scatter) continue;
        for (int i = 0; i < int(series.points.size()); ++i) {
            const QPointF& data = series.points[std::size_t(i)];
            // Most points are ruled out by their x alone.
            const double dx = mapping.XToPixel(data.x()) - pixel.x();
            if (!(std::abs(dx) <= radiusPixels)) continue;
            const QPointF at(pixel.x() + dx, mapping.YToPixel(data.y()));
            const double dy = at.y() - pixel.y();
            const double squared = dx * dx + dy * dy;
            // A point outside the frame is not drawn, so it cannot be clicked either.
            if (!(squared <= best) || !area.contains(at)) continue;
            if (nearest && squared == best) continue;  // a tie keeps the earlier point
            best = squared;
            nearest = PlotPointRef{s, i};
        }
    }
    return nearest;
}

namespace {

QString Reading(const PlotAxis& axis, double value, double resolution)
{
    QString text = axis.quantity.isEmpty() ? QString() : axis.quantity + QStringLiteral(" = ");
    text += FormatReadoutValue(value, resolution);
    if (!axis.unit.isEmpty()) text += u' ' + axis.unit;
    return text;
}

}  // namespace

QString ReadoutText(const Plot& plot, const PlotMapping& mapping, QPointF pixel)
{
    if (!mapping.Area().contains(pixel)) return {};
    const QPointF data = mapping.ToData(pixel);
    const QPointF resolution = mapping.DataPerPixelAt(pixel);
    return Reading(plot.x, data.x(), resolution.x()) + QStringLiteral("   ") + Reading(plot.y, data.y(), resolution.y());
}
