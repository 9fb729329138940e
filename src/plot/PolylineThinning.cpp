#include "plot/PolylineThinning.h"

#include <algorithm>
#include <cmath>

namespace {

// Points left out in a row at most: each new point is checked against all of them, so a long
// straight run costs this many checks per point, not as many as the run is long.
constexpr std::size_t kLongestRunLeftOut = 64;

// Distance of p from the segment a-b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0.0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

}  // namespace

std::vector<QPointF> ThinPolyline(std::span<const QPointF> points, double tolerance)
{
    std::vector<QPointF> kept;
    if (points.size() <= 2) return {points.begin(), points.end()};
    kept.push_back(points.front());
    std::size_t firstLeftOut = 1;  // points[firstLeftOut .. i-1] lie between kept.back() and points[i]
    for (std::size_t i = 2; i < points.size(); ++i) {
        bool straight = i - firstLeftOut <= kLongestRunLeftOut;
        for (std::size_t k = firstLeftOut; straight && k < i; ++k)
            straight = DistanceToSegment(points[k], kept.back(), points[i]) <= tolerance;
        if (!straight) {
            kept.push_back(points[i - 1]);
            firstLeftOut = i;
        }
    }
    kept.push_back(points.back());
    return kept;
}
