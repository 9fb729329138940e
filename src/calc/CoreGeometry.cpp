#include "calc/CoreGeometry.h"

#include "calc/Constants.h"
#include "calc/NumberFormat.h"

#include <cmath>

void ComputeStackGeometry(CoreNumbers& v, int rings)
{
    if (rings == 0) rings = 1;
    v.stackCount = rings;
    v.AeStack = rings * v.Ae;
    v.An = v.ID * v.ID * kPi * 0.25;
    v.Ve = v.AeStack * v.le / 1000.0;  // mm³ to cm³
}

void ComputeCoreGeometry(ChokeDesign& design)
{
    const int rings = ParseLeadingInteger(design.stek);
    if (rings == 0) design.stek = QStringLiteral("1");
    CoreNumbers& v = design.coreValue;
    ComputeStackGeometry(v, rings);
    // A ring too large to be a number shows no area or volume; the calculation then refuses it.
    design.coreText.An = std::isfinite(v.An) ? FormatFixed(v.An, 1) : QString();
    design.coreText.Ve = std::isfinite(v.Ve) ? FormatFixed(v.Ve, 2) : QString();
}
