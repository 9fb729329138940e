#include "analysis/DesignTable.h"

#include "calc/Messages.h"

namespace {

QString YesNo(int flag) { return flag != 0 ? QStringLiteral("да") : QStringLiteral("нет"); }

// The two radio buttons of the application kind have no caption of their own: the line names the
// kind by the text of the button that the calculation follows.
QString ApplicationKind(const ChokeDesign& d)
{
    return d.another == 0 ? QStringLiteral("Выходной дроссель") : QStringLiteral("Другого применения");
}

}  // namespace

std::vector<DesignTableLine> DesignInputLines(const ChokeDesign& d)
{
    std::vector<DesignTableLine> t;
    const bool outputChoke = d.another == 0;
    t.push_back({QStringLiteral("Применение дросселя"), ApplicationKind(d), {}});
    t.push_back({QStringLiteral("Индуктивность  дросселя"), d.L, QStringLiteral("мкГн")});
    t.push_back({QStringLiteral("Номинальный выходной ток"), d.Inom, QStringLiteral("А")});
    t.push_back({QStringLiteral("Минимальный выходной ток"), d.Imin, QStringLiteral("А")});
    t.push_back({QStringLiteral("Использовать минимальный выходной ток"), YesNo(d.us_Imin), {}});
    t.push_back({outputChoke ? kOutputChokePulseCaption : kOtherSwitchOnCaption, d.Uimp, QStringLiteral("В")});
    t.push_back({outputChoke ? kOutputChokeDcCaption : kOtherSwitchOffCaption, d.Udc, QStringLiteral("В")});
    t.push_back({QStringLiteral("Частота"), d.F, QStringLiteral("кГц")});
    t.push_back({QStringLiteral("Плотность тока"), d.j, QStringLiteral("А/мм2")});
    t.push_back({QStringLiteral("Диаметр провода"), d.dprov, QStringLiteral("мм")});
    t.push_back({QStringLiteral("Использовать желаемый диаметр провода"), YesNo(d.use_D), {}});
    return t;
}

std::vector<DesignTableLine> DesignCoreLines(const ChokeDesign& d)
{
    std::vector<DesignTableLine> t;
    const CoreTexts& c = d.coreText;
    const QString mm = QStringLiteral("мм"), mm2 = QStringLiteral("мм2");
    t.push_back({QStringLiteral("Магнитопровод"), d.core, {}});
    t.push_back({QStringLiteral("Материал кольца"), d.mater, {}});
    t.push_back({QStringLiteral("Число колец в пакете"), d.stek, {}});
    t.push_back({QStringLiteral("Наружный диаметр"), c.OD, mm});
    t.push_back({QStringLiteral("Внутрнний диамтр"), c.ID, mm});  // spelt as the window shows it
    t.push_back({QStringLiteral("Высота кольца"), c.H, mm});
    t.push_back({QStringLiteral("Длина средней линии"), c.le, mm});
    t.push_back({QStringLiteral("Площадь сечения магнитопровода"), c.Ae, mm2});
    t.push_back({QStringLiteral("Площадь окна магнитопровода"), c.An, mm2});
    t.push_back({QStringLiteral("Объем"), c.Ve, QStringLiteral("см3")});
    return t;
}

std::vector<DesignTableLine> DesignResultLines(const ChokeDesign& d)
{
    std::vector<DesignTableLine> t;
    if (d.result.empty()) return t;
    const ResultTexts& r = d.result;
    const QString W = QStringLiteral("Вт"), A = QStringLiteral("А");
    t.push_back({QStringLiteral("Индуктивность дросселя"), r.Lnom, r.LnomUnit});
    t.push_back({QStringLiteral("Индуктивность дросселя без тока"), r.L0, r.L0Unit});
    t.push_back({QStringLiteral("Число витков дросселя"), r.N, {}});
    // The window shows this diameter without a unit; a table read apart from it needs one.
    t.push_back({QStringLiteral("Диаметр провода дросселя"), r.dw, QStringLiteral("мм")});
    t.push_back({QStringLiteral("Число жил в обмотке"), r.strands, {}});
    t.push_back({QStringLiteral("Коэффициент заполнения окна"), r.Kfill, {}});
    t.push_back({QStringLiteral("Плотность тока, максимальная"), r.Jmax, QStringLiteral("А/мм2")});
    t.push_back({QStringLiteral("Примерная длина провода"), r.lw, QStringLiteral("м")});
    t.push_back({QStringLiteral("Примерное сопротивление провода"), r.Rw, r.RwUnit});
    t.push_back({QStringLiteral("Индуктивность сердечника"), r.AL, QStringLiteral("нГн/виток^2")});
    t.push_back({QStringLiteral("Эффективная магнитная проницаемость"), r.mue, {}});
    t.push_back({QStringLiteral("Максимальная индукция"), r.Bmax, QStringLiteral("Т")});
    t.push_back({QStringLiteral("Мощность потерь в магнитопроводе"), r.Pcore, W});
    t.push_back({QStringLiteral("Мощность потерь в обмотке"), r.Pwind, W});
    t.push_back({QStringLiteral("Полная мощность потерь"), r.Ptot, W});
    t.push_back({QStringLiteral("Ожидаемая температура перегрева"), r.dT, QStringLiteral("град.")});
    t.push_back({QStringLiteral("Амплитуда тока дросселя"), r.Ipk, A});
    t.push_back({QStringLiteral("Размах пульсации тока в дросселе"), r.dI, A});
    return t;
}

namespace {

QString OneCell(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f') c = u' ';
    return text;
}

}  // namespace

std::vector<DesignTableLine> DesignTable(const ChokeDesign& design)
{
    std::vector<DesignTableLine> table = DesignInputLines(design);
    for (auto part : {DesignCoreLines(design), DesignResultLines(design)}) table.insert(table.end(), part.begin(), part.end());
    return table;
}

QString DesignTableText(const std::vector<DesignTableLine>& table)
{
    QString text;
    for (const DesignTableLine& line : table)
        text += OneCell(line.caption) + u'\t' + OneCell(line.value) + u'\t' + OneCell(line.unit) + u'\n';
    return text;
}
