#pragma once

#include "analysis/WorstCase.h"
#include "calc/DesignNumbers.h"

#include <QString>

#include <optional>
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
// dT. `nominal` holds the design's own results; without them the middle column is empty.
std::vector<WorstCaseRow> WorstCaseRows(const WorstCase& worstCase, const std::optional<ResultNumbers>& nominal);

// The heading of a corner's column: "µ −8 %", "µ +8 %".
QString CornerHeading(const WorstCase& worstCase, bool low);

// Why a corner has no figures: empty for a completed one.
QString CornerStopText(const WorstCaseCorner& corner);

// A stop of a corner or of a turns search in a few words: "напряженность поля выходит за кривую
// материала"; empty for a completed one.
QString ShortStopText(RunOutcome outcome);

// Whether the low corner still gives the required inductance, and when not, the turns that would;
// `turns` is the design's turns count. One or two sentences.
QString GuaranteeText(const WorstCase& worstCase, int turns);
