/*
 * Works out what the cursor is at on a laid-out plot from the mapping alone: the scatter point
 * nearest a click, the line read where its drawn segments cross the cursor's x, and a readout text
 * built from that reading. ReadoutText calls CurveAtCursor and falls back to the data under the
 * plain pixel, and it chooses the decimals from how much data one pixel spans at that point.
 */
#include "plot/PlotPicking.h"

#include "plot/AxisTicks.h"

#include <cmath>
#include <limits>

std::optional<PlotPointRef> NearestScatterPoint(const Plot& plot, const PlotMapping& mapping, QPointF pixel,
                                                double radiusPixels)
{
    std::optional<PlotPointRef> nearest;
    // Squared distances spare the square roots. Starting at the squared radius rules out every
    // point farther than the radius, and the <= test keeps a point exactly on it.
    double best = radiusPixels * radiusPixels;
    const QRectF& area = mapping.Area();
    for (int s = 0; s < int(plot.series.size()); ++s) {
        const PlotSeries& series = plot.series[std::size_t(s)];
        if (series.kind != SeriesKind::Scatter) continue;
        for (int i = 0; i < int(series.points.size()); ++i) {
            const QPointF& data = series.points[std::size_t(i)];
            // Most points are ruled out by their x alone.
            const double dx = mapping.XToPixel(data.x()) - pixel.x();
            // The negated comparison also rejects the NaN pixel of a value that a log axis cannot
            // show.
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
    // The quantity and " = " come first only when the axis names a quantity, and the unit follows
    // after a space only when it has one.
    QString text = axis.quantity.isEmpty() ? QString() : axis.quantity + QStringLiteral(" = ");
    text += FormatReadoutValue(value, resolution);
    if (!axis.unit.isEmpty()) text += u' ' + axis.unit;
    return text;
}

}  // namespace

std::optional<CurveReading> CurveAtCursor(const Plot& plot, const PlotMapping& mapping, QPointF pixel)
{
    const QRectF& area = mapping.Area();
    if (!area.contains(pixel)) return std::nullopt;
    std::optional<CurveReading> nearest;
    // Starting at infinity lets the first crossing found become the nearest.
    double best = INFINITY;
    for (int s = 0; s < int(plot.series.size()); ++s) {
        const PlotSeries& series = plot.series[std::size_t(s)];
        if (series.kind != SeriesKind::Line) continue;
        // The line is drawn straight between the pixels of its points: read it so, on either scale.
        std::optional<QPointF> previous;
        for (const QPointF& d : series.points) {
            const QPointF at = mapping.ToPixel(d);
            if (!std::isfinite(at.x()) || !std::isfinite(at.y())) {
                // A point the axis cannot show breaks the line, so no segment is read across it.
                previous.reset();
                continue;
            }
            // The product of the cursor's offsets from both ends is <= 0 exactly when its x lies
            // between them, ends included. A vertical segment is skipped to avoid dividing by
            // zero. Example: ends at x 10 and 20 and cursor at 15 give 5 * -5 = -25, and t = 0.5.
            if (previous && previous->x() != at.x() && (pixel.x() - previous->x()) * (pixel.x() - at.x()) <= 0) {
                const double t = (pixel.x() - previous->x()) / (at.x() - previous->x());
                const QPointF on(pixel.x(), previous->y() + t * (at.y() - previous->y()));
                const double distance = std::abs(on.y() - pixel.y());
                // The strict < keeps the earlier series or segment on a tie.
                if (area.contains(on) && distance < best) {
                    best = distance;
                    nearest = CurveReading{s, mapping.ToData(on), on};
                }
            }
            previous = at;
        }
    }
    return nearest;
}

QString ReadoutText(const Plot& plot, const PlotMapping& mapping, QPointF pixel)
{
    if (!mapping.Area().contains(pixel)) return {};
    const std::optional<CurveReading> curve = CurveAtCursor(plot, mapping, pixel);
    const QPointF at = curve ? curve->pixel : pixel;
    const QPointF data = curve ? curve->data : mapping.ToData(pixel);
    // The resolution is taken at the point on the curve, where it can differ from the cursor's on
    // a log axis.
    const QPointF resolution = mapping.DataPerPixelAt(at);
    QString name;
    if (curve) {
        int namedLines = 0;
        // The name is put in front only when more than one line series has a name.
        for (const PlotSeries& s : plot.series) namedLines += s.kind == SeriesKind::Line && !s.name.isEmpty() ? 1 : 0;
        if (namedLines > 1 && !plot.series[std::size_t(curve->series)].name.isEmpty())
            name = plot.series[std::size_t(curve->series)].name + QStringLiteral(":   ");
    }
    return name + Reading(plot.x, data.x(), resolution.x()) + QStringLiteral("   ") +
           Reading(plot.y, data.y(), resolution.y());
}
