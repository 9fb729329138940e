#pragma once

#include "calc/CalculationRun.h"
#include "calc/ChokeDesign.h"
#include "calc/MagneticDesign.h"
#include "files/DesignFile.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A design for the model tests: the worked example with some inputs changed, and what its model
// must show.
struct ModelCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> inputs;  // design-file key, text
};

inline std::ostream& operator<<(std::ostream& os, const ModelCase& c) { return os << c.name; }

inline const std::vector<ModelCase>& ModelCases()
{
    static const std::vector<ModelCase> cases = {
        {"WorkedExample", {}},
        // Few turns: the material's curve goes on far beyond ten times the peak current, and the
        // table follows it there (a fault current sees the inductance fall as the material does).
        {"LowField", {{"L", "5"}}},
        // A Russian grade whose curve ends at 6400 A/m.
        {"CurveEndsEarly", {{"mater", "МП140 Россия"}}},
        {"StackOfTwoOtherApplication",
         {{"mater", "125u Kool Mu Magnetics"}, {"stek", "2"}, {"another", "1"}, {"Uimp", "12"}, {"Udc", "12"}}},
        // The run writes back a standard diameter for the wanted one and a tenth of the rated current
        // (to three decimals) for a minimum current of 0: the model keeps the numbers of the run.
        {"WrittenBackInputs", {{"use_D", "1"}, {"dprov", "1.3"}, {"us_Imin", "1"}, {"Imin", "0"}, {"Inom", "9.9999"}}},
    };
    return cases;
}

// The case's completed run.
inline CalculatedDesign CalculatedCase(const ModelCase& c)
{
    ChokeDesign d = WorkedExampleDesign();
    for (const auto& [key, text] : c.inputs) SetDesignInput(d, QString::fromUtf8(key), QString::fromUtf8(text));
    RunRecorder recorder;
    CalculatedDesign run = RunCalculation(d, recorder);
    EXPECT_TRUE(run.Completed()) << recorder.messages.join(u'\n').toStdString();
    return run;
}

// The magnetic core of the run's stack, mm² and mm.
inline MagneticCore CoreOf(const CalculatedDesign& d) { return {d.core.AeStack, d.core.le}; }
