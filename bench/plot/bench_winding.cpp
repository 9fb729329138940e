// The winding picture repaints within a frame: the worked example's 19 passes, and a winding of
// 50,000 passes (1,000 strands of the thinnest wire, 50 turns) on a large ring, on the screen and
// as a vector page.
#include "calc/WindingDesign.h"
#include "calc/WireTable.h"
#include "plot/WindingPicture.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// A ring, a wire and a winding laid by the layer model of the calculation.
WindingPicture Winding(double OD, double ID, double H, int wireRow, int N, int strands)
{
    WindingPicture p;
    p.OD_mm = OD;
    p.ID_mm = ID;
    p.H_mm = H;
    p.insulated_mm = WireTable()[std::size_t(wireRow)].insulated;
    p.pitch_mm = WirePitch(p.insulated_mm);
    p.N = N;
    p.strands = strands;
    const LayerModel model = FillLayers(p.pitch_mm, OD, ID, H, p.Passes());
    long long left = p.Passes();
    for (std::size_t row = 1; row + 1 < model.rows.size() && left > 0; ++row) {
        const long long here = std::min(left, model.rows[row].turns);
        p.layers.push_back({here, model.rows[row].turns});
        left -= here;
    }
    return p;
}

WindingPicture WorkedExample() { return Winding(27.7, 14.1, 11.1, 55, 19, 1); }
WindingPicture FiftyThousandPasses() { return Winding(102.0, 65.8, 15.0, 0, 50, 1000); }

void PaintOnScreen(benchmark::State& state, const WindingPicture& picture)
{
    QImage image(520, 360, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintWindingPicture(painter, QRectF(0, 0, 520, 360), picture);
    }
    state.counters["passes"] = double(picture.PassesLaid());
}

void BM_PaintWindingWorkedExample(benchmark::State& state) { PaintOnScreen(state, WorkedExample()); }
BENCHMARK(BM_PaintWindingWorkedExample)->Unit(benchmark::kMillisecond);

void BM_PaintWinding50000Passes(benchmark::State& state) { PaintOnScreen(state, FiftyThousandPasses()); }
BENCHMARK(BM_PaintWinding50000Passes)->Unit(benchmark::kMillisecond);

// The same winding on a PDF page at 1200 dpi, as the report draws it: every pass a vector circle.
void BM_WriteWinding50000PassesPdf(benchmark::State& state)
{
    const WindingPicture picture = FiftyThousandPasses();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        PaintWindingPicture(painter, QRectF(0, 0, 6000, 4000), picture);
        painter.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_WriteWinding50000PassesPdf)->Unit(benchmark::kMillisecond);

void BM_PlaceWinding50000Passes(benchmark::State& state)
{
    const WindingPicture picture = FiftyThousandPasses();
    for (auto _ : state) benchmark::DoNotOptimize(PlaceWindingWires(picture));
}
BENCHMARK(BM_PlaceWinding50000Passes)->Unit(benchmark::kMillisecond);

}  // namespace
