#pragma once

#include "plot/Plot.h"
#include "plot/PlotLayout.h"

#include <QPointF>
#include <QString>

#include <optional>

// What the mouse points at on a laid-out plot.

// How far from a scatter point a click still picks it, in typographic points (about 5 px on a screen).
constexpr double kPickRadiusPoints = 4.0;

// The scatter point nearest to a pixel, if it lies within radiusPixels of it (the radius itself
// included); on a tie the earlier series and point. Only scatter series are picked.
std::optional<PlotPointRef> NearestScatterPoint(const Plot& plot, const PlotMapping& mapping, QPointF pixel,
                                                double radiusPixels);

// A line read at the cursor's abscissa: where the drawn polyline crosses it.
struct CurveReading {
    int series = -1;
    QPointF data;   // x at the cursor, y on the line
    QPointF pixel;  // the point on the line
};

// Of the lines that cross the cursor's abscissa inside the plot area, the one that passes nearest
// the cursor; none where no line does (a plot of points only, or beyond a curve's end).
std::optional<CurveReading> CurveAtCursor(const Plot& plot, const PlotMapping& mapping, QPointF pixel);

// "x = value unit   y = value unit" for a pixel of the plot area, with as many decimals as a pixel
// resolves: y on the curve under the cursor where a line crosses its abscissa (the curve's name
// first when several lines have names), else the data under the cursor; empty outside the plot area.
QString ReadoutText(const Plot& plot, const PlotMapping& mapping, QPointF pixel);
