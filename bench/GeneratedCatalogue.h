#pragma once

// A catalogue of many realistic powder rings, for the adviser's benchmarks: as the catalogue text
// the program reads, so that every benchmark goes through the same reading of the cores.
#include "calc/NumberFormat.h"
#include "cores/CoreCatalogue.h"

#include <cmath>

// Rings from 3.5 to 165 mm outside: inner diameter 0.50 to 0.59 of the outer, height 0.30 to 0.48
// of it, the cross-section of the ring section less 5 % for the rounded edges and the mean path
// length of a ring (pi (OD - ID) / ln(OD / ID)). About 75 bytes a ring: 1,000 rings stay within
// the catalogue's 99,999 bytes.
inline QString GeneratedCatalogueText(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        const double OD = 3.5 * std::pow(165.0 / 3.5, double(i) / (count - 1));
        const double ID = OD * (0.50 + 0.1 * ((i * 7) % 10) / 10.0);
        const double H = OD * (0.30 + 0.2 * ((i * 3) % 10) / 10.0);
        const double Ae = (OD - ID) / 2.0 * H * 0.95;
        const double le = 3.141592653589793 * (OD - ID) / std::log(OD / ID);
        text += CoreRecordText({QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), FormatFixed(OD, 2),
                                FormatFixed(ID, 2), FormatFixed(H, 2), FormatFixed(Ae, 1), FormatFixed(le, 1)});
    }
    return text;
}

inline CoreCatalogue GeneratedCatalogue(int count)
{
    CoreCatalogue catalogue;
    catalogue.text = GeneratedCatalogueText(count);
    FillCoreList(catalogue);
    return catalogue;
}
