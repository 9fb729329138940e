/*
 * Builds two command-line outputs from a finished CliReport: the design as a delimited table, and
 * the SPICE model file. ReportAsTable needs no completed run and falls back to the design's
 * inputs. ExportSpiceModel acts only when a SPICE file was asked for, and reports success or the
 * reason for failure in a SpiceExportOutcome for the caller.
 */
#include "cli/CliExports.h"

#include <QCoreApplication>

#include "analysis/DesignTable.h"

QByteArray ReportAsTable(const CliReport& report, TableFormat format)
{
    // With a run, the table holds both inputs and results. Without one it holds only the design's
    // inputs, with nullptr passed for the missing run, so report.design must be set in that case.
    const std::vector<DesignTableLine> table = report.run ? DesignTable(*report.run) : DesignTable(*report.design, nullptr);
    // The header row goes first and each table line follows it, all through DelimitedRow in the
    // chosen format, before the whole text is encoded as UTF-8.
    QString out = DelimitedRow({QStringLiteral("quantity"), QStringLiteral("value"), QStringLiteral("unit")}, format);
    for (const DesignTableLine& line : table) out += DelimitedRow({line.caption, line.value, line.unit}, format);
    return out.toUtf8();
}

SpiceExportOutcome ExportSpiceModel(const ExportOptions& exports, const CliReport& report)
{
    SpiceExportOutcome outcome;
    // When no SPICE file was asked for, the outcome stays all false with an empty message, meaning
    // there is nothing to report.
    if (exports.spiceFile.isEmpty()) return outcome;
    // The outcome is marked failed from here on, so each early return below reports failure
    // without setting the flag again.
    outcome.failed = true;
    if (report.outcome != CliOutcome::Completed) {
        outcome.message = QCoreApplication::translate("Cli", "модель SPICE не записана: расчет не выполнен");
        return outcome;
    }
    // The subcircuit takes its name from the output file name. *report.run is dereferenced here,
    // which relies on a completed outcome always having a run.
    const SpiceModelText model = BuildSpiceModel(*report.run, exports.dialect, SubcircuitNameForFile(exports.spiceFile));
    // A model that could not be built counts as a failure but not as a write fault, so writeFault
    // stays false.
    if (!model.error.isEmpty()) {
        outcome.message = model.error;
        return outcome;
    }
    const FileWriteResult written = WriteSpiceModel(exports.spiceFile, model.text);
    // Only at this point do failed and writeFault both follow the write result; message takes
    // whatever error text the write returned.
    outcome.failed = !written.written;
    outcome.writeFault = !written.written;
    outcome.message = written.error;
    return outcome;
}
