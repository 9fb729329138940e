#pragma once

#include "pfc/PfcRun.h"

#include <QByteArray>

// "KEY = TEXT" lines for the inputs as the run left them and, after a completed run, the results
// (the lines' figures as low.KEY and high.KEY), then "message: TEXT" lines.
QByteArray PfcReportAsText(const CalculatedPfc& run);

// One JSON object: outcome, stop, inputs, results (plain numbers), the samples of both half cycles
// and the messages.
QByteArray PfcReportAsJson(const CalculatedPfc& run);
