#include "calc/InputCheck.h"

#include "calc/Messages.h"
#include "calc/NumberFormat.h"

#include <cmath>

namespace {

const QString kStopped = QStringLiteral("Расчеты прерваны.\n");

QString Needs(const QString& caption, const QString& need)
{
    return kStopped + QStringLiteral("В поле «%1» нужно %2.").arg(caption, need);
}

const QString kPositive = QStringLiteral("число больше 0");
const QString kNotNegative = QStringLiteral("число не меньше 0");
const QString kSmaller = QStringLiteral("число поменьше: это слишком велико");

// The captions of the two voltage boxes follow the application kind.
QString PulseCaption(const ChokeDesign& d) { return d.another == 0 ? kOutputChokePulseCaption : kOtherSwitchOnCaption; }

QString SecondVoltageCaption(const ChokeDesign& d)
{
    return d.another == 0 ? kOutputChokeDcCaption : kOtherSwitchOffCaption;
}

std::optional<QString> CheckPositive(double value, const QString& caption)
{
    if (!std::isfinite(value)) return Needs(caption, kSmaller);
    if (!(value > 0)) return Needs(caption, kPositive);
    return std::nullopt;
}

std::optional<QString> CheckNotNegative(double value, const QString& caption)
{
    if (!std::isfinite(value)) return Needs(caption, kSmaller);
    if (value < 0) return Needs(caption, kNotNegative);
    return std::nullopt;
}

std::optional<QString> CheckCurrents(const ChokeDesign& d, const InputNumbers& in)
{
    if (!d.us_Imin)
        if (auto m = CheckPositive(in.L, QStringLiteral("Индуктивность  дросселя"))) return m;
    if (auto m = CheckNotNegative(in.Inom, QStringLiteral("Номинальный выходной ток"))) return m;
    if (d.us_Imin) {
        if (in.IminFromInom && !(in.Imin > 0))
            return Needs(QStringLiteral("Номинальный выходной ток"),
                         QStringLiteral("число больше 0: минимальный ток 0 заменяется десятой частью номинального"));
        if (auto m = CheckPositive(in.Imin, QStringLiteral("Минимальный выходной ток"))) return m;
    }
    return std::nullopt;
}

std::optional<QString> CheckVoltages(const ChokeDesign& d, const InputNumbers& in)
{
    if (d.another == 0) {
        if (auto m = CheckPositive(in.Uimp, PulseCaption(d))) return m;
        if (auto m = CheckNotNegative(in.Udc, SecondVoltageCaption(d))) return m;
        if (in.Udc > in.Uimp)
            return Needs(SecondVoltageCaption(d), QStringLiteral("число не больше амплитуды импульса"));
        return std::nullopt;
    }
    if (auto m = CheckNotNegative(in.Uimp, PulseCaption(d))) return m;
    if (auto m = CheckNotNegative(in.Udc, SecondVoltageCaption(d))) return m;
    if (in.Uimp + in.Udc == 0) return Needs(PulseCaption(d), kPositive);
    return std::nullopt;
}

std::optional<QString> CheckCore(const CoreNumbers& c)
{
    if (c.stackCount < 0) return Needs(QStringLiteral("Число колец в пакете"), QStringLiteral("целое число от 1 до 3"));
    if (c.OD == 0 && c.ID == 0 && c.H == 0 && c.Ae == 0 && c.le == 0)
        return kStopped + QStringLiteral("Сердечник не выбран.\nВыберите сердечник из списка или добавьте его в базу.");
    if (auto m = CheckPositive(c.OD, QStringLiteral("Наружный диаметр, мм"))) return m;
    if (auto m = CheckPositive(c.ID, QStringLiteral("Внутрнний диамтр, мм"))) return m;
    if (!(c.OD > c.ID))
        return Needs(QStringLiteral("Наружный диаметр, мм"), QStringLiteral("число больше внутреннего диаметра"));
    if (auto m = CheckPositive(c.H, QStringLiteral("Высота кольца, мм"))) return m;
    if (auto m = CheckPositive(c.le, QStringLiteral("le, мм"))) return m;
    if (auto m = CheckPositive(c.Ae, QStringLiteral("Ae, мм2"))) return m;
    return std::nullopt;
}

}  // namespace

InputNumbers ReadInputNumbers(ChokeDesign& d)
{
    InputNumbers in{};
    in.L = ReadDecimalText(d.L);
    in.Uimp = ReadDecimalText(d.Uimp);
    in.Udc = ReadDecimalText(d.Udc);
    in.Inom = ReadDecimalText(d.Inom);
    in.Imin = ReadDecimalText(d.Imin);
    in.F = ReadDecimalText(d.F);
    in.j = ReadDecimalText(d.j);
    in.dprov = ReadDecimalText(d.dprov);
    if (in.Imin == 0) {
        in.Imin = 0.1 * in.Inom;
        in.IminFromInom = true;
        if (std::isfinite(in.Imin)) d.Imin = FormatFixed(in.Imin, 3);
    }
    return in;
}

std::optional<QString> FindRejectedInput(const ChokeDesign& d, const InputNumbers& in)
{
    if (auto m = CheckCurrents(d, in)) return m;
    if (auto m = CheckVoltages(d, in)) return m;
    if (auto m = CheckPositive(in.F, QStringLiteral("Частота"))) return m;
    if (auto m = CheckPositive(in.j, QStringLiteral("Плотность тока"))) return m;
    // A wanted diameter of 0 or below is no error: the thinnest wire of the table is taken, with its notice.
    if (d.use_D && !std::isfinite(in.dprov)) return Needs(QStringLiteral("Диаметр провода"), kSmaller);
    return CheckCore(d.coreValue);
}

std::optional<QString> FindRejectedCore(const CoreNumbers& core) { return CheckCore(core); }

QString NoRippleMessage()
{
    return kStopped + QStringLiteral(
                          "При этих напряжениях ток дросселя не пульсирует, и индуктивность по минимальному току "
                          "не определить.\nИзмените напряжения или снимите флажок «Использовать минимальный "
                          "выходной ток».");
}

QString UnknownMaterialMessage(const QString& mater)
{
    return kStopped + QStringLiteral("Материал «%1» не найден в библиотеке материалов.\n"
                                     "Выберите материал кольца из списка.")
                          .arg(mater);
}

QString OutOfRangeMessage()
{
    return kStopped + QStringLiteral("Результаты расчета выходят за пределы разумных значений.\n"
                                     "Проверьте исходные данные и размеры сердечника.");
}
