#include "plot/AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace {

// A 1-2-5 step: mantissa x 10^exponent.
struct RoundStep {
    int mantissa = 1;
    int exponent = 0;

    double Value() const { return Multiple(1); }
    // k steps, computed so that 0.2 x 3 comes out as the double nearest to 0.6.
    double Multiple(long long k) const
    {
        return exponent >= 0 ? double(k * mantissa) * std::pow(10.0, exponent)
                             : double(k * mantissa) / std::pow(10.0, -exponent);
    }
};

RoundStep NextLarger(RoundStep s)
{
    switch (s.mantissa) {
    case 1: return {2, s.exponent};
    case 2: return {5, s.exponent};
    default: return {1, s.exponent + 1};
    }
}

// Ticks are counted with a little slack so that a range ending on a multiple keeps that tick.
constexpr double kSlack = 1e-9;

// Tick values are counted in multiples of the step, far inside what a long long holds.
constexpr double kMaxMultiple = 1e15;

long long FirstMultiple(double min, double step) { return (long long)std::ceil(min / step - kSlack); }
long long LastMultiple(double max, double step) { return (long long)std::floor(max / step + kSlack); }

bool UsesExponent(double magnitude) { return magnitude != 0.0 && (magnitude >= 1e7 || magnitude < 1e-4); }

// "2e-5", "1.5e6": the value to `significant` digits (at most seven) with a plain exponent, trailing
// zeros of the mantissa dropped.
QString ExponentForm(double value, int significant = 7)
{
    QString text = QString::number(value, 'e', std::clamp(significant, 1, 7) - 1);
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    while (mantissa.contains(u'.') && (mantissa.endsWith(u'0') || mantissa.endsWith(u'.'))) mantissa.chop(1);
    const bool negative = exponent.startsWith(u'-');
    exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(u'0')) exponent.remove(0, 1);
    return mantissa + u'e' + (negative ? QStringLiteral("-") : QString()) + exponent;
}

QString FixedForm(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 12));
    // A value that rounds to zero is "0", never "-0".
    if (text.startsWith(u'-') && text.count(u'0') + text.count(u'.') == text.size() - 1) text.remove(0, 1);
    return text;
}

// Decimals down to the place of the largest power of ten within the step; negative above 1.
int PlaceDecimals(double step) { return int(std::ceil(-std::log10(step) - kSlack)); }
int DecimalsFor(double step) { return std::max(0, PlaceDecimals(step)); }

}  // namespace

std::vector<AxisTick> LinearTicks(double min, double max, int maxCount)
{
    std::vector<AxisTick> ticks;
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max)) return ticks;
    maxCount = std::max(maxCount, 2);

    // Start from a step a little below span / maxCount and widen it until the ticks fit. A step
    // too fine for a double, or for the magnitude of the values, is passed over as well.
    const double rawStep = (max - min) / maxCount;
    if (!std::isfinite(rawStep) || !(rawStep > 0.0)) return ticks;
    RoundStep step{1, int(std::floor(std::log10(rawStep)))};
    const double magnitude = std::max(std::abs(min), std::abs(max));
    for (;;) {
        const double value = step.Value();
        if (!std::isfinite(value)) return ticks;
        const bool countable = value > 0.0 && magnitude / value <= kMaxMultiple;
        if (countable && LastMultiple(max, value) - FirstMultiple(min, value) + 1 <= maxCount) break;
        step = NextLarger(step);
    }

    const double stepValue = step.Value();
    for (long long k = FirstMultiple(min, stepValue), last = LastMultiple(max, stepValue); k <= last; ++k) {
        const double value = step.Multiple(k);
        ticks.push_back({value, FormatTickValue(value, stepValue)});
    }
    return ticks;
}

std::vector<AxisTick> LogTicks(double min, double max, int labelEvery, int maxLinearCount)
{
    std::vector<AxisTick> ticks;
    if (!std::isfinite(min) || !std::isfinite(max) || !(min > 0.0) || !(min < max)) return ticks;

    const int firstDecade = int(std::floor(std::log10(min)));
    const int lastDecade = int(std::floor(std::log10(max)));
    const auto inRange = [&](double v) { return v >= min * (1 - kSlack) && v <= max * (1 + kSlack); };

    int roundValues = 0;
    for (int decade = firstDecade; decade <= lastDecade; ++decade) {
        for (int mantissa : {1, 2, 5}) {
            const RoundStep at{mantissa, decade};
            const double value = at.Value();
            if (!inRange(value)) continue;
            ++roundValues;
            const bool isDecade = mantissa == 1;
            bool labelled = false;
            if (labelEvery <= 0) labelled = true;
            else if (isDecade) labelled = decade % labelEvery == 0;
            // With decades thinned out, 2 and 5 would crowd the axis even without labels.
            if (!labelled && !isDecade && labelEvery > 1) continue;
            ticks.push_back({value, labelled ? FormatTickValue(value, RoundStep{1, decade}.Value()) : QString()});
        }
    }
    if (roundValues < 2) return LinearTicks(min, max, maxLinearCount);
    return ticks;
}

QString FormatTickValue(double value, double step)
{
    if (!std::isfinite(value)) return {};
    if (UsesExponent(std::abs(value)) || (value != 0.0 && step < 1e-4)) return ExponentForm(value);
    return FixedForm(value, DecimalsFor(std::abs(step)));
}

QString FormatReadoutValue(double value, double resolution)
{
    if (!std::isfinite(value)) return {};
    const bool resolved = resolution > 0.0 && std::isfinite(resolution);
    if (UsesExponent(std::abs(value))) {
        // Significant digits down to the place of the resolution.
        const int digits = resolved ? int(std::floor(std::log10(std::abs(value)))) + PlaceDecimals(resolution) + 1 : 4;
        return ExponentForm(value, digits);
    }
    return FixedForm(value, resolved ? std::min(DecimalsFor(resolution), 9) : 3);
}
