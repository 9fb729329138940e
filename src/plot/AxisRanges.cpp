#include "plot/AxisRanges.h"

#include <cmath>
#include <limits>

namespace {

// The data are kept 5 % of the span away from the frame.
constexpr double kMarginFraction = 0.05;

bool Shown(double v, AxisScale scale) { return std::isfinite(v) && (scale == AxisScale::Linear || v > 0.0); }

AxisRange WithMarginLinear(double lo, double hi)
{
    if (lo == hi) {
        // A constant: a band around it, or -1..1 around zero.
        const double half = lo == 0.0 ? 1.0 : std::abs(lo) * 0.1;
        return {lo - half, hi + half};
    }
    const double margin = (hi - lo) * kMarginFraction;
    AxisRange range{lo - margin, hi + margin};
    // Data that never cross zero do not get an axis that does, only for the margin's sake.
    if (lo >= 0.0 && range.min < 0.0) range.min = 0.0;
    if (hi <= 0.0 && range.max > 0.0) range.max = 0.0;
    return range;
}

AxisRange WithMarginLog(double lo, double hi)
{
    if (lo == hi) return {lo / 2.0, hi * 2.0};
    const double margin = std::log10(hi / lo) * kMarginFraction;
    return {lo / std::pow(10.0, margin), hi * std::pow(10.0, margin)};
}

}  // namespace

bool IsUsableRange(const AxisRange& range, AxisScale scale)
{
    return std::isfinite(range.min) && std::isfinite(range.max) && range.min < range.max &&
           (scale == AxisScale::Linear || range.min > 0.0);
}

AxisRange ResolveAxisRange(const Plot& plot, AxisId axis)
{
    const PlotAxis& description = axis == AxisId::X ? plot.x : plot.y;
    if (description.range && IsUsableRange(*description.range, description.scale)) return *description.range;

    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const PlotSeries& series : plot.series) {
        for (const QPointF& p : series.points) {
            // A point counts only when both of its values can be shown.
            if (!Shown(p.x(), plot.x.scale) || !Shown(p.y(), plot.y.scale)) continue;
            const double v = axis == AxisId::X ? p.x() : p.y();
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (!(lo <= hi)) return description.scale == AxisScale::Linear ? AxisRange{0.0, 1.0} : AxisRange{1.0, 10.0};
    return description.scale == AxisScale::Linear ? WithMarginLinear(lo, hi) : WithMarginLog(lo, hi);
}
