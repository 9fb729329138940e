#include "cores/CoreEntry.h"

#include "calc/Constants.h"
#include "calc/NumberFormat.h"

#include <cmath>

double ReadCoreValue(QString& text) { return ReadDecimalText(text); }

void TakeCoreValues(ChokeDesign& design, const CoreEntry& entry)
{
    CoreTexts& t = design.coreText;
    CoreNumbers& v = design.coreValue;
    t.OD = entry.OD;
    t.ID = entry.ID;
    t.H = entry.H;
    t.Ae = entry.Ae;
    t.le = entry.le;
    v.OD = ReadCoreValue(t.OD);
    v.ID = ReadCoreValue(t.ID);
    v.H = ReadCoreValue(t.H);
    v.Ae = ReadCoreValue(t.Ae);
    v.le = ReadCoreValue(t.le);
}

void ComputeCoreGeometry(ChokeDesign& design)
{
    CoreNumbers& v = design.coreValue;
    int rings = ParseLeadingInteger(design.stek);
    if (rings == 0) {
        rings = 1;
        design.stek = QStringLiteral("1");
    }
    v.stackCount = rings;
    v.AeStack = rings * v.Ae;
    // Only the cross-section grows with the stack; the window is that of one ring.
    v.An = v.ID * v.ID * kPi * 0.25;
    v.Ve = v.AeStack * v.le / 1000.0;  // mm³ to cm³
    // A ring too large to be a number shows no area or volume; the calculation then refuses it.
    design.coreText.An = std::isfinite(v.An) ? FormatFixed(v.An, 1) : QString();
    design.coreText.Ve = std::isfinite(v.Ve) ? FormatFixed(v.Ve, 2) : QString();
}
