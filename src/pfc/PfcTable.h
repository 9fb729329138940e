#pragma once

#include "analysis/DesignTable.h"
#include "pfc/PfcRun.h"

#include <QString>

#include <vector>

// The inputs and results of a PFC design as the window, the report, the SPICE model's header and
// the command line write them: captions, values in fixed formats with a point, units.

// A result by the symbol the command line gives it and the caption the window gives it.
struct PfcFigure {
    QString symbol;   // "Lreq", "Ptot"
    QString caption;  // "Требуемая индуктивность"
};

// The figures that do not depend on the line voltage, and those of each line, in the window's order.
// Captions as Russian sources, for Translated("Pfc", …); the lines and rows below are translated.
const std::vector<PfcFigure>& PfcDesignFigures();
const std::vector<PfcFigure>& PfcLineFigures();

// The figure of the inductance at the low line's crest current, of PfcDesignFigures.
const PfcFigure& PfcCrestInductanceFigure();

// The inputs as the run left them: core, material, stack, the decimal inputs, the wire flag.
std::vector<DesignTableLine> PfcInputLines(const PfcDesign& design);

// The figures that do not depend on the line voltage, in the order of PfcDesignFigures; none for a
// run that did not complete.
std::vector<DesignTableLine> PfcDesignLines(const CalculatedPfc& run);

// One figure at both line voltages.
struct PfcLineRow {
    QString symbol;
    QString caption;
    QString low, high;
    QString unit;
};

// The figures at the low and the high line, in the order of PfcLineFigures; none for a run that did
// not complete.
std::vector<PfcLineRow> PfcLineRows(const CalculatedPfc& run);

// Which line governs the design, in words.
QString GoverningText(const PfcNumbers& n);
