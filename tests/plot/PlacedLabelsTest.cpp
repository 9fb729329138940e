// The labels of the operating points as they are placed for real designs, on the screen and on
// the report's page: none may cover a marker, a material's data point or another label, leave the
// plot, stand nearer another marker than its own, or stand crosswise with another.
#include "analysis/DesignAnalysis.h"
#include "plot/DesignPlots.h"
#include "plot/DesignReport.h"
#include "plot/PlotLayout.h"

#include "CalculatedRun.h"
#include "Designs.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

double Distance(const QRectF& r, QPointF p)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Along the line from marker a to marker b, the labels stand in the reverse order and one of them
// beyond the other's marker: each reads as the other's.
bool Crosswise(QPointF a, QPointF labelA, QPointF b, QPointF labelB)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double ta = QPointF::dotProduct(labelA - a, ab) / length2;
    const double tb = QPointF::dotProduct(labelB - a, ab) / length2;
    return length2 > 0 && ta > tb && (ta > 1.0 || tb < 0.0);
}

// Every placed label against every marker's diamond, every drawn data point and every other label.
void ExpectLabelsClear(const Plot& plot, const PlotLayout& layout, const std::string& where)
{
    const double reach = layout.metrics.MarkerReach();
    const double dot = layout.metrics.DotRadius();
    const QRectF& area = layout.mapping.Area();
    std::vector<QPointF> dots;
    for (const PlotSeries& s : plot.series)
        if (s.kind == SeriesKind::Scatter)
            for (const QPointF& p : s.points) {
                const QPointF px = layout.mapping.ToPixel(p);
                if (area.contains(px)) dots.push_back(px);
            }
    std::size_t labelled = 0;
    for (const PlacedMarker& own : layout.markers) {
        if (own.label.isNull()) continue;
        ++labelled;
        const std::string label = where + plot.series[std::size_t(own.series)].labels[own.point].toStdString();
        EXPECT_TRUE(area.contains(own.label)) << label << " leaves the plot area";
        for (const QPointF& p : dots)
            EXPECT_FALSE(own.label.intersects(QRectF(p.x() - dot, p.y() - dot, 2 * dot, 2 * dot)))
                << label << " covers the material's point at (" << p.x() << ", " << p.y() << ")";
        for (const PlacedMarker& other : layout.markers) {
            const std::string otherName = plot.series[std::size_t(other.series)].labels[other.point].toStdString();
            EXPECT_FALSE(own.label.intersects(QRectF(other.centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))))
                << label << " covers the marker of " << otherName;
            if (&other == &own) continue;
            EXPECT_LT(Distance(own.label, own.centre), Distance(own.label, other.centre))
                << label << " stands nearer the marker of " << otherName;
            EXPECT_FALSE(own.label.intersects(other.label)) << label << " overlaps " << otherName;
            if (!other.label.isNull()) {
                EXPECT_FALSE(Crosswise(own.centre, own.label.center(), other.centre, other.label.center()))
                    << label << " and " << otherName << " stand crosswise";
            }
        }
    }
    EXPECT_GE(labelled, 2u) << where << "the operating points are labelled";
}

QImage ScreenDevice()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(96 / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(96 / 0.0254 + 0.5));
    return image;
}

struct LabelDesign {
    const char* name;
    std::function<ChokeDesign()> design;
};

void PrintTo(const LabelDesign& d, std::ostream* os) { *os << d.name; }

ChokeDesign OnD2769(const char* L_uH)
{
    ChokeDesign d;
    TakeCoreValues(d, {QStringLiteral("D 27,69"), QStringLiteral("27.69"), QStringLiteral("14.1"),
                       QStringLiteral("11.94"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    d.L = QString::fromLatin1(L_uH);
    return d;
}

class PlacedLabels : public ::testing::TestWithParam<LabelDesign> {
protected:
    void SetUp() override
    {
        analysis = AnalyseDesign(Calculate(GetParam().design()));
        ASSERT_EQ(analysis.status, AnalysisStatus::Ready) << analysis.why.toStdString();
    }
    DesignAnalysis analysis;
};

// The curves window's plots at the sizes a window gives them.
TEST_P(PlacedLabels, OnTheScreen)
{
    const QImage screen = ScreenDevice();
    const Plot plots[] = {InductancePlot(analysis.figures.inductance), PermeabilityPlot(analysis.figures.permeability)};
    for (const Plot& plot : plots)
        for (const QSizeF size : {QSizeF(380, 260), QSizeF(460, 320), QSizeF(700, 480)}) {
            const std::string where = plot.title.toStdString() + " " + std::to_string(int(size.width())) + "x" +
                                      std::to_string(int(size.height())) + ": ";
            ExpectLabelsClear(plot, LayoutPlot(plot, QRectF(QPointF(0, 0), size), screen), where);
        }
}

// The report's first page as it is written: A4 at the writer's 600 dpi.
TEST_P(PlacedLabels, InTheReport)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    QPainter painter(&writer);
    ASSERT_TRUE(painter.isActive());
    std::vector<PlotLayout> layouts;
    PaintDesignReport(painter, writer.pageLayout().paintRectPixels(writer.resolution()), analysis, QDate(2026, 1, 5),
                      &layouts);
    painter.end();
    ASSERT_EQ(layouts.size(), 2u);
    ExpectLabelsClear(InductancePlot(analysis.figures.inductance), layouts[0], "report, L(I): ");
    ExpectLabelsClear(PermeabilityPlot(analysis.figures.permeability), layouts[1], "report, µ(H): ");
}

// The main window's default design (125u Kool Mu, a table material with its data points), the same
// at 60 µH (its two points close together), and the worked example on -26.
INSTANTIATE_TEST_SUITE_P(Designs, PlacedLabels,
                         ::testing::Values(LabelDesign{"Default20uH", [] { return OnD2769("20"); }},
                                           LabelDesign{"Default60uH", [] { return OnD2769("60"); }},
                                           LabelDesign{"WorkedExample", [] { return WorkedExampleDesign(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
