/*
 * Converts between data values and pixels of a plot area by turning a value into its fraction of
 * the axis range, linearly or by decades, and scaling that fraction across the area's width or
 * height. The reverse turns a pixel's fraction back into a value. The y fraction is measured up
 * from the area's bottom, so larger values land higher. DataPerPixelAt is built on ToData.
 */
#include "plot/PlotMapping.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The position of a value along its range, 0 at min and 1 at max.
double Fraction(double v, AxisRange r, AxisScale scale)
{
    if (scale == AxisScale::Linear) return (v - r.min) / (r.max - r.min);
    // A log axis has no place for zero, negatives or NaN; the negated test also catches NaN, and
    // the NaN carries into the pixel so callers can test it with isfinite. Example: on the range
    // 1..100, v = 10 gives log10(10) / log10(100) = 0.5.
    if (!(v > 0.0)) return kNaN;
    return std::log10(v / r.min) / std::log10(r.max / r.min);
}

double ValueAt(double fraction, AxisRange r, AxisScale scale)
{
    if (scale == AxisScale::Linear) return r.min + fraction * (r.max - r.min);
    // The inverse of Fraction: on the range 1..100, fraction 0.5 gives 1 * 100^0.5 = 10.
    return r.min * std::pow(r.max / r.min, fraction);
}

}  // namespace

PlotMapping::PlotMapping(const QRectF& area, AxisRange x, AxisScale xScale, AxisRange y, AxisScale yScale)
    : m_area(area), m_x(x), m_y(y), m_xScale(xScale), m_yScale(yScale)
{
}

double PlotMapping::XToPixel(double x) const { return m_area.left() + Fraction(x, m_x, m_xScale) * m_area.width(); }

double PlotMapping::YToPixel(double y) const { return m_area.bottom() - Fraction(y, m_y, m_yScale) * m_area.height(); }

QPointF PlotMapping::ToPixel(QPointF data) const { return {XToPixel(data.x()), YToPixel(data.y())}; }

QPointF PlotMapping::ToData(QPointF pixel) const
{
    // An area of zero width or height gives fraction 0, the range's min, instead of dividing by
    // zero.
    const double fx = m_area.width() > 0 ? (pixel.x() - m_area.left()) / m_area.width() : 0.0;
    const double fy = m_area.height() > 0 ? (m_area.bottom() - pixel.y()) / m_area.height() : 0.0;
    return {ValueAt(fx, m_x, m_xScale), ValueAt(fy, m_y, m_yScale)};
}

QPointF PlotMapping::DataPerPixelAt(QPointF pixel) const
{
    const QPointF here = ToData(pixel);
    // One pixel right and one pixel up, since pixel y grows downwards, so both differences are
    // steps towards larger data. On a log axis the step depends on where it is taken.
    const QPointF next = ToData(pixel + QPointF(1.0, -1.0));
    return {std::abs(next.x() - here.x()), std::abs(next.y() - here.y())};
}
