#include "plot/PlotLayout.h"

#include "plot/AxisRanges.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

// Text size: one thirtieth of the shorter side, kept between 7 pt (still readable in print) and
// 11 pt (a large picture gets room, not shouting labels).
constexpr double kMinFontPoints = 7.0;
constexpr double kMaxFontPoints = 11.0;
constexpr double kFontFraction = 1.0 / 30.0;

// Labelled ticks closer than their labels allow. extent gives a label's size along the axis;
// position a tick's pixel along it.
template <class Extent, class Position>
bool LabelsOverlap(const std::vector<AxisTick>& ticks, double gap, Extent extent, Position position)
{
    double previousEnd = -INFINITY;
    std::vector<std::pair<double, double>> spans;
    for (const AxisTick& t : ticks) {
        if (t.label.isEmpty()) continue;
        const double p = position(t.value);
        const double half = extent(t.label) / 2.0;
        spans.emplace_back(std::min(p - half, p + half), std::max(p - half, p + half));
    }
    std::sort(spans.begin(), spans.end());
    for (const auto& [begin, end] : spans) {
        if (begin < previousEnd + gap) return true;
        previousEnd = end;
    }
    return false;
}

// Ticks along an axis of a given pixel length: as many round values as fit with readable labels.
template <class Extent, class Position>
std::vector<AxisTick> FittingTicks(AxisRange range, AxisScale scale, double length, double spacing, double gap,
                                   Extent extent, Position position)
{
    const int roomFor = std::max(2, int(length / spacing) + 1);
    std::vector<AxisTick> ticks;
    if (scale == AxisScale::Logarithmic) {
        // Label 1, 2 and 5, then the decades, then every 2nd, 3rd, 5th, 10th, 20th, 50th... decade;
        // where the range holds less than a decade, fewer linear ticks.
        const int decades = int(std::ceil(std::log10(range.max / range.min))) + 1;
        std::vector<int> thinning{0, 1, 2, 3};
        for (int power = 1; power <= decades; power *= 10)
            for (int every : {5 * power, 10 * power, 20 * power})
                if (every <= decades) thinning.push_back(every);
        for (int every : thinning) {
            ticks = LogTicks(range.min, range.max, every, roomFor);
            if (!LabelsOverlap(ticks, gap, extent, position)) return ticks;
        }
        for (int count = roomFor - 1; count >= 2; --count) {
            ticks = LogTicks(range.min, range.max, thinning.back(), count);
            if (!LabelsOverlap(ticks, gap, extent, position)) return ticks;
        }
    } else {
        for (int count = roomFor; count >= 2; --count) {
            ticks = LinearTicks(range.min, range.max, count);
            if (!LabelsOverlap(ticks, gap, extent, position)) return ticks;
        }
    }
    // Not even two labels fit: keep the first one.
    bool first = true;
    for (AxisTick& t : ticks) {
        if (!t.label.isEmpty() && !first) t.label.clear();
        if (!t.label.isEmpty()) first = false;
    }
    return ticks;
}

// Named series in rows under the title, wrapped to the width.
std::vector<LegendEntry> LayoutLegend(const Plot& plot, const PlotMetrics& m, const QFontMetricsF& fm,
                                      const QRectF& row)
{
    std::vector<LegendEntry> entries;
    int named = 0;
    for (const PlotSeries& s : plot.series) named += s.name.isEmpty() ? 0 : 1;
    if (named < 2) return entries;

    const double sample = m.Points(18.0);
    const double spacing = m.Points(12.0);
    double x = row.left();
    double y = row.top();
    for (int i = 0; i < int(plot.series.size()); ++i) {
        const QString& name = plot.series[i].name;
        if (name.isEmpty()) continue;
        const double width = sample + m.Points(4.0) + fm.horizontalAdvance(name);
        if (x > row.left() && x + width > row.right()) {
            x = row.left();
            y += m.lineHeight;
        }
        entries.push_back({i, QRectF(x, y, width, m.lineHeight)});
        x += width + spacing;
    }
    // Each row centred.
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first;
        while (last + 1 < entries.size() && entries[last + 1].rect.top() == entries[first].rect.top()) ++last;
        const double shift = (row.right() - entries[last].rect.right() - (entries[first].rect.left() - row.left())) / 2.0;
        for (std::size_t i = first; i <= last; ++i) entries[i].rect.translate(std::max(0.0, shift), 0.0);
        first = last + 1;
    }
    return entries;
}

}  // namespace

PlotMetrics PlotMetricsFor(const QRectF& area, const QPaintDevice& device)
{
    PlotMetrics m;
    m.pixelsPerPoint = std::max(device.logicalDpiY(), 1) / 72.0;
    const double shorterPoints = std::min(area.width(), area.height()) / m.pixelsPerPoint;
    const double fontPoints = std::clamp(shorterPoints * kFontFraction, kMinFontPoints, kMaxFontPoints);
    m.font.setPointSizeF(fontPoints);
    // The family the system resolves, by its own name: an SVG file then names a real font.
    m.font.setFamily(QFontInfo(m.font).family());
    m.titleFont = m.font;
    m.titleFont.setPointSizeF(fontPoints * 1.15);
    m.titleFont.setBold(true);
    m.lineHeight = QFontMetricsF(m.font, &device).height();
    m.tickLength = 0.35 * m.lineHeight;
    m.labelGap = 0.25 * m.lineHeight;
    return m;
}

PlotLayout LayoutPlot(const Plot& plot, const QRectF& area, const QPaintDevice& device)
{
    PlotLayout layout;
    layout.metrics = PlotMetricsFor(area, device);
    const PlotMetrics& m = layout.metrics;
    const QFontMetricsF fm(m.font, &device);
    const QFontMetricsF titleFm(m.titleFont, &device);
    const double em = m.lineHeight;
    const double pad = 0.6 * em;
    const double tickLength = m.tickLength;
    const double labelGap = m.labelGap;

    // From the top: title, legend; from the bottom: x caption, x tick labels.
    double top = area.top() + pad;
    if (!plot.title.isEmpty()) {
        layout.titleRect = QRectF(area.left() + pad, top, std::max(0.0, area.width() - 2 * pad), titleFm.height());
        top = layout.titleRect.bottom() + 0.4 * em;
    }
    layout.legend = LayoutLegend(plot, m, fm, QRectF(area.left() + pad, top, std::max(0.0, area.width() - 2 * pad), em));
    if (!layout.legend.empty()) top = layout.legend.back().rect.bottom() + 0.4 * em;
    else if (plot.title.isEmpty()) top += 0.4 * em;  // room for the half of the top tick label above the frame

    const QString xCaption = plot.x.Caption();
    const QString yCaption = plot.y.Caption();
    double bottom = area.bottom() - pad;
    if (!xCaption.isEmpty()) {
        layout.xCaptionRect = QRectF(area.left(), bottom - em, area.width(), em);
        bottom = layout.xCaptionRect.top() - labelGap;
    }
    bottom -= em + tickLength + labelGap;  // x tick labels
    bottom = std::max(bottom, top + 1.0);

    const AxisRange xRange = ResolveAxisRange(plot, AxisId::X);
    const AxisRange yRange = ResolveAxisRange(plot, AxisId::Y);

    // The y ticks need only the height; their widest label then sets the left edge.
    const PlotMapping vertical(QRectF(area.left(), top, 1.0, bottom - top), xRange, plot.x.scale, yRange, plot.y.scale);
    layout.yTicks = FittingTicks(
        yRange, plot.y.scale, bottom - top, 2.5 * em, labelGap, [&](const QString&) { return em; },
        [&](double v) { return vertical.YToPixel(v); });
    double labelWidth = 0.0;
    for (const AxisTick& t : layout.yTicks) labelWidth = std::max(labelWidth, fm.horizontalAdvance(t.label));

    double left = area.left() + pad;
    if (!yCaption.isEmpty()) {
        layout.yCaptionRect = QRectF(left, top, em, bottom - top);
        left = layout.yCaptionRect.right() + labelGap;
    }
    left += labelWidth + labelGap + tickLength;

    // The x ticks need the width, which the half of the last label at the right edge reduces.
    const auto xTicksFor = [&](double right) {
        const PlotMapping horizontal(QRectF(left, top, std::max(1.0, right - left), 1.0), xRange, plot.x.scale,
                                     yRange, plot.y.scale);
        return FittingTicks(
            xRange, plot.x.scale, right - left, 5.0 * em, em, [&](const QString& s) { return fm.horizontalAdvance(s); },
            [&](double v) { return horizontal.XToPixel(v); });
    };
    double right = area.right() - pad;
    layout.xTicks = xTicksFor(right);
    for (auto it = layout.xTicks.rbegin(); it != layout.xTicks.rend(); ++it) {
        if (it->label.isEmpty()) continue;
        const PlotMapping horizontal(QRectF(left, top, std::max(1.0, right - left), 1.0), xRange, plot.x.scale,
                                     yRange, plot.y.scale);
        const double overhang = horizontal.XToPixel(it->value) + fm.horizontalAdvance(it->label) / 2.0 - (area.right() - pad / 2);
        if (overhang > 0) {
            right -= overhang;
            layout.xTicks = xTicksFor(right);
        }
        break;
    }
    right = std::max(right, left + 1.0);

    const QRectF plotArea(QPointF(left, top), QPointF(right, bottom));
    layout.mapping = PlotMapping(plotArea, xRange, plot.x.scale, yRange, plot.y.scale);
    if (!layout.xCaptionRect.isNull())
        layout.xCaptionRect = QRectF(plotArea.left(), layout.xCaptionRect.top(), plotArea.width(), em);
    if (!layout.yCaptionRect.isNull()) layout.yCaptionRect.setBottom(bottom);
    return layout;
}
