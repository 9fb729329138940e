#pragma once

#include "analysis/DesignAnalysis.h"
#include "calc/ChokeDesign.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// How the one run of the command line ended.
enum class CliOutcome { Completed, Stopped, NoCore };

struct CliReport {
    CliOutcome outcome = CliOutcome::NoCore;
    const ChokeDesign* design = nullptr;
    std::optional<CalculatedDesign> run;  // when a core was found and the calculation ran
    QStringList messages;  // in the order the window would show them
    std::optional<DesignAnalysis> analysis;  // of a completed run, for the JSON report
    bool curves = false;                     // the JSON report adds the curves and the winding
    bool range = false;                      // the JSON report adds the operating range
    bool strands = false;                    // the JSON report adds the strands table
};

// "KEY = TEXT" lines for the inputs, the core texts and the results, then "message: TEXT" lines.
QByteArray ReportAsText(const CliReport& report);

// One JSON object: outcome, design, core, results (texts), values (the same as numbers, for a
// completed run), messages, and the analysis when there is one.
QByteArray ReportAsJson(const CliReport& report);
