/*
 * Repeats a design's calculation on a copy without messages: reads the inputs, derives the core
 * geometry, rejects unusable inputs, finds the material and computes the numbers; each failing
 * step gives no value.
 */
#include "analysis/DesignSolution.h"

#include "cores/CoreEntry.h"

std::optional<DesignSolution> SolveDesign(const ChokeDesign& design)
{
    DesignSolution s;
    s.design = design;
    // Works on the solution's own design, so the derived geometry stays in the returned copy.
    ChokeDesign& copy = s.design;
    s.in = ReadInputNumbers(copy);
    // The geometry is derived before the input check, which reads the copy with it.
    ComputeCoreGeometry(copy);
    if (FindRejectedInput(copy, s.in)) return std::nullopt;
    s.material = FindMaterial(copy.mater);
    if (!s.material) return std::nullopt;
    s.core = {copy.coreValue.AeStack, copy.coreValue.le};
    s.numbers = ComputeDesignNumbers(DesignCaseOf(copy, s.in), *s.material, copy.coreValue);
    if (!IsCompleted(s.numbers.outcome)) return std::nullopt;
    return s;
}
