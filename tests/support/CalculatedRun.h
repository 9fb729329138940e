#pragma once

#include "calc/CalculationRun.h"

#include "RunRecorder.h"

// A design taken through the calculation of the main window, with the numbers its run kept.
inline CalculatedDesign Calculate(ChokeDesign d)
{
    RunRecorder recorder;
    return RunCalculation(d, recorder);
}
