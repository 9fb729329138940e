#pragma once

#include "calc/ChokeDesign.h"
#include "calc/DesignNumbers.h"

#include <optional>

// The numbers behind a design's result texts, for the analyses that need more than the texts: the
// material, the magnetic core of the stack and every number of the calculation.
struct DesignSolution {
    ChokeDesign design;  // the copy that was calculated, with the stack derived from its count
    const Material* material = nullptr;
    MagneticCore core{};
    InputNumbers in{};
    DesignNumbers numbers;
};

// The calculation of the design again, on a copy and without messages: the same steps, so the same
// numbers as the run that wrote its texts. No value when that calculation does not complete.
std::optional<DesignSolution> SolveDesign(const ChokeDesign& design);
