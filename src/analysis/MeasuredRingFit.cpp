/*
 * Fits a material to inductances measured on a real ring. The ring's geometry is built the same
 * way the main calculation builds it for a stack. The checks run in order and the first failure
 * becomes the refusal sentence: stack count, turns, core geometry, then the measurements
 * themselves. mui comes from the zero-current inductance. The bias fit's b and c come from a
 * least-squares line in log space over the measurements below L0. Every measurement is then listed
 * beside the fitted value.
 */
#include "analysis/MeasuredRingFit.h"

#include "calc/Constants.h"
#include "calc/CoreGeometry.h"
#include "calc/MagneticDesign.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A stack of one, two or three rings, as the main window winds them.
constexpr int kLargestStack = 3;

// The ring as the calculation sees it: the catalogue's values with the stack's cross-section.
MagneticCore RingOf(const CoreEntry& entry, int stackCount)
{
    // The core's numbers pass through a ChokeDesign so that TakeCoreValues and
    // ComputeStackGeometry produce the stack cross-section exactly as a design would.
    ChokeDesign design;
    TakeCoreValues(design, entry);
    CoreNumbers core = design.coreValue;
    ComputeStackGeometry(core, stackCount);
    return MagneticCore{core.AeStack, core.le};
}

// NaN, infinities, zero and negative values all fail.
bool Positive(double value) { return std::isfinite(value) && value > 0; }

// Why the measurements cannot describe a falling permeability; empty when they can.
QString MeasurementsRefusal(const std::vector<MeasuredInductance>& m)
{
    // Fewer than kFewestMeasurements (4) rows is refused before any row is read.
    if (m.size() < std::size_t(kFewestMeasurements))
        return QCoreApplication::translate(
                   "MeasuredRingFit",
                   "Для подбора нужно не меньше %1 измерений: первое при нулевом токе и остальные при токе "
                   "подмагничивания. Введено измерений: %2.")
            .arg(kFewestMeasurements)
            .arg(m.size());
    // The first current must be exactly zero.
    if (m.front().I_A != 0.0)
        return QCoreApplication::translate(
            "MeasuredRingFit",
            "Первое измерение должно быть при нулевом токе: по нему находится начальная проницаемость.");
    for (std::size_t i = 0; i < m.size(); ++i) {
        // Row numbers in the messages count from 1.
        const int row = int(i) + 1;
        if (!Positive(m[i].L_uH))
            return QCoreApplication::translate("MeasuredRingFit",
                                               "Индуктивность в строке %1 должна быть положительным числом.")
                .arg(row);
        if (i == 0) continue;
        // Currents must rise strictly. The first row is skipped because it is already known to be
        // zero.
        if (!Positive(m[i].I_A) || m[i].I_A <= m[i - 1].I_A)
            return QCoreApplication::translate(
                       "MeasuredRingFit",
                       "Ток в строке %1 должен быть больше, чем в строке %2: токи измерений возрастают.")
                .arg(row)
                .arg(row - 1);
        // Equal inductances pass; only a rise is refused.
        if (m[i].L_uH > m[i - 1].L_uH)
            return QCoreApplication::translate(
                       "MeasuredRingFit",
                       "Индуктивность в строке %1 больше, чем в строке %2, а с ростом тока она должна падать.")
                .arg(row)
                .arg(row - 1);
    }
    return {};
}

struct Line {
    double slope = 0;
    double intercept = 0;
};

// Least-squares straight line through the points (x, y).
Line FitLine(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = double(x.size());
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
    }
    const double mx = sx / n, my = sy / n;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    Line line;
    // When all x values are equal the spread is zero, the slope is set to 0, and the later check
    // on c refuses the fit.
    line.slope = sxx > 0 ? sxy / sxx : 0.0;
    line.intercept = my - line.slope * mx;
    return line;
}

}  // namespace

// With a = 0.01 and H = 0, the result is 1/0.01 = 100 % for any positive c.
double BiasFitPercent(double a, double b, double c, double H_Oe) { return 1.0 / (a + b * std::pow(H_Oe, c)); }

MeasuredRingOutcome FitMeasuredRing(const CoreEntry& core, int stackCount, int turns,
                                    const std::vector<MeasuredInductance>& measurements)
{
    MeasuredRingOutcome outcome;
    if (stackCount < 1 || stackCount > kLargestStack) {
        outcome.refusal =
            QCoreApplication::translate("MeasuredRingFit", "В пакете может быть от 1 до %1 колец.").arg(kLargestStack);
        return outcome;
    }
    if (turns < 1) {
        outcome.refusal =
            QCoreApplication::translate("MeasuredRingFit", "Число витков должно быть целым положительным.");
        return outcome;
    }
    const MagneticCore ring = RingOf(core, stackCount);
    if (!Positive(ring.AeStack_mm2) || !Positive(ring.le_mm)) {
        outcome.refusal =
            QCoreApplication::translate(
                "MeasuredRingFit",
                "У сердечника «%1» нет сечения Ae или длины средней линии le: по нему нельзя найти проницаемость.")
                .arg(core.name);
        return outcome;
    }
    if (outcome.refusal = MeasurementsRefusal(measurements); !outcome.refusal.isEmpty()) return outcome;

    MeasuredRingFit fit;
    const double L0 = measurements.front().L_uH;
    // For example, L0 = 100 µH, 10 turns and a factor of 0.05 give mui = 100 / (100 · 0.05) = 20.
    fit.mui = L0 / (double(turns) * turns * InductanceFactor(1.0, ring));
    fit.biasA = kBiasFitA;

    // %µ = 1/(a + b·H^c) gives ln(1/%µ − a) = ln b + c·ln H: a straight line in ln H.
    std::vector<double> lnH, lnExcess;
    for (const MeasuredInductance& m : measurements) {
        // Rows at or above L0 are skipped, which always includes the zero-current row whose ln H
        // would be undefined. Keeping L below L0 makes %µ below 100, so 1/%µ exceeds 0.01 and the
        // logarithm's argument is positive.
        if (m.L_uH >= L0) continue;
        const double H_Oe = FieldStrength(turns, m.I_A, ring) / kAmperePerMetrePerOersted;
        lnH.push_back(std::log(H_Oe));
        // For example, L = L0/2 gives %µ = 50, 1/50 − 0.01 = 0.01, and ln 0.01 ≈ −4.6.
        lnExcess.push_back(std::log(1.0 / (100.0 * m.L_uH / L0) - kBiasFitA));
    }
    // Two points are the fewest that define a line.
    if (lnH.size() < 2) {
        outcome.refusal = QCoreApplication::translate(
            "MeasuredRingFit",
            "Ниже индуктивности при нулевом токе лежит меньше двух измерений: по ним нельзя провести "
            "кривую падения проницаемости. Добавьте измерения при больших токах.");
        return outcome;
    }
    const Line line = FitLine(lnH, lnExcess);
    fit.biasB = std::exp(line.intercept);
    fit.biasC = line.slope;
    // A c of zero or less would give a permeability that does not fall with field, so such a fit
    // is refused.
    if (!Positive(fit.biasB) || !Positive(fit.biasC) || !Positive(fit.mui)) {
        outcome.refusal =
            QCoreApplication::translate("MeasuredRingFit", "Измерения не дают падающей с током кривой проницаемости.");
        return outcome;
    }

    for (const MeasuredInductance& m : measurements) {
        FittedInductance point;
        point.I_A = m.I_A;
        point.H_Oe = FieldStrength(turns, m.I_A, ring) / kAmperePerMetrePerOersted;
        point.measured_uH = m.L_uH;
        // At the zero-current row pow(0, c) is 0 because c > 0, so the fit gives exactly L0 and a
        // zero error.
        point.fitted_uH = L0 * BiasFitPercent(fit.biasA, fit.biasB, fit.biasC, point.H_Oe) / 100.0;
        // The measured value is positive by the row checks, so the denominator is never zero.
        point.error_percent = (point.fitted_uH - m.L_uH) / m.L_uH * 100.0;
        fit.points.push_back(point);
    }
    outcome.fit = std::move(fit);
    return outcome;
}
