#pragma once

#include "calc/MaterialLibrary.h"

#include <optional>

// The electrical requirement turned into volt-seconds and the current that biases the core.
struct OperatingPoint {
    double duty;    // fraction of the period with the switch on
    double ton;     // on-time, µs
    double Vus;     // volt-seconds across the choke during the on-time, V·µs
    double L;       // required inductance in use, µH
    double Ibias;   // current at which the inductance is required, A
};

struct OperatingInputs {
    bool otherApplication;  // false: output choke (Uimp pulse, Udc output)
    bool useMinCurrent;     // the inductance follows from the minimum current
    double L_uH, Uimp_V, Udc_V, Inom_A, Imin_A, F_kHz;
};

OperatingPoint ComputeOperatingPoint(const OperatingInputs& in);

// The core as the magnetic design sees it.
struct MagneticCore {
    double AeStack_mm2;
    double le_mm;
};

// Turns under DC bias and the core's state at the rated current.
struct TurnsResult {
    double AL0;  // inductance factor without bias, µH per turn²
    int N;       // turns
    double Hm;   // field at the rated current, A/m
    double mue;  // effective permeability at the rated current
    double AL;   // inductance factor at the rated current, µH per turn²
};

// Inductance factor of the core at a permeability, µH per turn².
double InductanceFactor(double mu, const MagneticCore& core);

// Field strength of N turns carrying I on the mean path, A/m.
double FieldStrength(int N, double I_A, const MagneticCore& core);

// The field of t.N turns carrying I, and the permeability and inductance factor the material keeps
// there (t.Hm, t.mue, t.AL). False when the field runs beyond the material's curve.
bool BiasAt(double I_A, const Material& material, const MagneticCore& core, TurnsResult& t);

// Inductance of N turns on the core carrying a DC current I, µH: N²·AL at the field of I, with the
// same rules as the turns search (at 0 A it is L0, at the rated current Lnom). No value when the
// field runs beyond the material's curve.
std::optional<double> InductanceAtCurrent(const Material& material, const MagneticCore& core, int N, double I_A);

// A winding of N turns as FindTurns leaves it, evaluated at the rated current: for a design whose
// turns are kept while something else changes. No value when the field runs beyond the curve.
std::optional<TurnsResult> TurnsAt(int N, const Material& material, const MagneticCore& core, double Inom_A);

// Ten passes of N = ceil(sqrt(L / AL)) with AL falling under the bias field, then the
// values at the rated current. No value when the field runs beyond the material's curve;
// a turns count too large to be counted is reported the same way as non-finite (tooLarge).
struct TurnsOutcome {
    std::optional<TurnsResult> turns;  // empty: stopped
    bool tooLarge = false;             // stopped because N would not fit an integer
};
TurnsOutcome FindTurns(const Material& material, const MagneticCore& core, const OperatingPoint& op, double Inom_A);

// The choke at its rated current.
struct RatedValues {
    double Lnom;  // inductance at the rated current, µH
    double L0;    // inductance without current, µH
    double dI;    // peak-to-peak ripple, A
    double Ipk;   // peak current, A
    double Hpk;   // field at the peak current, A/m
    double Bmax;  // flux density at the peak current, T
    double Bac;   // amplitude of the AC flux density, T
    double Pv;    // core loss density, mW/cm³
};

// No value when the peak field lies beyond the filled part of the material's B(H) curve.
std::optional<RatedValues> ComputeRatedValues(const Material& material, const MagneticCore& core,
                                              const OperatingPoint& op, const TurnsResult& turns, double Inom_A,
                                              double F_kHz);

// The flux density at a field, read from the material's B(H) table at the largest multiple of
// 100 A/m not above it, T. No value beyond the filled part of the table.
std::optional<double> FluxDensityAtField(const Material& material, double H_Apm);

// Amplitude of the AC flux density of N turns carrying a swing of Vus V·µs: half the swing, T.
double FluxAmplitude(double Vus, const MagneticCore& core, int N);
