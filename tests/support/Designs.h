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
