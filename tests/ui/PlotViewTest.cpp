#include "ui/shared/PlotView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

PlotSeries Series(SeriesKind kind, std::vector<QPointF> points)
{
    return {kind, {}, std::move(points), {}, PlotColour::Auto, LineStyle::Solid};
}

class PlotViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plot plot;
        plot.x = {QStringLiteral("I"), QStringLiteral("А"), AxisScale::Linear, AxisRange{0, 4}};
        plot.y = {QStringLiteral("L"), QStringLiteral("мкГн"), AxisScale::Linear, AxisRange{0, 25}};
        plot.series = {Series(SeriesKind::Scatter, {{1, 10}, {2, 20}, {3, 15}}),
                       Series(SeriesKind::Line, {{0, 5}, {4, 5}}),
                       Series(SeriesKind::Scatter, {{2.5, 12}})};
        view.SetPlot(plot);
        view.resize(480, 340);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QPoint PixelOf(QPointF data) const { return view.Mapping().ToPixel(data).toPoint(); }

    PlotView view;
};

TEST_F(PlotViewTest, ClickNearAScatterPointNamesIt)
{
    QSignalSpy clicked(&view, &PlotView::PointClicked);
    QTest::mouseClick(&view, Qt::LeftButton, {}, PixelOf({2, 20}) + QPoint(2, -1));
    QTest::mouseClick(&view, Qt::LeftButton, {}, PixelOf({2.5, 12}) + QPoint(-1, 2));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0], (QVariantList{0, 1}));
    EXPECT_EQ(clicked[1], (QVariantList{2, 0}));
}

TEST_F(PlotViewTest, ClickAwayFromScatterPointsNamesNothing)
{
    QSignalSpy clicked(&view, &PlotView::PointClicked);
    QTest::mouseClick(&view, Qt::LeftButton, {}, PixelOf({0.5, 5}));  // on the line
    QTest::mouseClick(&view, Qt::LeftButton, {}, PixelOf({2, 20}) + QPoint(20, 0));
    QTest::mouseClick(&view, Qt::RightButton, {}, PixelOf({2, 20}));
    EXPECT_EQ(clicked.count(), 0);
}

// The mouse 12.5 µH above the line L = 5 µH: the read-out gives the line's value at the mouse's
// current, not the value of the empty place under it, and marks that point of the line.
TEST_F(PlotViewTest, ReadoutReadsTheCurveAtTheMouseCurrent)
{
    QTest::mouseMove(&view, PixelOf({2.2, 17.5}));
    ASSERT_TRUE(view.Readout()->isVisible());
    // A point as the decimal separator although the locale writes a comma.
    static const QRegularExpression reading(QStringLiteral("^I = (-?\\d+(?:\\.\\d+)?) А   L = (-?\\d+(?:\\.\\d+)?) мкГн$"));
    const QRegularExpressionMatch match = reading.match(view.Readout()->text());
    ASSERT_TRUE(match.hasMatch()) << view.Readout()->text().toStdString();
    // Within the span of one pixel, the mouse sitting on a whole pixel.
    const QPointF perPixel = view.Mapping().DataPerPixelAt(PixelOf({2.2, 17.5}));
    EXPECT_NEAR(match.captured(1).toDouble(), 2.2, perPixel.x());
    EXPECT_NEAR(match.captured(2).toDouble(), 5.0, perPixel.y());
    ASSERT_TRUE(view.ReadPoint().has_value());
    EXPECT_NEAR(view.ReadPoint()->x(), PixelOf({2.2, 5}).x(), 1.0);
    EXPECT_NEAR(view.ReadPoint()->y(), view.Mapping().YToPixel(5.0), 0.5);

    QTest::mouseMove(&view, QPoint(1, 1));  // beside the plot area
    EXPECT_FALSE(view.Readout()->isVisible());
    EXPECT_FALSE(view.ReadPoint().has_value());
}

TEST_F(PlotViewTest, HighlightNamesOnlyAPointThatExists)
{
    view.SetHighlightedPoint(PlotPointRef{0, 2});
    EXPECT_EQ(view.ShownPlot().highlighted, (PlotPointRef{0, 2}));
    view.SetHighlightedPoint(PlotPointRef{0, 3});
    EXPECT_EQ(view.ShownPlot().highlighted, std::nullopt);
    view.SetHighlightedPoint(PlotPointRef{2, 0});
    Plot fewer = view.ShownPlot();
    fewer.series.resize(1);  // the plot's own highlight now names a series that is gone
    view.SetPlot(fewer);
    EXPECT_EQ(view.ShownPlot().highlighted, std::nullopt);
}

}  // namespace
