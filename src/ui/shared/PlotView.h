#pragma once

#include "plot/Plot.h"
#include "plot/PlotLayout.h"

#include <QWidget>

#include <optional>

class QLabel;

// A widget that shows one plot: the data under the mouse in a small read-out in its lower right
// corner, a click near a scatter point reported by its series and index, one point highlighted
// on request (the selected row of a table beside it).
class PlotView : public QWidget {
    Q_OBJECT
public:
    explicit PlotView(QWidget* parent = nullptr);

    // Replaces the whole plot, its highlight included.
    void SetPlot(Plot plot);
    const Plot& ShownPlot() const { return m_plot; }

    // Draws a ring around one point of any series, or none.
    void SetHighlightedPoint(std::optional<PlotPointRef> point);

    // Where the plot sits in the widget now, data <-> widget pixels.
    const PlotMapping& Mapping() const { return m_layout.mapping; }

    // The values under the mouse, as the read-out shows them; empty when the mouse is off the plot area.
    QLabel* Readout() const { return m_readout; }
    // The point of the curve the read-out gives, marked on the plot; none while the mouse reads no curve.
    std::optional<QPointF> ReadPoint() const { return m_readPoint; }

    QSize sizeHint() const override { return {480, 340}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

signals:
    // A click near a scatter point: which point.
    void PointClicked(int series, int point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Relayout();
    void ShowReadout(QPointF pixel);
    void SetReadPoint(std::optional<QPointF> point);
    std::optional<PlotPointRef> PointNear(QPointF pixel) const;

    Plot m_plot;
    PlotLayout m_layout;
    QLabel* m_readout;
    std::optional<QPointF> m_readPoint;  // widget pixels
};
