#include "calc/Losses.h"

#include "calc/Constants.h"

#include <cmath>

double CoreLoss_W(double Pv_mWpcm3, double Ve_cm3) { return Pv_mWpcm3 * Ve_cm3 / 1000.0; }

ThermalResult SettleTemperature(const ThermalInputs& in)
{
    ThermalResult r{};
    for (int pass = 0; pass < 5; ++pass) {
        const double copperTemp_C = r.dT + in.ambient_C;
        r.Rw = kCopperResistivity20 * in.lw_m * (1.0 + kCopperTempCoefficient * (copperTemp_C - 20.0)) /
               in.Sstrand_mm2 / in.strands;
        r.Pwind = r.Rw * in.I_A * in.I_A;
        r.Ptot = in.Pcore_W + r.Pwind;
        r.dT = std::pow(1000.0 * r.Ptot / in.Ssurf_cm2, kRiseExponent);  // mW per cm² of surface
    }
    return r;
}

WoundSize WoundOuterSize(double OD_mm, double H_mm, double Awind_mm2)
{
    // The same area laid around the outside and over the faces of the ring.
    return {std::sqrt(OD_mm * OD_mm + 4.0 * Awind_mm2 / kPi), H_mm + 2.0 * Awind_mm2 / (kPi * OD_mm)};
}

LossResult ComputeLosses(const LossInputs& in, const LayerModel& layers, double ambient_C)
{
    LossResult r{};
    const double p = layers.dpitch;

    // The full layers from the window's edge, then the share of the last one the passes fill.
    const LaidWinding laid = LayPasses(layers, in.ID_mm, in.passes);
    const LaidLayer& last = laid.layers.back();
    double sum = 0.0;
    for (std::size_t k = 0; k + 1 < laid.layers.size(); ++k)
        sum += double(laid.layers[k].passes) * laid.layers[k].turnLength_mm;
    const long long R = last.passes;
    r.lw = (sum + double(R) * last.turnLength_mm) / in.strands / 1000.0;  // one strand, m

    // Full layers plus the filled share of the last one.
    const double Df = last.freeBefore_mm;
    const double inner = Df - 2.0 * p;
    const double W = R > 1 ? in.ID_mm * in.ID_mm - Df * Df + double(R) * (Df * Df - inner * inner) / double(last.capacity)
                           : in.ID_mm * in.ID_mm - Df * Df + p * p;
    r.Awind = kPi / 4.0 * W;
    const WoundSize wound = WoundOuterSize(in.OD_mm, in.H_mm, r.Awind);
    r.Dout = wound.Dout;
    r.Hout = wound.Hout;
    r.Ssurf = kPi * (r.Dout * r.Hout + r.Dout * r.Dout / 2.0) / 100.0;  // mantle and both faces, cm²

    r.Pcore = CoreLoss_W(in.Pv_mWpcm3, in.Ve_cm3);
    const ThermalResult t =
        SettleTemperature({r.lw, in.Sstrand_mm2, in.strands, r.Ssurf, r.Pcore, in.Irms_A, ambient_C});
    r.Rw = t.Rw;
    r.Pwind = t.Pwind;
    r.Ptot = t.Ptot;
    r.dT = t.dT;
    return r;
}
