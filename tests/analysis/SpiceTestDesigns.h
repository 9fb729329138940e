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
    bool curveEndsInTable;  // the material's curve ends before the table would
};

inline std::ostream& operator<<(std::ostream& os, const ModelCase& c) { return os << c.name; }

inline const std::vector<ModelCase>& ModelCases()
{
    static const std::vector<ModelCase> cases = {
        {"WorkedExample", {}, true},
        // Few turns: the field at ten times the peak current is still on the material's curve.
        {"LowField", {{"L", "5"}}, false},
        // A Russian grade whose curve ends at 6400 A/m.
        {"CurveEndsEarly", {{"mater", "МП140 Россия"}}, true},
        {"StackOfTwoOtherApplication",
         {{"mater", "125u Kool Mu Magnetics"}, {"stek", "2"}, {"another", "1"}, {"Uimp", "12"}, {"Udc", "12"}},
         true},
        // The run writes back a standard diameter for the wanted one and a tenth of the rated current
        // (to three decimals) for a minimum current of 0: the model keeps the numbers of the run.
        {"WrittenBackInputs",
         {{"use_D", "1"}, {"dprov", "1.3"}, {"us_Imin", "1"}, {"Imin", "0"}, {"Inom", "9.9999"}},
         true},
    };
    return cases;
}

// The case's design after a completed run.
inline ChokeDesign CalculatedCase(const ModelCase& c)
{
    ChokeDesign d = WorkedExampleDesign();
    for (const auto& [key, text] : c.inputs) SetDesignInput(d, QString::fromUtf8(key), QString::fromUtf8(text));
    RunRecorder recorder;
    const RunOutcome outcome = RunCalculation(d, recorder);
    EXPECT_TRUE(IsCompleted(outcome)) << recorder.messages.join(u'\n').toStdString();
    return d;
}

// The magnetic core of the design's stack, mm² and mm.
inline MagneticCore CoreOf(const ChokeDesign& d) { return {d.coreValue.AeStack, d.coreValue.le}; }

// A result text with its unit label as a number in base units (H or Ω).
inline double InBaseUnits(const QString& text, const QString& unit)
{
    const double value = text.toDouble();
    if (unit == u"мкГн") return value * 1e-6;
    if (unit == u"мГн") return value * 1e-3;
    if (unit == u"мОм") return value * 1e-3;
    if (unit == u"мкОм") return value * 1e-6;
    if (unit == u"Ом") return value;
    ADD_FAILURE() << "unknown unit " << unit.toStdString();
    return 0;
}
