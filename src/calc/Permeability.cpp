#include "calc/Permeability.h"

#include "calc/Constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Just below 100 so that H = 100·2^k falls on its own curve point: 200 A/m gives k = 1, not 0.
constexpr double kOctaveBase_Apm = 99.999999999999;

// Index of the curve segment of H >= 100 A/m: H lies between points i and i+1 (i = k+1).
// Only called with H below 2^9 octaves, so the integer conversion is safe.
int OctaveOf(double H_Apm) { return int(std::log2(H_Apm / kOctaveBase_Apm)); }

// The fraction at H inside segment i (100·2^(i-1) to 100·2^i A/m), from the fraction at its start
// to `next`, linear in log2 H.
double SegmentFraction(const std::array<double, kCurvePoints>& f, int i, double next, double H_Apm)
{
    return f[i] - (f[i] - next) * std::log2(H_Apm / std::ldexp(100.0, i - 1));
}

// Percent of mui the fit keeps, at H in oersted; the power worked out by the caller.
double FitFraction(const BiasFit& fit, double powerOfH)
{
    return 1.0 / (fit.a + fit.b * powerOfH) / 100.0;
}

// Index of the material's last data point: the curve runs while the points after the first are
// above 0.
int LastCurvePoint(const std::array<double, kCurvePoints>& f)
{
    int last = 0;
    while (last + 1 < kCurvePoints && f[std::size_t(last + 1)] != 0.0) ++last;
    return last;
}

}  // namespace

std::optional<double> PermeabilityFraction(const std::array<double, kCurvePoints>& f, double H_Apm)
{
    if (H_Apm < 100.0) return f[0] - (f[0] - f[1]) * H_Apm / 100.0;
    // Beyond 25600 A/m (or a non-number) every curve has ended.
    if (!(H_Apm < kOctaveBase_Apm * 512.0)) return std::nullopt;
    const int i = OctaveOf(H_Apm) + 1;
    if (i > 8 || f[i + 1] == 0.0) return std::nullopt;
    return SegmentFraction(f, i, f[i + 1], H_Apm);
}

BHTable BuildBHTable(const std::array<double, kCurvePoints>& f, double mui)
{
    BHTable table;
    table.B_T[0] = 0.0;
    double yPrev = kMu0_uHpm * mui;  // at H = 0 the fraction is f0 = 1
    for (int k = 1; k < BHTable::kSize; ++k) {
        const double H_Apm = 100.0 * k;
        const int i = OctaveOf(H_Apm) + 1;
        // At the last point, 25600 A/m, the weight of the next point is 0: f9 alone.
        const double next = i + 1 < kCurvePoints ? f[i + 1] : f[i];
        const double y = kMu0_uHpm * mui * SegmentFraction(f, i, next, H_Apm);
        // µH/m · A/m = µT; the 100 A/m step makes 1e-4 T per unit of the mean.
        table.B_T[k] = table.B_T[k - 1] + (y + yPrev) / 2.0 * 0.0001;
        yPrev = y;
        table.kmax = k;
        if (next == 0.0 || i + 1 >= kCurvePoints) break;
    }
    return table;
}

std::optional<double> PermeabilityFraction(const BiasFit& fit, double H_Apm)
{
    const double H = std::fabs(H_Apm);
    if (!(H <= kLongestCurveField_Apm)) return std::nullopt;  // a non-number too
    return FitFraction(fit, std::pow(H / kAmperePerMetrePerOersted, fit.c));
}

std::optional<double> PermeabilityFraction(const Material& material, double H_Apm)
{
    if (HasBiasFit(material)) return PermeabilityFraction(material.bias, H_Apm);
    return PermeabilityFraction(material.muFrac, H_Apm);
}

BHTable BuildBHTable(const Material& material)
{
    if (!HasBiasFit(material)) return BuildBHTable(material.muFrac, material.mui);
    BHTable table;
    table.B_T[0] = 0.0;
    double yPrev = kMu0_uHpm * material.mui;  // the fraction is 1 at H = 0
    for (int k = 1; k < BHTable::kSize; ++k) {
        const double H_Oe = 100.0 * k / kAmperePerMetrePerOersted;
        const double y = kMu0_uHpm * material.mui * FitFraction(material.bias, std::pow(H_Oe, material.bias.c));
        // µH/m · A/m = µT; the 100 A/m step makes 1e-4 T per unit of the mean.
        table.B_T[k] = table.B_T[k - 1] + (y + yPrev) / 2.0 * 0.0001;
        yPrev = y;
    }
    table.kmax = BHTable::kSize - 1;
    return table;
}

double CurveEndField(const Material& material)
{
    if (HasBiasFit(material)) return kLongestCurveField_Apm;
    return std::ldexp(100.0, std::max(LastCurvePoint(material.muFrac), 1) - 1);
}
