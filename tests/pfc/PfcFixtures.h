#pragma once

#include "cores/CoreEntry.h"
#include "pfc/PfcDesign.h"

// The shipped catalogue's ring "D 27,69", as the file lists it.
inline CoreEntry D2769Ring()
{
    return {QStringLiteral("D 27,69"), QStringLiteral("27,69"), QStringLiteral("14,1"), QStringLiteral("11,94"),
            QStringLiteral("65,4"), QStringLiteral("63,5")};
}

// A thick ring on which a small PFC choke of "-8" stays in the flat part of the material's curve
// (fraction 1 up to 400 A/m): 144 turns at 0.298 A give 364 A/m.
inline CoreEntry ThickRing()
{
    return {QStringLiteral("Thick 50"), QStringLiteral("50"), QStringLiteral("25"), QStringLiteral("16"),
            QStringLiteral("200"), QStringLiteral("117.8")};
}

// 20 W from 100 to 240 V to 400 V at 95 %, 200 kHz, ripple 100 % of the low line's crest current.
inline PfcDesign FlatCurveDesign()
{
    PfcDesign d;
    d.Vac_min = QStringLiteral("100");
    d.Vac_max = QStringLiteral("240");
    d.Vout = QStringLiteral("400");
    d.Pout = QStringLiteral("20");
    d.eff = QStringLiteral("95");
    d.F = QStringLiteral("200");
    d.ripple = QStringLiteral("100");
    d.stek = QStringLiteral("1");
    d.mater = QStringLiteral("-8 желтый-красный MicroMetals");
    d.core = QStringLiteral("Thick 50");
    return d;
}
