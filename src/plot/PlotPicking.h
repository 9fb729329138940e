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

// "x = value unit   y = value unit" for the data under a pixel of the plot area, with as many
// decimals as a pixel resolves; empty outside the plot area.
QString ReadoutText(const Plot& plot, const PlotMapping& mapping, QPointF pixel);
