#pragma once

#include "cli/CliReport.h"
#include "analysis/DelimitedText.h"
#include "cli/ExportOptions.h"

#include <QByteArray>
#include <QString>

// The design's inputs and, after a completed run, its results as the window copies them to the
// clipboard, one row each under the header "quantity", "value", "unit" (UTF-8).
QByteArray ReportAsTable(const CliReport& report, TableFormat format);

struct SpiceExportOutcome {
    bool failed = false;  // the model was asked for and not written
    bool writeFault = false;  // the run completed but the file could not be written
    QString message;      // why, in Russian
};

// Writes the SPICE model that --spice asks for, after a completed run only.
SpiceExportOutcome ExportSpiceModel(const ExportOptions& exports, const CliReport& report);
