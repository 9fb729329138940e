#pragma once

#include "cli/CliOptions.h"

// kalvex-cli --pfc: one PFC choke, or with --rank every core × material × stack for its inputs.
// Returns the exit status: 0 completed, 1 stopped (or nothing completed), 2 a file not read or
// written.
int RunPfcCommand(const CliOptions& options);
