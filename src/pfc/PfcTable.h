#pragma once

#include "analysis/DesignTable.h"
#include "pfc/PfcRun.h"

#include <QString>

#include <vector>

// The inputs and results of a PFC design as the window, the report, the SPICE model's header and
// the command line write them: captions, values in fixed formats with a point, units.

// A result by the symbol the command line gives it and the caption the window gives it. A figure
// that the main design has too takes its caption from there (context "Figures"); the PFC choke's own
// figures have theirs in context "Pfc".
struct PfcFigure {
    QString symbol;       // "Lreq", "Ptot"
    const char* context;  // of the caption in the translation
    QString caption;      // "Требуемая индуктивность", the Russian source

    QString Caption() const;  // in the program's language
};

// The figures that do not depend on the line voltage, and those of each line, in the window's order.
// Captions as Russian sources; the lines and rows below are translated.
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
