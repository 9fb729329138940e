#pragma once

#include "analysis/SpiceModel.h"

#include <QString>
#include <QStringList>

// The SPICE model the command line asks for.
struct ExportOptions {
    QString spiceFile;  // empty: no SPICE model
    SpiceDialect dialect = SpiceDialect::Ngspice;
    bool dialectGiven = false;
};

struct ExportOptionTaken {
    bool taken = false;  // the argument is an export option (its value, if any, taken with it)
    QString error;       // a usage error, in Russian
};

// Takes --spice FILE or --dialect NAME (also as --name=VALUE) at arguments[i]; i moves past a value
// given as the next argument.
ExportOptionTaken TakeExportOption(const QStringList& arguments, qsizetype& i, ExportOptions& exports);

// A usage error of the export options as a whole, in Russian; empty when they fit together.
QString ExportOptionsConflict(const ExportOptions& exports, bool rank);

// The lines of --help for --csv and the export options.
QString ExportOptionsHelp();
