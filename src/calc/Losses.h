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

// Core loss of a loss density over the core's volume, W (mW/cm³ · cm³).
double CoreLoss_W(double Pv_mWpcm3, double Ve_cm3);

// Wire length from the layers the passes fill, the outer size of the wound choke, and resistance,
// losses and temperature rise settled over five passes, the copper at the ambient temperature plus
// the rise. The layers must have room for all passes.
LossResult ComputeLosses(const LossInputs& in, const LayerModel& layers, double ambient_C = kAmbient_C);
