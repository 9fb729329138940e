#pragma once

#include "ui/shared/PlotView.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

// A plot view that zooms into a crowded plot: the wheel zooms about the mouse, a box dragged with
// the left button from anywhere but a point zooms to the box, a double click shows the whole plot
// again. The zoom stays when new data come. A point under the mouse is named in the read-out by
// the text its owner gives for it.
class ZoomPlotView : public PlotView {
    Q_OBJECT
public:
    using PointText = std::function<QString(int series, int point)>;

    explicit ZoomPlotView(QWidget* parent = nullptr);

    // The plot as a whole; it is shown within the zoom, when there is one.
    void SetPlot(Plot plot);
    void SetPointText(PointText text) { m_pointText = std::move(text); }
    void ResetZoom();
    bool Zoomed() const { return m_x.has_value(); }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowZoomed();
    void ZoomTo(AxisRange x, AxisRange y);
    void NamePointUnder(QPointF pixel);

    Plot m_whole;
    std::optional<AxisRange> m_x, m_y;
    std::optional<QPoint> m_dragFrom;
    QRect m_band;
    PointText m_pointText;
};

// The range an axis shows after zooming by `factor` (below 1 zooms in) about the value `at`, which
// stays where it is on the axis; on a logarithmic axis in the logarithm of the values.
AxisRange ZoomedRange(AxisRange range, AxisScale scale, double at, double factor);
