#pragma once

#include "analysis/DesignTable.h"
#include "calc/AcWinding.h"
#include "calc/StrandsTable.h"

#include <QString>

#include <array>
#include <vector>

// The winding with its AC resistance as the window, the report and the PFC choke write it: one
// caption per figure, in the program's language, values with a point.

enum class AcFigure { Layers, Fr1, Pwind, Ptot, dT };

// "Потери в обмотке с учетом частоты".
QString AcFigureCaption(AcFigure figure);

// The figure's value as shown ("%.3f" W, "%.0f" K, "%.2f" for Fr) and its unit.
QString AcFigureValue(const AcWindingLoss& ac, AcFigure figure);
QString AcFigureUnit(AcFigure figure);

// The five figures as lines of a design's table.
std::vector<DesignTableLine> AcWindingLines(const AcWindingLoss& ac);

// One line on the AC winding beside the DC figures: "С сопротивлением обмотки на частоте: Fr 5.22
// (1 слой), Pwind 0.775 Вт против 0.750 Вт, Ptot 1.150 Вт, dT 25 °C против 24 °C".
QString AcWindingSummary(const AcWindingLoss& ac, const LossResult& dc);

// The strands table's columns: headings, and a row's texts ("не помещается" in place of the layers
// of a row that does not fit, dashes for its figures; its copper and fill stand, they say why).
inline constexpr std::size_t kStrandsColumns = 8;
std::array<QString, kStrandsColumns> StrandsHeadings();
std::array<QString, kStrandsColumns> StrandsRowTexts(const StrandsRow& row);
