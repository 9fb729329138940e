#pragma once

#include <QString>

// A number with a fixed count of decimals and a point, whatever the locale: printf's "%.Nf".
QString FormatFixed(double value, int decimals);
