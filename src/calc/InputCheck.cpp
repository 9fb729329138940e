/*
 * Reads the eight decimal inputs of a design into numbers and checks them in the dialog's order.
 * The order is currents, voltages, frequency, current density, wanted diameter, then core. Each
 * check returns the first message it builds, so a run reports one refused box at a time. Every
 * message starts with the same stopped line, then names the box by its translated caption and says
 * what it needs. The separate message functions at the end build the stops that the checks do not
 * cover.
 */
#include "calc/InputCheck.h"

#include "calc/Messages.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Each message of this file begins with this line.
QString Stopped() { return QCoreApplication::translate("Messages", "Расчеты прерваны.\n"); }

// The caption fills %1 and the need fills %2 in one arg call.
QString Needs(const QString& caption, const QString& need)
{
    return Stopped() + QCoreApplication::translate("Messages", "В поле «%1» нужно %2.").arg(caption, need);
}

QString Positive() { return QCoreApplication::translate("Messages", "число больше 0"); }
QString NotNegative() { return QCoreApplication::translate("Messages", "число не меньше 0"); }
QString Smaller() { return QCoreApplication::translate("Messages", "число поменьше: это слишком велико"); }

// The captions of the two voltage boxes follow the application kind.
QString PulseCaption(const ChokeDesign& d)
{
    // another == 0 is the output choke, with pulse and DC captions. Any other value uses the
    // switch-on and switch-off captions.
    return Translated("Messages", d.another == 0 ? kOutputChokePulseCaption : kOtherSwitchOnCaption);
}

QString SecondVoltageCaption(const ChokeDesign& d)
{
    return Translated("Messages", d.another == 0 ? kOutputChokeDcCaption : kOtherSwitchOffCaption);
}

std::optional<QString> CheckPositive(double value, const QString& caption)
{
    // Infinity and NaN are tested first, so NaN gets "smaller" rather than the sign message.
    if (!std::isfinite(value)) return Needs(caption, Smaller());
    // Written as !(value > 0) so that 0 is refused too.
    if (!(value > 0)) return Needs(caption, Positive());
    return std::nullopt;
}

std::optional<QString> CheckNotNegative(double value, const QString& caption)
{
    if (!std::isfinite(value)) return Needs(caption, Smaller());
    // Here 0 passes.
    if (value < 0) return Needs(caption, NotNegative());
    return std::nullopt;
}

// The messages name a box by its caption in the window, written as a text of the program's own: the
// window's misspellings, its double blank and its "мм2" are not copied.
std::optional<QString> CheckCurrents(const ChokeDesign& d, const InputNumbers& in)
{
    // The inductance is typed only when it does not follow from the minimum current.
    if (!d.us_Imin)
        if (auto m = CheckPositive(in.L, QCoreApplication::translate("Controls", "Индуктивность дросселя"))) return m;
    if (auto m = CheckNotNegative(in.Inom, QCoreApplication::translate("Controls", "Номинальный выходной ток"))) return m;
    if (d.us_Imin) {
        // When Imin was derived as a tenth of Inom, a bad value comes from Inom, so that box is
        // named. For example, Inom 0 gives Imin 0.
        if (in.IminFromInom && !(in.Imin > 0))
            return Needs(QCoreApplication::translate("Controls", "Номинальный выходной ток"),
                         QCoreApplication::translate("Messages", "число больше 0: минимальный ток 0 заменяется десятой частью номинального"));
        if (auto m = CheckPositive(in.Imin, QCoreApplication::translate("Controls", "Минимальный выходной ток"))) return m;
    }
    return std::nullopt;
}

std::optional<QString> CheckVoltages(const ChokeDesign& d, const InputNumbers& in)
{
    // For the output choke the pulse must be above 0 and the DC value at most the pulse. For
    // example, Uimp 12 with Udc 15 is refused.
    if (d.another == 0) {
        if (auto m = CheckPositive(in.Uimp, PulseCaption(d))) return m;
        if (auto m = CheckNotNegative(in.Udc, SecondVoltageCaption(d))) return m;
        if (in.Udc > in.Uimp)
            return Needs(SecondVoltageCaption(d), QCoreApplication::translate("Messages", "число не больше амплитуды импульса"));
        return std::nullopt;
    }
    if (auto m = CheckNotNegative(in.Uimp, PulseCaption(d))) return m;
    if (auto m = CheckNotNegative(in.Udc, SecondVoltageCaption(d))) return m;
    // In the other application either voltage may be 0, but not both.
    if (in.Uimp + in.Udc == 0) return Needs(PulseCaption(d), Positive());
    return std::nullopt;
}

std::optional<QString> CheckCore(const CoreNumbers& c)
{
    // A negative count is refused here. A count of 0 is taken as one ring elsewhere.
    if (c.stackCount < 0) return Needs(QCoreApplication::translate("Controls", "Число колец в пакете"), QCoreApplication::translate("Messages", "целое число от 1 до 3"));
    // All five values at 0 means no core was chosen. This is tested before the single values so
    // that the message says so.
    if (c.OD == 0 && c.ID == 0 && c.H == 0 && c.Ae == 0 && c.le == 0)
        return Stopped() + QCoreApplication::translate("Messages", "Сердечник не выбран.\nВыберите сердечник из списка или добавьте его в базу.");
    if (auto m = CheckPositive(c.OD, QCoreApplication::translate("Controls", "Наружный диаметр, мм"))) return m;
    if (auto m = CheckPositive(c.ID, QCoreApplication::translate("Controls", "Внутренний диаметр, мм"))) return m;
    // Comes after the finiteness checks of both diameters, so NaN cannot reach this test.
    if (!(c.OD > c.ID))
        return Needs(QCoreApplication::translate("Controls", "Наружный диаметр, мм"), QCoreApplication::translate("Messages", "число больше внутреннего диаметра"));
    if (auto m = CheckPositive(c.H, QCoreApplication::translate("Controls", "Высота кольца, мм"))) return m;
    if (auto m = CheckPositive(c.le, QCoreApplication::translate("Controls", "le, мм"))) return m;
    if (auto m = CheckPositive(c.Ae, QCoreApplication::translate("Controls", "Ae, мм²"))) return m;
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
    // Only an exact 0 is replaced. Inom 5 gives Imin 0.5, and the text is rewritten with three
    // decimals.
    if (in.Imin == 0) {
        in.Imin = 0.1 * in.Inom;
        in.IminFromInom = true;
        // The text is left as it is when the product is not finite, so the check still sees the
        // number.
        if (std::isfinite(in.Imin)) d.Imin = FormatFixed(in.Imin, 3);
    }
    return in;
}

std::optional<QString> FindRejectedInput(const ChokeDesign& d, const InputNumbers& in)
{
    if (auto m = CheckCurrents(d, in)) return m;
    if (auto m = CheckVoltages(d, in)) return m;
    if (auto m = CheckPositive(in.F, QCoreApplication::translate("Controls", "Частота"))) return m;
    if (auto m = CheckPositive(in.j, QCoreApplication::translate("Controls", "Плотность тока"))) return m;
    // A wanted diameter of 0 or below is no error: the thinnest wire of the table is taken, with its notice.
    if (d.use_D && !std::isfinite(in.dprov)) return Needs(QCoreApplication::translate("Controls", "Диаметр провода"), Smaller());
    // The core is checked last, after every typed input.
    return CheckCore(d.coreValue);
}

// The same core check, for callers that have no inputs to check.
std::optional<QString> FindRejectedCore(const CoreNumbers& core) { return CheckCore(core); }

QString NoRippleMessage()
{
    return Stopped() + QCoreApplication::translate("Messages", "При этих напряжениях ток дросселя не пульсирует, и индуктивность по минимальному току "
                          "не определить.\nИзмените напряжения или снимите флажок «Использовать минимальный "
                          "выходной ток».");
}

// The material text fills %1 as typed.
QString UnknownMaterialMessage(const QString& mater)
{
    return Stopped() + QCoreApplication::translate("Messages", "Материал «%1» не найден в библиотеке материалов.\n"
                                     "Выберите материал кольца из списка.")
                          .arg(mater);
}

QString OutOfRangeMessage()
{
    return Stopped() + QCoreApplication::translate("Messages", "Результаты расчета выходят за пределы разумных значений.\n"
                                     "Проверьте исходные данные и размеры сердечника.");
}
