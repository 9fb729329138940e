#pragma once

#include <span>

// One standard enamelled round wire.
struct WireGauge {
    double bare;       // copper diameter, mm
    double insulated;  // diameter over the enamel, mm
    double area;       // copper cross-section, mm²
};

// The 57 standard sizes from 0.063 to 1.5 mm, ascending.
std::span<const WireGauge> WireTable();

// The largest strand cross-section the winding design uses: that of the 1.5 mm wire, mm².
inline constexpr double kLargestStrandArea_mm2 = 1.767146;
