#include "plot/PolylineThinning.h"
#include "plot/PaintPlot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

std::vector<QPointF> Thin(std::vector<QPointF> points, double tolerance = 0.2) { return ThinPolyline(points, tolerance); }

// A point off the chord by the tolerance itself goes; a hair more stays.
TEST(PolylineThinning, DropsPointsWithinTheToleranceOfTheChord)
{
    const struct {
        const char* name;
        double offset;
        std::size_t kept;
    } cases[] = {{"on the chord", 0.0, 2}, {"below the tolerance", 0.15, 2}, {"at the tolerance", 0.2, 2},
                 {"beyond it", 0.2001, 3}, {"a spike", 5.0, 3}};
    for (const auto& c : cases) {
        const std::vector<QPointF> kept = Thin({{0, 0}, {4, c.offset}, {8, 0}});
        EXPECT_EQ(kept.size(), c.kept) << c.name;
        EXPECT_EQ(kept.front(), QPointF(0, 0)) << c.name;
        EXPECT_EQ(kept.back(), QPointF(8, 0)) << c.name;
    }
}

TEST(PolylineThinning, KeepsWhereTheLineTurnsBackAndShortLines)
{
    // Along one straight line, but back over itself: the far end must stay.
    EXPECT_EQ(Thin({{0, 0}, {10, 0}, {5, 0}}), (std::vector<QPointF>{{0, 0}, {10, 0}, {5, 0}}));
    EXPECT_EQ(Thin({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), (std::vector<QPointF>{{0, 0}, {3, 0}}));
    EXPECT_EQ(Thin({{1, 1}, {2, 5}}), (std::vector<QPointF>{{1, 1}, {2, 5}}));
    EXPECT_EQ(Thin({{1, 1}}), (std::vector<QPointF>{{1, 1}}));
    EXPECT_TRUE(Thin({}).empty());
}

// A smooth curve sampled at every 1.3 px, as L(I) is, keeps every kept point within the tolerance
// of the original and loses most of its joins; the drawn line looks the same.
TEST(PolylineThinning, SmoothCurveDrawsTheSameWithFewerPoints)
{
    std::vector<QPointF> curve;
    for (int i = 0; i <= 256; ++i) {
        const double x = 20 + 1.3 * i;
        curve.emplace_back(x, 20 + 300 / (1 + std::pow((x - 20) / 150, 2.0)));
    }
    const std::vector<QPointF> kept = ThinPolyline(curve);
    EXPECT_LT(kept.size(), curve.size() / 3);
    // Every original point lies within the tolerance of the thinned line.
    for (const QPointF& p : curve) {
        double nearest = 1e9;
        for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
            const QPointF ab = kept[k + 1] - kept[k];
            const double t = std::clamp(QPointF::dotProduct(p - kept[k], ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
            const QPointF d = p - (kept[k] + t * ab);
            nearest = std::min(nearest, std::hypot(d.x(), d.y()));
        }
        EXPECT_LE(nearest, 0.2 + 1e-12) << p.x();
    }

    const auto draw = [](const std::vector<QPointF>& points) {
        QImage image(380, 360, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        QPainterPath path(points.front());
        for (const QPointF& p : points) path.lineTo(p);
        painter.drawPath(path);
        return image;
    };
    const QImage all = draw(curve), thinned = draw(kept);
    int largest = 0;
    double inkAll = 0, inkThinned = 0;
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x) {
            largest = std::max(largest, std::abs(qGray(all.pixel(x, y)) - qGray(thinned.pixel(x, y))));
            inkAll += 255 - qGray(all.pixel(x, y));
            inkThinned += 255 - qGray(thinned.pixel(x, y));
        }
    // An antialiased edge moves by a fraction of a pixel; a gap or a stray stroke would differ by the
    // whole grey scale.
    EXPECT_LT(largest, 128);
    EXPECT_NEAR(inkThinned, inkAll, 0.01 * inkAll);
}

}  // namespace
