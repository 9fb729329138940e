#include "plot/PlotLayout.h"

#include "plot/AxisRanges.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <iterator>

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

// Penalties of a label's place, far above any difference of distance: a label that leaves the plot
// area, covers another marker or another label, or stands nearer another marker than its own
// misleads the reader; the search avoids the worst first.
constexpr double kOutsideCost = 1e7;
constexpr double kCoverCost = 1e5;
constexpr double kNearerAnotherCost = 1e4;
// A label whose own marker is not clearly the nearest reads as either's: another marker less than
// twice as far from it as its own.
constexpr double kAmbiguousCost = 1e3;
// Two labels in the reverse order of their markers read each as the other's.
constexpr double kCrosswiseCost = 1e4;
constexpr double kClearRatio = 2.0;
// Places tried around a mark: eight sides, at four distances half a line apart.
constexpr int kLabelSteps = 4;
// A bound on the places weighed for all labels together, a few milliseconds' work: enough to try
// every combination for the three operating points of a design; with many markers the search
// stops at the best found by then.
constexpr long kLabelSearchBudget = 100000;

struct LabelCandidate {
    QRectF rect;
    double cost = 0.0;
};

double Distance(const QRectF& r, QPointF p)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Two labels stand crosswise when, along the line from one marker to the other, their order is the
// markers' reversed and one of them stands beyond the other's marker: each reads as the other's.
bool Crosswise(QPointF a, QPointF labelA, QPointF b, QPointF labelB)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    if (length2 <= 0.0) return false;
    const double ta = QPointF::dotProduct(labelA - a, ab) / length2;  // 0 at a, 1 at b
    const double tb = QPointF::dotProduct(labelB - a, ab) / length2;
    return ta > tb && (ta > 1.0 || tb < 0.0);
}

// The places a label may take beside its mark, each with what it costs: the nearer and the
// earlier in the order (above right first, where a falling curve leaves room, then the opposite
// corner), the cheaper, plus the penalties that do not depend on the other labels. `dots` are the
// scatter series' points (a material's data): a label may not hide them either.
std::vector<LabelCandidate> LabelCandidates(std::size_t own, const std::vector<QPointF>& marks,
                                            const std::vector<QPointF>& dots, const QSizeF& size, const PlotMetrics& m,
                                            const QRectF& area)
{
    const double dot = m.DotRadius() + m.Points(0.4);
    const QPointF at = marks[own];
    const double reach = m.MarkerReach();
    const double w = size.width();
    const double h = size.height();
    std::vector<LabelCandidate> candidates;
    for (int step = 0; step < kLabelSteps; ++step) {
        const double d = reach + m.Points(1.0) + step * 0.5 * m.lineHeight;
        const QPointF corners[] = {
            {at.x() + d, at.y() - d - h},      // above right
            {at.x() - d - w, at.y() + d},      // below left
            {at.x() - d - w, at.y() - d - h},  // above left
            {at.x() + d, at.y() + d},          // below right
            {at.x() + d, at.y() - h / 2},      // right
            {at.x() - d - w, at.y() - h / 2},  // left
            {at.x() - w / 2, at.y() - d - h},  // above
            {at.x() - w / 2, at.y() + d},      // below
        };
        for (int side = 0; side < int(std::size(corners)); ++side) {
            LabelCandidate c{QRectF(corners[side], size), double(step * int(std::size(corners)) + side)};
            if (!area.contains(c.rect)) c.cost += kOutsideCost;
            const double ownDistance = Distance(c.rect, at);
            bool nearerAnother = false;
            bool ambiguous = false;
            for (std::size_t other = 0; other < marks.size(); ++other) {
                if (other == own) continue;
                const QPointF o = marks[other];
                if (c.rect.intersects(QRectF(o.x() - reach, o.y() - reach, 2 * reach, 2 * reach))) c.cost += kCoverCost;
                const double otherDistance = Distance(c.rect, o);
                nearerAnother = nearerAnother || otherDistance <= ownDistance;
                ambiguous = ambiguous || otherDistance < kClearRatio * ownDistance;
            }
            for (const QPointF& o : dots)
                if (c.rect.intersects(QRectF(o.x() - dot, o.y() - dot, 2 * dot, 2 * dot))) c.cost += kCoverCost;
            if (nearerAnother) c.cost += kNearerAnotherCost;
            else if (ambiguous) c.cost += kAmbiguousCost;
            candidates.push_back(c);
        }
    }
    return candidates;
}

// The cheapest places of all labels together (depth first, cheapest first, cut off where it cannot
// beat the best found), so that a label moves aside for a neighbour rather than cover it. Labels
// keep `gap` pixels apart: two labels that touch read as one block, whose lines the reader may
// give to either marker. Two labels crosswise cost as much as one nearer another marker.
class LabelSearch {
public:
    LabelSearch(std::vector<std::vector<LabelCandidate>> candidates, std::vector<QPointF> anchors, double gap)
        : m_candidates(std::move(candidates)), m_anchors(std::move(anchors)), m_gap(gap), m_chosen(m_candidates.size()),
          m_best(m_candidates.size())
    {
        m_cheapestRest.assign(m_candidates.size() + 1, 0.0);
        for (std::size_t i = m_candidates.size(); i-- > 0;) {
            double cheapest = INFINITY;
            for (const LabelCandidate& c : m_candidates[i]) cheapest = std::min(cheapest, c.cost);
            m_cheapestRest[i] = m_cheapestRest[i + 1] + cheapest;
        }
        Search(0, 0.0);
    }

    const std::vector<QRectF>& Best() const { return m_best; }

private:
    void Search(std::size_t label, double cost)
    {
        // The first, cheapest-first descent always ends, so that every label gets a place.
        if (cost + m_cheapestRest[label] >= m_bestCost || (m_bestCost < INFINITY && m_weighed >= kLabelSearchBudget))
            return;
        if (label == m_candidates.size()) {
            m_bestCost = cost;
            m_best = m_chosen;
            return;
        }
        std::vector<LabelCandidate> options = m_candidates[label];
        m_weighed += long(options.size() * (label + 1));
        for (LabelCandidate& c : options) {
            const QRectF apart = c.rect.adjusted(-m_gap, -m_gap, m_gap, m_gap);
            for (std::size_t placed = 0; placed < label; ++placed) {
                if (apart.intersects(m_chosen[placed])) c.cost += kCoverCost;
                if (Crosswise(m_anchors[label], c.rect.center(), m_anchors[placed], m_chosen[placed].center()))
                    c.cost += kCrosswiseCost;
            }
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const LabelCandidate& a, const LabelCandidate& b) { return a.cost < b.cost; });
        for (const LabelCandidate& c : options) {
            m_chosen[label] = c.rect;
            Search(label + 1, cost + c.cost);
        }
    }

    std::vector<std::vector<LabelCandidate>> m_candidates;
    std::vector<QPointF> m_anchors;  // each label's marker
    double m_gap;
    std::vector<double> m_cheapestRest;  // the least the labels from an index on can cost
    std::vector<QRectF> m_chosen;
    std::vector<QRectF> m_best;
    double m_bestCost = INFINITY;
    long m_weighed = 0;  // places weighed against the labels already placed
};

std::vector<PlacedMarker> LayoutMarkers(const Plot& plot, const PlotMapping& mapping, const PlotMetrics& m,
                                        const QFontMetricsF& fm)
{
    std::vector<PlacedMarker> markers;
    std::vector<QPointF> dots;
    // A cloud of scatter points without a labelled marker (the adviser's) is not walked at all.
    const bool labels = std::any_of(plot.series.begin(), plot.series.end(), [](const PlotSeries& s) {
        return s.kind == SeriesKind::Markers && !s.labels.isEmpty();
    });
    for (int i = 0; i < int(plot.series.size()); ++i) {
        const PlotSeries& s = plot.series[std::size_t(i)];
        if (s.kind != SeriesKind::Markers && (s.kind != SeriesKind::Scatter || !labels)) continue;
        for (int j = 0; j < int(s.points.size()); ++j) {
            const QPointF d = s.points[std::size_t(j)];
            const QPointF px = mapping.ToPixel(d);
            if (!std::isfinite(d.x()) || !std::isfinite(d.y()) || !std::isfinite(px.x()) || !std::isfinite(px.y()) ||
                !mapping.Area().contains(px))
                continue;
            if (s.kind == SeriesKind::Markers) markers.push_back({i, j, px, {}});
            else dots.push_back(px);
        }
    }
    std::vector<QPointF> marks;
    for (const PlacedMarker& marker : markers) marks.push_back(marker.centre);
    std::vector<std::size_t> labelled;
    std::vector<std::vector<LabelCandidate>> candidates;
    std::vector<QPointF> anchors;
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const QStringList& labels = plot.series[std::size_t(markers[k].series)].labels;
        const QString label = markers[k].point < labels.size() ? labels[markers[k].point] : QString();
        if (label.isEmpty()) continue;
        const QSizeF size(fm.horizontalAdvance(label) + m.Points(4.0), m.lineHeight);
        labelled.push_back(k);
        anchors.push_back(markers[k].centre);
        candidates.push_back(LabelCandidates(k, marks, dots, size, m, mapping.Area()));
    }
    const std::vector<QRectF> places = LabelSearch(std::move(candidates), std::move(anchors), 0.3 * m.lineHeight).Best();
    for (std::size_t k = 0; k < labelled.size(); ++k) markers[labelled[k]].label = places[k];
    return markers;
}

// A tick at 1, 2, 3… for each name; where the names do not fit side by side, their numbers.
std::vector<AxisTick> CategoryTicks(const QStringList& names, double length, const QFontMetricsF& fm)
{
    std::vector<AxisTick> ticks;
    double widest = 0.0;
    for (const QString& name : names) widest = std::max(widest, fm.horizontalAdvance(name));
    const bool fit = widest + fm.height() <= length / std::max<qsizetype>(1, names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        ticks.push_back({double(i + 1), fit ? names[i] : QString::number(i + 1)});
    return ticks;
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
        // A title wider than the plot wraps at its words rather than run off both edges.
        const double width = std::max(0.0, area.width() - 2 * pad);
        const double height =
            titleFm.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, plot.title).height();
        layout.titleRect = QRectF(area.left() + pad, top, width, std::max(height, titleFm.height()));
        top = layout.titleRect.bottom() + 0.4 * em;
    }
    layout.legend = LayoutLegend(plot, m, fm, QRectF(area.left() + pad, top, std::max(0.0, area.width() - 2 * pad), em));
    if (!layout.legend.empty()) top = layout.legend.back().rect.bottom() + 0.4 * em;
    else if (plot.title.isEmpty()) top += 0.4 * em;  // room for the half of the top tick label above the frame
    const bool secondX = plot.xTop && plot.xTop->xPerUnit > 0 && plot.x.scale == AxisScale::Linear && plot.x.categories.isEmpty();
    if (secondX) {
        // Its caption, then its tick labels over the frame.
        layout.xTopCaptionRect = QRectF(area.left(), top, area.width(), em);
        top += em + labelGap + em + tickLength + labelGap;
    }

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
    layout.xTicks = plot.x.categories.isEmpty() ? xTicksFor(right) : CategoryTicks(plot.x.categories, right - left, fm);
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
    if (secondX) {
        const double perUnit = plot.xTop->xPerUnit;
        layout.xTopTicks = FittingTicks(
            AxisRange{xRange.min / perUnit, xRange.max / perUnit}, AxisScale::Linear, plotArea.width(), 5.0 * em, em,
            [&](const QString& s) { return fm.horizontalAdvance(s); },
            [&](double v) { return layout.mapping.XToPixel(v * perUnit); });
        for (AxisTick& t : layout.xTopTicks) t.value *= perUnit;
        layout.xTopCaptionRect = QRectF(plotArea.left(), layout.xTopCaptionRect.top(), plotArea.width(), em);
    }
    layout.markers = LayoutMarkers(plot, layout.mapping, m, fm);
    return layout;
}
