#pragma once

#include "calc/ChokeDesign.h"

#include <QString>

#include <vector>

// One line of a design's table: what the window calls the value, the value as shown, its unit.
struct DesignTableLine {
    QString caption;
    QString value;
    QString unit;  // empty for a count, a ratio or a text
};

// The inputs, the core and, once calculated, the results of a design, in the window's order and with
// its captions, one line each. A unit that the window writes at the end of a caption ("…, А/мм2")
// stands in the unit column instead. The results are left out while the design has none.
std::vector<DesignTableLine> DesignTable(const ChokeDesign& design);

// Its three parts: the inputs, the core, and the results (none while the design has none).
std::vector<DesignTableLine> DesignInputLines(const ChokeDesign& design);
std::vector<DesignTableLine> DesignCoreLines(const ChokeDesign& design);
std::vector<DesignTableLine> DesignResultLines(const ChokeDesign& design);

// The table as lines of caption, value and unit separated by tabs, each ending in a line feed, as a
// spreadsheet takes them from the clipboard. A tab or line break inside a text becomes a blank so
// that every line keeps its three columns.
QString DesignTableText(const std::vector<DesignTableLine>& table);
