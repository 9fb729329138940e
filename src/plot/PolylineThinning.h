#pragma once

#include <QPointF>

#include <span>
#include <vector>

// A curve sampled finer than the pixels it is drawn on strokes a join at every sample, which costs
// far more than the line itself; the points that lie on the straight line between their neighbours
// add nothing to the picture.

// How far, in device pixels, a dropped point may lie from the line drawn in its place: a small part
// of a pixel, which no antialiased line shows.
constexpr double kThinningTolerancePixels = 0.2;

// The polyline with every point left out that lies within `tolerance` (the distance itself included)
// of the segment joining the points kept on either side of it. The first and the last point are
// always kept; a point where the line turns back or jumps stays.
std::vector<QPointF> ThinPolyline(std::span<const QPointF> points, double tolerance = kThinningTolerancePixels);
