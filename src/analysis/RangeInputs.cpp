/*
 * Reads the range's six boxes from their texts into RangeInputs and refuses the first box it
 * cannot take. ReadRangeInputs first reads every box as a number, with an empty box taking its
 * default from the design or the constants, and then Check tests the values in box order. Each
 * refusal carries its box, the words that follow "нужно" and, for a span turned round, the box it
 * must not fall below. The messages write a refusal by caption for the window or by key for the
 * command line.
 */
#include "analysis/RangeInputs.h"

#include "calc/Messages.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

const std::array<RangeBoxInfo, kRangeBoxes>& Boxes()
{
    // The order must follow RangeBox, because InfoOf and ReadBoxes index by it. QT_TRANSLATE_NOOP
    // only marks the texts for translation; they stay untranslated in this static table and are
    // translated in InfoOf.
    static const std::array<RangeBoxInfo, kRangeBoxes> boxes = {{
        {QStringLiteral("Uimp_min"), QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Uimp от")), unit::kVolt,
         QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Наименьшая амплитуда импульса (напряжение при включенном ключе); пусто - как в расчете"))},
        {QStringLiteral("Uimp_max"), QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Uimp до")), unit::kVolt,
         QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Наибольшая амплитуда импульса (напряжение при включенном ключе); пусто - как в расчете"))},
        {QStringLiteral("I_min"), QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "I от")), unit::kAmpere,
         QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Наименьший ток нагрузки; пусто - номинальный ток расчета"))},
        {QStringLiteral("I_max"), QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "I до")), unit::kAmpere,
         QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Наибольший ток нагрузки; пусто - номинальный ток расчета"))},
        {QStringLiteral("Ta"), QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Tсреды")), unit::kDegreeCelsius,
         QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Температура воздуха вокруг дросселя, от -40 до 85 °C; пусто - 25 °C"))},
        {QStringLiteral("T_wire"), QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Tпровода доп.")), unit::kDegreeCelsius,
         QString::fromUtf8(QT_TRANSLATE_NOOP("Range", "Допустимая температура провода (класс нагревостойкости эмали), от 100 до 250 °C; "
                        "пусто - 155 °C"))},
    }};
    return boxes;
}

// A decimal number with a point or a comma and an optional sign, nothing else around it but blanks.
std::optional<double> ReadNumber(const QString& text)
{
    // Takes an optional sign, then digits with an optional fraction, or a fraction alone. "5." and
    // ".5" pass; ".", "1e3" and inner blanks are refused. Commas become points first, so "2,5"
    // reads 2.5, while "1,000.5" becomes "1.000.5" and is refused.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString point = text.trimmed().replace(u',', u'.');
    if (!pattern.match(point).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = point.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;  // more digits than any number holds
    return value;
}

RangeInputError Refused(RangeBox box, const QString& need) { return {box, need, std::nullopt}; }

// For example, Uimp до 20 below Uimp от 24 gives "число не меньше 24" with UimpMin as the box not
// to fall below.
RangeInputError TurnedRound(RangeBox box, RangeBox lower, double lowest)
{
    return {box, QCoreApplication::translate("Range", "число не меньше %1").arg(RangeValueText(lowest)), lower};
}

// A pulse amplitude the design's own voltages could have: positive volt-seconds across the choke.
std::optional<RangeInputError> CheckVoltage(RangeBox box, double Uimp_V, const DesignCase& c)
{
    // In the design's own application Uimp must be above 0 and not below Udc: with Udc 12, an Uimp
    // of 10 is refused. In another application Uimp may be 0, provided Uimp + Udc stays above 0.
    if (!c.otherApplication) {
        if (!(Uimp_V > 0)) return Refused(box, QCoreApplication::translate("Range", "число больше 0"));
        if (Uimp_V < c.in.Udc)
            return Refused(box, QCoreApplication::translate("Range", "число не меньше напряжения после дросселя (%1 В)")
                                    .arg(RangeValueText(c.in.Udc)));
        return std::nullopt;
    }
    if (Uimp_V < 0) return Refused(box, QCoreApplication::translate("Range", "число не меньше 0"));
    if (!(Uimp_V + c.in.Udc > 0)) return Refused(box, QCoreApplication::translate("Range", "число больше 0"));
    return std::nullopt;
}

std::optional<RangeInputError> CheckSpan(RangeBox box, double value, double lowest, double highest)
{
    // Both ends are included: Ta 85 passes, and 85.5 is refused.
    if (value >= lowest && value <= highest) return std::nullopt;
    return Refused(box, QCoreApplication::translate("Range", "число от %1 до %2").arg(RangeValueText(lowest), RangeValueText(highest)));
}

// Every box as a number: its own text, or its default when empty.
std::optional<RangeInputError> ReadBoxes(const RangeTexts& texts, const std::array<double, kRangeBoxes>& defaults,
                                         std::array<double, kRangeBoxes>& values)
{
    // Stops at the first box that is not a number, leaving the later values unread. A box of only
    // blanks counts as empty and takes its default; the refusal quotes the text trimmed.
    for (std::size_t i = 0; i < kRangeBoxes; ++i) {
        const QString& text = texts[i];
        if (text.trimmed().isEmpty()) {
            values[i] = defaults[i];
            continue;
        }
        const std::optional<double> number = ReadNumber(text);
        if (!number) return Refused(RangeBox(i), QCoreApplication::translate("Range", "число, а не «%1»").arg(text.trimmed()));
        values[i] = *number;
    }
    return std::nullopt;
}

std::optional<RangeInputError> Check(const RangeInputs& r, const DesignCase& c)
{
    // Each Uimp box is checked on its own before their order. I_max needs no check of its own
    // against 0, since it may not fall below I_min, which may not fall below 0. Only the first
    // failure is returned.
    if (auto e = CheckVoltage(RangeBox::UimpMin, r.Uimp_min_V, c)) return e;
    if (auto e = CheckVoltage(RangeBox::UimpMax, r.Uimp_max_V, c)) return e;
    if (r.Uimp_max_V < r.Uimp_min_V) return TurnedRound(RangeBox::UimpMax, RangeBox::UimpMin, r.Uimp_min_V);
    if (r.I_min_A < 0) return Refused(RangeBox::IMin, QCoreApplication::translate("Range", "число не меньше 0"));
    if (r.I_max_A < r.I_min_A) return TurnedRound(RangeBox::IMax, RangeBox::IMin, r.I_min_A);
    if (auto e = CheckSpan(RangeBox::Ta, r.Ta_C, kMinAmbient_C, kMaxAmbient_C)) return e;
    return CheckSpan(RangeBox::WireRating, r.wireRating_C, kMinWireRating_C, kMaxWireRating_C);
}

}  // namespace

RangeBoxInfo InfoOf(RangeBox box)
{
    // Copies the entry and translates its caption and tip on each call. The key stays as written
    // because it is the command line's and the settings file's.
    RangeBoxInfo info = Boxes()[std::size_t(box)];
    for (QString* text : {&info.caption, &info.tip}) *text = Translated("Range", *text);
    info.unit = DisplayedUnit(info.unit);
    return info;
}

RangeReading ReadRangeInputs(const RangeTexts& texts, const DesignCase& c, double tolerance_pct)
{
    // Follows RangeBox's order: both Uimp boxes default to the design's Uimp and both currents to
    // its rated current.
    const std::array<double, kRangeBoxes> defaults = {c.in.Uimp, c.in.Uimp, c.in.Inom,
                                                      c.in.Inom, kAmbient_C, kDefaultWireRating_C};
    std::array<double, kRangeBoxes> v{};
    RangeReading reading;
    // On a read error the inputs stay default-constructed. The braces fill RangeInputs' fields in
    // box order and pass the tolerance on unchecked.
    if ((reading.error = ReadBoxes(texts, defaults, v))) return reading;
    reading.inputs = {v[0], v[1], v[2], v[3], v[4], v[5], tolerance_pct};
    // The inputs are filled even when Check refuses them, so callers must test `error` first.
    reading.error = Check(reading.inputs, c);
    return reading;
}

double WireRatingOf(const RangeTexts& texts)
{
    // Reads only the rating box, apart from the design. An empty box, text that is not a number or
    // a rating outside 100–250 °C gives the default: "300" gives 155.
    const std::optional<double> typed = ReadNumber(TextOf(texts, RangeBox::WireRating));
    if (!typed || CheckSpan(RangeBox::WireRating, *typed, kMinWireRating_C, kMaxWireRating_C)) return kDefaultWireRating_C;
    return *typed;
}

QString RangeInputMessage(const RangeInputError& error)
{
    const QString box = InfoOf(error.box).caption;
    // When a box must not fall below another, the lower box's caption follows in parentheses.
    if (!error.notBelow) return QCoreApplication::translate("Range", "В поле «%1» нужно %2.").arg(box, error.need);
    return QCoreApplication::translate("Range", "В поле «%1» нужно %2 («%3»).").arg(box, error.need, InfoOf(*error.notBelow).caption);
}

QString RangeInputKeyMessage(const RangeInputError& error)
{
    const QString key = InfoOf(error.box).key;
    // The same by keys: "Uimp_max: нужно число не меньше 24 (Uimp_min)".
    if (!error.notBelow) return QCoreApplication::translate("Range", "%1: нужно %2").arg(key, error.need);
    return QCoreApplication::translate("Range", "%1: нужно %2 (%3)").arg(key, error.need, InfoOf(*error.notBelow).key);
}

// Uses six significant digits: 24 shows as "24", 0.1 + 0.2 as "0.3", and 1234567 as "1.23457e+06".
QString RangeValueText(double value) { return QString::number(value, 'g', 6); }
