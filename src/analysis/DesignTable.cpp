#include "analysis/DesignTable.h"

#include "analysis/ResultCaptions.h"
#include "calc/Messages.h"

namespace {

QString YesNo(int flag) { return flag != 0 ? QStringLiteral("да") : QStringLiteral("нет"); }

// The two radio buttons of the application kind have no caption of their own: the line names the
// kind by the text of the button that the calculation follows.
QString ApplicationKind(const ChokeDesign& d)
{
    return d.another == 0 ? QStringLiteral("Выходной дроссель") : QStringLiteral("Другого применения");
}

DesignTableLine Text(const QString& caption, const QString& value) { return {caption, value, {}, false}; }
DesignTableLine Number(const QString& caption, const QString& value, const QString& unit)
{
    return {caption, value, unit, true};
}

// The results in the window's order.
constexpr Figure kResultOrder[] = {Figure::Lnom, Figure::L0,    Figure::N,     Figure::dw,    Figure::strands,
                                   Figure::Kfill, Figure::Jmax, Figure::lw,    Figure::Rw,    Figure::AL,
                                   Figure::mue,  Figure::Bmax,  Figure::Pcore, Figure::Pwind, Figure::Ptot,
                                   Figure::dT,   Figure::Ipk,   Figure::dI};

QString OneCell(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f') c = u' ';
    return text;
}

}  // namespace

std::vector<DesignTableLine> DesignInputLines(const ChokeDesign& d)
{
    const bool outputChoke = d.another == 0;
    return {
        Text(QStringLiteral("Применение дросселя"), ApplicationKind(d)),
        Number(QStringLiteral("Индуктивность  дросселя"), d.L, unit::kMicrohenry),
        Number(QStringLiteral("Номинальный выходной ток"), d.Inom, unit::kAmpere),
        Number(QStringLiteral("Минимальный выходной ток"), d.Imin, unit::kAmpere),
        Text(QStringLiteral("Использовать минимальный выходной ток"), YesNo(d.us_Imin)),
        Number(outputChoke ? kOutputChokePulseCaption : kOtherSwitchOnCaption, d.Uimp, unit::kVolt),
        Number(outputChoke ? kOutputChokeDcCaption : kOtherSwitchOffCaption, d.Udc, unit::kVolt),
        Number(QStringLiteral("Частота"), d.F, unit::kKilohertz),
        Number(QStringLiteral("Плотность тока"), d.j, unit::kCurrentDensity),
        Number(QStringLiteral("Диаметр провода"), d.dprov, unit::kMillimetre),
        Text(QStringLiteral("Использовать желаемый диаметр провода"), YesNo(d.use_D)),
    };
}

std::vector<DesignTableLine> DesignCoreLines(const ChokeDesign& d)
{
    const CoreTexts& c = d.coreText;
    return {
        Text(QStringLiteral("Магнитопровод"), d.core),
        Text(QStringLiteral("Материал кольца"), d.mater),
        Number(QStringLiteral("Число колец в пакете"), d.stek, {}),
        Number(QStringLiteral("Наружный диаметр"), c.OD, unit::kMillimetre),
        Number(QStringLiteral("Внутрнний диамтр"), c.ID, unit::kMillimetre),  // spelt as the window shows it
        Number(QStringLiteral("Высота кольца"), c.H, unit::kMillimetre),
        Number(QStringLiteral("Длина средней линии"), c.le, unit::kMillimetre),
        Number(QStringLiteral("Площадь сечения магнитопровода"), c.Ae, unit::kSquareMillimetre),
        Number(QStringLiteral("Площадь окна магнитопровода"), c.An, unit::kSquareMillimetre),
        Number(QStringLiteral("Объем"), c.Ve, unit::kCubicCentimetre),
    };
}

std::vector<DesignTableLine> DesignResultLines(const CalculatedDesign& run)
{
    std::vector<DesignTableLine> t;
    if (!run.Completed()) return t;
    for (const Figure figure : kResultOrder) {
        const auto [value, unit] = FigureText(run.n.shown, figure);
        t.push_back(Number(CaptionOf(figure).caption, value, unit));
    }
    return t;
}

std::vector<DesignTableLine> DesignTable(const CalculatedDesign& run)
{
    std::vector<DesignTableLine> table = DesignInputLines(run.design);
    for (auto part : {DesignCoreLines(run.design), DesignResultLines(run)})
        table.insert(table.end(), part.begin(), part.end());
    return table;
}

std::vector<DesignTableLine> DesignTable(const ChokeDesign& design, const CalculatedDesign* run)
{
    if (run && SameInputs(run->design, design)) return DesignTable(*run);
    std::vector<DesignTableLine> table = DesignInputLines(design);
    const std::vector<DesignTableLine> core = DesignCoreLines(design);
    table.insert(table.end(), core.begin(), core.end());
    return table;
}

QString DesignTableText(const std::vector<DesignTableLine>& table, QChar decimalPoint)
{
    QString text;
    for (const DesignTableLine& line : table) {
        QString value = OneCell(line.value);
        if (line.number) value.replace(u'.', decimalPoint);
        text += OneCell(line.caption) + u'\t' + value + u'\t' + OneCell(line.unit) + u'\n';
    }
    return text;
}
