#pragma once

#include "calc/DesignNumbers.h"

#include <QString>

// The message a run shows when the numbers stop it this way; empty for a completed run and for an
// unknown material, whose message names the material (UnknownMaterialMessage). An input refused
// before the numbers has a message of its own that names the box (FindRejectedInput).
QString StopMessage(RunOutcome outcome);

// The stop in one word for files and programs: "input", "material", "field", "window", "range";
// empty for a completed run.
QString StopKey(RunOutcome outcome);
