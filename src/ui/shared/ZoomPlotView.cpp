/*
 * Shows a plot zoomed to optional x and y ranges over the whole plot kept in m_whole; ShowZoomed
 * copies the whole plot, puts in those ranges and hands the copy to PlotView, so new data keep the
 * zoom. The wheel zooms about the mouse through ZoomedRange. A left press the base view does not
 * take starts a box in m_band, drawn dashed until the release turns it into a zoom. A double click
 * clears the zoom, and each mouse move may name the point under the mouse in the read-out.
 */
#include "ui/shared/ZoomPlotView.h"

#include "plot/PlotPicking.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Each notch of the wheel shows this share of the range.
constexpr double kWheelStep = 0.8;
// A box smaller than this, in pixels either way, is a click rather than a box.
constexpr int kSmallestBox = 5;

// Forward maps a value to the space where zooming is linear, the logarithm on a log axis; Back
// undoes it.
double Forward(double v, AxisScale scale) { return scale == AxisScale::Logarithmic ? std::log(v) : v; }
double Back(double v, AxisScale scale) { return scale == AxisScale::Logarithmic ? std::exp(v) : v; }

}  // namespace

AxisRange ZoomedRange(AxisRange range, AxisScale scale, double at, double factor)
{
    const double lo = Forward(range.min, scale), hi = Forward(range.max, scale), mid = Forward(at, scale);
    // Range 0..10, at 2, factor 0.8: 2 − 2×0.8 = 0.4 and 2 + 8×0.8 = 8.4, so 2 keeps its place and
    // the width becomes 8.
    return {Back(mid - (mid - lo) * factor, scale), Back(mid + (hi - mid) * factor, scale)};
}

ZoomPlotView::ZoomPlotView(QWidget* parent) : PlotView(parent) {}

void ZoomPlotView::SetPlot(Plot plot)
{
    m_whole = std::move(plot);
    ShowZoomed();
}

void ZoomPlotView::ShowZoomed()
{
    Plot shown = m_whole;
    if (m_x) shown.x.range = m_x;
    if (m_y) shown.y.range = m_y;
    PlotView::SetPlot(std::move(shown));
}

void ZoomPlotView::ResetZoom()
{
    m_x.reset();
    m_y.reset();
    ShowZoomed();
}

void ZoomPlotView::ZoomTo(AxisRange x, AxisRange y)
{
    // Written as !(min < max) so that empty, reversed and NaN ranges are all refused and the zoom
    // stays as it was.
    if (!(x.min < x.max) || !(y.min < y.max)) return;
    m_x = x;
    m_y = y;
    ShowZoomed();
}

void ZoomPlotView::wheelEvent(QWheelEvent* event)
{
    const QRectF& area = Mapping().Area();
    const QPointF at = event->position();
    if (!area.contains(at) || event->angleDelta().y() == 0) {
        PlotView::wheelEvent(event);
        return;
    }
    // One notch is 120 units: a notch up gives 0.8 (zoom in), a notch down gives 1.25 (zoom out).
    const double factor = std::pow(kWheelStep, event->angleDelta().y() / 120.0);
    const QPointF data = Mapping().ToData(at);
    // Zooming starts from the range now shown. The bottom-left pixel holds the low data values
    // because pixel y grows downward.
    const QPointF low = Mapping().ToData(area.bottomLeft()), high = Mapping().ToData(area.topRight());
    const Plot& plot = ShownPlot();
    ZoomTo(ZoomedRange({low.x(), high.x()}, plot.x.scale, data.x(), factor),
           ZoomedRange({low.y(), high.y()}, plot.y.scale, data.y(), factor));
    event->accept();
}

void ZoomPlotView::mousePressEvent(QMouseEvent* event)
{
    PlotView::mousePressEvent(event);  // a click on a point picks it
    // A press the base view accepted, a point picked, starts no box.
    if (event->isAccepted() || event->button() != Qt::LeftButton) return;
    if (!Mapping().Area().contains(event->position())) return;
    m_dragFrom = event->position().toPoint();
    m_band = QRect();
    event->accept();
}

void ZoomPlotView::mouseMoveEvent(QMouseEvent* event)
{
    PlotView::mouseMoveEvent(event);
    if (m_dragFrom) {
        // Normalized so a drag in any direction gives a positive size, then clipped to the plot
        // area.
        m_band = QRect(*m_dragFrom, event->position().toPoint()).normalized() & Mapping().Area().toRect();
        update();
    }
    NamePointUnder(event->position());
}

void ZoomPlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragFrom && event->button() == Qt::LeftButton) {
        // The band is copied before it is cleared, and update() erases the dashed box.
        const QRect band = m_band;
        m_dragFrom.reset();
        m_band = QRect();
        update();
        // A box under 5 pixels either way counts as a click and does not zoom, though the release
        // is still taken.
        if (band.width() >= kSmallestBox && band.height() >= kSmallestBox) {
            const QPointF low = Mapping().ToData(QPointF(band.left(), band.bottom())),
                          high = Mapping().ToData(QPointF(band.right(), band.top()));
            ZoomTo({low.x(), high.x()}, {low.y(), high.y()});
        }
        event->accept();
        return;
    }
    PlotView::mouseReleaseEvent(event);
}

void ZoomPlotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Drops the drag begun by the double click's first press.
        m_dragFrom.reset();
        ResetZoom();
        event->accept();
        return;
    }
    PlotView::mouseDoubleClickEvent(event);
}

void ZoomPlotView::paintEvent(QPaintEvent* event)
{
    PlotView::paintEvent(event);
    if (m_band.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    painter.setBrush(QColor(0, 90, 200, 30));
    // Shrunk by one so the 1-pixel outline stays inside the band.
    painter.drawRect(m_band.adjusted(0, 0, -1, -1));
}

// The read-out names the point under the mouse, when its owner knows what the point stands for.
void ZoomPlotView::NamePointUnder(QPointF pixel)
{
    if (!m_pointText || !Readout()->isVisible()) return;
    // The pick radius is given in points and turned into pixels for this widget.
    const double radius = PlotMetricsFor(QRectF(rect()), *this).Points(kPickRadiusPoints);
    const std::optional<PlotPointRef> point = NearestScatterPoint(ShownPlot(), Mapping(), pixel, radius);
    if (!point) return;
    const QString text = m_pointText(point->series, point->point);
    // An empty text leaves the read-out as it was.
    if (text.isEmpty()) return;
    QLabel* readout = Readout();
    readout->setText(text);
    readout->adjustSize();
    // Bottom-right with a 2-pixel margin, clamped at 0 when the label is larger than the view.
    readout->move(std::max(0, width() - readout->width() - 2), std::max(0, height() - readout->height() - 2));
}
