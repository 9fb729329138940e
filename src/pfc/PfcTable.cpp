/*
 * Turns a PFC run into captioned table lines. Two static lists name the results: the design
 * figures that do not depend on the line voltage, and the figures taken at each line.
 * DesignFigureText and kLineValues give their values by index, so each must stay in the same order
 * as its list. Captions are kept as Russian sources with a translation context and are translated
 * when a line is made. Callers such as the SPICE header join PfcInputLines, PfcDesignLines and
 * PfcLineRows.
 */
#include "pfc/PfcTable.h"

#include "analysis/ResultCaptions.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Every numeric line is marked true in its last field, and its unit is passed through
// DisplayedUnit.
DesignTableLine Number(const QString& caption, const QString& value, const QString& unit)
{
    return {caption, value, DisplayedUnit(unit), true};
}

// Own figures keep the context "Pfc", the same one QT_TRANSLATE_NOOP marks their captions with
// below, so Caption looks them up where they were registered.
PfcFigure Own(const char* symbol, const char* caption) { return {QString::fromLatin1(symbol), "Pfc", QString::fromUtf8(caption)}; }

// The caption of the main design's figure, or its short name.
PfcFigure Shared(const char* symbol, Figure figure, bool shortName = false)
{
    // Shared figures borrow the main design's caption and its context, so one translation serves
    // both designs. shortName takes the short name instead, as for L0, Pwind and Ptot.
    const FigureCaption& source = CaptionSourceOf(figure);
    return {QString::fromLatin1(symbol), kFigureContext, shortName ? source.name : source.caption};
}

// The value of a design figure and its unit (the inductances and the resistance take the unit
// that suits their size).
std::pair<QString, QString> DesignFigureText(const CalculatedPfc& run, std::size_t figure)
{
    const PfcNumbers& n = run.n;
    // Indices follow PfcDesignFigures: 0 is Lreq, 3 is L_crest, and 11 is Fr1. A figure added
    // there needs a case here, or it falls through to the Fr1 value.
    switch (figure) {
    case 0: return InductanceText(n.Lreq);
    case 1: return {QString::number(n.turns.N), {}};
    case 2: return InductanceText(n.L0);
    case 3: return InductanceText(n.L_crest);
    case 4: return {FormatFixed(n.wire.dw, 2), unit::kMillimetre};
    case 5: return {QString::number(n.wire.strands), {}};
    case 6: return {FormatFixed(n.copper.Kfill, 3), {}};
    case 7: return {FormatFixed(n.copper.Jmax, 3), unit::kCurrentDensity};
    // Wire length and resistance are read from the low line, matching the Rw caption "мин. сеть".
    case 8: return {FormatFixed(n.low.losses.lw, 3), unit::kMetre};
    case 9: return ResistanceText(n.low.losses.Rw);
    case 10: return {QString::number(n.low.ac.layers), {}};
    default: break;
    }
    // Index 11, the last figure, is Fr1.
    return {FormatFixed(n.low.ac.Fr1, 2), {}};
}

// One line figure: the accessor that reads it from a PfcLine, its decimals for FormatFixed, and a
// pointer to its unit string.
struct LineValue {
    double (*value)(const PfcLine&);
    int decimals;
    const QString* unit;
};

// There is one entry per PfcLineFigures entry, in the same order. PfcLineRows indexes both with
// the same k, so the two must have equal length. The _ac figures read l.ac, the others l.losses or
// the line itself.
const LineValue kLineValues[] = {
    {[](const PfcLine& l) { return l.Vac; }, 1, &unit::kVolt},
    {[](const PfcLine& l) { return l.Ipk; }, 3, &unit::kAmpere},
    {[](const PfcLine& l) { return l.Irms; }, 3, &unit::kAmpere},
    {[](const PfcLine& l) { return l.dI_max; }, 3, &unit::kAmpere},
    {[](const PfcLine& l) { return l.I_peak; }, 3, &unit::kAmpere},
    {[](const PfcLine& l) { return l.Bmax; }, 3, &unit::kTesla},
    {[](const PfcLine& l) { return l.losses.Pcore; }, 3, &unit::kWatt},
    {[](const PfcLine& l) { return l.losses.Pwind; }, 3, &unit::kWatt},
    {[](const PfcLine& l) { return l.losses.Ptot; }, 3, &unit::kWatt},
    {[](const PfcLine& l) { return l.losses.dT; }, 0, &unit::kDegreeCelsius},
    {[](const PfcLine& l) { return l.ac.Pwind; }, 3, &unit::kWatt},
    {[](const PfcLine& l) { return l.ac.Ptot; }, 3, &unit::kWatt},
    {[](const PfcLine& l) { return l.ac.dT; }, 0, &unit::kDegreeCelsius},
};

}  // namespace

QString PfcFigure::Caption() const { return Translated(context, caption); }

const std::vector<PfcFigure>& PfcDesignFigures()
{
    static const std::vector<PfcFigure> figures = {
        Own("Lreq", QT_TRANSLATE_NOOP("Pfc", "Требуемая индуктивность")),
        Shared("N", Figure::N),
        Shared("L0", Figure::L0, true),
        Own("L_crest", QT_TRANSLATE_NOOP("Pfc", "Индуктивность при Ipk мин. сети")),
        Shared("dw", Figure::dw),
        Shared("strands", Figure::strands),
        Shared("Kfill", Figure::Kfill),
        Shared("Jmax", Figure::Jmax),
        Shared("lw", Figure::lw),
        Own("Rw", QT_TRANSLATE_NOOP("Pfc", "Сопротивление провода, мин. сеть")),
        Own("layers", QT_TRANSLATE_NOOP("Pfc", "Число слоев обмотки")),
        Own("Fr1", QT_TRANSLATE_NOOP("Pfc", "Коэффициент Fr на частоте F")),
    };
    return figures;
}

// L_crest sits at index 3 of PfcDesignFigures, so moving that entry changes what this returns.
const PfcFigure& PfcCrestInductanceFigure() { return PfcDesignFigures()[3]; }

const std::vector<PfcFigure>& PfcLineFigures()
{
    static const std::vector<PfcFigure> figures = {
        Own("Vac", QT_TRANSLATE_NOOP("Pfc", "Напряжение сети")),
        Own("Ipk", QT_TRANSLATE_NOOP("Pfc", "Амплитуда тока сети")),
        Own("Irms", QT_TRANSLATE_NOOP("Pfc", "Действующий ток дросселя")),
        Own("dI_max", QT_TRANSLATE_NOOP("Pfc", "Наибольший размах пульсации")),
        Own("I_peak", QT_TRANSLATE_NOOP("Pfc", "Пиковый ток дросселя")),
        Shared("Bmax", Figure::Bmax),
        Own("Pcore", QT_TRANSLATE_NOOP("Pfc", "Потери в магнитопроводе")),
        Shared("Pwind", Figure::Pwind, true),
        Shared("Ptot", Figure::Ptot, true),
        Own("dT", QT_TRANSLATE_NOOP("Pfc", "Ожидаемый перегрев")),
        Own("Pwind_ac", QT_TRANSLATE_NOOP("Pfc", "Потери в обмотке с учетом частоты")),
        Own("Ptot_ac", QT_TRANSLATE_NOOP("Pfc", "Полные потери с учетом частоты")),
        Own("dT_ac", QT_TRANSLATE_NOOP("Pfc", "Ожидаемый перегрев с учетом частоты")),
    };
    return figures;
}

std::vector<DesignTableLine> PfcInputLines(const PfcDesign& d)
{
    std::vector<DesignTableLine> lines = {
        {Translated("Pfc", kPfcCoreCaption), d.core, {}, false},
        {Translated("Pfc", kPfcMaterialCaption), d.mater, {}, false},
        {Translated("Pfc", kPfcStackCaption), d.stek, {}, true},
    };
    // The decimal inputs are walked by PfcInput index from 0 to kPfcDecimalInputs − 1. The wire
    // diameter dprov is listed only when use_D is set.
    for (int i = 0; i < kPfcDecimalInputs; ++i) {
        const PfcInput input = PfcInput(i);
        if (input == PfcInput::dprov && !d.use_D) continue;
        lines.push_back(Number(Translated("Pfc", InfoOf(input).caption), TextOf(d, input), InfoOf(input).unit));
    }
    lines.push_back({Translated("Pfc", kPfcUseDiameterCaption),
                     d.use_D ? QCoreApplication::translate("DesignTable", "да") : QCoreApplication::translate("DesignTable", "нет"),
                     {}, false});
    return lines;
}

std::vector<DesignTableLine> PfcDesignLines(const CalculatedPfc& run)
{
    std::vector<DesignTableLine> lines;
    // A run that did not complete shows only its inputs, with no figure lines.
    if (!run.Completed()) return lines;
    for (std::size_t k = 0; k < PfcDesignFigures().size(); ++k) {
        const auto [value, unitText] = DesignFigureText(run, k);
        lines.push_back(Number(PfcDesignFigures()[k].Caption(), value, unitText));
    }
    return lines;
}

std::vector<PfcLineRow> PfcLineRows(const CalculatedPfc& run)
{
    std::vector<PfcLineRow> rows;
    if (!run.Completed()) return rows;
    for (std::size_t k = 0; k < PfcLineFigures().size(); ++k) {
        const LineValue& v = kLineValues[k];
        // Both lines are formatted with the same decimals: Vac with 1, so 230 reads "230.0", and
        // dT with 0.
        rows.push_back({PfcLineFigures()[k].symbol, PfcLineFigures()[k].Caption(),
                        FormatFixed(v.value(run.n.low), v.decimals), FormatFixed(v.value(run.n.high), v.decimals),
                        DisplayedUnit(*v.unit)});
    }
    return rows;
}

QString GoverningText(const PfcNumbers& n)
{
    // highGoverns selects the high-line sentence; otherwise the low-line one is returned.
    return n.highGoverns ? QCoreApplication::translate("Pfc", "Наибольшие потери при максимальном напряжении сети")
                         : QCoreApplication::translate("Pfc", "Наибольшие потери при минимальном напряжении сети");
}
