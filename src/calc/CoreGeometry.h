#pragma once

#include "calc/ChokeDesign.h"

// The stack quantities of the ring taken `rings` times: stack count and cross-section, window area
// and volume. Only the cross-section grows with the stack; the window is that of one ring. No rings
// (0) is taken as one.
void ComputeStackGeometry(CoreNumbers& core, int rings);

// A step of every calculation of the main window: the stack count as typed, then the stack
// quantities, with the texts of stek, An and Ve.
void ComputeCoreGeometry(ChokeDesign& design);
