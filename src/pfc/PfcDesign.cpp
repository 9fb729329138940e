/*
 * Maps the PFC window's inputs to the text fields of PfcDesign, both by file key and by PfcInput,
 * and gives each decimal input its key, caption, unit and tooltip. kInputs is indexed by PfcInput,
 * so its order must follow the enum's; InfoOf, FieldOf and PfcCaptionOfKey all rely on that.
 * SetPfcInput and PfcInputText reach the text fields through FieldOf and handle the integer flag
 * use_D themselves, so one key list serves both writing and reading a file.
 */
#include "pfc/PfcDesign.h"

#include "calc/ChokeDesign.h"
#include "calc/Units.h"

#include <QCoreApplication>

namespace {

// Entry i describes PfcInput(i). Reordering these rows without reordering the enum would give a
// box the wrong caption and would link a file key to the wrong field.
const std::array<PfcInputInfo, kPfcDecimalInputs> kInputs = {{
    {QStringLiteral("Vac_min"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Напряжение сети, минимальное")), unit::kVolt,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Наименьшее действующее напряжение сети: при нем ток и потери в меди наибольшие"))},
    {QStringLiteral("Vac_max"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Напряжение сети, максимальное")), unit::kVolt,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Наибольшее действующее напряжение сети; его амплитуда должна быть ниже выходного напряжения"))},
    {QStringLiteral("Fline"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Частота сети")), unit::kHertz,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "50 или 60 Гц: только для оси времени на графиках"))},
    {QStringLiteral("Vout"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Выходное напряжение")), unit::kVolt,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Постоянное напряжение на выходе корректора, выше амплитуды максимального напряжения сети"))},
    {QStringLiteral("Pout"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Выходная мощность")), unit::kWatt,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Мощность на выходе корректора"))},
    {QStringLiteral("eff"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "КПД")), unit::kPercent,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Коэффициент полезного действия корректора, не больше 100 %"))},
    {QStringLiteral("F"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Частота преобразования")), unit::kKilohertz,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Частота переключения ключа"))},
    {QStringLiteral("ripple"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Размах пульсации тока")), unit::kPercent,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Размах пульсации тока на вершине синусоиды при минимальном напряжении сети, в процентах от "
                    "амплитуды тока сети"))},
    {QStringLiteral("j"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Плотность тока")), unit::kCurrentDensity,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Допустимая плотность тока в проводе обмотки"))},
    {QStringLiteral("dprov"), QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Диаметр провода")), unit::kMillimetre,
     QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Желаемый диаметр провода; используется, если отмечен флажок ниже"))},
}};

// This is the order in which the keys are written to and read from a file. It is a superset of
// FieldOf's keys: "use_D" is known only to SetPfcInput and PfcInputText.
const QStringList kKeys = {
    QStringLiteral("core"), QStringLiteral("mater"), QStringLiteral("Vac_min"), QStringLiteral("Vac_max"),
    QStringLiteral("Fline"), QStringLiteral("Vout"), QStringLiteral("Pout"), QStringLiteral("eff"),
    QStringLiteral("F"), QStringLiteral("ripple"), QStringLiteral("j"), QStringLiteral("dprov"),
    QStringLiteral("stek"), QStringLiteral("use_D"),
};

// This is a template so that it serves both a const and a mutable PfcDesign, and returns a const
// QString* or a QString* to match. It gives null for an unknown key and for "use_D".
template <typename Design>
auto* FieldOf(Design& d, const QString& key)
{
    // A linear search over the ten decimal inputs. Index i becomes PfcInput(i) because kInputs
    // follows the enum order.
    for (int i = 0; i < kPfcDecimalInputs; ++i)
        if (kInputs[std::size_t(i)].key == key) return &TextOf(d, PfcInput(i));
    if (key == QStringLiteral("core")) return &d.core;
    if (key == QStringLiteral("mater")) return &d.mater;
    if (key == QStringLiteral("stek")) return &d.stek;
    // The cast gives this return the same deduced pointer type as the others, so one function
    // compiles for both constness cases.
    return static_cast<decltype(&d.core)>(nullptr);
}

// This is the one place that binds each PfcInput to its field. TextOf uses it for both constness
// variants.
template <typename Design>
auto& TextField(Design& d, PfcInput input)
{
    switch (input) {
    case PfcInput::Vac_min: return d.Vac_min;
    case PfcInput::Vac_max: return d.Vac_max;
    case PfcInput::Fline: return d.Fline;
    case PfcInput::Vout: return d.Vout;
    case PfcInput::Pout: return d.Pout;
    case PfcInput::eff: return d.eff;
    case PfcInput::F: return d.F;
    case PfcInput::ripple: return d.ripple;
    case PfcInput::j: return d.j;
    // dprov leaves the switch, so any value outside the listed cases also gets dprov, and every
    // path returns a reference.
    case PfcInput::dprov: break;
    }
    return d.dprov;
}

}  // namespace

const QStringList& PfcKeys() { return kKeys; }

const PfcInputInfo& InfoOf(PfcInput input) { return kInputs[std::size_t(input)]; }

// Returns the untranslated source caption. For a key it does not know, it returns the key itself,
// so messages still name something.
QString PfcCaptionOfKey(const QString& key)
{
    for (const PfcInputInfo& info : kInputs)
        if (info.key == key) return info.caption;
    if (key == QStringLiteral("stek")) return kPfcStackCaption;
    if (key == QStringLiteral("use_D")) return kPfcUseDiameterCaption;
    if (key == QStringLiteral("core")) return kPfcCoreCaption;
    if (key == QStringLiteral("mater")) return kPfcMaterialCaption;
    return key;
}

QString& TextOf(PfcDesign& design, PfcInput input) { return TextField(design, input); }
const QString& TextOf(const PfcDesign& design, PfcInput input) { return TextField(design, input); }

// Returns true for "use_D" whatever the value holds. Returns false, and changes nothing, for an
// unknown key.
bool SetPfcInput(PfcDesign& design, const QString& key, const QString& value)
{
    if (key == QStringLiteral("use_D")) {
        design.use_D = ParseLeadingInteger(value);
        return true;
    }
    QString* field = FieldOf(design, key);
    if (!field) return false;
    *field = value;
    return true;
}

// Gives an empty text for an unknown key. The flag comes back as its decimal digits, for example
// "0" or "1".
QString PfcInputText(const PfcDesign& design, const QString& key)
{
    if (key == QStringLiteral("use_D")) return QString::number(design.use_D);
    const QString* field = FieldOf(design, key);
    return field ? *field : QString();
}
