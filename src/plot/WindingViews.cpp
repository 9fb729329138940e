#include "plot/WindingViews.h"

#include <algorithm>
#include <cmath>

namespace {

// The two views at one scale: sizes in mm plus fixed room in pixels, per direction.
struct Arrangement {
    bool stacked = false;
    double widthMm = 0.0;
    double widthFixed = 0.0;
    double heightMm = 0.0;
    double heightFixed = 0.0;

    double ScaleFor(QSizeF room) const
    {
        return std::min((room.width() - widthFixed) / widthMm, (room.height() - heightFixed) / heightMm);
    }
};

}  // namespace

double WindingBuild(const WindingPicture& p) { return p.pitch_mm * double(p.layers.size()); }

double StackHeight(const WindingPicture& p) { return p.H_mm * p.stackCount; }

WindingViews PlaceWindingViews(const WindingPicture& p, const QRectF& area, const QPaintDevice& device, int lines)
{
    WindingViews l;
    l.metrics = PlotMetricsFor(area, device);
    const double em = l.metrics.lineHeight;
    const double pad = 0.6 * em;
    const double textGap = 0.6 * em;
    const double textHeight = lines * em;
    l.text = QRectF(area.left() + pad, area.bottom() - pad - textHeight, area.width() - 2 * pad, textHeight);
    if (!p.Drawable()) return l;

    // Room round each view for the centre lines, the cut's mark and the dimensions.
    const double m = 1.6 * em;
    const double gap = em;
    const double build = WindingBuild(p);
    const double sectionHeightMm = StackHeight(p) + 2.0 * build;
    // Each view keeps a margin all round; the section also its name above it.
    const Arrangement side{false, 1.5 * p.OD_mm + build, 4 * m + gap, std::max(p.OD_mm, sectionHeightMm), 2 * m + em};
    const Arrangement stacked{true, p.OD_mm + build, 2 * m, p.OD_mm + sectionHeightMm, 4 * m + em + gap};
    const QSizeF room(area.width() - 2 * pad, area.height() - 2 * pad - textHeight - textGap);
    const double sideScale = side.ScaleFor(room);
    const double stackedScale = stacked.ScaleFor(room);
    const Arrangement& chosen = stackedScale > sideScale ? stacked : side;
    const double s = std::max(sideScale, stackedScale);
    if (!(s > 0.0) || !std::isfinite(s)) return l;
    l.scale = s;

    // The views and the counts below them, as one group in the middle of the area.
    const double width = chosen.widthMm * s + chosen.widthFixed;
    const double height = chosen.heightMm * s + chosen.heightFixed;
    const double left = area.left() + pad + std::max(0.0, (room.width() - width) / 2.0);
    const double top = area.top() + pad + std::max(0.0, (room.height() - height) / 2.0);
    l.text.moveTop(top + height + textGap);

    const double ringHalf = p.OD_mm / 2.0 * s;
    const double sectionHalf = sectionHeightMm / 2.0 * s;
    if (chosen.stacked) {
        l.ringCentre = QPointF(left + m + ringHalf, top + m + ringHalf);
        l.sectionAxis = QPointF(l.ringCentre.x(), top + 2 * m + 2 * ringHalf + gap + em + m + sectionHalf);
    } else {
        const double middle = top + em + height / 2.0 - em / 2.0;
        l.ringCentre = QPointF(left + m + ringHalf, middle);
        l.sectionAxis = QPointF(left + 2 * m + 2 * ringHalf + gap + m, middle);
    }
    const double sectionTop = l.sectionAxis.y() - sectionHalf - 0.4 * m - em;
    const double sectionLeft = l.sectionAxis.x() + std::max(0.0, p.ID_mm / 2.0 - build) * s;
    const double sectionRight = l.sectionAxis.x() + (p.OD_mm / 2.0 + build) * s;
    l.sectionCaption = QRectF(sectionLeft, sectionTop, sectionRight - sectionLeft, em);
    return l;
}
