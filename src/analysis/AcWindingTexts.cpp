/*
 * Turns an AC winding loss into the texts that the window, the report and the strands table show.
 * Captions are translated when asked, from a table indexed by the AcFigure value. Each value is
 * written with a fixed number of decimals per figure, and only the losses and the rise have units.
 * The table lines, the one-line summary and the strands rows all take their figures from
 * AcFigureValue and AcFigureUnit, so changing a figure's format there changes it in all three
 * places.
 */
#include "analysis/AcWindingTexts.h"

#include "analysis/ResultCaptions.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>

namespace {

const QString kNoValue = QStringLiteral("—");

// The captions must stay in the order of AcFigure's enumerators, because AcFigureCaption indexes
// this array by the enumerator's value. QT_TRANSLATE_NOOP only marks them for translation;
// AcFigureCaption does the translating.
const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("AcWinding", "Число слоев обмотки"),
    QT_TRANSLATE_NOOP("AcWinding", "Коэффициент Fr на частоте F"),
    QT_TRANSLATE_NOOP("AcWinding", "Потери в обмотке с учетом частоты"),
    QT_TRANSLATE_NOOP("AcWinding", "Полные потери с учетом частоты"),
    QT_TRANSLATE_NOOP("AcWinding", "Ожидаемый перегрев с учетом частоты"),
};

}  // namespace

QString AcFigureCaption(AcFigure figure) { return QCoreApplication::translate("AcWinding", kCaptions[int(figure)]); }

QString AcFigureValue(const AcWindingLoss& ac, AcFigure figure)
{
    switch (figure) {
    case AcFigure::Layers: return QString::number(ac.layers);
    case AcFigure::Fr1: return FormatFixed(ac.Fr1, 2);
    case AcFigure::Pwind: return FormatFixed(ac.Pwind, 3);
    case AcFigure::Ptot: return FormatFixed(ac.Ptot, 3);
    // dT leaves the switch and falls to the return below, so the function returns on every path,
    // and a value outside the enumeration also gets dT's whole-number format.
    case AcFigure::dT: break;
    }
    return FormatFixed(ac.dT, 0);
}

QString AcFigureUnit(AcFigure figure)
{
    switch (figure) {
    case AcFigure::Pwind:
    case AcFigure::Ptot: return DisplayedUnit(unit::kWatt);
    case AcFigure::dT: return DisplayedUnit(unit::kDegreeCelsius);
    // Layers and Fr1 are plain numbers and get an empty unit.
    default: return {};
    }
}

std::vector<DesignTableLine> AcWindingLines(const AcWindingLoss& ac)
{
    std::vector<DesignTableLine> lines;
    for (const AcFigure f : {AcFigure::Layers, AcFigure::Fr1, AcFigure::Pwind, AcFigure::Ptot, AcFigure::dT})
        lines.push_back({AcFigureCaption(f), AcFigureValue(ac, f), AcFigureUnit(f), true});
    return lines;
}

QString AcWindingSummary(const AcWindingLoss& ac, const LossResult& dc)
{
    // The first arg takes nine strings and fills %1 to %9, replacing every occurrence of each, so
    // the watt unit in %4 appears three times. The second arg then fills %10, which is the lowest
    // placeholder left.
    return QCoreApplication::translate("AcWinding", "С сопротивлением обмотки на частоте: Fr %1 (слоев: %2), Pwind %3 %4 "
                                                    "против %5 %4, Ptot %6 %4 против %7 %4, dT %8 %9 против %10 %9")
        .arg(AcFigureValue(ac, AcFigure::Fr1), AcFigureValue(ac, AcFigure::Layers), AcFigureValue(ac, AcFigure::Pwind),
             AcFigureUnit(AcFigure::Pwind), FormatFixed(dc.Pwind, 3), AcFigureValue(ac, AcFigure::Ptot),
             FormatFixed(dc.Ptot, 3), AcFigureValue(ac, AcFigure::dT), AcFigureUnit(AcFigure::dT))
        .arg(FormatFixed(dc.dT, 0));
}

std::array<QString, kStrandsColumns> StrandsHeadings()
{
    return {QCoreApplication::translate("AcWinding", "Провод, мм"),
            QCoreApplication::translate("AcWinding", "Жил"),
            QCoreApplication::translate("AcWinding", "Медь, %1").arg(DisplayedUnit(unit::kSquareMillimetre)),
            CaptionOf(Figure::Kfill).symbol,
            QCoreApplication::translate("AcWinding", "Слоев"),
            QStringLiteral("Fr1"),
            QStringLiteral("Pwind~, ") + DisplayedUnit(unit::kWatt),
            QStringLiteral("dT~, ") + DisplayedUnit(unit::kDegreeCelsius)};
}

std::array<QString, kStrandsColumns> StrandsRowTexts(const StrandsRow& row)
{
    // Copper and fill are formatted before the fit check because a row that does not fit still
    // shows them.
    const QString wire = FormatFixed(row.bare_mm, 3), strands = QString::number(row.strands),
                  copper = FormatFixed(row.Scu_mm2, 3), fill = FormatFixed(row.Kfill, 3);
    // A row that does not fit puts the words in the layers column and a dash in each of the three
    // AC figures.
    if (!row.fits)
        return {wire, strands, copper, fill, QCoreApplication::translate("AcWinding", "не помещается"), kNoValue, kNoValue,
                kNoValue};
    return {wire,
            strands,
            copper,
            fill,
            QString::number(row.ac.layers),
            AcFigureValue(row.ac, AcFigure::Fr1),
            AcFigureValue(row.ac, AcFigure::Pwind),
            AcFigureValue(row.ac, AcFigure::dT)};
}
