#include "analysis/OperatingRangeTexts.h"

#include "analysis/ResultCaptions.h"
#include "analysis/WorstCaseTexts.h"
#include "calc/NumberFormat.h"

namespace {

const QString kNoValue = QStringLiteral("—");

const std::array<RangeColumnInfo, kRangeColumns>& Columns()
{
    const auto heading = [](const QString& symbol, const QString& unit) { return symbol + QStringLiteral(", ") + unit; };
    static const std::array<RangeColumnInfo, kRangeColumns> columns = {{
        {heading(QStringLiteral("Uimp"), unit::kVolt), QStringLiteral("Амплитуда импульса (напряжение при включенном ключе)")},
        {heading(QStringLiteral("I"), unit::kAmpere), QStringLiteral("Ток нагрузки")},
        {QStringLiteral("µ"), QStringLiteral("Отклонение проницаемости от номинальной")},
        {heading(QStringLiteral("L"), unit::kMicrohenry), QStringLiteral("Индуктивность при токе нагрузки")},
        {QStringLiteral("L/Lтреб, %"), QStringLiteral("Индуктивность в процентах от требуемой")},
        {heading(QStringLiteral("dI"), unit::kAmpere), CaptionOf(Figure::dI).name},
        {heading(QStringLiteral("Ipk"), unit::kAmpere), CaptionOf(Figure::Ipk).name},
        {heading(QStringLiteral("Bmax"), unit::kTesla), CaptionOf(Figure::Bmax).name},
        {QStringLiteral("Hpk, %"),
         QStringLiteral("Поле при пиковом токе в процентах от поля последней точки кривой материала")},
        {heading(QStringLiteral("Pcore"), unit::kWatt), QStringLiteral("Потери в сердечнике по формуле материала (синус)")},
        {heading(QStringLiteral("Pcore(D)"), unit::kWatt),
         QStringLiteral("Потери в сердечнике при треугольной индукции с коэффициентом заполнения D (iGSE)")},
        {heading(QStringLiteral("Pwind"), unit::kWatt), CaptionOf(Figure::Pwind).name},
        {heading(QStringLiteral("Ptot"), unit::kWatt), CaptionOf(Figure::Ptot).name},
        {heading(QStringLiteral("dT"), unit::kDegreeCelsius), CaptionOf(Figure::dT).name},
        {heading(QStringLiteral("Tобм"), unit::kDegreeCelsius), QStringLiteral("Температура обмотки: Tсреды + dT")},
    }};
    return columns;
}

// The permeability's deviation as the worst case heads its corners: "−8 %", "0 %", "+8 %".
QString ScaleText(double scale, double tolerance_pct)
{
    if (scale == 1.0) return QStringLiteral("0 %");
    const QString t = QString::number(tolerance_pct, 'g', 4) + QStringLiteral(" %");
    return (scale < 1.0 ? QStringLiteral("−") : QStringLiteral("+")) + t;
}

// Where a corner lies: "10 (Uimp 30 В, I 12 А, µ −8 %)".
QString CornerPlace(const OperatingRange& range, std::size_t i)
{
    const RangeCorner& c = range.corners[i];
    return QStringLiteral("%1 (Uimp %2 В, I %3 А, µ %4)")
        .arg(RangeRowName(i), RangeValueText(c.Uimp_V), RangeValueText(c.I_A),
             ScaleText(c.muScale, range.inputs.tolerance_pct));
}

QString CornerName(const OperatingRange& range, std::size_t i) { return QStringLiteral("режим ") + CornerPlace(range, i); }

QString Cell(const RangeCorner& c, RangeColumn column) { return RangeRowTexts(c, 0)[std::size_t(column)]; }

}  // namespace

const RangeColumnInfo& InfoOf(RangeColumn column) { return Columns()[std::size_t(column)]; }

std::array<QString, kRangeColumns> RangeRowTexts(const RangeCorner& c, double tolerance_pct)
{
    std::array<QString, kRangeColumns> row;
    row.fill(kNoValue);
    const auto set = [&row](RangeColumn column, const QString& text) { row[std::size_t(column)] = text; };
    set(RangeColumn::Uimp, RangeValueText(c.Uimp_V));
    set(RangeColumn::I, RangeValueText(c.I_A));
    set(RangeColumn::Mu, ScaleText(c.muScale, tolerance_pct));
    if (!CornerCompleted(c)) {
        if (c.outcome == RunOutcome::StoppedByField) set(RangeColumn::Hpeak, QStringLiteral("> 100"));
        return row;
    }
    const ResultNumbers& v = c.shown;
    set(RangeColumn::L, FormatFixed(v.Lnom, 3));
    set(RangeColumn::Lratio, FormatFixed(v.Lnom / c.Lrequired_uH * 100.0, 1));
    set(RangeColumn::dI, FormatFixed(v.dI, 3));
    set(RangeColumn::Ipk, FormatFixed(v.Ipk, 3));
    set(RangeColumn::Bmax, FormatFixed(v.Bmax, 3));
    set(RangeColumn::Hpeak, FormatFixed(c.Hpeak_pct, 1));
    set(RangeColumn::Pcore, FormatFixed(v.Pcore, 3));
    set(RangeColumn::PcoreDuty, FormatFixed(c.PcoreDuty_W, 3));
    set(RangeColumn::Pwind, FormatFixed(v.Pwind, 3));
    set(RangeColumn::Ptot, FormatFixed(v.Ptot, 3));
    set(RangeColumn::dT, FormatFixed(v.dT, 0));
    set(RangeColumn::Twinding, FormatFixed(c.Twinding_C, 0));
    return row;
}

QString RangeRowName(std::optional<std::size_t> corner)
{
    return corner ? QString::number(*corner + 1) : QStringLiteral("Расчет");
}

std::optional<std::size_t> GoverningCornerOf(const OperatingRange& range, RangeColumn column)
{
    switch (column) {
    case RangeColumn::Hpeak: return range.governing.field;
    case RangeColumn::dI: return range.governing.ripple;
    case RangeColumn::Lratio: return range.governing.inductance;
    case RangeColumn::Twinding: return range.governing.temperature;
    default: return std::nullopt;
    }
}

QStringList GoverningTexts(const OperatingRange& range)
{
    const GoverningCorners& g = range.governing;
    QStringList lines;
    if (g.field) {
        const RangeCorner& c = range.corners[*g.field];
        lines << QStringLiteral("Наибольшее поле: %1, %2")
                     .arg(CornerName(range, *g.field),
                          CornerCompleted(c) ? QStringLiteral("Hpk %1 % от конца кривой").arg(Cell(c, RangeColumn::Hpeak))
                                             : QStringLiteral("поле выходит за кривую материала"));
    }
    if (g.ripple)
        lines << QStringLiteral("Наибольшая пульсация: %1, dI %2 А")
                     .arg(CornerName(range, *g.ripple), Cell(range.corners[*g.ripple], RangeColumn::dI));
    if (g.inductance) {
        const RangeCorner& c = range.corners[*g.inductance];
        lines << QStringLiteral("Наименьшая индуктивность: %1, L %2 мкГн, %3 % от требуемой %4 мкГн")
                     .arg(CornerName(range, *g.inductance), Cell(c, RangeColumn::L), Cell(c, RangeColumn::Lratio),
                          FormatFixed(c.Lrequired_uH, 3));
    }
    if (g.temperature)
        lines << QStringLiteral("Наибольший нагрев: %1, Tобм %2 °C")
                     .arg(CornerName(range, *g.temperature), Cell(range.corners[*g.temperature], RangeColumn::Twinding));
    return lines;
}

QString OverheatText(const OperatingRange& range)
{
    if (!Overheated(range)) return {};
    const RangeCorner* hottest = HottestWinding(range);
    const QString where = hottest == &range.nominal
                              ? QStringLiteral("в расчетном режиме")
                              : QStringLiteral("в режиме ") + CornerPlace(range, std::size_t(hottest - range.corners.data()));
    return QStringLiteral("Перегрев: %1 обмотка нагревается до %2 °C, выше допустимой для провода температуры %3 °C.")
        .arg(where, FormatFixed(hottest->Twinding_C, 0), RangeValueText(range.inputs.wireRating_C));
}

QStringList StoppedCornerTexts(const OperatingRange& range)
{
    QStringList lines;
    for (std::size_t i = 0; i < range.corners.size(); ++i)
        if (!CornerCompleted(range.corners[i]))
            lines << QStringLiteral("Режим %1: %2, расчет прерван").arg(CornerPlace(range, i), ShortStopText(range.corners[i].outcome));
    return lines;
}
