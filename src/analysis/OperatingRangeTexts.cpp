#include "analysis/OperatingRangeTexts.h"

#include "analysis/ResultCaptions.h"
#include "analysis/WorstCaseTexts.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>

namespace {

// Every cell starts as this dash, so a stopped corner, or a figure a corner lacks, shows it.
const QString kNoValue = QStringLiteral("—");

// A figure of the winding with its AC resistance: "Потери в обмотке с сопротивлением обмотки ...".
QString AcWindingTip(const QString& figure)
{
    return QCoreApplication::translate("Range", "%1 с сопротивлением обмотки на частоте преобразования и ее гармониках "
                                                "(Dowell)")
        .arg(figure);
}

// In the program's language, so built anew for each use.
std::array<RangeColumnInfo, kAllRangeColumns> Columns()
{
    // Builds headings such as "dI, А" from a symbol and the unit as the window displays it.
    const auto heading = [](const QString& symbol, const QString& unit) {
        return symbol + QStringLiteral(", ") + DisplayedUnit(unit);
    };
    // The entries must stand in the order of RangeColumn, 21 in all, because InfoOf picks one by
    // the enum's value; a new column goes in at the same place in both.
    const std::array<RangeColumnInfo, kAllRangeColumns> columns = {{
        {heading(QStringLiteral("Uimp"), unit::kVolt), QCoreApplication::translate("Range", "Амплитуда импульса (напряжение при включенном ключе)")},
        {heading(QStringLiteral("I"), unit::kAmpere), QCoreApplication::translate("Range", "Ток нагрузки")},
        {QStringLiteral("µ"), QCoreApplication::translate("Range", "Отклонение проницаемости от номинальной")},
        {heading(QStringLiteral("L"), unit::kMicrohenry), QCoreApplication::translate("Range", "Индуктивность при токе нагрузки")},
        {QCoreApplication::translate("Range", "L/Lтреб, %"), QCoreApplication::translate("Range", "Индуктивность в процентах от требуемой")},
        {heading(QStringLiteral("dI"), unit::kAmpere), CaptionOf(Figure::dI).name},
        {heading(QStringLiteral("Ipk"), unit::kAmpere), CaptionOf(Figure::Ipk).name},
        {heading(QStringLiteral("Bmax"), unit::kTesla), CaptionOf(Figure::Bmax).name},
        {QStringLiteral("Hpk, %"),
         QCoreApplication::translate("Range", "Поле при пиковом токе в процентах от поля последней точки кривой материала")},
        {heading(QStringLiteral("Pcore"), unit::kWatt), QCoreApplication::translate("Range", "Потери в сердечнике по формуле материала (синус)")},
        {heading(QStringLiteral("Pcore(D)"), unit::kWatt),
         QCoreApplication::translate("Range", "Потери в сердечнике при треугольной индукции с коэффициентом заполнения D (iGSE)")},
        {heading(QStringLiteral("Pwind"), unit::kWatt), CaptionOf(Figure::Pwind).name},
        {heading(QStringLiteral("Ptot"), unit::kWatt), CaptionOf(Figure::Ptot).name},
        {heading(QStringLiteral("dT"), unit::kDegreeCelsius), CaptionOf(Figure::dT).name},
        {heading(QCoreApplication::translate("Range", "Tобм"), unit::kDegreeCelsius), QCoreApplication::translate("Range", "Температура обмотки: Tсреды + dT")},
        {heading(QStringLiteral("Pwind~"), unit::kWatt), AcWindingTip(CaptionOf(Figure::Pwind).name)},
        {heading(QStringLiteral("Ptot~"), unit::kWatt), AcWindingTip(CaptionOf(Figure::Ptot).name)},
        {heading(QStringLiteral("dT~"), unit::kDegreeCelsius), AcWindingTip(CaptionOf(Figure::dT).name)},
        {heading(QCoreApplication::translate("Range", "Tсерд"), unit::kDegreeCelsius),
         QCoreApplication::translate("Range", "Температура сердечника: Tсреды + dT")},
        {QStringLiteral("kT"), QCoreApplication::translate("Range", "Проницаемость при температуре сердечника в долях от "
                                                                    "справочной (по данным производителя)")},
        {heading(QStringLiteral("L(T)"), unit::kMicrohenry),
         QCoreApplication::translate("Range", "Индуктивность при токе нагрузки с проницаемостью при температуре сердечника")},
    }};
    return columns;
}

// The permeability's deviation as the worst case heads its corners: "−8 %", "0 %", "+8 %".
QString ScaleText(double scale, double tolerance_pct)
{
    // The scales are exactly 1 − t, 1 and 1 + t, so the nominal one compares equal to 1.0. The
    // sign comes from the scale but the number comes from the tolerance: with scale 0.92 and
    // tolerance 8 the text is "−8 %", written with a minus sign rather than a hyphen.
    if (scale == 1.0) return QStringLiteral("0 %");
    const QString t = QString::number(tolerance_pct, 'g', 4) + QStringLiteral(" %");
    return (scale < 1.0 ? QStringLiteral("−") : QStringLiteral("+")) + t;
}

// Where a corner lies: "10 (Uimp 30 В, I 12 А, µ −8 %)".
QString CornerPlace(const OperatingRange& range, std::size_t i)
{
    // The row name is the index plus one, so corner 9 reads "10 (Uimp …)".
    const RangeCorner& c = range.corners[i];
    return QCoreApplication::translate("Range", "%1 (Uimp %2 В, I %3 А, µ %4)")
        .arg(RangeRowName(i), RangeValueText(c.Uimp_V), RangeValueText(c.I_A),
             ScaleText(c.muScale, range.inputs.tolerance_pct));
}

QString CornerName(const OperatingRange& range, std::size_t i)
{
    return QCoreApplication::translate("Range", "режим %1").arg(CornerPlace(range, i));
}

// Passes a tolerance of 0 because only the Mu column uses it, and no caller reads Mu through Cell.
QString Cell(const RangeCorner& c, RangeColumn column) { return RangeRowTexts(c, 0)[std::size_t(column)]; }

// The line on the lowest inductance: the hot core's when the corner has it.
QString LowestInductanceText(const OperatingRange& range, std::size_t i)
{
    const RangeCorner& c = range.corners[i];
    // Without a hot core the line shows the row's L and L/Lтреб cells. With one, the percentage is
    // worked out here from L(T), because the row's Lratio cell is taken from Lnom. For example,
    // L(T) 9.2 µH against 10 µH required gives "92.0".
    const QString required = FormatFixed(c.Lrequired_uH, 3);
    if (!c.hot)
        return QCoreApplication::translate("Range", "Наименьшая индуктивность: %1, L %2 мкГн, %3 % от требуемой %4 мкГн")
            .arg(CornerName(range, i), Cell(c, RangeColumn::L), Cell(c, RangeColumn::Lratio), required);
    return QCoreApplication::translate("Range", "Наименьшая индуктивность: %1, L(T) %2 мкГн при Tсерд %3 °C, %4 % от "
                                                "требуемой %5 мкГн")
        .arg(CornerName(range, i), Cell(c, RangeColumn::LT), Cell(c, RangeColumn::Tcore),
             FormatFixed(c.hot->L_T_uH / c.Lrequired_uH * 100.0, 1), required);
}

}  // namespace

// Builds all 21 columns and keeps one, so the text is in the current language.
RangeColumnInfo InfoOf(RangeColumn column) { return Columns()[std::size_t(column)]; }

// Walks the 18 columns every range has and puts Tcore, kT and LT right after L when the range has
// a hot core. That gives 21 columns with the hot core and 18 without.
std::vector<RangeColumn> ShownRangeColumns(const OperatingRange& range)
{
    std::vector<RangeColumn> columns;
    for (std::size_t c = 0; c < kRangeColumns; ++c) {
        columns.push_back(RangeColumn(c));
        if (range.hotCore && RangeColumn(c) == RangeColumn::L)
            columns.insert(columns.end(), {RangeColumn::Tcore, RangeColumn::kT, RangeColumn::LT});
    }
    return columns;
}

std::array<QString, kAllRangeColumns> RangeRowTexts(const RangeCorner& c, double tolerance_pct)
{
    std::array<QString, kAllRangeColumns> row;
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
    // The AC columns stay dashes when the corner's ac has no layers, as in its default.
    if (c.ac.layers > 0) {
        set(RangeColumn::PwindAc, FormatFixed(c.ac.Pwind, 3));
        set(RangeColumn::PtotAc, FormatFixed(c.ac.Ptot, 3));
        set(RangeColumn::dTAc, FormatFixed(c.ac.dT, 0));
    }
    // The hot-core cells are filled only when the corner carries `hot`; otherwise they keep the
    // dash.
    if (c.hot) {
        set(RangeColumn::Tcore, FormatFixed(c.hot->T_core_C, 0));
        set(RangeColumn::kT, FormatFixed(c.hot->kT, 4));
        set(RangeColumn::LT, FormatFixed(c.hot->L_T_uH, 3));
    }
    return row;
}

QString RangeRowName(std::optional<std::size_t> corner)
{
    // With no index this gives the nominal point's name; index 0 gives "1".
    return corner ? QString::number(*corner + 1) : QCoreApplication::translate("Range", "Расчет");
}

std::optional<std::size_t> GoverningCornerOf(const OperatingRange& range, RangeColumn column)
{
    // The inductance mark goes to one column only. It is LT when the range has the hot core, since
    // a corner is then judged by L(T), and Lratio otherwise.
    switch (column) {
    case RangeColumn::Hpeak: return range.governing.field;
    case RangeColumn::dI: return range.governing.ripple;
    case RangeColumn::Lratio: return range.hotCore ? std::nullopt : range.governing.inductance;
    case RangeColumn::LT: return range.hotCore ? range.governing.inductance : std::nullopt;
    case RangeColumn::Twinding: return range.governing.temperature;
    default: return std::nullopt;
    }
}

QStringList GoverningTexts(const OperatingRange& range)
{
    // Writes one line for each figure that has a governing corner, in the order field, ripple,
    // inductance, temperature, so the list holds zero to four lines.
    const GoverningCorners& g = range.governing;
    QStringList lines;
    // A stopped corner can govern the field because a stop ranks above every percentage. It has no
    // Hpk cell, so its line says that the field leaves the curve.
    if (g.field) {
        const RangeCorner& c = range.corners[*g.field];
        lines << QCoreApplication::translate("Range", "Наибольшее поле: %1, %2")
                     .arg(CornerName(range, *g.field),
                          CornerCompleted(c) ? QCoreApplication::translate("Range", "Hpk %1 % от конца кривой").arg(Cell(c, RangeColumn::Hpeak))
                                             : QCoreApplication::translate("Range", "поле выходит за кривую материала"));
    }
    if (g.ripple)
        lines << QCoreApplication::translate("Range", "Наибольшая пульсация: %1, dI %2 А")
                     .arg(CornerName(range, *g.ripple), Cell(range.corners[*g.ripple], RangeColumn::dI));
    if (g.inductance) lines << LowestInductanceText(range, *g.inductance);
    if (g.temperature)
        lines << QCoreApplication::translate("Range", "Наибольший нагрев: %1, Tобм %2 °C")
                     .arg(CornerName(range, *g.temperature), Cell(range.corners[*g.temperature], RangeColumn::Twinding));
    return lines;
}

QString OverheatText(const OperatingRange& range)
{
    if (!Overheated(range)) return {};
    const RangeCorner* hottest = HottestWinding(range);
    // The hottest point may be the nominal one, which lies outside the corners array. Otherwise
    // its index is found by the pointer's offset from corners.data(): a pointer to corners[3]
    // gives index 3, shown as "4".
    const QString where = hottest == &range.nominal
                              ? QCoreApplication::translate("Range", "в расчетном режиме")
                              : QCoreApplication::translate("Range", "в режиме %1")
                                    .arg(CornerPlace(range, std::size_t(hottest - range.corners.data())));
    // The winding temperature is rounded to whole degrees; the rating is shown as its box shows
    // it.
    return QCoreApplication::translate("Range", "Перегрев: %1 обмотка нагревается до %2 °C, выше допустимой для провода температуры %3 °C.")
        .arg(where, FormatFixed(hottest->Twinding_C, 0), RangeValueText(range.inputs.wireRating_C));
}

QStringList StoppedCornerTexts(const OperatingRange& range)
{
    QStringList lines;
    // Writes one line per stopped corner, in corner order; completed corners give none.
    for (std::size_t i = 0; i < range.corners.size(); ++i)
        if (!CornerCompleted(range.corners[i]))
            lines << QCoreApplication::translate("Range", "Режим %1: %2, расчет прерван").arg(CornerPlace(range, i), ShortStopText(range.corners[i].outcome));
    return lines;
}
