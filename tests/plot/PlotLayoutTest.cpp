/*
 * Checks what LayoutPlot computes for the fixture plots on images of chosen resolution. It checks
 * the font size against the area's shorter side, that tick labels stay inside the area without
 * overlapping, that the layout scales with resolution, when a legend appears, how a long title
 * wraps, and where a second top scale goes. Tick label boxes are rebuilt here from the layout's
 * ticks, font and offsets, the way the painter places them, and then checked for overlap. Each
 * test builds its own device with ImageAtDpi and lays out afresh, so no state is shared.
 */
#include "PlotFixtures.h"
#include "plot/PlotLayout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>

namespace {

// The area's shorter side is given in points so that one case holds at every resolution; the
// expected font size is in points too.
struct FontCase {
    const char* name;
    double shorterSidePoints;
    double fontPoints;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontSizeCases : public ::testing::TestWithParam<FontCase> {};

// A thirtieth of the shorter side, between 7 and 11 points, the same at any resolution.
TEST_P(FontSizeCases, FollowTheShorterSideWithinLimits)
{
    const FontCase& c = GetParam();
    // Three resolutions show that the font's point size does not depend on the device.
    for (const double dpi : {72.0, 96.0, 1200.0}) {
        const QImage device = ImageAtDpi({1, 1}, dpi);
        // At 96 dpi one point is 96 / 72 = 1.333 pixels, so a 270 point side becomes 360 pixels.
        const double pixelsPerPoint = device.logicalDpiY() / 72.0;
        // The width is twice the height, so the height is always the shorter side.
        const QRectF area(0, 0, 2 * c.shorterSidePoints * pixelsPerPoint, c.shorterSidePoints * pixelsPerPoint);
        EXPECT_NEAR(LayoutPlot(InductanceCurve(), area, device).metrics.font.pointSizeF(), c.fontPoints, 1e-3) << dpi << " dpi";
    }
}

// A thirtieth of the side gives 210 / 30 = 7, 213 / 30 = 7.1, 270 / 30 = 9, 327 / 30 = 10.9 and
// 330 / 30 = 11. Below 210 (209 gives 6.97) the size stays at 7, and above 330 (333 gives 11.1) it
// stays at 11.
INSTANTIATE_TEST_SUITE_P(Areas, FontSizeCases,
                         ::testing::Values(FontCase{"SmallAreaKeepsSevenPoints", 150, 7},
                                           FontCase{"JustBelowTheLowerLimit", 209, 7},
                                           FontCase{"AtTheLowerLimit", 210, 7},
                                           FontCase{"JustAboveTheLowerLimit", 213, 7.1},
                                           FontCase{"InBetween", 270, 9},
                                           FontCase{"JustBelowTheUpperLimit", 327, 10.9},
                                           FontCase{"AtTheUpperLimit", 330, 11},
                                           FontCase{"JustAboveTheUpperLimit", 333, 11},
                                           FontCase{"LargeAreaKeepsElevenPoints", 900, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tick label's text with the rectangle it covers in device pixels, used to check overlaps and
// cut-offs.
struct LabelBox {
    QString text;
    QRectF rect;
};

// Where the labels of a layout go, as the painter puts them: x labels centred under their ticks,
// y labels centred beside theirs.
std::vector<LabelBox> XLabels(const PlotLayout& layout, const QPaintDevice& device)
{
    // Metrics are taken for the device, so glyph widths match its resolution, just as when
    // painting.
    const QFontMetricsF fm(layout.metrics.font, &device);
    std::vector<LabelBox> boxes;
    for (const AxisTick& t : layout.xTicks) {
        // Ticks with an empty label draw no text and take no room.
        if (t.label.isEmpty()) continue;
        const double w = fm.horizontalAdvance(t.label);
        const double x = layout.mapping.XToPixel(t.value);
        // The box hangs LabelOffset below the frame's bottom, one line high, centred on the tick's
        // pixel.
        boxes.push_back({t.label, QRectF(x - w / 2, layout.mapping.Area().bottom() + layout.metrics.LabelOffset(), w,
                                         layout.metrics.lineHeight)});
    }
    return boxes;
}

std::vector<LabelBox> YLabels(const PlotLayout& layout, const QPaintDevice& device)
{
    const QFontMetricsF fm(layout.metrics.font, &device);
    std::vector<LabelBox> boxes;
    for (const AxisTick& t : layout.yTicks) {
        if (t.label.isEmpty()) continue;
        const double w = fm.horizontalAdvance(t.label);
        const double y = layout.mapping.YToPixel(t.value);
        const double h = layout.metrics.lineHeight;
        // The box ends LabelOffset left of the frame and is centred on the tick's height.
        boxes.push_back({t.label, QRectF(layout.mapping.Area().left() - layout.metrics.LabelOffset() - w, y - h / 2, w, h)});
    }
    return boxes;
}

// The boxes are taken by value, so the sort below leaves the caller's order alone.
void ExpectApartAndInside(std::vector<LabelBox> boxes, const QRectF& area, bool horizontal, const char* where)
{
    // Sorting along the axis makes each box's only possible overlap the one with its neighbour.
    std::sort(boxes.begin(), boxes.end(), [&](const LabelBox& a, const LabelBox& b) {
        return horizontal ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(area.contains(boxes[i].rect)) << where << ": \"" << boxes[i].text.toStdString() << "\" is cut off";
        if (i == 0) continue;
        // Side by side, x labels need a real gap between them; stacked y labels may touch.
        const bool apart = horizontal ? boxes[i - 1].rect.right() < boxes[i].rect.left()
                                      : boxes[i - 1].rect.bottom() <= boxes[i].rect.top();
        EXPECT_TRUE(apart) << where << ": \"" << boxes[i - 1].text.toStdString() << "\" and \""
                           << boxes[i].text.toStdString() << "\" overlap";
    }
}

TEST(PlotLayout, LabelsNeitherOverlapNorLeaveTheArea)
{
    const QImage device = ImageAtDpi({1, 1}, 96);
    // Linear, logarithmic x and a scatter over a logarithmic x cover each kind of tick.
    const std::pair<const char*, Plot> plots[] = {{"inductance", InductanceCurve()},
                                                   {"permeability", PermeabilityCurve()},
                                                   {"loss", LossAgainstVolume()}};
    for (const auto& [name, plot] : plots) {
        // The sizes run from cramped to wide and flat to tall and narrow.
        for (const QSizeF size : {QSizeF(160, 120), QSizeF(320, 240), QSizeF(640, 420), QSizeF(1600, 400), QSizeF(300, 900)}) {
            // The area starts away from the origin, so a layout that assumes (0, 0) would place
            // labels outside it.
            const QRectF area(QPointF(7, 3), size);
            const PlotLayout layout = LayoutPlot(plot, area, device);
            const std::string where = std::string(name) + " at " + std::to_string(int(size.width())) + "x" +
                                      std::to_string(int(size.height()));
            const auto xLabels = XLabels(layout, device);
            const auto yLabels = YLabels(layout, device);
            ExpectApartAndInside(xLabels, area, true, where.c_str());
            ExpectApartAndInside(yLabels, area, false, where.c_str());
            // From 320 by 240 up, each axis must keep at least two labels; smaller areas may keep
            // fewer.
            if (size.width() >= 320 && size.height() >= 240) {
                EXPECT_GE(xLabels.size(), 2u) << where;
                EXPECT_GE(yLabels.size(), 2u) << where;
            }
            EXPECT_TRUE(area.contains(layout.mapping.Area())) << where;
        }
    }
}

TEST(PlotLayout, ManyDecadesInLittleRoomKeepReadableLabels)
{
    Plot plot = PermeabilityCurve();
    // Twelve decades (1e-3 to 1e9) in 260 pixels force the layout to leave most decades
    // unlabelled.
    plot.x.range = AxisRange{1e-3, 1e9};
    const QImage device = ImageAtDpi({1, 1}, 96);
    const QRectF area(0, 0, 260, 200);
    const PlotLayout layout = LayoutPlot(plot, area, device);
    const auto labels = XLabels(layout, device);
    ExpectApartAndInside(labels, area, true, "twelve decades");
    EXPECT_GE(labels.size(), 2u);
}

// The same plot on a 96 dpi picture and on a 1200 dpi page of the same size in inches.
TEST(PlotLayout, ScalesWithTheResolutionOfTheDevice)
{
    const QImage screen = ImageAtDpi({1, 1}, 96);
    const QImage page = ImageAtDpi({1, 1}, 1200);
    // 1200 / 96 = 12.5 device pixels on the page for each screen pixel.
    const double scale = 1200.0 / 96.0;
    for (const Plot& plot : {InductanceCurve(), PermeabilityCurve()}) {
        const PlotLayout small = LayoutPlot(plot, QRectF(0, 0, 600, 400), screen);
        // 600 pixels at 96 dpi and 7500 at 1200 dpi are both 6.25 inches, so the two layouts cover
        // the same physical size.
        const PlotLayout large = LayoutPlot(plot, QRectF(0, 0, 600 * scale, 400 * scale), page);
        const QRectF a = small.mapping.Area();
        const QRectF b = large.mapping.Area();
        // Glyph widths are rounded at each resolution: within a screen pixel or two of each other.
        EXPECT_NEAR(b.left() / scale, a.left(), 2.0);
        EXPECT_NEAR(b.right() / scale, a.right(), 2.0);
        EXPECT_NEAR(b.top() / scale, a.top(), 2.0);
        EXPECT_NEAR(b.bottom() / scale, a.bottom(), 2.0);
        // The line height must scale too, within a screen pixel.
        EXPECT_NEAR(large.metrics.lineHeight / scale, small.metrics.lineHeight, 1.0);
        // The same ticks with the same labels must appear at both resolutions.
        ASSERT_EQ(large.xTicks.size(), small.xTicks.size());
        ASSERT_EQ(large.yTicks.size(), small.yTicks.size());
        for (std::size_t i = 0; i < small.xTicks.size(); ++i) EXPECT_EQ(large.xTicks[i].label, small.xTicks[i].label);
        for (std::size_t i = 0; i < small.yTicks.size(); ++i) EXPECT_EQ(large.yTicks[i].label, small.yTicks[i].label);
    }
}

TEST(PlotLayout, LegendOnlyForMoreThanOneNamedSeries)
{
    const QImage device = ImageAtDpi({1, 1}, 96);
    const QRectF area(0, 0, 500, 350);
    Plot plot = InductanceCurve();  // two named lines and unnamed markers
    PlotLayout layout = LayoutPlot(plot, area, device);
    // Only the two named lines get entries, in series order; the unnamed markers of series 2 get
    // none.
    ASSERT_EQ(layout.legend.size(), 2u);
    EXPECT_EQ(layout.legend[0].series, 0);
    EXPECT_EQ(layout.legend[1].series, 1);
    for (const LegendEntry& e : layout.legend) {
        EXPECT_TRUE(area.contains(e.rect));
        // Each entry sits between the title and the frame.
        EXPECT_LE(e.rect.bottom(), layout.mapping.Area().top());
        EXPECT_GE(e.rect.top(), layout.titleRect.bottom());
    }
    // With only one named series left, no legend is laid out.
    plot.series[1].name.clear();
    EXPECT_TRUE(LayoutPlot(plot, area, device).legend.empty());
}

// A title wider than a narrow plot (the report's L(I) of a curve that ends early) wraps at its
// words: every line stays within the area and the frame starts below the last one.
TEST(PlotLayout, LongTitleWrapsWithinTheArea)
{
    const QImage device = ImageAtDpi({1, 1}, 96);
    const QRectF area(0, 0, 260, 240);
    Plot plot = InductanceCurve();
    plot.title = QStringLiteral("Индуктивность под током (дальше поле выходит за кривую материала)");
    const PlotLayout layout = LayoutPlot(plot, area, device);
    const QFontMetricsF fm(layout.metrics.titleFont, &device);
    // This assertion makes sure the title really is too wide for one line; otherwise the test
    // would prove nothing.
    ASSERT_GT(fm.horizontalAdvance(plot.title), layout.titleRect.width());  // one line would not fit
    EXPECT_TRUE(area.contains(layout.titleRect));
    // At least two lines, with one pixel allowed for rounding.
    EXPECT_GE(layout.titleRect.height(), 2 * fm.height() - 1);
    const QRectF needed =
        fm.boundingRect(layout.titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, plot.title);
    EXPECT_LE(needed.height(), layout.titleRect.height() + 0.5);
    EXPECT_GE(needed.left(), layout.titleRect.left() - 0.5);
    EXPECT_LE(needed.right(), layout.titleRect.right() + 0.5);
    EXPECT_GE(layout.mapping.Area().top(), layout.titleRect.bottom());
}

}  // namespace

// The field in A/m along the bottom and in oersted along the top: a top tick labelled 100 stands
// where 7957.747 A/m does below (100 Oe · 79.5774715459 A/m per Oe), its caption above the frame.
TEST(PlotLayout, SecondScaleAlongTheTopStandsAtTheSameValues)
{
    const QImage device = ImageAtDpi({1, 1}, 96);
    const QRectF area(0, 0, 600, 400);
    Plot plot;
    plot.x = {QStringLiteral("H"), QStringLiteral("А/м"), AxisScale::Linear, AxisRange{0.0, 25600.0}};
    plot.y = {QStringLiteral("µ/µi"), QStringLiteral("%"), AxisScale::Linear, AxisRange{0.0, 105.0}};
    PlotSeries line;
    line.name = QStringLiteral("a");
    line.points = {{0.0, 100.0}, {25600.0, 10.0}};
    plot.series.push_back(line);
    // Without a second axis there are no top ticks; the frame's top taken here is the reference
    // for the room the scale adds.
    EXPECT_TRUE(LayoutPlot(plot, area, device).xTopTicks.empty());
    const double frameTopWithout = LayoutPlot(plot, area, device).mapping.Area().top();

    // The factor is A/m per Oe, so a top tick at 100 Oe stands at 100 × 79.5774715459 =
    // 7957.74715459 A/m on the bottom scale.
    plot.xTop = SecondXAxis{{QStringLiteral("H"), QStringLiteral("Э"), AxisScale::Linear, std::nullopt}, 79.5774715459};
    const PlotLayout layout = LayoutPlot(plot, area, device);
    const auto hundred = std::find_if(layout.xTopTicks.begin(), layout.xTopTicks.end(),
                                      [](const AxisTick& t) { return t.label == QStringLiteral("100"); });
    ASSERT_NE(hundred, layout.xTopTicks.end());
    EXPECT_NEAR(hundred->value, 7957.74715459, 1e-6);
    // Top ticks stay within the bottom range, which reaches 25600 / 79.577 ≈ 321.7 Oe.
    for (const AxisTick& t : layout.xTopTicks) {
        EXPECT_GE(t.value, 0.0);
        EXPECT_LE(t.value, 25600.0);
    }
    EXPECT_GT(layout.mapping.Area().top(), frameTopWithout);  // room made for the scale
    // The top caption sits wholly above the frame and inside the area.
    EXPECT_LT(layout.xTopCaptionRect.bottom(), layout.mapping.Area().top());
    EXPECT_TRUE(area.contains(layout.xTopCaptionRect));
}
