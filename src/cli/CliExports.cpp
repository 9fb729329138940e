#include "cli/CliExports.h"

#include <QCoreApplication>

#include "analysis/DesignTable.h"

QByteArray ReportAsTable(const CliReport& report)
{
    return DesignTableText(report.run ? DesignTable(*report.run) : DesignTable(*report.design, nullptr)).toUtf8();
}

SpiceExportOutcome ExportSpiceModel(const ExportOptions& exports, const CliReport& report)
{
    SpiceExportOutcome outcome;
    if (exports.spiceFile.isEmpty()) return outcome;
    outcome.failed = true;
    if (report.outcome != CliOutcome::Completed) {
        outcome.message = QCoreApplication::translate("Cli", "модель SPICE не записана: расчет не выполнен");
        return outcome;
    }
    const SpiceModelText model = BuildSpiceModel(*report.run, exports.dialect, SubcircuitNameForFile(exports.spiceFile));
    if (!model.error.isEmpty()) {
        outcome.message = model.error;
        return outcome;
    }
    const FileWriteResult written = WriteSpiceModel(exports.spiceFile, model.text);
    outcome.failed = !written.written;
    outcome.writeFault = !written.written;
    outcome.message = written.error;
    return outcome;
}
