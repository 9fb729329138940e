#pragma once

#include "plot/PlotLayout.h"
#include "plot/WindingPicture.h"

#include <QPointF>
#include <QRectF>

class QPaintDevice;

// Where the parts of a winding picture go within an area: the view from above, the half section
// through the ring's axis, both at one scale, and the counts below them. The section stands to the
// right of the view or, in a tall area, below it with its axis under the ring's centre, whichever
// draws larger.
struct WindingViews {
    PlotMetrics metrics;
    double scale = 0.0;    // pixels per mm; 0 when the picture cannot be drawn or has no room
    QPointF ringCentre;    // of the view from above
    QPointF sectionAxis;   // the axis at the stack's mid-height, in the section
    QRectF sectionCaption; // the section's name above it
    QRectF text;           // the counts, a line each
};

// The build of the winding over the ring's surface: a pitch per layer, mm.
double WindingBuild(const WindingPicture& picture);

// The height of the stack of rings, mm.
double StackHeight(const WindingPicture& picture);

WindingViews PlaceWindingViews(const WindingPicture& picture, const QRectF& area, const QPaintDevice& device, int lines);
