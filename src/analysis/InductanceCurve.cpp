#include "analysis/InductanceCurve.h"

#include <algorithm>

namespace {

// The largest current, within a part in 10¹², whose field the curve still covers; the curve is
// usable from 0 A up to an end field, so the usable currents form one interval from 0.
double LastCoveredCurrent(const Material& material, const MagneticCore& core, int N, double Imax_A)
{
    double covered = 0.0, beyond = Imax_A;
    for (int step = 0; step < 200 && beyond - covered > 1e-12 * Imax_A; ++step) {
        const double mid = 0.5 * (covered + beyond);
        if (InductanceAtCurrent(material, core, N, mid))
            covered = mid;
        else
            beyond = mid;
    }
    return covered;
}

}  // namespace

InductanceCurve SampleInductanceCurve(const Material& material, const MagneticCore& core, int N, double Imax_A,
                                      int samples)
{
    InductanceCurve curve;
    samples = std::max(samples, 2);
    double end = Imax_A;
    if (!InductanceAtCurrent(material, core, N, Imax_A)) {
        end = LastCoveredCurrent(material, core, N, Imax_A);
        curve.endsEarly = true;
    }
    curve.points.reserve(std::size_t(samples));
    for (int k = 0; k < samples; ++k) {
        const double I = k + 1 == samples ? end : end * k / (samples - 1);
        if (const auto L = InductanceAtCurrent(material, core, N, I)) curve.points.push_back({I, *L});
    }
    return curve;
}
