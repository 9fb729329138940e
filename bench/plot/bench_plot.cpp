// A plot repaints within a frame: the adviser's scatter of every candidate of a 1,000-core
// catalogue, the curve plot of one design, and the search for the point under the mouse.
#include "plot/PaintPlot.h"
#include "plot/PlotLayout.h"
#include "plot/PlotPicking.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// The candidates of 1,000 cores x 14 materials x 3 stacks, spread like real losses and volumes.
Plot CandidateScatter(int count)
{
    Plot plot;
    plot.title = QStringLiteral("Потери и объём");
    plot.x = {QStringLiteral("Ve"), QStringLiteral("см³"), AxisScale::Logarithmic, {}};
    plot.y = {QStringLiteral("Ptot"), QStringLiteral("Вт"), AxisScale::Linear, {}};
    PlotSeries all{SeriesKind::Scatter, QStringLiteral("кандидаты"), {}, {}, PlotColour::Grey, LineStyle::Solid};
    PlotSeries front{SeriesKind::Line, QStringLiteral("фронт Парето"), {}, {}, PlotColour::Red, LineStyle::Solid};
    unsigned seed = 1;
    const auto random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        const double volume = std::pow(10.0, -0.5 + 3.0 * random());
        all.points.emplace_back(volume, 0.6 / std::sqrt(volume) + 3.0 * random() * random());
    }
    for (double v = 0.4; v < 900; v *= 1.3) front.points.emplace_back(v, 0.6 / std::sqrt(v));
    plot.series = {all, front};
    plot.highlighted = PlotPointRef{0, count / 2};
    return plot;
}

// L(I) of one design: 201 points, the required inductance, three named operating points.
Plot InductanceCurve()
{
    Plot plot;
    plot.title = QStringLiteral("Индуктивность под током");
    plot.x = {QStringLiteral("I"), QStringLiteral("А"), AxisScale::Linear, {}};
    plot.y = {QStringLiteral("L"), QStringLiteral("мкГн"), AxisScale::Linear, {}};
    PlotSeries curve{SeriesKind::Line, QStringLiteral("L(I)"), {}, {}, PlotColour::Blue, LineStyle::Solid};
    for (int i = 0; i <= 200; ++i) curve.points.emplace_back(0.12 * i, 48.0 / (1.0 + std::pow(0.12 * i / 14.0, 2.2)));
    PlotSeries required{SeriesKind::Line, QStringLiteral("L треб."), {{0, 30}, {24, 30}}, {}, PlotColour::Grey, LineStyle::Dashed};
    PlotSeries marks{SeriesKind::Markers, {}, {{5, 45.5}, {12, 28.4}, {14.6, 23.1}}, {}, PlotColour::Red, LineStyle::Solid};
    marks.labels = {QStringLiteral("Imin 45.5 мкГн"), QStringLiteral("Inom 28.4 мкГн"), QStringLiteral("Ipk 23.1 мкГн")};
    plot.series = {curve, required, marks};
    return plot;
}

void Paint(benchmark::State& state, const Plot& plot)
{
    QImage image(520, 360, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintPlot(painter, QRectF(0, 0, 520, 360), plot);
    }
}

void BM_PaintCandidateScatter(benchmark::State& state) { Paint(state, CandidateScatter(int(state.range(0)))); }
BENCHMARK(BM_PaintCandidateScatter)->Arg(1638)->Arg(42000)->Unit(benchmark::kMillisecond);

void BM_PaintInductanceCurve(benchmark::State& state) { Paint(state, InductanceCurve()); }
BENCHMARK(BM_PaintInductanceCurve)->Unit(benchmark::kMillisecond);

// What one mouse move over the scatter costs: the point under the cursor and the read-out.
void BM_PointUnderTheMouse(benchmark::State& state)
{
    const Plot plot = CandidateScatter(42000);
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    const PlotLayout layout = LayoutPlot(plot, QRectF(0, 0, 520, 360), device);
    const QPointF mouse = layout.mapping.Area().center();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NearestScatterPoint(plot, layout.mapping, mouse, 5.0));
        benchmark::DoNotOptimize(ReadoutText(plot, layout.mapping, mouse));
    }
}
BENCHMARK(BM_PointUnderTheMouse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Fonts need the application; no window is shown.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
