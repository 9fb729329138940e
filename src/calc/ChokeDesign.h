#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <utility>

// The seven texts of the core group: five copied from the catalogue, two derived.
struct CoreTexts {
    QString OD, ID, H, Ae, An, le, Ve;
};

// The numbers of the selected ring, taken from its texts at selection time only,
// and the stack quantities derived from them at every calculation.
struct CoreNumbers {
    double OD = 0;       // outer diameter of one ring, mm
    double ID = 0;       // inner diameter of one ring, mm
    double H = 0;        // height of one ring, mm
    double Ae = 0;       // magnetic cross-section of one ring, mm²
    double le = 0;       // mean magnetic path length, mm
    int stackCount = 1;  // rings in the stack
    double AeStack = 0;  // cross-section of the stack, mm²
    double An = 0;       // window area of one ring, mm²
    double Ve = 0;       // core volume of the stack, cm³
};

// Every result as shown, with the three unit labels that change with the value.
struct ResultTexts {
    QString Lnom, LnomUnit, L0, L0Unit, N, dw, strands, Kfill, Jmax, lw, Rw, RwUnit, AL, mue, Bmax, Pcore,
        Pwind, Ptot, dT, Ipk, dI;

    void clear() { *this = ResultTexts{}; }
    bool empty() const;

    // Every result text and unit label with its field name, in the order they are reported.
    std::array<std::pair<QStringView, const QString*>, 21> Named() const;
};

// One choke design: the inputs exactly as typed, the three mode flags, the selected core
// and every result as display text.
struct ChokeDesign {
    // Inputs as typed (decimal comma or point); the starting values are the program's defaults.
    QString L = QStringLiteral("20");         // required inductance, µH
    QString Inom = QStringLiteral("10");      // rated current, A
    QString Imin = QStringLiteral("1");       // minimum current, A
    QString Uimp = QStringLiteral("24");      // pulse amplitude / voltage with the switch on, V
    QString Udc = QStringLiteral("12");       // DC output / voltage with the switch off, V
    QString F = QStringLiteral("100");        // switching frequency, kHz
    QString j = QStringLiteral("7");          // allowed current density, A/mm²
    QString dprov = QStringLiteral("1");      // wanted wire diameter, mm
    QString stek = QStringLiteral("1");       // rings in the stack
    QString mater = QStringLiteral("125u Kool Mu Magnetics");
    QString core = QStringLiteral("D 27,69");

    int another = 0;  // 0: output choke, 1: choke of another application
    int use_D = 0;    // wind with the wanted wire diameter
    int us_Imin = 0;  // derive the inductance from the minimum current

    CoreTexts coreText;
    CoreNumbers coreValue;
    ResultTexts result;
};

// The decimal-text rule for the eight decimal inputs: commas become points in the text itself,
// then the longest leading decimal number is read (as atof, without inf, nan or hexadecimal forms).
double ReadDecimalText(QString& text);

// The same reading without touching the text: leading blanks, sign, digits, point, fraction, exponent.
// Empty or non-numeric text gives 0; a number too large for a double gives an infinity of its sign.
double ParseLeadingDecimal(const QString& text);

// Whether a text, as it stands, begins with what the decimal-text rule or the integer rule reads a
// number from (a value that does not is read as 0 without a word).
bool BeginsWithDecimalNumber(const QString& text);
bool BeginsWithWholeNumber(const QString& text);

// The integer rule (as atoi): leading blanks, optional sign, digits; anything else gives 0.
// Values beyond the range of int are clamped to it.
int ParseLeadingInteger(const QString& text);
