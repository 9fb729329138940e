#pragma once

#include "analysis/OperatingRange.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The operating range as the user reads it, in the window and in the printed report: one row per
// corner, one column per figure with its unit in the heading, the governing corner of each figure
// and the warning on the winding's temperature. Numbers with a point, in the main window's formats.

// From PwindAc to dTAc: the winding with its AC resistance ("~"). The last three, the core at its
// temperature, only for a material with a temperature fit, where they stand beside L.
enum class RangeColumn {
    Uimp, I, Mu, L, Lratio, dI, Ipk, Bmax, Hpeak, Pcore, PcoreDuty, Pwind, Ptot, dT, Twinding, PwindAc, PtotAc, dTAc,
    Tcore, kT, LT
};
inline constexpr std::size_t kRangeColumns = 18;       // the columns of every range
inline constexpr std::size_t kHotCoreColumns = 3;      // Tcore, kT, LT
inline constexpr std::size_t kAllRangeColumns = kRangeColumns + kHotCoreColumns;

// The columns a range shows, in their order: the hot core's beside L when the range has them.
std::vector<RangeColumn> ShownRangeColumns(const OperatingRange& range);

struct RangeColumnInfo {
    QString heading;  // "dI, А"
    QString tip;      // what it is, in a few words
};

// In the program's language.
RangeColumnInfo InfoOf(RangeColumn column);

// A corner's texts by column; a dash for each figure of a corner that stopped.
std::array<QString, kAllRangeColumns> RangeRowTexts(const RangeCorner& corner, double tolerance_pct);

// The name of a row: "Расчет" for the nominal point, "1" to "12" for the corners in their order.
QString RangeRowName(std::optional<std::size_t> corner);

// The corner a column marks as governing: the peak field in Hpeak, the ripple in dI, the inductance
// against the requirement in Lratio (in LT when the range has the hot core), the winding temperature
// in Twinding; none in other columns.
std::optional<std::size_t> GoverningCornerOf(const OperatingRange& range, RangeColumn column);

// The governing corners in words, a line per figure: "Наибольшая пульсация: режим 10 (Uimp 30 В,
// I 12 А, µ −8 %), dI 3.456 А".
QStringList GoverningTexts(const OperatingRange& range);

// The warning when the hottest winding runs above the wire's rated temperature; empty otherwise.
QString OverheatText(const OperatingRange& range);

// Why a corner has no figures, when it stopped: "Режим 4 (Uimp 24 В, I 54 А, µ −30 %): напряженность
// поля выходит за кривую материала, расчет прерван", a line each.
QStringList StoppedCornerTexts(const OperatingRange& range);
