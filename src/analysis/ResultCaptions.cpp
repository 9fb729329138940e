/*
 * Keeps a fixed table of each result figure's symbol, caption, short name and fixed unit, and
 * turns it into translated captions, unit texts and column headings. The table is indexed by the
 * Figure enum's value, so its 18 entries must stay in the enum's order, from Lnom to dI. The
 * stored texts are the Russian sources, marked for extraction under the "Figures" context and
 * translated only when CaptionOf reads them. FigureText formats a whole result set and picks one
 * value from it. Lnom, L0 and Rw take their unit from that formatting, and the other figures take
 * the table's unit.
 */
#include "analysis/ResultCaptions.h"

#include "calc/Messages.h"
#include "calc/NumberFormat.h"

#include <array>

namespace {

struct FigureInfo {
    FigureCaption caption;
    // Lnom, L0, Rw and the counts and ratios leave this empty; FixedUnitOf still passes it through
    // DisplayedUnit.
    QString unit;  // fixed unit, or empty
};

// Built once, on the first call, as a function-local static, and returned by reference for the
// rest of the program.
const std::array<FigureInfo, 18>& Figures()
{
    // Each entry is {symbol, caption, name} and then a unit. QT_TRANSLATE_NOOP only marks a
    // literal for the translation tools and yields it unchanged.
    static const std::array<FigureInfo, 18> figures = {{
        {{QStringLiteral("Lnom"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Индуктивность дросселя")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Индуктивность при Iном"))}, {}},
        {{QStringLiteral("L0"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Индуктивность дросселя без тока")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Индуктивность без тока"))},
         {}},
        {{QStringLiteral("N"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Число витков дросселя")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Число витков"))}, {}},
        {{QStringLiteral("dw"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Диаметр провода дросселя")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Диаметр провода"))},
         unit::kMillimetre},
        {{QStringLiteral("strands"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Число жил в обмотке")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Число жил"))}, {}},
        {{QStringLiteral("Kfill"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Коэффициент заполнения окна")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Заполнение окна"))},
         {}},
        {{QStringLiteral("Jmax"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Плотность тока, максимальная")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Наибольшая плотность тока"))},
         unit::kCurrentDensity},
        {{QStringLiteral("lw"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Примерная длина провода")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Длина провода"))},
         unit::kMetre},
        {{QStringLiteral("Rw"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Примерное сопротивление провода")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Сопротивление обмотки"))},
         {}},
        {{QStringLiteral("AL"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Индуктивность сердечника")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Индуктивность на виток²"))},
         unit::kInductanceFactor},
        {{QStringLiteral("mue"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Эффективная магнитная проницаемость")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Эффективная проницаемость"))},
         {}},
        {{QStringLiteral("Bmax"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Максимальная индукция")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Максимальная индукция"))},
         unit::kTesla},
        {{QStringLiteral("Pcore"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Мощность потерь в магнитопроводе")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Потери в сердечнике"))},
         unit::kWatt},
        {{QStringLiteral("Pwind"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Мощность потерь в обмотке")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Потери в обмотке"))},
         unit::kWatt},
        {{QStringLiteral("Ptot"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Полная мощность потерь")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Полные потери"))},
         unit::kWatt},
        {{QStringLiteral("dT"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Ожидаемая температура перегрева")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Перегрев"))},
         unit::kDegreeCelsius},
        {{QStringLiteral("Ipk"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Амплитуда тока дросселя")), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Амплитуда тока"))},
         unit::kAmpere},
        {{QStringLiteral("dI"), QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Размах пульсации тока в дросселе")),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Figures", "Размах пульсации тока"))},
         unit::kAmpere},
    }};
    return figures;
}

// No range check is made. For example, Figure::N has the value 2 and reads the third entry.
const FigureInfo& InfoOf(Figure figure) { return Figures()[std::size_t(figure)]; }

}  // namespace

// The reference points into the static table, so it stays valid after the call.
const FigureCaption& CaptionSourceOf(Figure figure) { return InfoOf(figure).caption; }

FigureCaption CaptionOf(Figure figure)
{
    const FigureCaption& source = InfoOf(figure).caption;
    // The symbol is passed through untranslated; only the caption and the name are looked up in
    // kFigureContext.
    return {source.symbol, Translated(kFigureContext, source.caption), Translated(kFigureContext, source.name)};
}

QString FixedUnitOf(Figure figure) { return DisplayedUnit(InfoOf(figure).unit); }

std::pair<QString, QString> FigureText(const ResultNumbers& results, Figure figure)
{
    // All figures are formatted on every call, and only the field for `figure` is used.
    const ResultTexts t = FormatResultTexts(results);
    switch (figure) {
    // The formatting chose this unit to suit the value's size, so it is displayed from the result
    // texts and not from the table.
    case Figure::Lnom: return {t.Lnom, DisplayedUnit(t.LnomUnit)};
    case Figure::L0: return {t.L0, DisplayedUnit(t.L0Unit)};
    // Counts and ratios get an empty unit.
    case Figure::N: return {t.N, {}};
    // For these figures the unit is the same whatever the value, so it comes from the table.
    case Figure::dw: return {t.dw, FixedUnitOf(figure)};
    case Figure::strands: return {t.strands, {}};
    case Figure::Kfill: return {t.Kfill, {}};
    case Figure::Jmax: return {t.Jmax, FixedUnitOf(figure)};
    case Figure::lw: return {t.lw, FixedUnitOf(figure)};
    case Figure::Rw: return {t.Rw, DisplayedUnit(t.RwUnit)};
    case Figure::AL: return {t.AL, FixedUnitOf(figure)};
    case Figure::mue: return {t.mue, {}};
    case Figure::Bmax: return {t.Bmax, FixedUnitOf(figure)};
    case Figure::Pcore: return {t.Pcore, FixedUnitOf(figure)};
    case Figure::Pwind: return {t.Pwind, FixedUnitOf(figure)};
    case Figure::Ptot: return {t.Ptot, FixedUnitOf(figure)};
    case Figure::dT: return {t.dT, FixedUnitOf(figure)};
    case Figure::Ipk: return {t.Ipk, FixedUnitOf(figure)};
    case Figure::dI: return {t.dI, FixedUnitOf(figure)};
    }
    // Reached only for a value that is none of the enumerators; both texts are then empty.
    return {};
}

QString ColumnHeading(Figure figure)
{
    const QString unit = FixedUnitOf(figure);
    // If the displayed unit is empty, the bare symbol is returned. Otherwise, dw for example gives
    // "dw, " followed by its displayed millimetre unit.
    return unit.isEmpty() ? CaptionOf(figure).symbol : CaptionOf(figure).symbol + QStringLiteral(", ") + unit;
}

QString LargestColumnHeading(Figure figure)
{
    // The whole pattern is translated, so a language can reorder the symbol (%1) and the unit
    // (%2).
    return QCoreApplication::translate("Figures", "%1 макс, %2").arg(CaptionOf(figure).symbol, FixedUnitOf(figure));
}

// The volume is not a Figure, so its symbol and unit come from constants instead of the table.
QString VolumeColumnHeading() { return kVolumeSymbol + QStringLiteral(", ") + DisplayedUnit(unit::kCubicCentimetre); }
