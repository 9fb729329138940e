/*
 * Builds the texts of the worst-case view from a WorstCase and the design's own results.
 * WorstCaseRows makes three columns with Column, one value text per figure of kRows, and zips them
 * with each figure's caption into rows, so row i of every column is the same figure. A column with
 * no numbers, whether a corner that did not complete or absent nominal results, is a dash in every
 * row. CornerHeading, CornerStopText and GuaranteeText fill translated templates with the signed
 * tolerance, the currents and the inductances.
 */
#include "analysis/WorstCaseTexts.h"

#include "analysis/ResultCaptions.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>

namespace {

const QString kNoValue = QStringLiteral("—");

// A tolerance as typed in its box: "8", "7.5".
QString ToleranceText(double tolerance_pct) { return QString::number(tolerance_pct, 'g', 4); }

// The tolerance with a minus sign for the low corner and a plus for the high one: a tolerance of 8
// gives "−8 %" or "+8 %".
QString Signed(const WorstCase& w, bool low)
{
    return (low ? QStringLiteral("−") : QStringLiteral("+")) + ToleranceText(w.tolerance_pct) + QStringLiteral(" %");
}

// The nine figures, in the order of the rows.
constexpr Figure kRows[] = {Figure::Lnom,  Figure::L0,    Figure::dI,   Figure::Ipk, Figure::Bmax,
                            Figure::Pcore, Figure::Pwind, Figure::Ptot, Figure::dT};

// The row texts of one column: value and unit, or a dash for each row when there is nothing.
std::vector<QString> Column(const std::optional<ResultNumbers>& results)
{
    std::vector<QString> column;
    for (const Figure figure : kRows) {
        // Without results a dash still goes into each row, so every column has exactly
        // std::size(kRows) entries, as WorstCaseRows indexes them.
        if (!results) {
            column.push_back(kNoValue);
            continue;
        }
        const auto [value, unit] = FigureText(*results, figure);
        column.push_back(value + u' ' + unit);
    }
    return column;
}

std::vector<QString> CornerColumn(const WorstCaseCorner& corner)
{
    // A corner's shown numbers are used only when CornerCompleted holds; a stopped corner becomes
    // a column of dashes.
    return Column(CornerCompleted(corner) ? std::optional<ResultNumbers>(corner.shown) : std::nullopt);
}

QString InductanceWithUnit(double L_uH)
{
    const auto [text, unit] = InductanceText(L_uH);
    return text + u' ' + DisplayedUnit(unit);
}

}  // namespace

std::vector<WorstCaseRow> WorstCaseRows(const WorstCase& w, const std::optional<ResultNumbers>& nominal)
{
    const std::vector<QString> low = CornerColumn(w.low), mid = Column(nominal), high = CornerColumn(w.high);
    std::vector<WorstCaseRow> rows;
    // Indexes all three columns by i, which relies on Column giving one entry per figure.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        rows.push_back({CaptionOf(kRows[i]).symbol, CaptionOf(kRows[i]).name, low[i], mid[i], high[i]});
    return rows;
}

QString CornerHeading(const WorstCase& w, bool low) { return QStringLiteral("µ ") + Signed(w, low); }

// Both completed outcomes give an empty text, which CornerStopText relies on; StoppedByField has
// its own wording and every other outcome falls to the default one.
QString ShortStopText(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: return {};
    case RunOutcome::StoppedByField: return QCoreApplication::translate("WorstCase", "напряженность поля выходит за кривую материала");
    default: return QCoreApplication::translate("WorstCase", "результат выходит за пределы чисел");
    }
}

QString CornerStopText(const WorstCaseCorner& corner)
{
    const QString stop = ShortStopText(corner.outcome);
    return stop.isEmpty() ? stop : QCoreApplication::translate("WorstCase", "%1, расчет прерван").arg(stop);
}

QString GuaranteeText(const WorstCase& w, int turns)
{
    const QString mu = Signed(w, true);
    const QString current = FormatFixed(w.requirementCurrent_A, 3);
    // An inductance of zero or less at the low corner is reported as not determined instead of as
    // a number.
    const QString found = w.lowL_uH > 0.0 ? InductanceWithUnit(w.lowL_uH) : QCoreApplication::translate("WorstCase", "не определена");
    const QString required = InductanceWithUnit(w.requiredL_uH);
    if (w.guaranteed)
        return QCoreApplication::translate("WorstCase", "При µ %1 и токе %2 А индуктивность %3, требуется %4: индуктивность гарантирована.")
            .arg(mu, current, found, required);
    // When no turns count for the guarantee is set, the search stopped, and its outcome in
    // guaranteeSearch gives the reason.
    if (w.turnsForGuarantee)
        return QCoreApplication::translate("WorstCase", "При µ %1 и токе %2 А индуктивность %3, требуется %4: индуктивность не "
                                                        "гарантирована. Для гарантии нужно витков: %5 (сейчас %6).")
            .arg(mu, current, found, required, QString::number(*w.turnsForGuarantee), QString::number(turns));
    // The %1 appears twice in this template; the multi-argument arg puts the signed tolerance in
    // both places.
    return QCoreApplication::translate("WorstCase", "При µ %1 и токе %2 А индуктивность %3, требуется %4: индуктивность не "
                                                    "гарантирована. Подбор витков при µ %1 прерван: %5.")
        .arg(mu, current, found, required, ShortStopText(w.guaranteeSearch));
}
