/*
 * Paints a Plot description into a rectangle of any QPainter device. PaintPlot first gets a
 * PlotLayout from LayoutPlot, which holds the mapping of data to pixels, the ticks, the caption
 * rectangles, the placed markers and the legend entries. It then paints in a fixed order: white
 * area, grid and ticks, captions, legend, then the series and highlight, or the no-data text in
 * their place, and last the frame. Lines are clipped and thinned here, and dots are stamped from a
 * sprite on raster devices. The painter's state is saved and restored, and the layout is returned
 * to the caller.
 */
#include "plot/PaintPlot.h"

#include "plot/PlotLayout.h"
#include "plot/PlotPalette.h"
#include "plot/PolylineThinning.h"

#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>

#include <cmath>
#include <optional>
#include <vector>

namespace {

const QColor kFrameColour(0x40, 0x40, 0x40);
const QColor kMajorGridColour(0xD8, 0xD8, 0xD8);
const QColor kMinorGridColour(0xEE, 0xEE, 0xEE);
const QColor kTextColour(0x20, 0x20, 0x20);

// Used to skip points whose data or pixel position is NaN or infinite.
bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Solid, and any value not listed, draws as a solid line.
Qt::PenStyle PenStyleOf(LineStyle style)
{
    switch (style) {
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// A non-cosmetic pen, so its width is in the painter's logical units and scales with its
// transform. Flat caps keep tick ends exact.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
    pen.setCosmetic(false);
    return pen;
}

// Which edge of the plot area an x scale stands on: the plot's own below, a second scale above.
enum class XTickSide { Bottom, Top };

// The ticks of an x scale, pointing out of the plot area, with their labels beyond them.
void PaintXTicks(QPainter& p, const PlotLayout& layout, const std::vector<AxisTick>& ticks, XTickSide side)
{
    const PlotMetrics& m = layout.metrics;
    const QRectF& a = layout.mapping.Area();
    const bool top = side == XTickSide::Top;
    const double edge = top ? a.top() : a.bottom();
    // Ticks run away from the area: downward below it and upward above it.
    const double outward = top ? -1.0 : 1.0;
    const double labelTop = top ? a.top() - m.LabelOffset() - m.lineHeight : a.bottom() + m.LabelOffset();
    for (const AxisTick& t : ticks) {
        const double x = layout.mapping.XToPixel(t.value);
        // A tick without a label is a minor tick: half length and no text.
        const double length = t.label.isEmpty() ? m.tickLength / 2 : m.tickLength;
        p.drawLine(QPointF(x, edge), QPointF(x, edge + outward * length));
        if (t.label.isEmpty()) continue;
        // A box 100 lines wide centred on the tick, so a label is never cut by its box. It is
        // aligned toward the axis: top-aligned below the area, bottom-aligned above it.
        const QRectF box(x - 50 * m.lineHeight, labelTop, 100 * m.lineHeight, m.lineHeight);
        p.setPen(kTextColour);
        p.drawText(box, Qt::AlignHCenter | (top ? Qt::AlignBottom : Qt::AlignTop), t.label);
        // The text colour set for the label is replaced by the frame pen again, ready for the next
        // tick line.
        p.setPen(Pen(kFrameColour, m.Points(0.75)));
    }
}

void PaintGridAndTicks(QPainter& p, const PlotLayout& layout)
{
    const PlotMetrics& m = layout.metrics;
    const QRectF& a = layout.mapping.Area();
    const double tick = m.tickLength;

    // The grid spans the whole area: unlabelled ticks get the lighter minor colour, labelled ones
    // the major colour.
    for (const AxisTick& t : layout.xTicks) {
        const double x = layout.mapping.XToPixel(t.value);
        p.setPen(Pen(t.label.isEmpty() ? kMinorGridColour : kMajorGridColour, m.Points(0.5)));
        p.drawLine(QPointF(x, a.top()), QPointF(x, a.bottom()));
    }
    for (const AxisTick& t : layout.yTicks) {
        const double y = layout.mapping.YToPixel(t.value);
        p.setPen(Pen(t.label.isEmpty() ? kMinorGridColour : kMajorGridColour, m.Points(0.5)));
        p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
    }

    // Pen and font are set once for all tick lines and labels; each label switches to the text
    // colour and back.
    p.setPen(Pen(kFrameColour, m.Points(0.75)));
    p.setFont(m.font);
    PaintXTicks(p, layout, layout.xTicks, XTickSide::Bottom);
    PaintXTicks(p, layout, layout.xTopTicks, XTickSide::Top);
    for (const AxisTick& t : layout.yTicks) {
        const double y = layout.mapping.YToPixel(t.value);
        const double length = t.label.isEmpty() ? tick / 2 : tick;
        p.drawLine(QPointF(a.left() - length, y), QPointF(a.left(), y));
        if (t.label.isEmpty()) continue;
        // The y labels end LabelOffset to the left of the area, right-aligned against that line
        // and centred on their tick.
        const double right = a.left() - m.LabelOffset();
        const QRectF box(right - 100 * m.lineHeight, y - m.lineHeight / 2, 100 * m.lineHeight, m.lineHeight);
        p.setPen(kTextColour);
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, t.label);
        p.setPen(Pen(kFrameColour, m.Points(0.75)));
    }
}

void PaintCaptions(QPainter& p, const Plot& plot, const PlotLayout& layout)
{
    const PlotMetrics& m = layout.metrics;
    p.setPen(kTextColour);
    // A null rectangle in the layout means that caption gets no space, so it is skipped.
    if (!layout.titleRect.isNull()) {
        p.setFont(m.titleFont);
        p.drawText(layout.titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, plot.title);
    }
    p.setFont(m.font);
    if (!layout.xCaptionRect.isNull())
        p.drawText(layout.xCaptionRect, Qt::AlignHCenter | Qt::AlignVCenter, plot.x.Caption());
    if (!layout.xTopCaptionRect.isNull())
        p.drawText(layout.xTopCaptionRect, Qt::AlignHCenter | Qt::AlignVCenter, plot.xTop->axis.Caption());
    if (!layout.yCaptionRect.isNull()) {
        // A quarter turn to the left, centred on the height of the plot area.
        const QRectF& r = layout.yCaptionRect;
        p.save();
        // The painter turns about the centre of the caption box, and the box's width and height
        // are swapped, so the text runs bottom to top along the box's height.
        p.translate(r.center());
        p.rotate(-90.0);
        p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, plot.y.Caption());
        p.restore();
    }
}

double DotRadius(const PlotMetrics& m) { return m.DotRadius(); }

// The part of the segment a-b inside the rectangle (Liang-Barsky); false when none is. Picture
// files get no clipping from every paint device, so the geometry is cut here.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // a is overwritten first, so both ends are computed from the saved start.
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

void PaintLine(QPainter& p, const PlotSeries& s, const QColor& colour, const PlotLayout& layout)
{
    // A point that cannot be shown breaks the line; the parts beyond the frame are cut off. Each
    // unbroken run is thinned to the points that show (at the device's pixels, so a PDF keeps them).
    const QRectF& area = layout.mapping.Area();
    QPainterPath path;
    std::vector<QPointF> run;
    // Each run becomes its own subpath, started with moveTo, so separate runs are never joined by
    // a line.
    const auto endRun = [&path, &run] {
        const std::vector<QPointF> shown = ThinPolyline(run);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i == 0)
                path.moveTo(shown[i]);
            else
                path.lineTo(shown[i]);
        }
        run.clear();
    };
    bool joined = false;  // the last point can be joined to the next
    QPointF previous;
    for (const QPointF& d : s.points) {
        const QPointF px = layout.mapping.ToPixel(d);
        // A point that cannot be placed ends the joining: the next point starts fresh and is not
        // connected back to the last good point.
        if (!Finite(d) || !Finite(px)) {
            joined = false;
            continue;
        }
        if (joined) {
            QPointF a = previous;
            QPointF b = px;
            if (ClipSegment(a, b, area)) {
                // A clipped segment that does not begin at the run's last point, as when the curve
                // comes back into the area, closes the run and starts a new one at the segment's
                // entry point.
                if (run.empty() || run.back() != a) {
                    endRun();
                    run.push_back(a);
                }
                run.push_back(b);
            }
        }
        // `previous` keeps the unclipped pixel position, so the next segment is clipped from the
        // true point and not the cut one.
        previous = px;
        joined = true;
    }
    endRun();
    // The pen is set once and all subpaths are drawn with a single drawPath.
    p.setPen(Pen(colour, layout.metrics.Points(1.5), PenStyleOf(s.style)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// One dot, drawn once as a small antialiased picture for stamping onto a raster device.
QImage DotSprite(const QColor& colour, double radius, double rim, double pixelRatio)
{
    // An even side: the centre falls on a pixel corner, where a whole-pixel position puts it.
    const int side = 2 * (int(std::ceil((radius + rim / 2.0) * pixelRatio)) + 1);
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Drawing in logical units on a device-pixel image, then tagging it with the ratio, lets
        // drawImage place it at its logical size.
        painter.scale(pixelRatio, pixelRatio);
        painter.setPen(Pen(colour.darker(130), rim));
        painter.setBrush(colour);
        const double centre = side / pixelRatio / 2.0;
        painter.drawEllipse(QPointF(centre, centre), radius, radius);
    }
    sprite.setDevicePixelRatio(pixelRatio);
    return sprite;
}

void PaintDots(QPainter& p, const PlotSeries& s, const QColor& colour, const PlotLayout& layout)
{
    const double r = DotRadius(layout.metrics);
    const double rim = layout.metrics.Points(0.4);
    const QRectF& area = layout.mapping.Area();
    // A raster device gets each dot stamped from one picture, whole pixel by whole pixel, which
    // keeps the tens of thousands of candidates of the adviser within a frame; vector devices
    // (SVG, PDF) get real circles.
    const bool raster = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                        p.transform().type() <= QTransform::TxTranslate;
    if (raster) {
        const double ratio = p.device()->devicePixelRatioF();
        const QImage sprite = DotSprite(colour, r, rim, ratio);
        // Offset from a dot's centre to the sprite's top-left corner, in logical units.
        const QPointF toCorner(-sprite.width() / ratio / 2.0, -sprite.height() / ratio / 2.0);
        for (const QPointF& d : s.points) {
            const QPointF px = layout.mapping.ToPixel(d);
            // A dot is drawn only when its centre lies inside the area; a dot near the edge may
            // still reach past the frame.
            if (Finite(d) && Finite(px) && area.contains(px))
                p.drawImage(QPointF(std::round(px.x() * ratio) / ratio, std::round(px.y() * ratio) / ratio) + toCorner, sprite);
        }
        return;
    }
    p.setPen(Pen(colour.darker(130), rim));
    p.setBrush(colour);
    for (const QPointF& d : s.points) {
        const QPointF px = layout.mapping.ToPixel(d);
        if (Finite(d) && Finite(px) && area.contains(px)) p.drawEllipse(px, r, r);
    }
}

void PaintMarkerLabel(QPainter& p, const PlacedMarker& marker, const QColor& colour, const Plot& plot)
{
    p.setPen(Qt::NoPen);
    // An almost opaque white box (alpha 235), so a curve passing under the label barely shows
    // through.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(marker.label);
    p.setPen(colour.darker(140));
    // The text is the marker's own label: its series' labels, at the marker's point index.
    p.drawText(marker.label, Qt::AlignCenter, plot.series[std::size_t(marker.series)].labels[marker.point]);
}

// A diamond: it stays visible on a line of the same colour.
void PaintMarker(QPainter& p, const PlacedMarker& marker, const QColor& colour, const PlotMetrics& m)
{
    const double r = m.MarkerReach();
    const QPointF c = marker.centre;
    const QPointF diamond[] = {c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)};
    // The white rim keeps the diamond apart from a line of the same colour under it.
    p.setPen(Pen(Qt::white, m.Points(0.6)));
    p.setBrush(colour);
    p.drawPolygon(diamond, 4);
}

// Bars from zero (or the axis's foot) up to each value, cut at the frame.
void PaintBars(QPainter& p, const PlotSeries& s, const QColor& colour, const PlotLayout& layout)
{
    const QRectF& area = layout.mapping.Area();
    p.setPen(Pen(colour.darker(130), layout.metrics.Points(0.5)));
    p.setBrush(colour);
    for (const QPointF& d : s.points) {
        const double centre = d.x() + s.barOffset;
        // The bar's corners are the top at the left edge and 0 at the right edge. For x = 2 with
        // offset −0.25 and width 0.2, the bar spans 1.65 to 1.85.
        const QPointF top = layout.mapping.ToPixel({centre - s.barWidth / 2, d.y()});
        const QPointF foot = layout.mapping.ToPixel({centre + s.barWidth / 2, 0.0});
        // A value, or its top, without a finite pixel position draws no bar.
        if (!Finite(top) || !Finite(d)) continue;
        // When 0 has no finite pixel position, the bar goes down to the area's bottom.
        // normalized() orders the corners, whichever way the y axis points.
        const QRectF bar = QRectF(top, QPointF(foot.x(), std::isfinite(foot.y()) ? foot.y() : area.bottom()))
                               .normalized()
                               .intersected(area);
        if (!bar.isEmpty()) p.drawRect(bar);
    }
}

void PaintSeries(QPainter& p, const Plot& plot, const PlotLayout& layout)
{
    // Lines and dots first, so that no curve runs over a marker's label; the marks last, so that
    // nothing hides a design's operating point.
    for (int i = 0; i < int(plot.series.size()); ++i) {
        const PlotSeries& s = plot.series[std::size_t(i)];
        // The colour depends on both the series' own colour setting and its index, through
        // SeriesColour.
        const QColor colour = SeriesColour(s.colour, i);
        if (s.kind == SeriesKind::Line) PaintLine(p, s, colour, layout);
        // Markers series are not drawn here: their points are painted from the layout's placed
        // markers below.
        if (s.kind == SeriesKind::Scatter) PaintDots(p, s, colour, layout);
        if (s.kind == SeriesKind::Bars) PaintBars(p, s, colour, layout);
    }
    p.setFont(layout.metrics.font);
    // All labels are drawn before any diamond, so no label box covers a marker; a marker with a
    // null label rect has no label.
    for (const PlacedMarker& marker : layout.markers)
        if (!marker.label.isNull())
            PaintMarkerLabel(p, marker, SeriesColour(plot.series[std::size_t(marker.series)].colour, marker.series), plot);
    for (const PlacedMarker& marker : layout.markers)
        PaintMarker(p, marker, SeriesColour(plot.series[std::size_t(marker.series)].colour, marker.series), layout.metrics);
}

void PaintHighlight(QPainter& p, const Plot& plot, const PlotLayout& layout)
{
    if (!plot.highlighted) return;
    const auto [series, point] = *plot.highlighted;
    // The highlight is ignored unless its series and point exist, the point has a finite pixel
    // position and it lies inside the area.
    if (series < 0 || series >= int(plot.series.size())) return;
    const PlotSeries& s = plot.series[std::size_t(series)];
    if (point < 0 || point >= int(s.points.size())) return;
    const QPointF px = layout.mapping.ToPixel(s.points[std::size_t(point)]);
    if (!Finite(px) || !layout.mapping.Area().contains(px)) return;
    // A wide white ring under a narrower dark one keeps the circle visible on any background or
    // curve.
    const double r = layout.metrics.Points(5.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(Qt::white, layout.metrics.Points(3.0)));
    p.drawEllipse(px, r, r);
    p.setPen(Pen(kTextColour, layout.metrics.Points(1.5)));
    p.drawEllipse(px, r, r);
}

void PaintLegend(QPainter& p, const Plot& plot, const PlotLayout& layout)
{
    const PlotMetrics& m = layout.metrics;
    p.setFont(m.font);
    for (const LegendEntry& e : layout.legend) {
        const PlotSeries& s = plot.series[std::size_t(e.series)];
        const QColor colour = SeriesColour(s.colour, e.series);
        // Each entry's sample is 18 points wide, with its name 4 points after it.
        const double sample = m.Points(18.0);
        const QPointF mid(e.rect.left() + sample / 2, e.rect.center().y());
        switch (s.kind) {
        case SeriesKind::Line:
            p.setPen(Pen(colour, m.Points(1.5), PenStyleOf(s.style)));
            p.drawLine(QPointF(e.rect.left(), mid.y()), QPointF(e.rect.left() + sample, mid.y()));
            break;
        case SeriesKind::Scatter:
            p.setPen(Pen(colour.darker(130), m.Points(0.4)));
            p.setBrush(colour);
            p.drawEllipse(mid, DotRadius(m), DotRadius(m));
            break;
        case SeriesKind::Bars:
            p.setPen(Pen(colour.darker(130), m.Points(0.5)));
            p.setBrush(colour);
            p.drawRect(QRectF(mid.x() - m.Points(5.0), mid.y() - m.Points(4.0), m.Points(10.0), m.Points(8.0)));
            break;
        case SeriesKind::Markers: {
            const double r = m.MarkerReach();
            // The legend's diamond has no white rim, unlike the diamonds on the plot.
            const QPointF diamond[] = {mid + QPointF(0, -r), mid + QPointF(r, 0), mid + QPointF(0, r), mid + QPointF(-r, 0)};
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(diamond, 4);
            break;
        }
        }
        p.setPen(kTextColour);
        p.drawText(QRectF(e.rect.left() + sample + m.Points(4.0), e.rect.top(), e.rect.width(), e.rect.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, s.name);
    }
}

// True when any series has at least one point; series with no points do not count.
bool HasData(const Plot& plot)
{
    for (const PlotSeries& s : plot.series)
        if (!s.points.empty()) return true;
    return false;
}

}  // namespace

PlotLayout PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot)
{
    // An inactive painter or an empty area gets an empty layout and nothing is drawn.
    if (!painter.isActive() || area.isEmpty()) return {};
    const PlotLayout layout = LayoutPlot(plot, area, *painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // The area is filled white first, so everything after it draws on white even on a transparent
    // device.
    painter.fillRect(layout.mapping.Area(), Qt::white);
    const bool hasData = HasData(plot);
    // Without data there is no grid or ticks, only captions, legend, the no-data text and the
    // frame.
    if (hasData) PaintGridAndTicks(painter, layout);
    PaintCaptions(painter, plot, layout);
    PaintLegend(painter, plot, layout);
    if (hasData) {
        PaintSeries(painter, plot, layout);
        PaintHighlight(painter, plot, layout);
    } else if (!plot.noDataText.isEmpty()) {
        painter.setFont(layout.metrics.font);
        painter.setPen(kTextColour);
        painter.drawText(layout.mapping.Area(), Qt::AlignCenter | Qt::TextWordWrap, plot.noDataText);
    }
    // The frame goes last, so no series, bar or label covers the area's edge.
    painter.setPen(Pen(kFrameColour, layout.metrics.Points(0.75)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.mapping.Area());
    painter.restore();
    return layout;
}
