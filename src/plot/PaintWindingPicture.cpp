#include "plot/WindingViews.h"
#include "plot/WindingPicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor kOutlineColour(0x30, 0x30, 0x30);
const QColor kCoreColour(0xE4, 0xE4, 0xE4);
const QColor kHatchColour(0x90, 0x90, 0x90);
const QColor kCentreLineColour(0x80, 0x80, 0x80);
const QColor kTextColour(0x20, 0x20, 0x20);
const QColor kWarningColour(0xB0, 0x1E, 0x1E);
const QColor kWireRimColour(0x5C, 0x2E, 0x10);
// Copper; the turns of a stranded winding alternate with a lighter tone, so that the strands of
// one turn read as a group.
const QColor kWireColours[2] = {QColor(0xC8, 0x72, 0x30), QColor(0xF0, 0xC0, 0x70)};

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
    pen.setCosmetic(false);
    return pen;
}

// A thin dash-dot centre line; its pattern counts in pen widths, so it is given long dashes.
QPen CentreLinePen(double width)
{
    QPen pen = Pen(kCentreLineColour, width);
    pen.setDashPattern({24.0, 5.0, 2.0, 5.0});
    return pen;
}

// Diagonal hatching of a cut face, clipped here: picture files get no clipping from every device.
// Neighbouring rings of a stack are hatched the other way, as separate parts are.
void PaintHatch(QPainter& painter, const QRectF& r, double spacing, double width, bool rising)
{
    painter.setPen(Pen(kHatchColour, width));
    // Rising lines x + y = c, falling ones x - y = c, for y growing downwards.
    const double sign = rising ? 1.0 : -1.0;
    const double lowest = std::min(r.left() + sign * r.top(), r.left() + sign * r.bottom());
    const double highest = std::max(r.right() + sign * r.top(), r.right() + sign * r.bottom());
    for (double c = std::ceil(lowest / spacing) * spacing; c < highest; c += spacing) {
        // Along the line y = (c - x) / sign, within the rectangle.
        const double xa = c - sign * r.top();
        const double xb = c - sign * r.bottom();
        const double x0 = std::max(r.left(), std::min(xa, xb));
        const double x1 = std::min(r.right(), std::max(xa, xb));
        if (x1 > x0) painter.drawLine(QPointF(x0, (c - x0) / sign), QPointF(x1, (c - x1) / sign));
    }
}

void PaintCentreCross(QPainter& painter, QPointF centre, double halfLength, double width)
{
    painter.setPen(CentreLinePen(width));
    painter.drawLine(centre - QPointF(halfLength, 0), centre + QPointF(halfLength, 0));
    painter.drawLine(centre - QPointF(0, halfLength), centre + QPointF(0, halfLength));
}

QPointF WireAt(const PlacedWire& w, const WindingViews& l)
{
    return l.ringCentre + QPointF(w.centre_mm.x(), -w.centre_mm.y()) * l.scale;
}

int WireColourIndex(const WindingPicture& p, long long pass) { return p.strands <= 1 ? 0 : int((pass / p.strands) % 2); }

// The circles of the passes. Large enough to show a rim, each is a circle with its enamel's rim;
// smaller, each is a round dot of the wire's diameter, which every device draws much faster, so
// that tens of thousands of passes paint within a frame and stay small in a vector file.
void PaintWires(QPainter& painter, const WindingPicture& p, const std::vector<PlacedWire>& wires,
                const WindingViews& l)
{
    const double diameter = p.insulated_mm * l.scale;
    const double rim = std::min(l.metrics.Points(0.4), 0.12 * diameter);
    if (diameter >= 3.0 * l.metrics.Points(0.4)) {
        const double radius = (diameter - rim) / 2.0;
        painter.setPen(Pen(kWireRimColour, rim));
        for (const PlacedWire& w : wires) {
            painter.setBrush(kWireColours[WireColourIndex(p, w.pass)]);
            painter.drawEllipse(WireAt(w, l), radius, radius);
        }
        return;
    }
    std::vector<QPointF> dots[2];
    for (const PlacedWire& w : wires) dots[WireColourIndex(p, w.pass)].push_back(WireAt(w, l));
    for (int colour = 0; colour < 2; ++colour) {
        painter.setPen(QPen(kWireColours[colour], diameter, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoints(dots[colour].data(), int(dots[colour].size()));
    }
}

// A winding too large to draw pass by pass: each layer as a ring of wire colour.
void PaintLayerBands(QPainter& painter, const WindingPicture& p, const WindingViews& l)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWireColours[0]);
    for (std::size_t k = 0; k < p.layers.size(); ++k) {
        const double r = LayerRadius_mm(p, k);
        QPainterPath band;
        band.addEllipse(l.ringCentre, (r + p.insulated_mm / 2.0) * l.scale, (r + p.insulated_mm / 2.0) * l.scale);
        const double inner = std::max(0.0, r - p.insulated_mm / 2.0) * l.scale;
        if (inner > 0.0) band.addEllipse(l.ringCentre, inner, inner);
        band.setFillRule(Qt::OddEvenFill);
        painter.drawPath(band);
    }
}

// The cut of the section: a short thick stroke beyond the ring, an arrow toward the viewer's
// sight and the letter.
void PaintCutMark(QPainter& painter, const WindingPicture& p, const WindingViews& l)
{
    const PlotMetrics& m = l.metrics;
    const double em = m.lineHeight;
    const QPointF start = l.ringCentre + QPointF(p.OD_mm / 2.0 * l.scale + 0.3 * em, 0);
    const QPointF end = start + QPointF(0.9 * em, 0);
    painter.setPen(Pen(kOutlineColour, m.Points(1.4)));
    painter.drawLine(start, end);
    const QPointF tip = end + QPointF(0, -0.9 * em);
    painter.setPen(Pen(kOutlineColour, m.Points(0.6)));
    painter.drawLine(end, tip + QPointF(0, 0.3 * em));
    const double head = 0.3 * em;
    const QPointF arrow[] = {tip, tip + QPointF(-head / 2.5, head), tip + QPointF(head / 2.5, head)};
    painter.setBrush(kOutlineColour);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(arrow, 3);
    painter.setPen(kTextColour);
    painter.setFont(m.font);
    painter.drawText(QRectF(start.x() - 0.2 * em, tip.y() - 0.2 * em, 0.7 * em, em), Qt::AlignCenter,
                     QCoreApplication::translate("Plots", "А"));
}

// A dimension from a to b, along x or along y: a thin line with an arrowhead at each end and its
// value beside the middle, below a horizontal line or right of a vertical one (read from below).
void PaintDimension(QPainter& painter, QPointF a, QPointF b, const QString& text, const PlotMetrics& m)
{
    const double em = m.lineHeight;
    const QPointF span = b - a;
    const double length = std::hypot(span.x(), span.y());
    if (!(length > 0.0)) return;
    const QPointF along = span / length;
    const QPointF across(-along.y(), along.x());
    painter.setPen(Pen(kOutlineColour, m.Points(0.35)));
    painter.drawLine(a, b);
    const double head = std::min(0.45 * em, length / 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutlineColour);
    for (const auto& [tip, outward] : {std::pair{a, -along}, std::pair{b, along}}) {
        const QPointF back = tip - outward * head;
        const QPointF arrow[] = {tip, back + across * (head / 4.5), back - across * (head / 4.5)};
        painter.drawPolygon(arrow, 3);
    }
    painter.setPen(kTextColour);
    painter.setFont(m.font);
    const QPointF middle = (a + b) / 2.0;
    const bool horizontal = std::abs(span.x()) >= std::abs(span.y());
    painter.save();
    painter.translate(middle);
    if (!horizontal) painter.rotate(-90.0);
    painter.drawText(QRectF(-5 * em, 0.1 * em, 10 * em, em), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.restore();
}

void PaintViewFromAbove(QPainter& painter, const WindingPicture& p, const WindingViews& l)
{
    const PlotMetrics& m = l.metrics;
    const double ro = p.OD_mm / 2.0 * l.scale;
    const double ri = p.ID_mm / 2.0 * l.scale;
    QPainterPath ring;
    ring.addEllipse(l.ringCentre, ro, ro);
    ring.addEllipse(l.ringCentre, ri, ri);
    ring.setFillRule(Qt::OddEvenFill);
    painter.setPen(Pen(kOutlineColour, m.Points(0.75)));
    painter.setBrush(kCoreColour);
    painter.drawPath(ring);
    PaintCentreCross(painter, l.ringCentre, ro + 0.6 * m.lineHeight, m.Points(0.35));

    const std::vector<PlacedWire> wires = PlaceWindingWires(p);
    if (wires.empty() && p.PassesLaid() > kMaxDrawnWires)
        PaintLayerBands(painter, p, l);
    else
        PaintWires(painter, p, wires, l);
    PaintCutMark(painter, p, l);

    const double em = m.lineHeight;
    const double below = ro + 0.45 * em;
    painter.setPen(Pen(kOutlineColour, m.Points(0.35)));
    for (double side : {-ro, ro})
        painter.drawLine(l.ringCentre + QPointF(side, 0.2 * em), l.ringCentre + QPointF(side, below + 0.2 * em));
    PaintDimension(painter, l.ringCentre + QPointF(-ro, below), l.ringCentre + QPointF(ro, below),
                   QStringLiteral("Ø") + WindingLengthText(p.OD_mm, 2), m);
}

// The section through the axis where every layer has a pass: the rings of the stack cut and
// hatched, each layer's wire wrapped round them at its pitch.
void PaintSection(QPainter& painter, const WindingPicture& p, const WindingViews& l)
{
    const PlotMetrics& m = l.metrics;
    const double s = l.scale;
    const auto at = [&](double r_mm, double z_mm) { return l.sectionAxis + QPointF(r_mm * s, -z_mm * s); };
    const double halfStack = StackHeight(p) / 2.0;
    const double build = WindingBuild(p);

    for (int ring = 0; ring < p.stackCount; ++ring) {
        const QRectF face(at(p.ID_mm / 2.0, halfStack - ring * p.H_mm), at(p.OD_mm / 2.0, halfStack - (ring + 1) * p.H_mm));
        painter.fillRect(face, kCoreColour);
        PaintHatch(painter, face, m.Points(4.0), m.Points(0.35), ring % 2 == 0);
        painter.setPen(Pen(kOutlineColour, m.Points(0.75)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(face);
    }
    const double axisReach = (halfStack + build) * s + 0.6 * m.lineHeight;
    painter.setPen(CentreLinePen(m.Points(0.35)));
    painter.drawLine(l.sectionAxis - QPointF(0, axisReach), l.sectionAxis + QPointF(0, axisReach));

    const double wire = p.insulated_mm * s;
    const double rim = std::min(m.Points(0.4), 0.12 * wire);
    long long firstPass = 0;
    for (std::size_t k = 0; k < p.layers.size(); ++k) {
        const WindingLayerFill& layer = p.layers[k];
        const long long count = std::clamp(layer.passes, 0LL, std::max(layer.capacity, 0LL));
        if (count == 0) continue;
        const double offset = (double(k) + 0.5) * p.pitch_mm;
        const QRectF loop(at(LayerRadius_mm(p, k), halfStack + offset), at(p.OD_mm / 2.0 + offset, -halfStack - offset));
        QPainterPath path;
        path.addRoundedRect(loop, offset * s, offset * s);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Pen(kWireRimColour, wire));
        painter.drawPath(path);
        if (wire - 2 * rim > 0.0) {
            painter.setPen(Pen(kWireColours[WireColourIndex(p, firstPass)], wire - 2 * rim));
            painter.drawPath(path);
        }
        firstPass += count;
    }

    // The height of the stack beside the winding.
    const double em = m.lineHeight;
    const double beside = at(p.OD_mm / 2.0 + build, 0).x() + 0.45 * em;
    painter.setPen(Pen(kOutlineColour, m.Points(0.35)));
    for (double z : {halfStack, -halfStack}) painter.drawLine(at(p.OD_mm / 2.0, z) + QPointF(0.2 * em, 0), QPointF(beside + 0.2 * em, at(0, z).y()));
    PaintDimension(painter, QPointF(beside, at(0, -halfStack).y()), QPointF(beside, at(0, halfStack).y()),
                   WindingLengthText(StackHeight(p), 2), m);

    painter.setPen(kTextColour);
    painter.setFont(m.font);
    painter.drawText(l.sectionCaption, Qt::AlignHCenter | Qt::AlignBottom, QCoreApplication::translate("Plots", "А–А"));
}

void PaintCaptions(QPainter& painter, const WindingPicture& p, const QStringList& lines, const WindingViews& l)
{
    painter.setFont(l.metrics.font);
    for (int i = 0; i < lines.size(); ++i) {
        // The fifth line, when there is one for a winding that does not fit, is its warning.
        const bool warning = i == 4 && !p.Fits();
        painter.setPen(warning ? kWarningColour : kTextColour);
        const QRectF line(l.text.left(), l.text.top() + i * l.metrics.lineHeight, l.text.width(), l.metrics.lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

}  // namespace

void PaintWindingPicture(QPainter& painter, const QRectF& area, const WindingPicture& picture)
{
    if (!painter.isActive() || area.isEmpty()) return;
    const QStringList lines = WindingCaptions(picture);
    const WindingViews layout = PlaceWindingViews(picture, area, *painter.device(), int(lines.size()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (layout.scale > 0.0) {
        PaintViewFromAbove(painter, picture, layout);
        PaintSection(painter, picture, layout);
    }
    PaintCaptions(painter, picture, lines, layout);
    painter.restore();
}
