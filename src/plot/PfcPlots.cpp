/*
 * Builds the plots of a calculated PFC choke from the run's per-line samples. Each half-cycle plot
 * starts from HalfCyclePlot, which sets the axes, the time range and the no-data text. A run that
 * did not complete is handed to WithoutDataIfStopped before any series is added. Otherwise each of
 * the two lines from Lines adds series through SampleLine, and the y range is then set from the
 * drawn points. PfcCurvePlot instead samples L(I) from the material and core, and joins the
 * crest-current markers to that curve.
 */
#include "plot/PfcPlots.h"

#include "analysis/InductanceCurve.h"
#include "calc/NumberFormat.h"
#include "plot/DesignPlots.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Holds a reference into the run, so the run must outlive the vector that Lines returns.
struct LineStyleOf {
    const PfcLine& line;
    QString name;  // the legend's word for the line
    PlotColour colour;
};

// The low line comes first, then the high line, and each legend word shows its mains voltage with
// no decimals.
std::vector<LineStyleOf> Lines(const CalculatedPfc& run)
{
    return {{run.n.low, QCoreApplication::translate("Plots", "мин. сеть %1 В").arg(FormatFixed(run.n.low.Vac, 0)), PlotColour::Blue},
            {run.n.high, QCoreApplication::translate("Plots", "макс. сеть %1 В").arg(FormatFixed(run.n.high.Vac, 0)), PlotColour::Red}};
}

// Time from the line's zero crossing, ms, at a phase angle in degrees.
double TimeAt_ms(double theta_deg, double Fline_Hz) { return theta_deg / 360.0 / Fline_Hz * 1000.0; }

Plot HalfCyclePlot(const CalculatedPfc& run, const QString& title, const QString& quantity, const QString& unit)
{
    Plot plot;
    plot.title = title;
    plot.x = {QStringLiteral("t"), DisplayedUnit(unit::kMillisecond), AxisScale::Linear, {}};
    plot.y = {quantity, unit, AxisScale::Linear, {}};
    // The range is set only for a positive line frequency, which TimeAt_ms divides by. At 50 Hz,
    // 180° gives 180 / 360 / 50 × 1000 = 10 ms.
    if (run.Completed() && run.c.Fline > 0)
        plot.x.range = AxisRange{0.0, TimeAt_ms(180.0, run.c.Fline)};
    plot.noDataText = QCoreApplication::translate("Plots", "Нет рассчитанного дросселя");
    return plot;
}

// A quantity of the samples as a line over the half cycle.
template <typename Value>
PlotSeries SampleLine(const CalculatedPfc& run, const PfcLine& line, const QString& name, PlotColour colour,
                      LineStyle style, Value value)
{
    PlotSeries series{SeriesKind::Line, name, {}, {}, colour, style};
    series.points.reserve(line.samples.size());
    // Points keep the samples' order, with x as each sample's phase angle turned into ms.
    for (const PfcSample& p : line.samples) series.points.emplace_back(TimeAt_ms(p.theta_deg, run.c.Fline), value(p));
    return series;
}

// The y axis from 0, so that a fall or a ripple reads true.
void YFromZero(Plot& plot)
{
    // Starting at 0 leaves the range unset for an empty or non-positive plot. A peak of 2.0 gives
    // an axis of 0 to 2.1.
    double highest = 0.0;
    for (const PlotSeries& s : plot.series)
        for (const QPointF& p : s.points) highest = std::max(highest, p.y());
    if (highest > 0.0 && std::isfinite(highest)) plot.y.range = AxisRange{0.0, highest * 1.05};
}

// The reason shown is "calculation interrupted" when the run has numbers or messages, and
// otherwise the plot's own no-data text.
Plot WithoutDataIfStopped(Plot plot, const CalculatedPfc& run)
{
    if (run.Completed()) return plot;
    return PlotWithoutData(std::move(plot), run.HasNumbers() || !run.messages.isEmpty() ? QCoreApplication::translate("Plots", "Расчет прерван")
                                                                                         : plot.noDataText);
}

}  // namespace

Plot PfcCurrentPlot(const CalculatedPfc& run)
{
    Plot plot = HalfCyclePlot(run, QCoreApplication::translate("Plots", "Ток дросселя за полупериод сети"), QStringLiteral("i"),
                              DisplayedUnit(unit::kAmpere));
    if (!run.Completed()) return WithoutDataIfStopped(std::move(plot), run);
    // Each line adds three series: the current, the upper envelope and the lower envelope.
    for (const LineStyleOf& l : Lines(run)) {
        plot.series.push_back(SampleLine(run, l.line, QStringLiteral("i, ") + l.name, l.colour, LineStyle::Solid,
                                         [](const PfcSample& p) { return p.i_A; }));
        plot.series.push_back(SampleLine(run, l.line, QStringLiteral("i ± dI/2"), l.colour, LineStyle::Dashed,
                                         [](const PfcSample& p) { return p.i_A + p.dI_A / 2.0; }));
        // With an empty name, the lower envelope has no legend name of its own and is told apart
        // only by colour and dash.
        plot.series.push_back(SampleLine(run, l.line, QString(), l.colour, LineStyle::Dashed,
                                         [](const PfcSample& p) { return p.i_A - p.dI_A / 2.0; }));
    }
    // The valley may dip below zero where the ripple outgrows the current near the zero crossing.
    double lowest = 0.0, highest = 0.0;
    // Both bounds start at 0, so the axis always includes zero. A lowest of −0.4 and a highest of
    // 3 give −0.42 to 3.15. An all-zero plot leaves the range unset.
    for (const PlotSeries& s : plot.series)
        for (const QPointF& p : s.points) {
            lowest = std::min(lowest, p.y());
            highest = std::max(highest, p.y());
        }
    if (highest > lowest && std::isfinite(highest) && std::isfinite(lowest))
        plot.y.range = AxisRange{lowest < 0 ? lowest * 1.05 : 0.0, highest * 1.05};
    return plot;
}

Plot PfcInductancePlot(const CalculatedPfc& run)
{
    Plot plot = HalfCyclePlot(run, QCoreApplication::translate("Plots", "Индуктивность за полупериод сети"), QStringLiteral("L"),
                              DisplayedUnit(unit::kMicrohenry));
    if (!run.Completed()) return WithoutDataIfStopped(std::move(plot), run);
    for (const LineStyleOf& l : Lines(run))
        plot.series.push_back(SampleLine(run, l.line, l.name, l.colour, LineStyle::Solid,
                                         [](const PfcSample& p) { return p.L_uH; }));
    // This runs after the series are added, so the range covers them all.
    YFromZero(plot);
    return plot;
}

Plot PfcLossPlot(const CalculatedPfc& run)
{
    Plot plot = HalfCyclePlot(run, QCoreApplication::translate("Plots", "Удельные потери в сердечнике"), QStringLiteral("Pv"),
                              DisplayedUnit(unit::kLossDensity));
    if (!run.Completed()) return WithoutDataIfStopped(std::move(plot), run);
    for (const LineStyleOf& l : Lines(run)) {
        plot.series.push_back(SampleLine(run, l.line, l.name, l.colour, LineStyle::Solid,
                                         [](const PfcSample& p) { return p.Pv_mWpcm3; }));
        const double mean = l.line.Pv_mean;
        // The mean is a flat series at every sample's time, and its legend shows the value to one
        // decimal.
        plot.series.push_back(SampleLine(run, l.line, QCoreApplication::translate("Plots", "среднее %1").arg(FormatFixed(mean, 1)), l.colour,
                                         LineStyle::Dotted, [mean](const PfcSample&) { return mean; }));
    }
    YFromZero(plot);
    return plot;
}

Plot PfcCurvePlot(const CalculatedPfc& run)
{
    // A stopped run gets an empty inductance plot that carries the stop reason.
    if (!run.Completed()) return WithoutDataIfStopped(InductancePlot({}), run);
    const PfcNumbers& n = run.n;
    const MagneticCore core{run.core.AeStack, run.core.le};
    // The curve is sampled up to 1.25 times the low line's I_peak, at the choke's turn count.
    const InductanceCurve curve = SampleInductanceCurve(*run.material, core, n.turns.N, 1.25 * n.low.I_peak);
    InductanceFigure figure;
    figure.endsEarly = curve.endsEarly;
    figure.curve.points = curve.points;
    // Each marker's own point joins the curve, so that the marker sits on the line.
    const auto mark = [&](const QString& name, double I) {
        const auto L = InductanceAtCurrent(*run.material, core, n.turns.N, I);
        // A current for which no inductance is found gets no marker.
        if (!L) return;
        figure.curve.markers.push_back({name, I, *L});
        figure.curve.points.push_back({I, *L});
    };
    mark(QCoreApplication::translate("Plots", "Ipk мин. сети"), n.low.Ipk);
    mark(QCoreApplication::translate("Plots", "Ipk макс. сети"), n.high.Ipk);
    // The marker points were appended last, so the points are sorted by current to keep the line
    // running in order.
    std::sort(figure.curve.points.begin(), figure.curve.points.end(),
              [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    Plot plot = InductancePlot(figure);
    const QString title = QCoreApplication::translate("Plots", "L(I) и амплитуды тока сети");
    // When the sampled curve ends early, the title says so.
    plot.title = figure.endsEarly ? TitleOfCurveEndingEarly(title) : title;
    return plot;
}
