#pragma once

#include "calc/DesignNumbers.h"

#include <QString>

#include <utility>

// The names and units every table beside the main window gives a design's figures: the design
// table (report, clipboard, command line), the worst case, the adviser. The main window keeps the
// texts of its own controls.

// Units as the tables write them.
namespace unit {
inline const QString kMicrohenry = QStringLiteral("мкГн");
inline const QString kAmpere = QStringLiteral("А");
inline const QString kVolt = QStringLiteral("В");
inline const QString kKilohertz = QStringLiteral("кГц");
inline const QString kCurrentDensity = QStringLiteral("А/мм²");
inline const QString kMillimetre = QStringLiteral("мм");
inline const QString kSquareMillimetre = QStringLiteral("мм²");
inline const QString kCubicCentimetre = QStringLiteral("см³");
inline const QString kMetre = QStringLiteral("м");
inline const QString kInductanceFactor = QStringLiteral("нГн/виток²");
inline const QString kTesla = QStringLiteral("Тл");
inline const QString kWatt = QStringLiteral("Вт");
inline const QString kDegreeCelsius = QStringLiteral("°C");
}  // namespace unit

// The results of a completed design.
enum class Figure { Lnom, L0, N, dw, strands, Kfill, Jmax, lw, Rw, AL, mue, Bmax, Pcore, Pwind, Ptot, dT, Ipk, dI };

struct FigureCaption {
    QString symbol;   // "Lnom", as the command line and the column headings name it
    QString caption;  // "Индуктивность дросселя", as the design table names it
    QString name;     // "Индуктивность при Iном": what it is in a few words, beside its symbol
};

const FigureCaption& CaptionOf(Figure figure);

// The figure's value in the main window's format and its unit (empty for a count or a ratio; the
// inductances and the resistance take the unit that suits their size).
std::pair<QString, QString> FigureText(const ResultNumbers& results, Figure figure);

// The figure's fixed unit; empty for a count, a ratio, and for the figures whose unit follows
// their size (Lnom, L0, Rw).
QString FixedUnitOf(Figure figure);

// "Symbol, unit" for a column of figures; the symbol alone where the unit follows the size.
QString ColumnHeading(Figure figure);

// The column of the core volume of the stack: "Ve, см³".
QString VolumeColumnHeading();
