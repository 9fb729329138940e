#pragma once

#include "analysis/SpreadsheetCsv.h"
#include "calc/CalculatedDesign.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// Designs side by side: their inputs, cores and results, one column per design, each cell marked
// where it differs from the first design's. The window "Сравнение" and `kalvex-cli --compare` show
// the same table.

// The most designs the window holds side by side.
inline constexpr int kMaxComparedDesigns = 6;

// One design of a comparison: the name of its column and its calculation.
struct ComparedDesign {
    QString name;
    CalculatedDesign run;
    QString failure;  // why there is no calculation at all (no core selected); empty when it ran
};

struct ComparisonCell {
    QString value;         // as the main window writes it; empty where the design has none
    QString unit;          // the cell's own unit (an inductance and the resistance follow their size)
    bool differs = false;  // the shown text differs from the first design's
};

struct ComparisonRow {
    QString key;      // the design-file key, the core's figure or the result's symbol: "L", "OD", "Lnom"
    QString caption;  // as the tables name it; two designs of another kind may give two captions, joined
    QString unit;     // common to every cell; empty for a plain number, a text, or when the cells differ in unit
    bool number = false;  // the values are numbers written with a point
    std::vector<ComparisonCell> cells;  // one per design, in the designs' order

    bool AnyDiffers() const;
    // The cell as a reader sees it: the value, with its own unit where the row has none in common.
    QString CellText(std::size_t design) const;
};

struct DesignComparison {
    QStringList names;  // the column headings, in order
    std::vector<ComparisonRow> rows;
};

// The table of the designs: the outcome, the inputs and the core, then the results of every design
// that completed (empty cells for one that stopped), then its winding with the AC resistance and,
// where the material has a temperature fit, its core at the temperature it runs at (25 °C around).
// The headings are the designs' names, made distinct where two are alike.
DesignComparison CompareDesigns(const std::vector<ComparedDesign>& designs);

// A design named by what sets it apart when it has no file name: "D 27,69 ×2, 125u Kool Mu
// Magnetics, 60 мкГн" (the stack only above one ring).
QString ComparedDesignLabel(const ChokeDesign& design);

// `name`, or "name (2)", "name (3)"… when `taken` holds it already.
QString DistinctName(const QString& name, const QStringList& taken);

// The table as CSV after RFC 4180: a heading line (key, caption, unit, the designs' names,
// "differs"), one line per row, CR LF after each, a field in double quotes when it holds a comma, a
// quote or a line break. Numbers with a point; "differs" is 1 where any cell differs from the first.
// Another dialect changes the separator and the numbers' decimal mark, nothing else.
QString ComparisonCsv(const DesignComparison& comparison, const CsvDialect& dialect = kRfc4180Csv);

// The table as tab-separated lines for a spreadsheet: the heading line of names, then caption, unit
// and the cells, and "≠" at the end of a row that differs. Numbers take `decimalPoint` in place of
// their point, as the clipboard's reader expects.
QString ComparisonClipboardText(const DesignComparison& comparison, QChar decimalPoint);
