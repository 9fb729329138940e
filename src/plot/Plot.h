#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The description of one x-y plot: what to draw, never how. A window, a picture file or a report
// fills a Plot and hands it to PaintPlot (PaintPlot.h); the same description, laid out for an area
// by LayoutPlot (PlotLayout.h), maps the mouse to data and back, and PlotPicking.h finds the point
// under a click and the values under the cursor. PictureFiles.h writes any picture to PNG or SVG.

enum class AxisScale { Linear, Logarithmic };

// A range of data values along one axis, min < max.
struct AxisRange {
    double min = 0.0;
    double max = 1.0;
};

struct PlotAxis {
    QString quantity;                 // the symbol or name of what the axis shows: "I", "Ptot"
    QString unit;                     // its unit as the user reads it: "А", "мкГн"; empty for a plain number
    AxisScale scale = AxisScale::Linear;
    std::optional<AxisRange> range;   // a fixed range; without one (or with an unusable one) the data decide
    QStringList categories = {};      // x only: names at 1, 2, 3… in place of numbered ticks (bars of designs)

    // "quantity, unit", the caption beside the axis.
    QString Caption() const { return unit.isEmpty() ? quantity : quantity + QStringLiteral(", ") + unit; }
};

enum class SeriesKind {
    Line,     // points joined in their order; a non-finite point breaks the line
    Scatter,  // separate points, each a small dot; the points a click can pick
    Markers,  // named points: a mark with its label beside it ("Inom 12.3 мкГн")
    Bars,     // a bar from zero up to each point's value, centred at its x plus the series' bar offset
};

// Colours of a small palette that stays distinct for colour-blind readers and in print.
enum class PlotColour { Auto, Blue, Red, Green, Orange, Purple, Sky, Grey, Black };

enum class LineStyle { Solid, Dashed, Dotted };

struct PlotSeries {
    SeriesKind kind = SeriesKind::Line;
    QString name;                     // the legend entry; a series without a name stays out of the legend
    std::vector<QPointF> points;      // data values (x, y)
    QStringList labels;               // markers only: the label of each point, in the order of the points
    PlotColour colour = PlotColour::Auto;  // Auto takes the palette's colours in the order of the series
    LineStyle style = LineStyle::Solid;    // lines only
    double barWidth = 0.0;   // bars only: the width of each bar and the shift of its centre, in x units
    double barOffset = 0.0;
};

// One point of one series, by index: what a click picks and what a selection highlights.
struct PlotPointRef {
    int series = -1;
    int point = -1;
    friend bool operator==(const PlotPointRef&, const PlotPointRef&) = default;
};

// A second scale along the top of the plot: the same x in another unit.
struct SecondXAxis {
    PlotAxis axis;          // its caption (linear only; the range follows x)
    double xPerUnit = 1.0;  // x values in one unit of this axis: 79.577 A/m in an oersted
};

struct Plot {
    QString title;
    PlotAxis x;
    PlotAxis y;
    std::optional<SecondXAxis> xTop;  // a linear x only
    std::vector<PlotSeries> series;
    std::optional<PlotPointRef> highlighted;  // drawn with a ring; an index out of range is ignored
    QString noDataText;                        // shown in the middle of the plot area when no series has a point
};
