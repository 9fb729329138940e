#pragma once

#include "calc/AcWinding.h"
#include "calc/ChokeDesign.h"
#include "calc/DesignNumbers.h"
#include "pfc/PfcInputs.h"

#include <optional>
#include <vector>

// The boost choke of a power-factor corrector over a half cycle of the line, at the lowest and the
// highest line voltage, on the same rules as the main calculation: the turns search under bias, the
// inductance under a DC current, the loss density, the wire, the layers and the thermal rule.

// Samples of a half line cycle, at the mid-points of equal steps of the phase angle.
inline constexpr int kPfcSamples = 360;

// The choke at one instant of the half cycle.
struct PfcSample {
    double theta_deg;  // phase angle of the line, degrees
    double v_V;        // rectified line voltage
    double i_A;        // line current: the choke's current averaged over a switching period
    double duty;       // fraction of the switching period with the switch on
    double Vus;        // volt-seconds across the choke while the switch is on, V·µs
    double L_uH;       // inductance of the winding at the current i
    double dI_A;       // peak-to-peak ripple
    double Bac_T;      // amplitude of the AC flux density
    double Pv_mWpcm3;  // core loss density
};

// The choke at one line voltage.
struct PfcLine {
    double Vac = 0;       // line voltage, V rms
    double Iac = 0;       // line current, A rms
    double Ipk = 0;       // crest of the line current, A
    std::vector<PfcSample> samples;
    double Irms = 0;      // RMS of the choke's current over the half cycle, ripple included, A
    double IrmsAc = 0;    // RMS of the ripple alone, A
    double dI_max = 0;    // largest peak-to-peak ripple, A
    double I_peak = 0;    // largest current, crest of the ripple included, A
    double H_peak = 0;    // field at that current, A/m
    double Bmax = 0;      // flux density at that current, T
    double Pv_mean = 0;   // loss density averaged over the half cycle, mW/cm³
    LossResult losses{};  // core and winding losses, resistance and temperature rise at this line
    AcWindingLoss ac{};   // the same with the winding's AC resistance, when the samples are kept
};

// The numbers of one PFC design on one core and material, as far as the calculation got. Its winding
// is sized for the low line's currents.
struct PfcNumbers : WindingNumbers {
    RunOutcome outcome = RunOutcome::Completed;
    double D_crest = 0;     // duty cycle at the crest of the low line
    double Vus_crest = 0;   // volt-seconds there, V·µs
    double Lreq = 0;        // inductance required at the low line's crest current, µH
    TurnsResult turns{};    // N, AL0 and the state at the low line's crest current
    double L0 = 0;          // inductance without current, µH
    double L_crest = 0;     // inductance at the low line's crest current, µH
    PfcLine low, high;
    bool highGoverns = false;  // the high line loses more; the low line governs when the losses are equal

    const PfcLine& Governing() const { return highGoverns ? high : low; }
};

// The numbers-only calculation. The inputs must have passed FindRejectedPfcInput and the core
// FindRejectedCore, with its stack quantities set; nothing here writes a text or shows a message.
// Without `keepSamples` the lines keep their figures but not the samples of their half cycles, nor
// the winding's loss with its AC resistance, which is worked out from them.
PfcNumbers ComputePfcNumbers(const PfcCase& c, const Material& material, const CoreNumbers& core,
                             bool keepSamples = true);

// The line current at a line voltage: the input power Pout / eff drawn at unity power factor, A rms.
double LineCurrent(const PfcCase& c, double Vac);
