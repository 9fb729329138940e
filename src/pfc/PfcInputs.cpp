/*
 * Turns the typed texts of a PFC design into a PfcCase of numbers and checks them in the window's
 * order. The result is the first rejection message, which always starts with the "calculations
 * stopped" line. ValueOf and ReadPfcCase both list the ten fields in PfcInput order, so index i
 * stands for the same input throughout.
 */
#include "pfc/PfcInputs.h"

#include "calc/Messages.h"

#include "calc/ChokeDesign.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QString Stopped() { return QCoreApplication::translate("Pfc", "Расчеты прерваны.\n"); }

QString Needs(PfcInput input, const QString& need)
{
    return Stopped() + QCoreApplication::translate("Pfc", "В поле «%1» нужно %2.").arg(Translated("Pfc", InfoOf(input).caption), need);
}

// The array must follow PfcInput order; a reordered row would check the wrong value under another
// box's caption.
double ValueOf(const PfcCase& c, PfcInput input)
{
    const double values[kPfcDecimalInputs] = {c.Vac_min, c.Vac_max, c.Fline, c.Vout,   c.Pout,
                                              c.eff,     c.F,       c.ripple, c.j,     c.dprov};
    return values[int(input)];
}

std::optional<QString> CheckPositive(const PfcCase& c, PfcInput input)
{
    const double value = ValueOf(c, input);
    // Tested before the sign, so a non-finite value gets the "too large" message, not the "greater
    // than 0" one.
    if (!std::isfinite(value)) return Needs(input, QCoreApplication::translate("Pfc", "число поменьше: это слишком велико"));
    // The negated comparison rejects zero and negatives.
    if (!(value > 0)) return Needs(input, QCoreApplication::translate("Pfc", "число больше 0"));
    return std::nullopt;
}

}  // namespace

PfcCase ReadPfcCase(PfcDesign& d)
{
    PfcCase c{};
    double* const values[kPfcDecimalInputs] = {&c.Vac_min, &c.Vac_max, &c.Fline, &c.Vout,   &c.Pout,
                                               &c.eff,     &c.F,       &c.ripple, &c.j,     &c.dprov};
    for (int i = 0; i < kPfcDecimalInputs; ++i) *values[i] = ReadDecimalText(TextOf(d, PfcInput(i)));
    // Any nonzero flag counts as set.
    c.useWantedDiameter = d.use_D != 0;
    c.stack = ParseLeadingInteger(d.stek);
    return c;
}

std::optional<QString> FindRejectedPfcInput(const PfcCase& c)
{
    for (int i = 0; i < kPfcDecimalInputs; ++i) {
        const PfcInput input = PfcInput(i);
        // The wanted diameter is read only when the winding uses it.
        if (input == PfcInput::dprov && !c.useWantedDiameter) continue;
        if (auto m = CheckPositive(c, input)) return m;
        // This runs only after Vac_max itself passed, and Vac_min was checked earlier in the loop,
        // so both are positive. Equal values pass. The message points at the minimum's box.
        if (input == PfcInput::Vac_max && c.Vac_min > c.Vac_max)
            return Needs(PfcInput::Vac_min, QCoreApplication::translate("Pfc", "число не больше максимального напряжения сети"));
        // Worked example: with Vac_max = 265 the crest is √2 · 265 ≈ 374.8 V, so the default Vout
        // of 400 passes. A Vout equal to the crest is rejected.
        if (input == PfcInput::Vout && !(c.Vout > std::sqrt(2.0) * c.Vac_max))
            // A boost converter only raises the voltage: the output stays above every crest of the line.
            return Needs(PfcInput::Vout,
                         QCoreApplication::translate("Pfc", "число больше амплитуды максимального напряжения сети (√2 · %1 В = %2 В)")
                             .arg(QString::number(c.Vac_max), FormatFixed(std::sqrt(2.0) * c.Vac_max, 1)));
        // Exactly 100 % is accepted.
        if (input == PfcInput::eff && c.eff > 100)
            return Needs(PfcInput::eff, QCoreApplication::translate("Pfc", "число не больше 100"));
    }
    // The stack is checked after every decimal input, so its message appears only when all of
    // those are usable.
    if (c.stack < 1 || c.stack > kPfcMaxStack)
        return Stopped() + QCoreApplication::translate("Pfc", "В поле «%1» нужно целое число от 1 до %2.").arg(Translated("Pfc", kPfcStackCaption)).arg(kPfcMaxStack);
    return std::nullopt;
}
