#pragma once

#include <QString>

#include <vector>

// Round tick values along an axis and their labels. Labels always use a point as the decimal
// separator, whatever the locale.

struct AxisTick {
    double value = 0.0;
    QString label;  // empty for an unlabelled (minor) tick
};

// Ticks of a linear axis over [min, max]: multiples of a step of 1, 2 or 5 times a power of ten,
// the smallest such step that gives at most maxCount ticks (at least 2 are asked for).
std::vector<AxisTick> LinearTicks(double min, double max, int maxCount);

// Ticks of a logarithmic axis over [min, max], min > 0. labelEvery = 0 labels 1, 2 and 5 of each
// decade; labelEvery = 1 labels the decades and leaves 2 and 5 unlabelled; labelEvery = n > 1
// labels every n-th decade and keeps unlabelled ticks at the others. A range too narrow to hold two
// of the values 1, 2, 5 x 10^k gets linear ticks instead (at most maxLinearCount), so that it still
// has labels.
std::vector<AxisTick> LogTicks(double min, double max, int labelEvery, int maxLinearCount = 6);

// A number as a tick label: decimals as the step needs, no trailing zeros beyond them, an exponent
// ("2e-5", "1e6") for very small or very large magnitudes.
QString FormatTickValue(double value, double step);

// A number read off a plot at a resolution (data units per pixel): as many decimals as the
// resolution makes meaningful.
QString FormatReadoutValue(double value, double resolution);
