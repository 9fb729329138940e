#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

// The inputs of a PFC boost choke exactly as typed, with the defaults of a typical 300 W
// universal-input design on the shipped catalogue's ring "D 27,69".
struct PfcDesign {
    QString Vac_min = QStringLiteral("85");   // lowest line voltage, V rms
    QString Vac_max = QStringLiteral("265");  // highest line voltage, V rms
    QString Fline = QStringLiteral("50");     // line frequency, Hz: the time axis of the plots only
    QString Vout = QStringLiteral("400");     // DC output voltage, V
    QString Pout = QStringLiteral("300");     // output power, W
    QString eff = QStringLiteral("95");       // efficiency, %
    QString F = QStringLiteral("100");        // switching frequency, kHz
    QString ripple = QStringLiteral("30");    // peak-to-peak ripple at the low line's crest, % of its crest current
    QString j = QStringLiteral("7");          // allowed current density, A/mm²
    QString dprov = QStringLiteral("1");      // wanted wire diameter, mm
    QString stek = QStringLiteral("3");       // rings in the stack
    QString mater = QStringLiteral("60u Kool Mu Magnetics");
    QString core = QStringLiteral("D 27,69");
    int use_D = 0;  // wind with the wanted wire diameter

    friend bool operator==(const PfcDesign&, const PfcDesign&) = default;
};

// The keys of the inputs in file order; `use_D` is the one flag.
const QStringList& PfcKeys();

// The ten decimal inputs, in the window's order.
enum class PfcInput { Vac_min, Vac_max, Fline, Vout, Pout, eff, F, ripple, j, dprov };
inline constexpr int kPfcDecimalInputs = 10;

// What the window says of a decimal input: its key, caption, unit and tooltip.
struct PfcInputInfo {
    QString key;
    QString caption;
    QString unit;
    QString tip;
};
const PfcInputInfo& InfoOf(PfcInput input);

QString& TextOf(PfcDesign& design, PfcInput input);
const QString& TextOf(const PfcDesign& design, PfcInput input);

// An input by its key: texts as they stand, the flag as a whole number. False for an unknown key.
bool SetPfcInput(PfcDesign& design, const QString& key, const QString& value);
QString PfcInputText(const PfcDesign& design, const QString& key);

// The captions of the other inputs, as the window and the messages name them.
inline const QString kPfcStackCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Число колец в пакете"));
inline const QString kPfcUseDiameterCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Использовать желаемый диаметр провода"));
inline const QString kPfcCoreCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Сердечник"));
inline const QString kPfcMaterialCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Материал кольца"));

// The caption of the input that a key holds (the Russian source); the key itself for an unknown one.
QString PfcCaptionOfKey(const QString& key);
