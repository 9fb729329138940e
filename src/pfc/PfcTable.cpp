#include "pfc/PfcTable.h"

#include "analysis/ResultCaptions.h"
#include "calc/NumberFormat.h"

#include <utility>

namespace {

DesignTableLine Number(const QString& caption, const QString& value, const QString& unit)
{
    return {caption, value, unit, true};
}

// The value of a design figure and its unit (the inductances and the resistance take the unit
// that suits their size).
std::pair<QString, QString> DesignFigureText(const CalculatedPfc& run, std::size_t figure)
{
    const PfcNumbers& n = run.n;
    switch (figure) {
    case 0: return InductanceText(n.Lreq);
    case 1: return {QString::number(n.turns.N), {}};
    case 2: return InductanceText(n.L0);
    case 3: return InductanceText(n.L_crest);
    case 4: return {FormatFixed(n.wire.dw, 2), unit::kMillimetre};
    case 5: return {QString::number(n.wire.strands), {}};
    case 6: return {FormatFixed(n.copper.Kfill, 3), {}};
    case 7: return {FormatFixed(n.copper.Jmax, 3), unit::kCurrentDensity};
    case 8: return {FormatFixed(n.low.losses.lw, 3), unit::kMetre};
    default: break;
    }
    return ResistanceText(n.low.losses.Rw);
}

struct LineValue {
    double (*value)(const PfcLine&);
    int decimals;
    const QString* unit;
};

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
};

}  // namespace

const std::vector<PfcFigure>& PfcDesignFigures()
{
    static const std::vector<PfcFigure> figures = {
        {QStringLiteral("Lreq"), QStringLiteral("Требуемая индуктивность")},
        {QStringLiteral("N"), QStringLiteral("Число витков дросселя")},
        {QStringLiteral("L0"), QStringLiteral("Индуктивность без тока")},
        {QStringLiteral("L_crest"), QStringLiteral("Индуктивность при Ipk мин. сети")},
        {QStringLiteral("dw"), QStringLiteral("Диаметр провода дросселя")},
        {QStringLiteral("strands"), QStringLiteral("Число жил в обмотке")},
        {QStringLiteral("Kfill"), QStringLiteral("Коэффициент заполнения окна")},
        {QStringLiteral("Jmax"), QStringLiteral("Плотность тока, максимальная")},
        {QStringLiteral("lw"), QStringLiteral("Примерная длина провода")},
        {QStringLiteral("Rw"), QStringLiteral("Сопротивление провода, мин. сеть")},
    };
    return figures;
}

const std::vector<PfcFigure>& PfcLineFigures()
{
    static const std::vector<PfcFigure> figures = {
        {QStringLiteral("Vac"), QStringLiteral("Напряжение сети")},
        {QStringLiteral("Ipk"), QStringLiteral("Амплитуда тока сети")},
        {QStringLiteral("Irms"), QStringLiteral("Действующий ток дросселя")},
        {QStringLiteral("dI_max"), QStringLiteral("Наибольший размах пульсации")},
        {QStringLiteral("I_peak"), QStringLiteral("Пиковый ток дросселя")},
        {QStringLiteral("Bmax"), QStringLiteral("Максимальная индукция")},
        {QStringLiteral("Pcore"), QStringLiteral("Потери в магнитопроводе")},
        {QStringLiteral("Pwind"), QStringLiteral("Потери в обмотке")},
        {QStringLiteral("Ptot"), QStringLiteral("Полные потери")},
        {QStringLiteral("dT"), QStringLiteral("Ожидаемый перегрев")},
    };
    return figures;
}

std::vector<DesignTableLine> PfcInputLines(const PfcDesign& d)
{
    std::vector<DesignTableLine> lines = {
        {kPfcCoreCaption, d.core, {}, false},
        {kPfcMaterialCaption, d.mater, {}, false},
        {kPfcStackCaption, d.stek, {}, true},
    };
    for (int i = 0; i < kPfcDecimalInputs; ++i) {
        const PfcInput input = PfcInput(i);
        if (input == PfcInput::dprov && !d.use_D) continue;
        lines.push_back(Number(InfoOf(input).caption, TextOf(d, input), InfoOf(input).unit));
    }
    lines.push_back({kPfcUseDiameterCaption, d.use_D ? QStringLiteral("да") : QStringLiteral("нет"), {}, false});
    return lines;
}

std::vector<DesignTableLine> PfcDesignLines(const CalculatedPfc& run)
{
    std::vector<DesignTableLine> lines;
    if (!run.Completed()) return lines;
    for (std::size_t k = 0; k < PfcDesignFigures().size(); ++k) {
        const auto [value, unitText] = DesignFigureText(run, k);
        lines.push_back(Number(PfcDesignFigures()[k].caption, value, unitText));
    }
    return lines;
}

std::vector<PfcLineRow> PfcLineRows(const CalculatedPfc& run)
{
    std::vector<PfcLineRow> rows;
    if (!run.Completed()) return rows;
    for (std::size_t k = 0; k < PfcLineFigures().size(); ++k) {
        const LineValue& v = kLineValues[k];
        rows.push_back({PfcLineFigures()[k].symbol, PfcLineFigures()[k].caption,
                        FormatFixed(v.value(run.n.low), v.decimals), FormatFixed(v.value(run.n.high), v.decimals),
                        *v.unit});
    }
    return rows;
}

QString GoverningText(const PfcNumbers& n)
{
    return n.highGoverns ? QStringLiteral("Наибольшие потери при максимальном напряжении сети")
                         : QStringLiteral("Наибольшие потери при минимальном напряжении сети");
}
