/*
 * Samples the curves of a list of materials into series for three comparison plots: permeability
 * kept under bias against the field, core loss density against the flux amplitude, and initial
 * permeability against temperature. Each series is named after its material and coloured by
 * MaterialColour from the material's position in the list. The temperature plot leaves out
 * materials without a fit but still colours by the original position, so a material keeps one
 * colour across all three plots. Each plot also carries its own text for the case of no series.
 */
#include "plot/MaterialPlots.h"

#include "calc/Constants.h"
#include "calc/MaterialLibrary.h"
#include "calc/Permeability.h"
#include "calc/TemperatureFit.h"
#include "calc/Units.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

constexpr double kFieldStep_Apm = 100.0;
constexpr double kLowestFlux_T = 0.01;
constexpr double kHighestFlux_T = 0.5;
// The loss curve's sample count: i = 0 gives the lowest flux and i = 120 the highest, spaced
// evenly in log B.
constexpr int kLossPoints = 121;  // evenly in log B: 20 per decade and a bit
constexpr double kColdest_C = -40.0;
constexpr double kHottest_C = 200.0;
constexpr double kTemperatureStep_C = 1.0;

// Only the name and colour are set; the series keeps its default kind and line style.
PlotSeries SeriesOf(const Material& m, std::size_t k)
{
    PlotSeries s;
    s.name = m.name;
    s.colour = MaterialColour(k);
    return s;
}

}  // namespace

PlotColour MaterialColour(std::size_t k)
{
    static constexpr std::array kColours{PlotColour::Blue,   PlotColour::Red,    PlotColour::Green,
                                         PlotColour::Orange, PlotColour::Purple, PlotColour::Sky};
    // The palette repeats after six: k = 6 gets Blue again, like k = 0.
    return kColours[k % kColours.size()];
}

Plot MaterialBiasPlot(std::span<const Material* const> materials)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Проницаемость под подмагничиванием");
    plot.x = {QStringLiteral("H"), DisplayedUnit(unit::kFieldStrength), AxisScale::Linear,
              AxisRange{0.0, kLongestCurveField_Apm}};
    // A second x scale above the plot, in oersted, is tied to the A/m scale below by the
    // conversion constant.
    plot.xTop = SecondXAxis{{QStringLiteral("H"), DisplayedUnit(unit::kOersted), AxisScale::Linear, std::nullopt},
                             kAmperePerMetrePerOersted};
    plot.y = {QStringLiteral("µ/µi"), QStringLiteral("%"), AxisScale::Linear, AxisRange{0.0, 105.0}};
    plot.noDataText = QCoreApplication::translate("Plots", "Выберите материалы в таблице");
    for (std::size_t k = 0; k < materials.size(); ++k) {
        PlotSeries s = SeriesOf(*materials[k], k);
        // H runs from 0 in steps of 100 A/m. The first field where PermeabilityFraction gives no
        // value ends the curve, so a curve never resumes after a gap.
        for (double H = 0.0; H <= kLongestCurveField_Apm; H += kFieldStep_Apm) {
            const std::optional<double> fraction = PermeabilityFraction(*materials[k], H);
            if (!fraction) break;
            // The fraction is stored as a percent, to match the 0 to 105 % axis.
            s.points.emplace_back(H, 100.0 * *fraction);
        }
        plot.series.push_back(std::move(s));
    }
    return plot;
}

Plot MaterialLossPlot(std::span<const Material* const> materials, double F_kHz)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Удельные потери в сердечнике на %1 кГц")
                     .arg(QString::number(F_kHz, 'g', 6));
    plot.x = {QStringLiteral("B"), DisplayedUnit(unit::kTesla), AxisScale::Logarithmic,
              AxisRange{kLowestFlux_T, kHighestFlux_T}};
    plot.y = {QStringLiteral("Pv"), DisplayedUnit(unit::kLossDensity), AxisScale::Logarithmic, {}};
    plot.noDataText = QCoreApplication::translate("Plots", "Выберите материалы в таблице");
    // step is the log of the flux ratio over 120 intervals: ln(0.5 / 0.01) / 120, roughly 0.0326.
    const double step = std::log(kHighestFlux_T / kLowestFlux_T) / (kLossPoints - 1);
    for (std::size_t k = 0; k < materials.size(); ++k) {
        PlotSeries s = SeriesOf(*materials[k], k);
        // The loss model is built once per material at the frequency and then called for each B.
        const CoreLossAtFrequency loss(*materials[k], F_kHz);
        for (int i = 0; i < kLossPoints; ++i) {
            // B = 0.01 · e^(step·i): i = 0 gives 0.01 T, and i = 120 gives 0.01 · 50 = 0.5 T.
            const double B = kLowestFlux_T * std::exp(step * i);
            s.points.emplace_back(B, loss(B));
        }
        plot.series.push_back(std::move(s));
    }
    return plot;
}

Plot MaterialTemperaturePlot(std::span<const Material* const> materials)
{
    Plot plot;
    plot.title = QCoreApplication::translate("Plots", "Проницаемость от температуры");
    plot.x = {QStringLiteral("T"), unit::kDegreeCelsius, AxisScale::Linear,
              AxisRange{kColdest_C, kHottest_C}};
    plot.y = {QStringLiteral("µi"), QString(), AxisScale::Linear, {}};
    plot.noDataText = QCoreApplication::translate("Plots", "У выбранных материалов нет температурной зависимости");
    for (std::size_t k = 0; k < materials.size(); ++k) {
        const TemperatureFit& fit = materials[k]->temperature;
        // A material without a temperature fit gets no series at all; k still advances, so the
        // colours of the others are not shifted.
        if (fit.form == TemperatureForm::None) continue;
        PlotSeries s = SeriesOf(*materials[k], k);
        // This covers 241 temperatures, one per degree from −40 to 200 °C. A temperature where
        // TemperatureFactor gives no value is left out, and the line joins its neighbours.
        for (double T = kColdest_C; T <= kHottest_C; T += kTemperatureStep_C)
            if (const std::optional<double> kT = TemperatureFactor(fit, T))
                s.points.emplace_back(T, materials[k]->mui * *kT);
        plot.series.push_back(std::move(s));
    }
    return plot;
}
