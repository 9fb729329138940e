#include "analysis/WorstCaseTexts.h"

#include "calc/DesignNumbers.h"
#include "calc/NumberFormat.h"

namespace {

const QString kNoValue = QStringLiteral("—");

// A tolerance as typed in its box: "8", "7.5".
QString ToleranceText(double tolerance_pct) { return QString::number(tolerance_pct, 'g', 4); }

QString Signed(const WorstCase& w, bool low)
{
    return (low ? QStringLiteral("−") : QStringLiteral("+")) + ToleranceText(w.tolerance_pct) + QStringLiteral(" %");
}

QString WithUnit(const QString& value, const QString& unit) { return value.isEmpty() ? kNoValue : value + u' ' + unit; }

// The row texts of one column, in the order of the rows.
std::vector<QString> Column(const ResultTexts& t)
{
    const QString A = QStringLiteral("А"), W = QStringLiteral("Вт");
    return {WithUnit(t.Lnom, t.LnomUnit), WithUnit(t.L0, t.L0Unit), WithUnit(t.dI, A),     WithUnit(t.Ipk, A),
            WithUnit(t.Bmax, QStringLiteral("Тл")), WithUnit(t.Pcore, W), WithUnit(t.Pwind, W), WithUnit(t.Ptot, W),
            WithUnit(t.dT, QStringLiteral("°C"))};
}

std::vector<QString> CornerColumn(const WorstCaseCorner& corner)
{
    if (!CornerCompleted(corner)) return std::vector<QString>(9, kNoValue);
    return Column(FormatResultTexts(corner.shown));
}

QString InductanceWithUnit(double L_uH)
{
    const auto [text, unit] = InductanceText(L_uH);
    return text + u' ' + unit;
}

}  // namespace

std::vector<WorstCaseRow> WorstCaseRows(const WorstCase& w, const ResultTexts& nominal)
{
    static const std::pair<const char16_t*, const char16_t*> kFigures[] = {
        {u"Lnom", u"Индуктивность при Iном"}, {u"L0", u"Индуктивность без тока"},
        {u"dI", u"Размах пульсации тока"},     {u"Ipk", u"Амплитуда тока"},
        {u"Bmax", u"Максимальная индукция"},   {u"Pcore", u"Потери в сердечнике"},
        {u"Pwind", u"Потери в обмотке"},       {u"Ptot", u"Полные потери"},
        {u"dT", u"Перегрев"}};
    const std::vector<QString> low = CornerColumn(w.low), mid = Column(nominal), high = CornerColumn(w.high);
    std::vector<WorstCaseRow> rows;
    for (std::size_t i = 0; i < std::size(kFigures); ++i)
        rows.push_back({QString::fromUtf16(kFigures[i].first), QString::fromUtf16(kFigures[i].second), low[i], mid[i],
                        high[i]});
    return rows;
}

QString CornerHeading(const WorstCase& w, bool low) { return QStringLiteral("µ ") + Signed(w, low); }

QString CornerStopText(const WorstCaseCorner& corner)
{
    switch (corner.outcome) {
    case RunOutcome::Completed:
    case RunOutcome::CompletedWithFillWarning: return {};
    case RunOutcome::StoppedByField:
        return QStringLiteral("напряженность поля выходит за кривую материала, расчет прерван");
    default: return QStringLiteral("результат выходит за пределы чисел, расчет прерван");
    }
}

QString GuaranteeText(const WorstCase& w, int turns)
{
    const QString at = QStringLiteral("При µ %1 и токе %2 А индуктивность %3, требуется %4")
                           .arg(Signed(w, true), FormatFixed(w.requirementCurrent_A, 3),
                                w.lowL_uH > 0.0 ? InductanceWithUnit(w.lowL_uH) : QStringLiteral("не определена"),
                                InductanceWithUnit(w.requiredL_uH));
    if (w.guaranteed) return at + QStringLiteral(": индуктивность гарантирована.");
    QString text = at + QStringLiteral(": индуктивность не гарантирована. ");
    if (w.turnsForGuarantee)
        return text + QStringLiteral("Для гарантии нужно витков: %1 (сейчас %2).").arg(*w.turnsForGuarantee).arg(turns);
    return text + QStringLiteral("Подбор витков при µ %1 прерван: %2.")
                      .arg(Signed(w, true),
                           w.guaranteeSearch == RunOutcome::StoppedByField
                               ? QStringLiteral("напряженность поля выходит за кривую материала")
                               : QStringLiteral("результат выходит за пределы чисел"));
}
