#pragma once

#include "plot/Plot.h"

// The ranges a plot's axes show: the fixed range where one is given and usable, otherwise the
// range of the data with a little margin. Points that an axis cannot show (non-finite values, and
// zero or negative ones on a logarithmic axis) take no part.

enum class AxisId { X, Y };

AxisRange ResolveAxisRange(const Plot& plot, AxisId axis);

// Whether a range can be shown on an axis of that scale: finite, min < max, and min > 0 for a
// logarithmic one.
bool IsUsableRange(const AxisRange& range, AxisScale scale);
