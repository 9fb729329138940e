#include "analysis/ResultCaptions.h"

#include <array>

namespace {

struct FigureInfo {
    FigureCaption caption;
    QString unit;  // fixed unit, or empty
};

const std::array<FigureInfo, 18>& Figures()
{
    static const std::array<FigureInfo, 18> figures = {{
        {{QStringLiteral("Lnom"), QStringLiteral("Индуктивность дросселя"), QStringLiteral("Индуктивность при Iном")}, {}},
        {{QStringLiteral("L0"), QStringLiteral("Индуктивность дросселя без тока"),
          QStringLiteral("Индуктивность без тока")},
         {}},
        {{QStringLiteral("N"), QStringLiteral("Число витков дросселя"), QStringLiteral("Число витков")}, {}},
        {{QStringLiteral("dw"), QStringLiteral("Диаметр провода дросселя"), QStringLiteral("Диаметр провода")},
         unit::kMillimetre},
        {{QStringLiteral("strands"), QStringLiteral("Число жил в обмотке"), QStringLiteral("Число жил")}, {}},
        {{QStringLiteral("Kfill"), QStringLiteral("Коэффициент заполнения окна"),
          QStringLiteral("Заполнение окна")},
         {}},
        {{QStringLiteral("Jmax"), QStringLiteral("Плотность тока, максимальная"),
          QStringLiteral("Наибольшая плотность тока")},
         unit::kCurrentDensity},
        {{QStringLiteral("lw"), QStringLiteral("Примерная длина провода"), QStringLiteral("Длина провода")},
         unit::kMetre},
        {{QStringLiteral("Rw"), QStringLiteral("Примерное сопротивление провода"),
          QStringLiteral("Сопротивление обмотки")},
         {}},
        {{QStringLiteral("AL"), QStringLiteral("Индуктивность сердечника"), QStringLiteral("Индуктивность на виток²")},
         unit::kInductanceFactor},
        {{QStringLiteral("mue"), QStringLiteral("Эффективная магнитная проницаемость"),
          QStringLiteral("Эффективная проницаемость")},
         {}},
        {{QStringLiteral("Bmax"), QStringLiteral("Максимальная индукция"), QStringLiteral("Максимальная индукция")},
         unit::kTesla},
        {{QStringLiteral("Pcore"), QStringLiteral("Мощность потерь в магнитопроводе"),
          QStringLiteral("Потери в сердечнике")},
         unit::kWatt},
        {{QStringLiteral("Pwind"), QStringLiteral("Мощность потерь в обмотке"), QStringLiteral("Потери в обмотке")},
         unit::kWatt},
        {{QStringLiteral("Ptot"), QStringLiteral("Полная мощность потерь"), QStringLiteral("Полные потери")},
         unit::kWatt},
        {{QStringLiteral("dT"), QStringLiteral("Ожидаемая температура перегрева"), QStringLiteral("Перегрев")},
         unit::kDegreeCelsius},
        {{QStringLiteral("Ipk"), QStringLiteral("Амплитуда тока дросселя"), QStringLiteral("Амплитуда тока")},
         unit::kAmpere},
        {{QStringLiteral("dI"), QStringLiteral("Размах пульсации тока в дросселе"),
          QStringLiteral("Размах пульсации тока")},
         unit::kAmpere},
    }};
    return figures;
}

const FigureInfo& InfoOf(Figure figure) { return Figures()[std::size_t(figure)]; }

}  // namespace

const FigureCaption& CaptionOf(Figure figure) { return InfoOf(figure).caption; }

QString FixedUnitOf(Figure figure) { return InfoOf(figure).unit; }

std::pair<QString, QString> FigureText(const ResultNumbers& results, Figure figure)
{
    const ResultTexts t = FormatResultTexts(results);
    switch (figure) {
    case Figure::Lnom: return {t.Lnom, t.LnomUnit};
    case Figure::L0: return {t.L0, t.L0Unit};
    case Figure::N: return {t.N, {}};
    case Figure::dw: return {t.dw, FixedUnitOf(figure)};
    case Figure::strands: return {t.strands, {}};
    case Figure::Kfill: return {t.Kfill, {}};
    case Figure::Jmax: return {t.Jmax, FixedUnitOf(figure)};
    case Figure::lw: return {t.lw, FixedUnitOf(figure)};
    case Figure::Rw: return {t.Rw, t.RwUnit};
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
    return {};
}

QString ColumnHeading(Figure figure)
{
    const QString unit = FixedUnitOf(figure);
    return unit.isEmpty() ? CaptionOf(figure).symbol : CaptionOf(figure).symbol + QStringLiteral(", ") + unit;
}

QString VolumeColumnHeading() { return QStringLiteral("Ve, ") + unit::kCubicCentimetre; }
