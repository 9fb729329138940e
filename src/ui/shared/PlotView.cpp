/*
 * Shows one plot and tracks the mouse over it. Each move recomputes the read-out text and the
 * curve point under the cursor from m_layout. Relayout rebuilds m_layout for every new plot and
 * every resize, so picking and drawing use one mapping. A left click near a scatter point is
 * reported by series and index. A highlight asked for from outside is checked against the current
 * data before it is drawn.
 */
#include "ui/shared/PlotView.h"

#include "plot/PaintPlot.h"
#include "plot/PlotPicking.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

PlotView::PlotView(QWidget* parent) : QWidget(parent), m_readout(new QLabel(this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_readout->setObjectName(QStringLiteral("plotReadout"));
    // The label is transparent to the mouse, so it never keeps moves or clicks from reaching the
    // plot under it.
    m_readout->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_readout->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 220); color: #202020; padding: 1px 3px; }"));
    QFont small = m_readout->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_readout->setFont(small);
    m_readout->hide();
    Relayout();
}

void PlotView::SetPlot(Plot plot)
{
    // New data may order their points anew: only the plot's own highlight is shown.
    const std::optional<PlotPointRef> highlight = plot.highlighted;
    m_plot = std::move(plot);
    // The highlight is cleared first. Otherwise SetHighlightedPoint would find it equal to itself
    // and return before checking it against the new series.
    m_plot.highlighted.reset();
    SetHighlightedPoint(highlight);
    Relayout();
    // A visible read-out means the mouse is still over the widget, so the read-out is redone at
    // the cursor for the new data. Otherwise any leftover ring is removed.
    if (m_readout->isVisible()) ShowReadout(mapFromGlobal(QCursor::pos()));
    else SetReadPoint(std::nullopt);
    update();
}

void PlotView::SetHighlightedPoint(std::optional<PlotPointRef> point)
{
    // A highlight that names no point is dropped.
    if (point) {
        const bool valid = point->series >= 0 && point->series < int(m_plot.series.size()) && point->point >= 0 &&
                           point->point < int(m_plot.series[std::size_t(point->series)].points.size());
        if (!valid) point.reset();
    }
    if (m_plot.highlighted == point) return;
    m_plot.highlighted = point;
    update();
}

void PlotView::Relayout() { m_layout = LayoutPlot(m_plot, QRectF(rect()), *this); }

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    PaintPlot(painter, QRectF(rect()), m_plot);
    if (m_readPoint) {
        // A ring around the point the read-out gives, white under dark so that it shows on any line.
        const double r = m_layout.metrics.Points(3.5);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, m_layout.metrics.Points(2.5)));
        painter.drawEllipse(*m_readPoint, r, r);
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), m_layout.metrics.Points(1.2)));
        painter.drawEllipse(*m_readPoint, r, r);
    }
}

void PlotView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

std::optional<PlotPointRef> PlotView::PointNear(QPointF pixel) const
{
    return NearestScatterPoint(m_plot, m_layout.mapping, pixel, m_layout.metrics.Points(kPickRadiusPoints));
}

void PlotView::SetReadPoint(std::optional<QPointF> point)
{
    // Mouse moves arrive continuously, so the widget repaints only when the marked point actually
    // changes.
    if (point == m_readPoint) return;
    m_readPoint = point;
    update();
}

void PlotView::ShowReadout(QPointF pixel)
{
    const QString text = ReadoutText(m_plot, m_layout.mapping, pixel);
    if (text.isEmpty()) {
        m_readout->hide();
        m_readout->clear();
        SetReadPoint(std::nullopt);
        unsetCursor();
        return;
    }
    const std::optional<CurveReading> curve = CurveAtCursor(m_plot, m_layout.mapping, pixel);
    SetReadPoint(curve ? std::optional<QPointF>(curve->pixel) : std::nullopt);
    // A hand cursor shows where a click would pick a scatter point, and a cross shows elsewhere on
    // the plot.
    setCursor(PointNear(pixel) ? Qt::PointingHandCursor : Qt::CrossCursor);
    m_readout->setText(text);
    m_readout->adjustSize();
    // The label sits 2 pixels inside the lower right corner, clamped at 0 when it is wider or
    // taller than the widget.
    m_readout->move(std::max(0, width() - m_readout->width() - 2), std::max(0, height() - m_readout->height() - 2));
    m_readout->show();
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    ShowReadout(event->position());
    QWidget::mouseMoveEvent(event);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const auto point = PointNear(event->position())) {
            emit PointClicked(point->series, point->point);
            event->accept();
            return;
        }
    }
    // Other buttons, and clicks away from any point, go to the base class.
    QWidget::mousePressEvent(event);
}

void PlotView::leaveEvent(QEvent* event)
{
    // Leaving the widget hides the read-out and its ring.
    m_readout->hide();
    m_readout->clear();
    SetReadPoint(std::nullopt);
    QWidget::leaveEvent(event);
}
