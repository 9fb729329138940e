#pragma once

#include "plot/AxisTicks.h"
#include "plot/Plot.h"
#include "plot/PlotMapping.h"

#include <QFont>
#include <QRectF>

#include <vector>

class QPaintDevice;

// Text and line sizes of a plot on one paint device, in the device's pixels. Sizes are chosen in
// typographic points, from the size of the area, and converted with the device's resolution, so
// that a plot reads the same on the screen, in a 96 dpi picture and in a 1200 dpi PDF page.
struct PlotMetrics {
    double pixelsPerPoint = 1.0;
    QFont font;       // tick labels, captions, legend, marker labels
    QFont titleFont;
    double lineHeight = 12.0;  // of font, in pixels
    double tickLength = 4.0;   // of a labelled tick; an unlabelled one is half as long
    double labelGap = 3.0;     // between a tick and its label

    // The offset of a tick label from the frame: the tick and the gap.
    double LabelOffset() const { return tickLength + labelGap; }

    double Points(double points) const { return points * pixelsPerPoint; }
    // From the centre of a marker's diamond to its tips.
    double MarkerReach() const { return Points(3.2 * 1.3); }
    // Of a scatter series' dot.
    double DotRadius() const { return Points(2.0); }
};

// The sizes of a picture drawn into an area on a device: text one thirtieth of the area's shorter
// side, kept between 7 and 11 pt.
PlotMetrics PlotMetricsFor(const QRectF& area, const QPaintDevice& device);

// One marker inside the plot area, with the box of its label beside it.
struct PlacedMarker {
    int series = -1;
    int point = -1;
    QPointF centre;
    QRectF label;  // null for a marker without a label
};

struct LegendEntry {
    int series = -1;
    QRectF rect;  // the sample and the name
};

// Where everything of a plot goes within an area: the plot area with its mapping, the ticks that
// fit without overlapping labels, the title, the legend, the axis captions and the labels of the
// markers.
struct PlotLayout {
    PlotMetrics metrics;
    PlotMapping mapping;
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;
    QRectF titleRect;     // empty without a title
    std::vector<LegendEntry> legend;  // empty unless more than one series has a name
    QRectF xCaptionRect;
    std::vector<AxisTick> xTopTicks;  // the second x scale's ticks, their values in x's own units
    QRectF xTopCaptionRect;           // empty without a second x scale
    QRectF yCaptionRect;  // the caption is drawn turned a quarter turn to the left within it
    std::vector<PlacedMarker> markers;  // of every marker series, in the order of the series and points
};

// The layout of a plot in an area given in the device's pixels (painter without scaling).
PlotLayout LayoutPlot(const Plot& plot, const QRectF& area, const QPaintDevice& device);
