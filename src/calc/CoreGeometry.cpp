#include "calc/CoreGeometry.h"

#include "calc/Constants.h"
#include "calc/NumberFormat.h"

#include <algorithm>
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
    int rings = ParseLeadingInteger(design.stek);
    if (rings == 0) rings = 1;
    // A count from a file or the command line is held to the stack's size as the box holds a typed
    // one, and the box shows the count calculated with ("2" for "2.5"). A negative count stays as
    // it is for the input check to refuse.
    rings = std::min(rings, kMaxStackRings);
    if (rings > 0) design.stek = QString::number(rings);
    CoreNumbers& v = design.coreValue;
    ComputeStackGeometry(v, rings);
    // A ring too large to be a number shows no area or volume; the calculation then refuses it.
    design.coreText.An = std::isfinite(v.An) ? FormatFixed(v.An, 1) : QString();
    design.coreText.Ve = std::isfinite(v.Ve) ? FormatFixed(v.Ve, 2) : QString();
}
