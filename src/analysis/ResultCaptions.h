#pragma once

#include "calc/DesignNumbers.h"
#include "calc/Units.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

// The names and units every table beside the main window gives a design's figures: the design
// table (report, clipboard, command line), the worst case, the adviser. The main window keeps the
// texts of its own controls.

// The results of a completed design.
enum class Figure { Lnom, L0, N, dw, strands, Kfill, Jmax, lw, Rw, AL, mue, Bmax, Pcore, Pwind, Ptot, dT, Ipk, dI };

struct FigureCaption {
    QString symbol;   // "Lnom", as the command line and the column headings name it
    QString caption;  // "Индуктивность дросселя", as the design table names it
    QString name;     // "Индуктивность при Iном": what it is in a few words, beside its symbol
};

// The context of the figures' captions and names in the translation.
inline constexpr const char* kFigureContext = "Figures";

// The Russian sources, for a table that writes the same figure under the same caption (the PFC choke).
const FigureCaption& CaptionSourceOf(Figure figure);

// In the program's language.
FigureCaption CaptionOf(Figure figure);

// The figure's value in the main window's format and its unit (empty for a count or a ratio; the
// inductances and the resistance take the unit that suits their size).
std::pair<QString, QString> FigureText(const ResultNumbers& results, Figure figure);

// The figure's fixed unit in the program's language; empty for a count, a ratio, and for the figures whose unit follows
// their size (Lnom, L0, Rw).
QString FixedUnitOf(Figure figure);

// "Symbol, unit" for a column of figures; the symbol alone where the unit follows the size.
QString ColumnHeading(Figure figure);

// "Symbol макс, unit": the figure's largest value over the operating range.
QString LargestColumnHeading(Figure figure);

// The core volume of the stack, in cm³, as the columns and the plots name it.
inline const QString kVolumeSymbol = QStringLiteral("Ve");

// The column of the core volume of the stack: "Ve, см³".
QString VolumeColumnHeading();
