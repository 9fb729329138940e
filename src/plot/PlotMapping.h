#pragma once

#include "plot/Plot.h"

#include <QRectF>

// Data values <-> pixels of a plot area, for either scale on either axis. The y axis grows upwards.
class PlotMapping {
public:
    PlotMapping() = default;
    PlotMapping(const QRectF& area, AxisRange x, AxisScale xScale, AxisRange y, AxisScale yScale);

    const QRectF& Area() const { return m_area; }

    // The pixel of a data point; NaN coordinates for a value the axis cannot show (<= 0 on a log axis).
    QPointF ToPixel(QPointF data) const;
    double XToPixel(double x) const;
    double YToPixel(double y) const;
    // The data point at a pixel.
    QPointF ToData(QPointF pixel) const;
    // How much data one pixel spans at a pixel, along each axis (it varies on a log axis).
    QPointF DataPerPixelAt(QPointF pixel) const;

private:
    QRectF m_area;
    AxisRange m_x;
    AxisRange m_y;
    AxisScale m_xScale = AxisScale::Linear;
    AxisScale m_yScale = AxisScale::Linear;
};
