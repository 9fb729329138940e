#pragma once

#include "calc/ChokeDesign.h"
#include "cores/CoreEntry.h"

// The design of the worked example: the starting inputs, material -26, ring 27.7 / 14.1 / 11.1 / 65.4 / 63.5.
inline ChokeDesign WorkedExampleDesign()
{
    ChokeDesign d;
    d.mater = QStringLiteral("-26 желтый-белый MicroMetals");
    TakeCoreValues(d, {QStringLiteral("27.7x14.1"), QStringLiteral("27.7"), QStringLiteral("14.1"),
                       QStringLiteral("11.1"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    return d;
}

// 14 turns of 75u Kool Mu on the worked example's ring at 54 A, 6.653 A of ripple: the peak field,
// 12639 A/m, lies just inside the material's B(H) table, which ends at 12900 A/m.
inline ChokeDesign KoolMu75NearTheCurvesEnd()
{
    ChokeDesign d = WorkedExampleDesign();
    d.mater = QStringLiteral("75u Kool Mu Magnetics");
    d.L = QStringLiteral("5");
    d.Inom = QStringLiteral("54");
    d.Udc = QStringLiteral("4");
    d.j = QStringLiteral("20");
    return d;
}
