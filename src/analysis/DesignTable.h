#pragma once

#include "analysis/ResultCaptions.h"
#include "calc/CalculatedDesign.h"
#include "calc/ChokeDesign.h"

#include <QChar>
#include <QString>

#include <span>
#include <vector>

// One line of a design's table: what the window calls the value, the value as shown, its unit.
struct DesignTableLine {
    QString caption;
    QString value;
    QString unit;          // empty for a count, a ratio or a text
    bool number = false;   // the value is a number written with a point (not a name or a yes/no)
};

// The inputs and the core of a design, in the window's order and with its captions, spelt right, one
// line each. A unit that the window writes at the end of a caption ("…, А/мм2") stands in the unit
// column instead; units are the tables' own (calc/Units.h).
std::vector<DesignTableLine> DesignInputLines(const ChokeDesign& design);
// The caption of the inductance typed in, in the program's language.
QString InductanceInputCaption();
std::vector<DesignTableLine> DesignCoreLines(const ChokeDesign& design);

// The results in the window's order: the order of DesignResultLines.
std::span<const Figure> DesignResultOrder();

// The results of a completed run from the numbers it computed, in the window's order and formats;
// none for a stopped run.
std::vector<DesignTableLine> DesignResultLines(const CalculatedDesign& run);

// The inputs and the core as the run left them, then its results.
std::vector<DesignTableLine> DesignTable(const CalculatedDesign& run);

// The design as it stands, with the results of the run when the run belongs to it (its inputs
// unchanged since); without results when there was no run or the inputs changed.
std::vector<DesignTableLine> DesignTable(const ChokeDesign& design, const CalculatedDesign* run);

// The table as lines of caption, value and unit separated by tabs, each ending in a line feed, as a
// spreadsheet takes them from the clipboard. A tab or line break inside a text becomes a blank so
// that every line keeps its three columns. Numbers take `decimalPoint` in place of their point: a
// spreadsheet reads them as numbers only with its locale's separator.
QString DesignTableText(const std::vector<DesignTableLine>& table, QChar decimalPoint = u'.');
