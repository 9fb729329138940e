/*
 * Turns a calculated winding layout into plain numbers for the picture, places each pass as a
 * circle in the view from above, and writes the caption lines. Every count of passes clamps each
 * layer's passes to 0..capacity, so the number drawn matches the number checked against
 * kMaxDrawnWires and the number the captions report.
 */
#include "plot/WindingPicture.h"

#include "calc/Constants.h"
#include "calc/WireTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// NaN and infinities fail isfinite, so Drawable rejects them as well as zero and negative sizes.
bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

}  // namespace

QString WindingLengthText(double mm, int decimals)
{
    // QString::number writes a point whatever the locale. Example: 1.25 with 3 decimals gives
    // "1.250" and then "1.25", and 2 gives "2". Zeros are trimmed only after a point, so "100"
    // keeps its zeros.
    QString text = QString::number(mm, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text;
}

long long WindingPicture::PassesLaid() const
{
    long long laid = 0;
    // A negative capacity counts as 0, and passes beyond a layer's capacity are not counted.
    // Example: 12 passes in a layer of capacity 10 count as 10.
    for (const WindingLayerFill& layer : layers) laid += std::clamp(layer.passes, 0LL, std::max(layer.capacity, 0LL));
    return laid;
}

bool WindingPicture::Drawable() const
{
    return Positive(OD_mm) && Positive(ID_mm) && OD_mm > ID_mm && Positive(H_mm) && stackCount >= 1 &&
           Positive(pitch_mm) && Positive(insulated_mm) && strands >= 1;
}

double LayerRadius_mm(const WindingPicture& p, std::size_t layer)
{
    // A layer with room for one pass is what is left of the window's middle.
    if (layer >= p.layers.size() || p.layers[layer].capacity == 1) return 0.0;
    // A negative centre diameter gives radius 0.
    return std::max(0.0, p.layers[layer].centreDiameter_mm / 2.0);
}

std::vector<PlacedWire> PlaceWindingWires(const WindingPicture& p)
{
    std::vector<PlacedWire> wires;
    // The count is checked before the reserve, so the allocation never exceeds kMaxDrawnWires
    // entries.
    if (!p.Drawable() || p.PassesLaid() > kMaxDrawnWires) return wires;
    wires.reserve(std::size_t(p.PassesLaid()));
    long long pass = 0;
    for (std::size_t k = 0; k < p.layers.size(); ++k) {
        const WindingLayerFill& layer = p.layers[k];
        const long long count = std::clamp(layer.passes, 0LL, std::max(layer.capacity, 0LL));
        const double radius = LayerRadius_mm(p, k);
        for (long long i = 0; i < count; ++i, ++pass) {
            // The passes of a layer sit at equal angles from angle 0 at the right. Example: 4
            // passes go to 0°, 90°, 180° and 270°. The pass counter runs on across layers.
            const double angle = 2.0 * kPi * double(i) / double(count);
            PlacedWire wire;
            wire.centre_mm = QPointF(radius * std::cos(angle), radius * std::sin(angle));
            wire.diameter_mm = p.insulated_mm;
            wire.layer = int(k);
            wire.pass = pass;
            // Drawable guarantees at least one strand, so the modulo is defined. With 3 strands,
            // passes 0, 1 and 2 are strands 0, 1 and 2, and pass 3 is strand 0 of the next turn.
            wire.strand = int(pass % p.strands);
            wires.push_back(wire);
        }
    }
    return wires;
}

std::optional<WindingPicture> WindingPictureFor(const DesignNumbers& n, const CoreNumbers& core)
{
    const bool laid = IsCompleted(n.outcome) || n.outcome == RunOutcome::StoppedByWindow;
    // A run stopped by the window still counts as laid. A picture also needs at least two layer
    // rows and a wire row inside the wire table.
    if (!laid || n.layers.rows.size() < 2 || n.wire.wireRow < 0 || std::size_t(n.wire.wireRow) >= WireTable().size())
        return std::nullopt;
    return WindingPictureOf(ComputeWindingLayout(n, core));
}

QStringList WindingCaptions(const WindingPicture& p)
{
    QStringList lines;
    lines << QCoreApplication::translate("Plots", "Витков N = %1, жил %2, проходов %3").arg(p.N).arg(p.strands).arg(p.Passes());
    if (p.layers.empty())
        lines << QCoreApplication::translate("Plots", "слоев 0");
    else
        lines << QCoreApplication::translate("Plots", "слоев %1, в последнем %2 из %3")
                     .arg(p.layers.size())
                     .arg(p.layers.back().passes)
                     .arg(p.layers.back().capacity);
    lines << QCoreApplication::translate("Plots", "диаметр провода с изоляцией %1 мм").arg(WindingLengthText(p.insulated_mm, 3));
    lines << QCoreApplication::translate("Plots", "свободный диаметр окна %1 мм").arg(QString::number(p.freeDiameter_mm, 'f', 1));
    // The line appears when the clamped count of laid passes falls short of strands × N.
    if (!p.Fits())
        lines << QCoreApplication::translate("Plots", "не помещается: в окне места для %1 проходов из %2").arg(p.PassesLaid()).arg(p.Passes());
    if (p.PassesLaid() > kMaxDrawnWires)
        lines << QCoreApplication::translate("Plots", "проходов больше %1: слои показаны сплошными кольцами").arg(kMaxDrawnWires);
    return lines;
}

WindingPicture WindingPictureOf(const WindingLayout& layout)
{
    WindingPicture picture;
    picture.OD_mm = layout.OD_mm;
    picture.ID_mm = layout.ID_mm;
    picture.H_mm = layout.H_mm;
    picture.stackCount = layout.stackCount;
    picture.pitch_mm = layout.dpitch_mm;
    picture.insulated_mm = layout.insulated_mm;
    picture.N = layout.N;
    picture.strands = layout.strands;
    for (const LaidLayer& layer : layout.layers)
        picture.layers.push_back({layer.passes, layer.capacity, layer.centreDiameter_mm});
    picture.freeDiameter_mm = layout.freeDiameter_mm;
    return picture;
}
