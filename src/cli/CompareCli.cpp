/*
 * Runs the compare command and formats its result. RunCompareCommand loads the core catalogue,
 * calculates every design file named on the command line, builds one DesignComparison from them
 * and prints it as CSV, JSON or aligned text. It then names each design that did not complete on
 * the error stream. ComparisonAsText and ComparisonAsJson both read the comparison's rows. The
 * JSON form also takes the ComparedDesign list, one column per design, which has to be in the same
 * order as the comparison's cells.
 */
#include "cli/CompareCli.h"

#include "analysis/DesignFileRun.h"
#include "cli/CliOutput.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A non-empty failure means the design was never calculated, so it wins over the run's own
// outcome. Otherwise Completed() chooses between "completed" and "stopped".
QString OutcomeKey(const ComparedDesign& d)
{
    if (!d.failure.isEmpty()) return QStringLiteral("no-core");
    return d.run.Completed() ? QStringLiteral("completed") : QStringLiteral("stopped");
}

QString Padded(const QString& text, qsizetype width, bool left)
{
    return left ? text.leftJustified(width) : text.rightJustified(width);
}

}  // namespace

QByteArray ComparisonAsText(const DesignComparison& comparison)
{
    // Columns: caption, unit, then each design; every cell of a design's column is as wide as its
    // widest text, a mark included.
    const auto cellText = [](const ComparisonRow& row, std::size_t k) {
        // Every cell ends in two characters, " *" when it differs from the first design and two
        // spaces when not, so marked and unmarked cells in a column end at the same place.
        return row.CellText(k) + (row.cells[k].differs ? QStringLiteral(" *") : QStringLiteral("  "));
    };
    qsizetype captionWidth = 0, unitWidth = 0;
    std::vector<qsizetype> widths;
    // A column starts as wide as its design's name plus 2, and widths[k] is indexed by cell, so a
    // row must not have more cells than there are names. Example: a name of 8 letters whose cells
    // are at most 7 wide gives a column of 10.
    for (const QString& name : comparison.names) widths.push_back(name.size() + 2);
    for (const ComparisonRow& row : comparison.rows) {
        captionWidth = std::max(captionWidth, row.caption.size());
        unitWidth = std::max(unitWidth, row.unit.size());
        for (std::size_t k = 0; k < row.cells.size(); ++k) widths[k] = std::max(widths[k], cellText(row, k).size());
    }
    // Blanks fill the heading line over the caption, the two-space gap and the unit, so each name
    // stands above its column. Example: caption width 12 and unit width 3 give 17 blanks.
    QString text = Padded(QString(), captionWidth + 2 + unitWidth, true);
    for (std::size_t k = 0; k < widths.size(); ++k)
        text += QStringLiteral("  ") + Padded(comparison.names[qsizetype(k)], widths[k], true);
    text += u'\n';
    for (const ComparisonRow& row : comparison.rows) {
        QString line = Padded(row.caption, captionWidth, true) + QStringLiteral("  ") + Padded(row.unit, unitWidth, true);
        for (std::size_t k = 0; k < row.cells.size(); ++k)
            line += QStringLiteral("  ") + Padded(cellText(row, k), widths[k], !row.number);
        text += line + u'\n';
    }
    // The footnote explains the "*" that cellText adds.
    text += QCoreApplication::translate("Comparison", "* отличается от первого проекта\n");
    return text.toUtf8();
}

QByteArray ComparisonAsJson(const DesignComparison& comparison, const std::vector<ComparedDesign>& designs)
{
    QJsonArray columns;
    // One entry per design, in the order the designs were calculated.
    for (const ComparedDesign& d : designs) {
        QJsonObject column;
        column.insert(QStringLiteral("name"), d.name);
        column.insert(QStringLiteral("outcome"), OutcomeKey(d));
        QStringList messages = d.run.messages;
        // The failure goes after the run's messages, so it is the last message of a design that
        // found no core.
        if (!d.failure.isEmpty()) messages << d.failure;
        column.insert(QStringLiteral("messages"), QJsonArray::fromStringList(messages));
        columns.append(column);
    }
    QJsonArray rows;
    for (const ComparisonRow& row : comparison.rows) {
        QJsonArray values, differs;
        // values carries each cell's text, not a number, and differs carries the matching mark as
        // a boolean, one per cell.
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            values.append(row.CellText(k));
            differs.append(row.cells[k].differs);
        }
        rows.append(QJsonObject{{QStringLiteral("key"), row.key},
                                {QStringLiteral("caption"), row.caption},
                                {QStringLiteral("unit"), row.unit},
                                {QStringLiteral("values"), values},
                                {QStringLiteral("differs"), differs}});
    }
    const QJsonObject root{{QStringLiteral("designs"), columns}, {QStringLiteral("rows"), rows}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// One file that cannot be read stops the whole command with the usage status before anything is
// printed. Designs that only stopped are still compared.
int RunCompareCommand(const CliOptions& options)
{
    CliCatalogue loaded = LoadCliCatalogue(options);
    if (loaded.failure) return *loaded.failure;
    std::vector<ComparedDesign> designs;
    for (const QString& file : options.compareFiles) {
        DesignFileRun run = CalculateDesignFile(file, loaded.catalogue);
        if (!run.design) return Fail(kExitUsage, run.error);
        designs.push_back(std::move(*run.design));
    }
    const DesignComparison comparison = CompareDesigns(designs);
    // --table is checked before --json, so it wins when both are given.
    const QByteArray out = options.table ? ComparisonCsv(comparison).toUtf8()
                           : options.json ? ComparisonAsJson(comparison, designs)
                                          : ComparisonAsText(comparison);
    // The table is printed in full first; the designs that did not complete are reported after it.
    Print(stdout, out);
    // A design that did not complete is said on the error stream; the table shows the rest.
    int status = kExitCompleted;
    for (const ComparedDesign& d : designs) {
        // A design counts as done only if it completed and has no failure. Any other design makes
        // the status "stopped", and each one gets its own line, because Fail's return value is not
        // used here.
        if (d.run.Completed() && d.failure.isEmpty()) continue;
        status = kExitStopped;
        // The reason is the failure if there is one, else the run's last message, else an empty
        // text. simplified() joins a multi-line reason into one line.
        const QString why = !d.failure.isEmpty() ? d.failure : d.run.messages.isEmpty() ? QString() : d.run.messages.last();
        Fail(kExitStopped, QCoreApplication::translate("Comparison", "«%1»: расчет не выполнен: %2").arg(d.name, why.simplified()));
    }
    return status;
}
