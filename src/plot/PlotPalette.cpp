/*
 * Maps a colour choice to a fixed RGB value. Auto takes a colour from a six-colour cycle by the
 * series' index and resolves it through the same switch.
 */
#include "plot/PlotPalette.h"

#include <array>

// The Okabe-Ito colours, distinct for the common kinds of colour blindness and in grey print.
QColor SeriesColour(PlotColour colour, int seriesIndex)
{
    switch (colour) {
    case PlotColour::Blue: return QColor(0x00, 0x72, 0xB2);
    case PlotColour::Red: return QColor(0xD5, 0x5E, 0x00);
    case PlotColour::Green: return QColor(0x00, 0x9E, 0x73);
    case PlotColour::Orange: return QColor(0xE6, 0x9F, 0x00);
    case PlotColour::Purple: return QColor(0xCC, 0x79, 0xA7);
    case PlotColour::Sky: return QColor(0x56, 0xB4, 0xE9);
    case PlotColour::Grey: return QColor(0x8C, 0x8C, 0x8C);
    case PlotColour::Black: return QColor(0x20, 0x20, 0x20);
    case PlotColour::Auto: break;
    }
    static constexpr std::array kCycle{PlotColour::Blue, PlotColour::Red,    PlotColour::Green,
                                       PlotColour::Orange, PlotColour::Purple, PlotColour::Sky};
    // Example: index 7 gives 7 % 6 = 1, Red; a negative index gets the first colour. The recursive
    // call passes a concrete colour, so it ends in the switch.
    return SeriesColour(kCycle[std::size_t(seriesIndex < 0 ? 0 : seriesIndex) % kCycle.size()], 0);
}
