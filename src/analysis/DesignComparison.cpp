#include "analysis/DesignComparison.h"

#include "analysis/DelimitedText.h"
#include "analysis/DesignTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The keys of the lines of DesignInputLines and DesignCoreLines, in their order.
constexpr std::array<const char16_t*, 11> kInputKeys = {u"another", u"L",   u"Inom", u"Imin",  u"us_Imin", u"Uimp",
                                                        u"Udc",     u"F",   u"j",    u"dprov", u"use_D"};
constexpr std::array<const char16_t*, 10> kCoreKeys = {u"core", u"mater", u"stek", u"OD", u"ID",
                                                       u"H",    u"le",    u"Ae",   u"An", u"Ve"};

// What became of a design's calculation, in a few words.
QString OutcomeText(const ComparedDesign& d)
{
    if (!d.failure.isEmpty()) return d.failure;
    return d.run.Completed() ? QCoreApplication::translate("Comparison", "выполнен")
                             : QCoreApplication::translate("Comparison", "прерван");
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
    if (d.failure.isEmpty()) {
        const std::vector<DesignTableLine> results = DesignResultLines(d.run);
        const std::span<const Figure> order = DesignResultOrder();
        for (std::size_t k = 0; k < results.size() && k < order.size(); ++k)
            keyed.emplace_back(CaptionOf(order[k]).symbol, results[k]);
    }
    return keyed;
}

// The row's unit when every filled cell has the same; its cells then show their values alone.
void SettleUnit(ComparisonRow& row)
{
    QString common;
    bool first = true;
    for (const ComparisonCell& cell : row.cells) {
        if (cell.value.isEmpty()) continue;
        if (first) common = cell.unit;
        else if (cell.unit != common) return;
        first = false;
    }
    row.unit = common;
}

void MarkDifferences(ComparisonRow& row)
{
    if (row.cells.empty()) return;
    const QString reference = row.CellText(0);
    for (std::size_t k = 1; k < row.cells.size(); ++k) row.cells[k].differs = row.CellText(k) != reference;
}

// Each text once, in the order met: "Амплитуда импульса перед дросселем / Напряжение на дросселе, ключ включен".
void AddCaption(ComparisonRow& row, const QString& caption)
{
    const QString separator = QStringLiteral(" / ");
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
    if (!unit.isEmpty() || cell.unit.isEmpty() || cell.value.isEmpty()) return cell.value;
    return cell.value + u' ' + cell.unit;
}

DesignComparison CompareDesigns(const std::vector<ComparedDesign>& designs)
{
    DesignComparison table;
    const std::size_t count = designs.size();
    ComparisonRow outcome{QStringLiteral("outcome"), QCoreApplication::translate("Comparison", "Итог расчета"), {}, false,
                          std::vector<ComparisonCell>(count)};
    table.rows.push_back(outcome);
    // Rows in the order of the first design that has each key: the inputs and the core are the same
    // for all; the results come from any design that completed.
    for (std::size_t d = 0; d < count; ++d) {
        table.names << designs[d].name;
        table.rows.front().cells[d].value = OutcomeText(designs[d]);
        for (const auto& keyed : KeyedLines(designs[d])) {
            const QString& key = keyed.first;
            const DesignTableLine& line = keyed.second;
            auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                    [&key](const ComparisonRow& r) { return r.key == key; });
            if (row == table.rows.end()) {
                table.rows.push_back({key, {}, {}, line.number, std::vector<ComparisonCell>(count)});
                row = table.rows.end() - 1;
            }
            AddCaption(*row, line.caption);
            row->cells[d].value = line.value;
            row->cells[d].unit = line.unit;
        }
    }
    for (ComparisonRow& row : table.rows) {
        SettleUnit(row);
        MarkDifferences(row);
    }
    return table;
}

QString ComparisonCsv(const DesignComparison& comparison)
{
    QStringList heading{QStringLiteral("key"), QStringLiteral("caption"), QStringLiteral("unit")};
    heading << comparison.names << QStringLiteral("differs");
    QString text = DelimitedRow(heading, TableFormat::Csv);
    for (const ComparisonRow& row : comparison.rows) {
        QStringList fields{row.key, row.caption, row.unit};
        for (std::size_t k = 0; k < row.cells.size(); ++k) fields << row.CellText(k);
        fields << (row.AnyDiffers() ? QStringLiteral("1") : QStringLiteral("0"));
        text += DelimitedRow(fields, TableFormat::Csv);
    }
    return text;
}

QString ComparisonClipboardText(const DesignComparison& comparison, QChar decimalPoint)
{
    QStringList heading{QString(), QString()};
    heading << comparison.names;
    QString text = DelimitedRow(heading, TableFormat::Tsv);
    for (const ComparisonRow& row : comparison.rows) {
        QStringList fields{row.caption, row.unit};
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            QString value = row.CellText(k);
            if (row.number) value.replace(u'.', decimalPoint);
            fields << value;
        }
        fields << (row.AnyDiffers() ? QStringLiteral("≠") : QString());
        text += DelimitedRow(fields, TableFormat::Tsv);
    }
    return text;
}
