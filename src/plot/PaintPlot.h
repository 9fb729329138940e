#pragma once

#include "plot/Plot.h"
#include "plot/PlotLayout.h"

#include <QRectF>

class QPainter;

// Draws a whole plot into an area given in the painter's device pixels: frame, grid, ticks and
// their labels, axis captions, title, the legend when more than one series has a name, the
// series, the markers with their labels, the highlighted point, or the no-data text. Works on
// any paint device (a widget, a QImage, a QSvgGenerator, a QPdfWriter); the painter's state is
// left as it was. Gives the layout it drew by (empty for an inactive painter or an empty area).
PlotLayout PaintPlot(QPainter& painter, const QRectF& area, const Plot& plot);
