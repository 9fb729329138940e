#pragma once

#include "calc/DesignNumbers.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

// The names and units every table beside the main window gives a design's figures: the design
// table (report, clipboard, command line), the worst case, the adviser. The main window keeps the
// texts of its own controls.

// Units as the tables write them: the Russian sources of their translation, which FixedUnitOf()
// and the headings give in the program's language.
namespace unit {
inline const QString kMicrohenry = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мкГн"));
inline const QString kAmpere = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "А"));
inline const QString kVolt = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "В"));
inline const QString kKilohertz = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "кГц"));
inline const QString kCurrentDensity = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "А/мм²"));
inline const QString kMillimetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мм"));
inline const QString kSquareMillimetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мм²"));
inline const QString kCubicCentimetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "см³"));
inline const QString kMetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "м"));
inline const QString kInductanceFactor = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "нГн/виток²"));
inline const QString kTesla = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Тл"));
inline const QString kWatt = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Вт"));
inline const QString kDegreeCelsius = QStringLiteral("°C");
}  // namespace unit

// The results of a completed design.
enum class Figure { Lnom, L0, N, dw, strands, Kfill, Jmax, lw, Rw, AL, mue, Bmax, Pcore, Pwind, Ptot, dT, Ipk, dI };

struct FigureCaption {
    QString symbol;   // "Lnom", as the command line and the column headings name it
    QString caption;  // "Индуктивность дросселя", as the design table names it
    QString name;     // "Индуктивность при Iном": what it is in a few words, beside its symbol
};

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

// The column of the core volume of the stack: "Ve, см³".
QString VolumeColumnHeading();
