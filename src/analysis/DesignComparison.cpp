/*
 * Builds a table of designs side by side and writes it as CSV or as tab-separated clipboard text.
 * CompareDesigns takes each design's keyed lines from KeyedLines (inputs, core, results, and for a
 * completed run its AC winding and hot core), merges them into rows by key and stores each value
 * in that design's column. Each row then settles a common unit and marks the cells whose text
 * differs from the first column. Both writers read cells through CellText, so a settled unit
 * leaves the cells and stands in the row's unit field.
 */
#include "analysis/DesignComparison.h"

#include "analysis/AcWindingTexts.h"
#include "analysis/DelimitedText.h"
#include "analysis/DesignTable.h"
#include "analysis/OperatingRange.h"
#include "calc/AcWinding.h"
#include "calc/Constants.h"
#include "calc/NumberFormat.h"
#include "calc/Units.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The keys of the lines of DesignInputLines and DesignCoreLines, in their order.
constexpr std::array<const char16_t*, 11> kInputKeys = {u"another", u"L",   u"Inom", u"Imin",  u"us_Imin", u"Uimp",
                                                        u"Udc",     u"F",   u"j",    u"dprov", u"use_D"};
// Keys pair with lines by index; add stops at the shorter of the two, so surplus lines are
// dropped.
constexpr std::array<const char16_t*, 10> kCoreKeys = {u"core", u"mater", u"stek", u"OD", u"ID",
                                                       u"H",    u"le",    u"Ae",   u"An", u"Ve"};

// What became of a design's calculation, in a few words.
QString OutcomeText(const ComparedDesign& d)
{
    // A failure text takes the place of the run's state, since such a design was never calculated.
    if (!d.failure.isEmpty()) return d.failure;
    return d.run.Completed() ? QCoreApplication::translate("Comparison", "выполнен")
                             : QCoreApplication::translate("Comparison", "прерван");
}

// The winding with its AC resistance at the rated current, and the core at the temperature the
// winding's rise gives it in 25 °C air (as the operating range takes its nominal point).
void AddHotFigures(std::vector<std::pair<QString, DesignTableLine>>& keyed, const CalculatedDesign& run)
{
    const AcWindingLoss ac = ComputeAcWinding(run.n, run.c, run.core);
    // Three rows taken from the AC helpers, each marked as a number so that writers treat its
    // value as numeric.
    for (const auto& [key, figure] : {std::pair{u"Pwind_ac", AcFigure::Pwind}, std::pair{u"Ptot_ac", AcFigure::Ptot},
                                      std::pair{u"dT_ac", AcFigure::dT}})
        keyed.emplace_back(QString::fromUtf16(key), DesignTableLine{AcFigureCaption(figure), AcFigureValue(ac, figure),
                                                                    AcFigureUnit(figure), true});
    // The core's temperature is the ambient plus the winding's shown rise, at the rated current
    // through N turns.
    const std::optional<HotCore> hot =
        HotCoreAt(*run.material, run.core, run.n.turns.N, run.c.in.Inom, kAmbient_C + run.n.shown.dT);
    // Without a hot core none of the three rows below is added for this design; its cells in them
    // stay empty.
    if (!hot) return;
    keyed.emplace_back(QStringLiteral("T_core"),
                       DesignTableLine{QCoreApplication::translate("Comparison", "Температура сердечника при 25 °C вокруг"),
                                       FormatFixed(hot->T_core_C, 0), DisplayedUnit(unit::kDegreeCelsius), true});
    keyed.emplace_back(QStringLiteral("kT"),
                       DesignTableLine{QCoreApplication::translate("Comparison", "Проницаемость нагретого сердечника в долях от справочной"),
                                       FormatFixed(hot->kT, 4), QString(), true});
    keyed.emplace_back(QStringLiteral("L_T"),
                       DesignTableLine{QCoreApplication::translate("Comparison", "Индуктивность нагретого сердечника при номинальном токе"),
                                       FormatFixed(hot->L_T_uH, 3), DisplayedUnit(unit::kMicrohenry), true});
}

// The lines of one design with their keys: inputs, core, and its results when it completed.
std::vector<std::pair<QString, DesignTableLine>> KeyedLines(const ComparedDesign& d)
{
    std::vector<std::pair<QString, DesignTableLine>> keyed;
    const auto add = [&keyed](const auto& keys, const std::vector<DesignTableLine>& lines) {
        for (std::size_t k = 0; k < lines.size() && k < keys.size(); ++k)
            keyed.emplace_back(QString::fromUtf16(keys[k]), lines[k]);
    };
    add(kInputKeys, DesignInputLines(d.run.design));
    add(kCoreKeys, DesignCoreLines(d.run.design));
    // Only a design that was calculated has result lines; their keys are the symbols of
    // DesignResultOrder, paired by index.
    if (d.failure.isEmpty()) {
        const std::vector<DesignTableLine> results = DesignResultLines(d.run);
        const std::span<const Figure> order = DesignResultOrder();
        for (std::size_t k = 0; k < results.size() && k < order.size(); ++k)
            keyed.emplace_back(CaptionOf(order[k]).symbol, results[k]);
        // The hot figures need a completed run; a stopped one gives result lines but no AC or hot
        // core rows.
        if (d.run.Completed()) AddHotFigures(keyed, d.run);
    }
    return keyed;
}

// The row's unit when every filled cell has the same; its cells then show their values alone.
void SettleUnit(ComparisonRow& row)
{
    // Empty cells are skipped; the first filled cell sets the unit and any other unit leaves
    // row.unit empty. For units µH, µH and an empty cell the row gets µH; for µH and mH it gets
    // none.
    QString common;
    bool first = true;
    for (const ComparisonCell& cell : row.cells) {
        if (cell.value.isEmpty()) continue;
        if (first) common = cell.unit;
        else if (cell.unit != common) return;
        first = false;
    }
    // When no cell is filled, or filled cells carry no unit, row.unit ends empty.
    row.unit = common;
}

void MarkDifferences(ComparisonRow& row)
{
    if (row.cells.empty()) return;
    // The first column is the reference and is never marked itself; texts are compared as CellText
    // shows them, units included where the row has none in common.
    const QString reference = row.CellText(0);
    for (std::size_t k = 1; k < row.cells.size(); ++k) row.cells[k].differs = row.CellText(k) != reference;
}

// Each text once, in the order met: "Амплитуда импульса перед дросселем / Напряжение на дросселе, ключ включен".
void AddCaption(ComparisonRow& row, const QString& caption)
{
    const QString separator = QStringLiteral(" / ");
    // The joined caption is split again, so a caption met for several designs appears once.
    if (row.caption.isEmpty()) row.caption = caption;
    else if (!row.caption.split(separator).contains(caption)) row.caption += separator + caption;
}

}  // namespace

bool ComparisonRow::AnyDiffers() const
{
    return std::any_of(cells.begin(), cells.end(), [](const ComparisonCell& c) { return c.differs; });
}

QString ComparisonRow::CellText(std::size_t design) const
{
    const ComparisonCell& cell = cells[design];
    // An empty value stays empty instead of showing a bare unit; a settled row unit leaves the
    // value alone.
    if (!unit.isEmpty() || cell.unit.isEmpty() || cell.value.isEmpty()) return cell.value;
    return cell.value + u' ' + cell.unit;
}

DesignComparison CompareDesigns(const std::vector<ComparedDesign>& designs)
{
    DesignComparison table;
    const std::size_t count = designs.size();
    // The outcome row is always first, with one empty cell per design to fill in the loop.
    ComparisonRow outcome{QStringLiteral("outcome"), QCoreApplication::translate("Comparison", "Итог расчета"), {}, false,
                          std::vector<ComparisonCell>(count)};
    table.rows.push_back(outcome);
    // Rows in the order of the first design that has each key: the inputs and the core are the same
    // for all; the results come from any design that completed.
    for (std::size_t d = 0; d < count; ++d) {
        // Each name is made distinct against the earlier columns only: two designs named "a"
        // become "a" and "a (2)".
        table.names << DistinctName(designs[d].name, table.names);
        table.rows.front().cells[d].value = OutcomeText(designs[d]);
        for (const auto& keyed : KeyedLines(designs[d])) {
            const QString& key = keyed.first;
            const DesignTableLine& line = keyed.second;
            // Rows are found by key, so a row's position is set by the first design that has its
            // key; a key only later designs have lands after all earlier rows.
            auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                    [&key](const ComparisonRow& r) { return r.key == key; });
            if (row == table.rows.end()) {
                // Whether the row is numeric comes from the first design giving the key.
                table.rows.push_back({key, {}, {}, line.number, std::vector<ComparisonCell>(count)});
                // push_back may reallocate, so the iterator is taken again from the new end rather
                // than kept.
                row = table.rows.end() - 1;
            }
            AddCaption(*row, line.caption);
            row->cells[d].value = line.value;
            row->cells[d].unit = line.unit;
        }
    }
    // SettleUnit must run before MarkDifferences, because CellText, which the comparison reads,
    // depends on row.unit.
    for (ComparisonRow& row : table.rows) {
        SettleUnit(row);
        MarkDifferences(row);
    }
    return table;
}

QString ComparedDesignLabel(const ChokeDesign& design)
{
    // An empty box or 0 is one ring, as the calculation takes it.
    const int stack = ParseLeadingInteger(design.stek);
    QString core = design.core;
    // Only a stack above one ring is named: a count of 2 appends " ×2" to the core's name.
    if (stack > 1) core += QStringLiteral(" ×") + QString::number(stack);
    return QStringLiteral("%1, %2, %3 %4").arg(core, design.mater, design.L, DisplayedUnit(unit::kMicrohenry));
}

QString DistinctName(const QString& name, const QStringList& taken)
{
    if (!taken.contains(name)) return name;
    // Counts upward from 2 until a numbered form is free; taken is finite, so the loop ends.
    for (int k = 2;; ++k) {
        const QString numbered = QStringLiteral("%1 (%2)").arg(name).arg(k);
        if (!taken.contains(numbered)) return numbered;
    }
}

QString ComparisonCsv(const DesignComparison& comparison, const CsvDialect& dialect)
{
    // RFC 4180 is the dialect's case with commas and points; any other changes only these two.
    QStringList heading{QStringLiteral("key"), QStringLiteral("caption"), QStringLiteral("unit")};
    // Heading: key, caption, unit, one column per design, then "differs".
    heading << comparison.names << QStringLiteral("differs");
    QString text = CsvRow(heading, dialect.separator);
    for (const ComparisonRow& row : comparison.rows) {
        QStringList fields{row.key, row.caption, row.unit};
        for (std::size_t k = 0; k < row.cells.size(); ++k)
            fields << (row.number ? CsvNumberIn(row.CellText(k), dialect) : row.CellText(k));
        fields << (row.AnyDiffers() ? QStringLiteral("1") : QStringLiteral("0"));
        text += CsvRow(fields, dialect.separator);
    }
    return text;
}

QString ComparisonClipboardText(const DesignComparison& comparison, QChar decimalPoint)
{
    // Two empty headings stand over the caption and unit columns; the clipboard text has no key
    // column.
    QStringList heading{QString(), QString()};
    heading << comparison.names;
    QString text = DelimitedRow(heading, TableFormat::Tsv);
    for (const ComparisonRow& row : comparison.rows) {
        QStringList fields{row.caption, row.unit};
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            QString value = row.CellText(k);
            // Only numeric rows have their point changed, so texts that contain a point keep it.
            if (row.number) value.replace(u'.', decimalPoint);
            fields << value;
        }
        // An empty mark still adds a field, so every row ends with the same number of columns.
        fields << (row.AnyDiffers() ? QStringLiteral("≠") : QString());
        // DelimitedRow turns tabs and line breaks inside a text into blanks and ends each row with
        // LF.
        text += DelimitedRow(fields, TableFormat::Tsv);
    }
    return text;
}
