#pragma once

#include "analysis/WorstCase.h"
#include "calc/ChokeDesign.h"

#include <QString>

#include <vector>

// The worst case as the user reads it, in a window or a printed report: one row per figure with
// the texts of both corners beside the design's own, each with its unit, and the verdict on the
// guarantee. Texts in Russian, numbers with a point in the formats of the main window.

struct WorstCaseRow {
    QString symbol;  // "Lnom", "dT"
    QString name;    // what it is, in a few words
    QString low, nominal, high;  // value and unit; "—" for a corner that stopped
};

// The nine figures that change with the permeability: Lnom, L0, dI, Ipk, Bmax, Pcore, Pwind, Ptot,
// dT. `nominal` holds the design's result texts as the main window shows them.
std::vector<WorstCaseRow> WorstCaseRows(const WorstCase& worstCase, const ResultTexts& nominal);

// The heading of a corner's column: "µ −8 %", "µ +8 %".
QString CornerHeading(const WorstCase& worstCase, bool low);

// Why a corner has no figures: empty for a completed one.
QString CornerStopText(const WorstCaseCorner& corner);

// Whether the low corner still gives the required inductance, and when not, the turns that would;
// `turns` is the design's turns count. One or two sentences.
QString GuaranteeText(const WorstCase& worstCase, int turns);
