#pragma once

#include "calc/Constants.h"
#include "calc/WindingDesign.h"

// What the losses need of the design.
struct LossInputs {
    long long passes;  // strands·N wire passes through the window
    int strands;
    double Sstrand_mm2;
    double Irms_A;
    double Pv_mWpcm3;
    double OD_mm, ID_mm, H_mm;  // one ring
    double Ve_cm3;              // the whole stack
};

struct LossResult {
    double lw;     // length of one strand, m
    double Awind;  // window area taken by the winding, mm²
    double Dout;   // outer diameter of the wound choke, mm
    double Hout;   // height of the wound choke, mm
    double Ssurf;  // cooling surface, cm²
    double Pcore;  // core loss, W
    double Rw;     // winding resistance at the final temperature, Ω
    double Pwind;  // winding loss, W
    double Ptot;   // total loss, W
    double dT;     // temperature rise, °C
};

// What the thermal rule takes: the copper of the winding, its cooling surface, the core's loss and
// the current whose square heats the copper, in air at `ambient_C`.
struct ThermalInputs {
    double lw_m;         // length of one strand
    double Sstrand_mm2;  // copper of one strand
    int strands;
    double Ssurf_cm2;    // cooling surface of the wound choke
    double Pcore_W;
    double I_A;          // RMS of the current, or the square root of the effective square current
    double ambient_C;
};

struct ThermalResult {
    double Rw;     // winding resistance at the final temperature, Ω
    double Pwind;  // winding loss, W
    double Ptot;   // total loss, W
    double dT;     // temperature rise, °C
};

// Resistance, losses and rise settled over five passes, the copper at the ambient temperature plus
// the rise of the pass before.
ThermalResult SettleTemperature(const ThermalInputs& in);

// Core loss of a loss density over the core's volume, W (mW/cm³ · cm³).
double CoreLoss_W(double Pv_mWpcm3, double Ve_cm3);

// The outer size of a wound choke, mm: the winding's area laid around the outside of a core of
// outer diameter `OD_mm` and over both faces of its height `H_mm`.
struct WoundSize {
    double Dout;  // outer diameter
    double Hout;  // height
};
WoundSize WoundOuterSize(double OD_mm, double H_mm, double Awind_mm2);

// Wire length from the layers the passes fill, the outer size of the wound choke, and resistance,
// losses and temperature rise settled over five passes, the copper at the ambient temperature plus
// the rise. The layers must have room for all passes.
LossResult ComputeLosses(const LossInputs& in, const LayerModel& layers, double ambient_C = kAmbient_C);
