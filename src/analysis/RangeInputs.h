#pragma once

#include "analysis/WorstCase.h"
#include "calc/Constants.h"
#include "calc/DesignNumbers.h"

#include <QString>

#include <array>
#include <optional>

// What the operating range asks beyond the design: the span of the pulse amplitude and of the load
// current, the air around the choke and the wire's rated temperature. The permeability tolerance is
// the worst case's.

// The industrial span of ambient temperature for electronics, °C.
inline constexpr double kMinAmbient_C = -40.0;
inline constexpr double kMaxAmbient_C = 85.0;
// Thermal class F, the usual enamelled winding wire, °C.
inline constexpr double kDefaultWireRating_C = 155.0;
// From class A enamel (105 °C) to polyimide (240 °C), with a little room either side, °C.
inline constexpr double kMinWireRating_C = 100.0;
inline constexpr double kMaxWireRating_C = 250.0;

struct RangeInputs {
    double Uimp_min_V = 0, Uimp_max_V = 0;  // pulse amplitude (or the voltage with the switch on)
    double I_min_A = 0, I_max_A = 0;        // load current
    double Ta_C = kAmbient_C;
    double wireRating_C = kDefaultWireRating_C;
    double tolerance_pct = kDefaultTolerance_pct;
};

// The boxes of the range, in the order they are checked and shown.
enum class RangeBox { UimpMin, UimpMax, IMin, IMax, Ta, WireRating };
inline constexpr std::size_t kRangeBoxes = 6;

struct RangeBoxInfo {
    QString key;      // "Uimp_min": the command line's --set key and the settings file's
    QString caption;  // "Uimp от": the box's name in the window and in its messages
    QString unit;     // "В"
    QString tip;      // what the box holds and what an empty box means
};

// Its caption, unit and tip in the program's language.
RangeBoxInfo InfoOf(RangeBox box);

// The range as typed, one text per box (indexed by RangeBox); an empty text takes the default: the
// design's Uimp, its rated current, 25 °C, 155 °C.
using RangeTexts = std::array<QString, kRangeBoxes>;

inline QString& TextOf(RangeTexts& texts, RangeBox box) { return texts[std::size_t(box)]; }
inline const QString& TextOf(const RangeTexts& texts, RangeBox box) { return texts[std::size_t(box)]; }

// A refused box and what it needs, in words that follow "нужно": "число от -40 до 85"; for a span
// turned round, "число не меньше 24" and the box it must not fall below.
struct RangeInputError {
    RangeBox box;
    QString need;
    std::optional<RangeBox> notBelow;
};

struct RangeReading {
    RangeInputs inputs;                     // set when there is no error
    std::optional<RangeInputError> error;  // the first refused box, in box order
};

// The range of design `c` from the texts: a number with a point or a comma, or nothing; each span in
// its order, the voltages such as the design's own voltages could be, Ta from -40 to 85 °C and the
// wire's rating from 100 to 250 °C.
RangeReading ReadRangeInputs(const RangeTexts& texts, const DesignCase& c, double tolerance_pct);

// The wire's rated temperature as the range's box holds it: its number when the range takes it, the
// default (155 °C) for an empty box or one the range refuses.
double WireRatingOf(const RangeTexts& texts);

// The refusal as the window says it: "В поле «Uimp до» нужно число не меньше 24 («Uimp от»)."
QString RangeInputMessage(const RangeInputError& error);

// The same by the keys of the command line: "Uimp_max: нужно число не меньше 24 (Uimp_min)".
QString RangeInputKeyMessage(const RangeInputError& error);

// A value as a box shows it: at most six significant digits, with a point.
QString RangeValueText(double value);
