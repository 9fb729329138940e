/*
 * Builds a choke design's table as lines of caption, value and unit, and writes it out as
 * tab-separated text. The inputs come first, then the core, then the results of a completed run.
 * Each part is built separately and appended in that fixed order. DesignTable(design, run)
 * attaches results only when SameInputs holds for the run and the design; otherwise it lists the
 * design as it now stands. Lines marked as numbers are the only ones whose point DesignTableText
 * swaps for the caller's decimal separator.
 */
#include "analysis/DesignTable.h"

#include "analysis/DelimitedText.h"
#include "analysis/ResultCaptions.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>

namespace {

// Any nonzero flag gives the translated yes text; only zero gives the no text.
QString YesNo(int flag)
{
    return flag != 0 ? QCoreApplication::translate("DesignTable", "да") : QCoreApplication::translate("DesignTable", "нет");
}

// The two radio buttons of the application kind have no caption of their own: the line names the
// kind by the text of the button that the calculation follows.
QString ApplicationKind(const ChokeDesign& d)
{
    // Only zero in another selects the output-choke text; any other value selects the other kind.
    // DesignInputLines uses the same test to pick its two voltage captions.
    return d.another == 0 ? QCoreApplication::translate("DesignTable", "Выходной дроссель")
                          : QCoreApplication::translate("DesignTable", "Другого применения");
}

// Captions and units in the program's language; values as they are.
DesignTableLine Text(const QString& caption, const QString& value) { return {caption, value, {}, false}; }
// Number marks the line so that DesignTableText replaces its point. It keeps that mark even with
// an empty unit, as for the ring count.
DesignTableLine Number(const QString& caption, const QString& value, const QString& unit)
{
    return {caption, value, DisplayedUnit(unit), true};
}

// The results in the window's order.
constexpr Figure kResultOrder[] = {Figure::Lnom, Figure::L0,    Figure::N,     Figure::dw,    Figure::strands,
                                   Figure::Kfill, Figure::Jmax, Figure::lw,    Figure::Rw,    Figure::AL,
                                   Figure::mue,  Figure::Bmax,  Figure::Pcore, Figure::Pwind, Figure::Ptot,
                                   Figure::dT,   Figure::Ipk,   Figure::dI};

}  // namespace

// Returns a view of the very array DesignResultLines walks, so callers and the table cannot
// disagree on the order.
std::span<const Figure> DesignResultOrder() { return kResultOrder; }
// This is the caption that DesignInputLines puts on its inductance line.
QString InductanceInputCaption() { return QCoreApplication::translate("DesignTable", "Индуктивность дросселя"); }

std::vector<DesignTableLine> DesignInputLines(const ChokeDesign& d)
{
    // The pulse and DC voltage lines keep the same fields, d.Uimp and d.Udc, for both kinds; only
    // their captions change with the kind.
    const bool outputChoke = d.another == 0;
    // Eleven lines in a fixed order. The values are the design's texts as held, with no
    // reformatting here.
    return {
        Text(QCoreApplication::translate("DesignTable", "Применение дросселя"), ApplicationKind(d)),
        Number(InductanceInputCaption(), d.L, unit::kMicrohenry),
        Number(QCoreApplication::translate("DesignTable", "Номинальный выходной ток"), d.Inom, unit::kAmpere),
        Number(QCoreApplication::translate("DesignTable", "Минимальный выходной ток"), d.Imin, unit::kAmpere),
        Text(QCoreApplication::translate("DesignTable", "Использовать минимальный выходной ток"), YesNo(d.us_Imin)),
        Number(Translated("Messages", outputChoke ? kOutputChokePulseCaption : kOtherSwitchOnCaption), d.Uimp, unit::kVolt),
        Number(Translated("Messages", outputChoke ? kOutputChokeDcCaption : kOtherSwitchOffCaption), d.Udc, unit::kVolt),
        Number(QCoreApplication::translate("DesignTable", "Частота"), d.F, unit::kKilohertz),
        Number(QCoreApplication::translate("DesignTable", "Плотность тока"), d.j, unit::kCurrentDensity),
        Number(QCoreApplication::translate("DesignTable", "Диаметр провода"), d.dprov, unit::kMillimetre),
        Text(QCoreApplication::translate("DesignTable", "Использовать желаемый диаметр провода"), YesNo(d.use_D)),
    };
}

std::vector<DesignTableLine> DesignCoreLines(const ChokeDesign& d)
{
    // The dimension values come from the core's texts, not from computed numbers.
    const CoreTexts& c = d.coreText;
    return {
        Text(QCoreApplication::translate("DesignTable", "Магнитопровод"), d.core),
        Text(QCoreApplication::translate("DesignTable", "Материал кольца"), d.mater),
        Number(QCoreApplication::translate("DesignTable", "Число колец в пакете"), d.stek, {}),
        Number(QCoreApplication::translate("DesignTable", "Наружный диаметр"), c.OD, unit::kMillimetre),
        Number(QCoreApplication::translate("DesignTable", "Внутренний диаметр"), c.ID, unit::kMillimetre),
        Number(QCoreApplication::translate("DesignTable", "Высота кольца"), c.H, unit::kMillimetre),
        Number(QCoreApplication::translate("DesignTable", "Длина средней линии"), c.le, unit::kMillimetre),
        Number(QCoreApplication::translate("DesignTable", "Площадь сечения магнитопровода"), c.Ae, unit::kSquareMillimetre),
        Number(QCoreApplication::translate("DesignTable", "Площадь окна магнитопровода"), c.An, unit::kSquareMillimetre),
        Number(QCoreApplication::translate("DesignTable", "Объем"), c.Ve, unit::kCubicCentimetre),
    };
}

std::vector<DesignTableLine> DesignResultLines(const CalculatedDesign& run)
{
    std::vector<DesignTableLine> t;
    // A run that did not complete gives no result lines, so a table built from it ends with the
    // core lines.
    if (!run.Completed()) return t;
    for (const Figure figure : kResultOrder) {
        // FigureText gives the formatted value together with its unit, both taken from the run's
        // shown numbers.
        const auto [value, unit] = FigureText(run.n.shown, figure);
        t.push_back(Number(CaptionOf(figure).caption, value, unit));
    }
    return t;
}

std::vector<DesignTableLine> DesignTable(const CalculatedDesign& run)
{
    std::vector<DesignTableLine> table = DesignInputLines(run.design);
    // Core lines, then result lines, go after the input lines.
    for (auto part : {DesignCoreLines(run.design), DesignResultLines(run)})
        table.insert(table.end(), part.begin(), part.end());
    return table;
}

std::vector<DesignTableLine> DesignTable(const ChokeDesign& design, const CalculatedDesign* run)
{
    // Results appear only for a run whose inputs still match. In every other case, including a
    // null run, the lines come from the design argument, not from the run.
    if (run && SameInputs(run->design, design)) return DesignTable(*run);
    std::vector<DesignTableLine> table = DesignInputLines(design);
    const std::vector<DesignTableLine> core = DesignCoreLines(design);
    table.insert(table.end(), core.begin(), core.end());
    return table;
}

QString DesignTableText(const std::vector<DesignTableLine>& table, QChar decimalPoint)
{
    QString text;
    for (const DesignTableLine& line : table) {
        QString value = line.value;
        // Captions, names and yes/no texts keep their points; only number values change. For
        // example, "0.25" becomes "0,25" when decimalPoint is ','.
        if (line.number) value.replace(u'.', decimalPoint);
        text += DelimitedRow({line.caption, value, line.unit}, TableFormat::Tsv);
    }
    return text;
}
