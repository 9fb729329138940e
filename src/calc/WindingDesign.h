#pragma once

#include <optional>
#include <vector>

// The currents the winding has to carry and the copper they need.
struct WindingCurrents {
    double Irms;  // RMS of the current rising linearly from the valley by dI, A
    double Iac;   // RMS of the triangular ripple alone, A
    double Sreq;  // copper cross-section needed at the allowed density, mm²
};

WindingCurrents ComputeWindingCurrents(double Inom_A, double dI_A, double j_Apmm2);

// The copper for a winding of known RMS and ripple currents: their sum at the allowed density.
WindingCurrents WindingCurrentsOf(double Irms_A, double Iac_A, double j_Apmm2);

// Skin depth in copper, mm, at F kHz.
double SkinDepth(double F_kHz);

// The chosen wire and strands.
struct WireChoice {
    int wireRow;     // row of the wire table
    int strands;     // parallel strands
    double dw;       // bare diameter, mm
    double Sstrand;  // copper cross-section of one strand, mm²
    double Seff;     // cross-section of one strand that carries the AC current (skin effect), mm²
};

// The wire sized by the winding itself: as few strands as the largest wire allows, more
// strands of thinner wire while the skin layer cannot carry the ripple.
// No value when the strand count grows beyond anything countable.
std::optional<WireChoice> ChooseWireAutomatic(const WindingCurrents& currents, double j_Apmm2, double delta_mm);

// The wire from the diameter the user wants: rounded up to the next standard size.
struct WantedWireChoice {
    WireChoice wire;
    double dprov;             // the diameter in use, mm
    bool cappedTo1_5;         // the wanted diameter was above 1.5 mm
    bool replaced;            // the wanted diameter was not a standard size
    double wantedBeforeNotice; // the diameter named in the notice, mm
    bool tooManyStrands;      // the strands grow beyond anything countable: wire is not set
};
WantedWireChoice ChooseWireWanted(double dprov_mm, const WindingCurrents& currents, double j_Apmm2,
                                                 double delta_mm);

// The wire by the design's rule: from the wanted diameter when one is given (that choice kept in
// `wanted`), automatic otherwise. No value when the strands grow beyond anything countable.
std::optional<WireChoice> ChooseWire(const WindingCurrents& currents, double j_Apmm2, double delta_mm,
                                     std::optional<double> wantedDiameter_mm,
                                     std::optional<WantedWireChoice>& wanted);

// Copper and fill that follow from a wire choice.
struct CopperFigures {
    double Scu;    // copper of all strands, mm²
    double Jmax;   // current density at RMS plus ripple, A/mm²
    double Kfill;  // bare copper of all turns over the window area
};
CopperFigures ComputeCopperFigures(const WireChoice& wire, const WindingCurrents& currents, int N, double An_mm2);

// One layer of the winding inside the ring's window.
struct Layer {
    long long turns;    // wire passes that fit in the layer
    double turnLength;  // length of one turn in the layer, mm
};

// The window filled layer by layer from its edge toward its centre. Row 0 is the bare core,
// the last row an end row of 0 turns.
struct LayerModel {
    double dpitch = 0;        // wire pitch, mm
    std::vector<Layer> rows;  // row 0 bare core, then the layers, then the end row
    long long capacity = 0;   // wire passes that fit in all layers filled
    bool tooManyLayers = false;  // the window would take more layers than any real winding
};

// One layer as the wire passes fill it.
struct LaidLayer {
    long long passes = 0;            // wire passes laid in the layer
    long long capacity = 0;          // passes the layer holds
    double turnLength_mm = 0;        // length of one turn in the layer
    double freeBefore_mm = 0;        // the window's free diameter inside the layers before this one
    double centreDiameter_mm = 0;    // diameter of the circle the wire centres lie on
};

// The passes laid into the layers of the model in order, from the window's edge toward its centre:
// the one walk that the wire length, the window area taken, the layout figures and the winding
// picture all read.
struct LaidWinding {
    std::vector<LaidLayer> layers;  // only the layers that hold passes
    long long unlaid = 0;           // passes left over when the layers are full
    double freeDiameter_mm = 0;     // the window's diameter left inside the innermost used layer (0 when none)
};

LaidWinding LayPasses(const LayerModel& model, double ID_mm, long long passes);

// More layers than this is no choke; the model stops there rather than run without end.
inline constexpr int kMaxLayers = 1000000;

// Centre distance of neighbouring wires: the enamelled diameter with room for imperfect laying, mm.
double WirePitch(double insulated_mm);

// Lays layers of wires at the pitch `dpitch` until the window is full, or until `passesNeeded`
// passes have room when it is given (the layers beyond are never used).
LayerModel FillLayers(double dpitch_mm, double OD_mm, double ID_mm, double H_mm,
                      std::optional<long long> passesNeeded = std::nullopt);
