#pragma once

#include "calc/ChokeDesign.h"

// A step of every calculation: stack count, stack cross-section, window area and volume,
// with the texts of stek, An and Ve.
void ComputeCoreGeometry(ChokeDesign& design);
