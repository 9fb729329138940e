#include "calc/CalculatedDesign.h"

#include <tuple>

namespace {

// Everything a calculation reads of a design: the typed inputs, the three modes and the ring.
auto InputsOf(const ChokeDesign& d)
{
    const CoreTexts& t = d.coreText;
    return std::tie(d.L, d.Inom, d.Imin, d.Uimp, d.Udc, d.F, d.j, d.dprov, d.stek, d.mater, d.core, d.another,
                    d.use_D, d.us_Imin, t.OD, t.ID, t.H, t.Ae, t.le);
}

}  // namespace

bool SameInputs(const ChokeDesign& a, const ChokeDesign& b) { return InputsOf(a) == InputsOf(b); }
