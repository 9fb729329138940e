#pragma once

#include "calc/DesignNumbers.h"
#include "calc/InputCheck.h"
#include "cores/CoreEntry.h"

// A design taken through the numbers-only calculation, with everything the analysis needs of it.
struct CalculatedDesign {
    DesignCase c;
    const Material* material = nullptr;
    CoreNumbers core;
    DesignNumbers n;
};

inline CalculatedDesign Calculate(ChokeDesign d)
{
    const InputNumbers in = ReadInputNumbers(d);
    ComputeCoreGeometry(d);
    CalculatedDesign calculated{DesignCaseOf(d, in), FindMaterial(d.mater), d.coreValue, {}};
    calculated.n = ComputeDesignNumbers(calculated.c, *calculated.material, calculated.core);
    return calculated;
}
