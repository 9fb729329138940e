#pragma once

#include "calc/Units.h"

#include <QString>

#include <utility>

// A number with a fixed count of decimals and a point, whatever the locale: printf's "%.Nf".
QString FormatFixed(double value, int decimals);

// The same text written as bytes from `out` on, for output written by the megabyte; `out` must have
// room for kFixedTextRoom bytes. Returns the end of the text (`out` itself for an empty text).
inline constexpr int kFixedTextRoom = 400;
char* WriteFixed(char* out, double value, int decimals);

// An inductance in µH as text and unit: µH below 1000 µH, mH from there on.
std::pair<QString, QString> InductanceText(double L_uH);
// The unit is the Russian source (calc/Units.h): the design and its files keep it as it stands, and
// DisplayedUnit() gives it in the program's language.

// A resistance in Ω as text and unit: Ω above 1 Ω, mΩ above 1 mΩ, µΩ below.
std::pair<QString, QString> ResistanceText(double R_Ohm);
