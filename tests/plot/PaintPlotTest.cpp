/*
 * Checks PaintPlot by rendering plots from the shared fixtures into images and one PDF. Painted
 * draws a plot over a whole 96 dpi image. The tests find where things should be by asking
 * LayoutPlot for the same rectangle on a 1x1 image at the same resolution, and rely on that layout
 * matching the painted one. Pixel comparisons then check that the highlight, the clipping at the
 * frame and the no-data text stay where they belong, that the painter's state is given back, and
 * that a PDF page receives text with an embedded font.
 */
#include "PlotFixtures.h"
#include "plot/PaintPlot.h"
#include "plot/PlotLayout.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The plot fills the whole image, so pixel (x, y) of the result corresponds to layout coordinates
// (x, y).
QImage Painted(const Plot& plot, QSize size = {400, 300})
{
    QImage image = ImageAtDpi(size, 96);
    QPainter painter(&image);
    PaintPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)), plot);
    return image;
}

TEST(PaintPlot, HighlightDrawsOnlyAroundItsPoint)
{
    Plot plot = LossAgainstVolume();
    const QImage plain = Painted(plot);
    const int index = 17;
    plot.highlighted = PlotPointRef{0, index};
    const QImage highlighted = Painted(plot);

    const QImage device = ImageAtDpi({1, 1}, 96);
    const PlotLayout layout = LayoutPlot(plot, QRectF(0, 0, 400, 300), device);
    const QPointF at = layout.mapping.ToPixel(plot.series[0].points[index]);
    // The ring has a radius of 5 pt and a white halo of 3 pt: nothing changes beyond 7 pt.
    const double reach = layout.metrics.Points(7.0);
    // Every pixel that differs once the highlight is set must lie within reach of the point's
    // pixel centre. More than 20 must differ, so a highlight that drew nothing fails too.
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == highlighted.pixel(x, y)) continue;
            ++changed;
            EXPECT_LE(std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()), reach) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 20);
}

TEST(PaintPlot, HighlightOfAPointThatIsNotThereDrawsNothing)
{
    Plot plot = LossAgainstVolume();
    const QImage plain = Painted(plot);
    // These refer to a missing series, a point past the end, and negative indices; each must paint
    // exactly the plain image.
    for (const PlotPointRef stale : {PlotPointRef{3, 0}, PlotPointRef{0, 400}, PlotPointRef{-1, 0}, PlotPointRef{1, -1}}) {
        plot.highlighted = stale;
        EXPECT_EQ(Painted(plot), plain) << stale.series << "/" << stale.point;
    }
}

// Picture files are not clipped by every device (an SVG file keeps whatever is drawn), so a
// series beyond a fixed range must be cut at the frame by the drawing itself.
TEST(PaintPlot, SeriesStayInsideTheFrameOfAFixedRange)
{
    Plot plot;
    plot.x.range = AxisRange{0, 10};
    plot.y.range = AxisRange{0, 10};
    // Every series runs outside the fixed 0..10 box: the line's segments leave and re-enter it,
    // two scatter points lie beyond it, and the marker sits at x = 11.
    plot.series.push_back({SeriesKind::Line, {}, {{-20, -20}, {5, 5}, {8, 40}, {30, 2}}, {}, PlotColour::Red, LineStyle::Solid});
    plot.series.push_back({SeriesKind::Scatter, {}, {{-3, 5}, {5, 14}, {12, 12}}, {}, PlotColour::Red, LineStyle::Solid});
    plot.series.push_back({SeriesKind::Markers, {}, {{11, 5}}, {QStringLiteral("beyond")}, PlotColour::Red, LineStyle::Solid});
    const QImage image = Painted(plot);
    const QImage device = ImageAtDpi({1, 1}, 96);
    const QRectF frame = LayoutPlot(plot, QRectF(0, 0, 400, 300), device).mapping.Area();
    // The line's pen reaches half its width (0.75 pt, one pixel) beyond its path.
    const QRectF reach = frame.adjusted(-1.5, -1.5, 1.5, 1.5);
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only clearly red pixels are counted, since every series here is drawn in
            // PlotColour::Red and the frame, ticks and text are not.
            if (!(c.red() > 150 && c.green() < 150 && c.blue() < 100)) continue;
            EXPECT_TRUE(reach.contains(QPointF(x + 0.5, y + 0.5))) << "red at " << x << "," << y;
            ++inside;
        }
    }
    // More than 100 red pixels must remain inside, so a drawing that dropped the series entirely
    // would fail.
    EXPECT_GT(inside, 100);
}

TEST(PaintPlot, LeavesThePainterAsItWas)
{
    QImage image = ImageAtDpi({300, 200}, 96);
    QPainter painter(&image);
    const QPen pen(Qt::magenta, 3);
    painter.setPen(pen);
    // Pen and translation are set before the call so the checks below see whether PaintPlot gives
    // them back unchanged and leaves no clip behind.
    painter.translate(5, 7);
    PaintPlot(painter, QRectF(0, 0, 290, 190), InductanceCurve());
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.transform(), QTransform::fromTranslate(5, 7));
    EXPECT_FALSE(painter.hasClipping());
}

TEST(PaintPlot, WithoutDataShowsTheNoDataText)
{
    Plot plot = InductanceCurve();
    plot.series.clear();
    const QImage empty = Painted(plot);
    plot.noDataText = QStringLiteral("Расчёт остановлен: поле вне кривой материала");
    const QImage withText = Painted(plot);
    const QImage device = ImageAtDpi({1, 1}, 96);
    const QRectF area = LayoutPlot(plot, QRectF(0, 0, 400, 300), device).mapping.Area();
    int changedInside = 0;
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            if (empty.pixel(x, y) != withText.pixel(x, y)) changedInside += area.contains(QPointF(x, y)) ? 1 : -1000;
    EXPECT_GT(changedInside, 0);
}

TEST(PaintPlot, DrawsOnAPdfPage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer, so at the end of this block it is destroyed
        // first and ends the page before the writer finishes the file in bytes.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        ASSERT_TRUE(painter.isActive());
        // Half the width of the page, at the writer's own resolution.
        PaintPlot(painter, QRectF(0, 0, pdf.width() / 2.0, pdf.width() / 3.0), PermeabilityCurve());
    }
    // A finished PDF begins with the %PDF header.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/FontFile"));  // the text is there, its font embedded
}

}  // namespace
