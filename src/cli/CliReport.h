#pragma once

#include "calc/ChokeDesign.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// How the one run of the command line ended.
enum class CliOutcome { Completed, Stopped, NoCore };

struct CliReport {
    CliOutcome outcome = CliOutcome::NoCore;
    const ChokeDesign* design = nullptr;
    QStringList messages;  // in the order the window would show them
};

// "KEY = TEXT" lines for the inputs, the core texts and the results, then "message: TEXT" lines.
QByteArray ReportAsText(const CliReport& report);

// One JSON object: outcome, design, core, results, messages.
QByteArray ReportAsJson(const CliReport& report);
