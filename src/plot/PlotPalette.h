#pragma once

#include "plot/Plot.h"

#include <QColor>

// The colour a series is drawn in: its own, or for Auto the palette's colour for its place.
QColor SeriesColour(PlotColour colour, int seriesIndex);
