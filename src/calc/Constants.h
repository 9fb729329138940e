#pragma once

// Physical and numerical constants of the calculation, in one place.

inline constexpr double kPi = 3.141592653589793;

// Permeability of vacuum, µH/m (0.4 pi).
inline constexpr double kMu0_uHpm = 1.2566370614359172;

// Skin depth of copper: delta = kSkinDepthFactor / sqrt(F), mm with F in kHz.
inline constexpr double kSkinDepthFactor = 2.0871;

// Copper resistivity at 20 °C, Ω·mm²/m, and its temperature coefficient, 1/K.
inline constexpr double kCopperResistivity20 = 0.0175;
inline constexpr double kCopperTempCoefficient = 0.00428;

// The most rings a stack holds: more make a core taller than it is wide.
inline constexpr int kMaxStackRings = 3;

// Ambient temperature of the choke, °C.
inline constexpr double kAmbient_C = 25.0;

// A field of one oersted in A/m (1000/4π), the unit the makers' bias fits take.
inline constexpr double kAmperePerMetrePerOersted = 79.5774715459;

// Winding pitch over the enamelled diameter: wires never lie perfectly tight.
inline constexpr double kPitchFactor = 1.15;

// Window fill above which the winding is hard to lay by hand.
inline constexpr double kFillWarningLimit = 0.4;

// Exponent of the empirical rise law dT = (mW per cm² of surface) ^ 0.833.
inline constexpr double kRiseExponent = 0.833;
