#pragma once

#include "analysis/WindingLayout.h"
#include "calc/ChokeDesign.h"
#include "calc/DesignNumbers.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

// The winding picture of one choke: the ring seen from above with every wire pass through its
// window, the ring's cross-section with the layers wrapped round it, and the counts beside them.
// The description is plain numbers, so that any caller can fill it; WindingPictureFor fills it
// from a calculation.

// One layer of the winding in the ring's window.
struct WindingLayerFill {
    long long passes = 0;           // wire passes laid in the layer
    long long capacity = 0;         // passes the layer has room for
    double centreDiameter_mm = 0;   // the circle its wire centres lie on
};

struct WindingPicture {
    double OD_mm = 0.0;         // outer diameter of one ring
    double ID_mm = 0.0;         // inner diameter of one ring
    double H_mm = 0.0;          // height of one ring
    int stackCount = 1;         // rings in the stack
    double pitch_mm = 0.0;      // centre distance of neighbouring wires
    double insulated_mm = 0.0;  // wire diameter over the enamel
    int N = 0;                  // turns
    int strands = 1;            // parallel strands of each turn
    // The layers the passes use, from the ring's inner surface toward the window's centre, each on
    // its circle, or in the middle when it holds a single pass.
    std::vector<WindingLayerFill> layers;
    double freeDiameter_mm = 0.0;  // the window's diameter left free inside the used layers

    long long Passes() const { return (long long)strands * N; }
    long long PassesLaid() const;
    // All passes have a place in the layers.
    bool Fits() const { return PassesLaid() >= Passes(); }
    // Sizes that can be drawn: OD > ID > 0, H > 0, a stack, a positive pitch and wire diameter.
    bool Drawable() const;
};

// The radius of the circle that carries the wire centres of a layer (index into layers), mm: half its
// centre diameter, or 0 for a layer with room for a single pass in the middle.
double LayerRadius_mm(const WindingPicture& picture, std::size_t layer);

// The largest winding drawn pass by pass; beyond it a screen shows no single wire anyway, and the
// layers are drawn as solid rings.
inline constexpr long long kMaxDrawnWires = 250000;

// One wire pass through the window in the view from above: mm from the ring's centre, y up.
struct PlacedWire {
    QPointF centre_mm;
    double diameter_mm = 0.0;  // over the enamel
    int layer = 0;             // index into WindingPicture::layers
    long long pass = 0;        // in winding order from 0; its turn is pass / strands
    int strand = 0;            // of its turn, from 0
};

// The circles the view from above draws: the passes fill the layers in order, each layer's passes
// spread evenly round its circle starting at the right (where the cross-section is cut), the
// strands of a turn side by side. Empty when the picture is not drawable or the winding has more
// than kMaxDrawnWires passes.
std::vector<PlacedWire> PlaceWindingWires(const WindingPicture& picture);

// The picture of a calculated design: its ring, its wire and the layer model filled with its
// passes in order. A design stopped because the winding does not fit shows the layers full and
// says so; no value when the calculation stopped before the winding was laid.
std::optional<WindingPicture> WindingPictureFor(const DesignNumbers& design, const CoreNumbers& core);

// The picture of the winding layout of a completed design, as the analysis of the design gives it.
WindingPicture WindingPictureOf(const WindingLayout& layout);

// A length as the picture writes it: up to `decimals` decimals, a point, no trailing zeros.
QString WindingLengthText(double mm, int decimals);

// The counts written beside the picture, one line each, numbers with a point.
QStringList WindingCaptions(const WindingPicture& picture);

// Draws the picture into an area given in the painter's device pixels, on any paint device (a
// widget, a QImage, a QSvgGenerator, a QPdfWriter); the painter's state is left as it was. The
// circles of the view from above are exactly those of PlaceWindingWires.
void PaintWindingPicture(QPainter& painter, const QRectF& area, const WindingPicture& picture);
