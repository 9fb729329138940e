#include "Designs.h"
#include "PlotFixtures.h"
#include "QtPrinters.h"
#include "calc/InputCheck.h"
#include "calc/MaterialLibrary.h"
#include "calc/CoreGeometry.h"
#include "plot/PictureFiles.h"
#include "plot/WindingPicture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The numbers of a design as the main window's calculation gets them.
DesignNumbers Calculate(ChokeDesign design)
{
    const InputNumbers in = ReadInputNumbers(design);
    ComputeCoreGeometry(design);
    const std::shared_ptr<const Material> material = FindMaterial(design.mater);
    EXPECT_NE(material, nullptr);
    return ComputeDesignNumbers(DesignCaseOf(design, in), *material, design.coreValue);
}

CoreNumbers WorkedCore()
{
    ChokeDesign design = WorkedExampleDesign();
    ComputeCoreGeometry(design);
    return design.coreValue;
}

std::vector<long long> CirclesPerLayer(const std::vector<PlacedWire>& wires, std::size_t layers)
{
    std::vector<long long> count(layers, 0);
    for (const PlacedWire& w : wires) {
        EXPECT_GE(w.layer, 0);
        if (w.layer >= 0 && std::size_t(w.layer) < layers) ++count[std::size_t(w.layer)];
    }
    return count;
}

std::vector<long long> PassesPerLayer(const WindingPicture& p)
{
    std::vector<long long> passes;
    for (const WindingLayerFill& layer : p.layers) passes.push_back(layer.passes);
    return passes;
}

// Every circle is the enamelled wire, lies inside the window, and keeps at least a pitch from
// every other circle; the passes come in winding order with the strands of a turn side by side.
void ExpectCleanLayout(const WindingPicture& p, const std::vector<PlacedWire>& wires)
{
    int outside = 0;
    int overlapping = 0;
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const PlacedWire& w = wires[i];
        EXPECT_EQ(w.diameter_mm, p.insulated_mm);
        EXPECT_EQ(w.pass, (long long)i);
        EXPECT_EQ(w.strand, int(i % std::size_t(p.strands)));
        if (std::hypot(w.centre_mm.x(), w.centre_mm.y()) + w.diameter_mm / 2.0 > p.ID_mm / 2.0 + 1e-9) ++outside;
        for (std::size_t j = i + 1; j < wires.size(); ++j) {
            const QPointF d = wires[j].centre_mm - w.centre_mm;
            if (std::hypot(d.x(), d.y()) < p.pitch_mm - 1e-9) ++overlapping;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(overlapping, 0);
}

// A picture filled by hand: ring OD / ID / H (one ring), the wire's pitch and enamelled diameter,
// the turns and strands, and the layers.
WindingPicture HandMade(double OD, double ID, double H, double pitch, double insulated, int N, int strands,
                        std::vector<WindingLayerFill> layers)
{
    WindingPicture p;
    p.OD_mm = OD;
    p.ID_mm = ID;
    p.H_mm = H;
    p.pitch_mm = pitch;
    p.insulated_mm = insulated;
    p.N = N;
    p.strands = strands;
    p.layers = std::move(layers);
    // Layer k's wire centres lie on a circle one pitch inside its outer edge, 2k pitches in from
    // the window's edge; what the layers leave of the window stays free.
    for (std::size_t k = 0; k < p.layers.size(); ++k) p.layers[k].centreDiameter_mm = ID - (2.0 * double(k) + 1.0) * pitch;
    p.freeDiameter_mm = std::max(0.0, ID - 2.0 * pitch * double(p.layers.size()));
    return p;
}

// Pixels of the wire's copper, either tone.
int CopperPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.red() - c.blue() > 80 && c.green() < c.red() - 20) ++count;
        }
    return count;
}

QImage Painted(const WindingPicture& picture, QSize size = {640, 400}, double dpi = 96.0)
{
    QImage image = ImageAtDpi(size, dpi);
    QPainter painter(&image);
    PaintWindingPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

// The worked example: ring 27.7 / 14.1 / 11.1, 19 turns of one 1.45 mm strand (1.557 mm over the
// enamel, pitch 1.79055 mm). Its first layer has room for floor(pi / asin(1.79055 / 12.30945)) =
// floor(21.52) = 21 passes, so all 19 lie in it, and 14.1 - 2 x 1.79055 = 10.52 mm stays free.
TEST(WindingPicture, WorkedExampleLaysAllNineteenPassesInTheFirstLayer)
{
    const DesignNumbers numbers = Calculate(WorkedExampleDesign());
    ASSERT_EQ(numbers.outcome, RunOutcome::Completed);
    const std::optional<WindingPicture> picture = WindingPictureFor(numbers, WorkedCore());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->OD_mm, 27.7);
    EXPECT_EQ(picture->ID_mm, 14.1);
    EXPECT_EQ(picture->H_mm, 11.1);
    EXPECT_EQ(picture->stackCount, 1);
    EXPECT_EQ(picture->insulated_mm, 1.557);
    EXPECT_NEAR(picture->pitch_mm, 1.79055, 1e-12);
    EXPECT_EQ(picture->N, 19);
    EXPECT_EQ(picture->strands, 1);
    ASSERT_EQ(picture->layers.size(), 1u);
    EXPECT_EQ(picture->layers[0].passes, 19);
    EXPECT_EQ(picture->layers[0].capacity, 21);

    const std::vector<PlacedWire> wires = PlaceWindingWires(*picture);
    ASSERT_EQ(wires.size(), 19u);
    for (const PlacedWire& w : wires) {
        EXPECT_EQ(w.layer, 0);
        EXPECT_NEAR(std::hypot(w.centre_mm.x(), w.centre_mm.y()), (14.1 - 1.79055) / 2.0, 1e-12);
    }
    ExpectCleanLayout(*picture, wires);

    EXPECT_EQ(WindingCaptions(*picture),
              QStringList({QStringLiteral("Витков N = 19, жил 1, проходов 19"), QStringLiteral("слоев 1, в последнем 19 из 21"),
                           QStringLiteral("диаметр провода с изоляцией 1.557 мм"),
                           QStringLiteral("свободный диаметр окна 10.5 мм")}));
}

// Several layers of several strands from the calculation: a wanted thin wire and a low current
// density. The circles of each layer are the passes the layer model gives it, filling the layers
// in order, and all together strands x N.
TEST(WindingPicture, CalculatedStrandedWindingsFollowTheLayerModel)
{
    ChokeDesign thinWire = WorkedExampleDesign();
    thinWire.use_D = 1;
    thinWire.dprov = QStringLiteral("0.5");
    ChokeDesign lowDensity = WorkedExampleDesign();
    lowDensity.j = QStringLiteral("3");
    for (const ChokeDesign& design : {thinWire, lowDensity}) {
        const DesignNumbers numbers = Calculate(design);
        ASSERT_TRUE(IsCompleted(numbers.outcome));
        const std::optional<WindingPicture> picture = WindingPictureFor(numbers, WorkedCore());
        ASSERT_TRUE(picture);
        ASSERT_GE(picture->strands, 2);

        std::vector<long long> expected;
        long long left = numbers.passes;
        for (std::size_t row = 1; left > 0 && row < numbers.layers.rows.size(); ++row) {
            const long long here = std::min(left, numbers.layers.rows[row].turns);
            expected.push_back(here);
            left -= here;
        }
        ASSERT_GE(expected.size(), 2u);
        EXPECT_EQ(PassesPerLayer(*picture), expected);

        const std::vector<PlacedWire> wires = PlaceWindingWires(*picture);
        EXPECT_EQ((long long)wires.size(), (long long)numbers.wire.strands * numbers.turns.N);
        EXPECT_EQ(CirclesPerLayer(wires, expected.size()), expected);
        ExpectCleanLayout(*picture, wires);
    }
}

// A design stopped because its winding does not fit: 13 strands of the 1.5 mm wire (pitch
// 1.15 x 1.608 = 1.8492 mm) on the worked example's ring. By hand, its layers hold
// floor(pi / asin(p / (Df - p))) passes: 20 at Df 14.1, 14 at 10.4016, 8 at 6.7032, and one in the
// middle at 3.0048 (between one and two pitches): 43 places for 13 x 19 = 247 passes.
TEST(WindingPicture, WindingThatDoesNotFitShowsTheWindowFullAndSaysSo)
{
    ChokeDesign design = WorkedExampleDesign();
    design.j = QStringLiteral("0.5");
    const DesignNumbers numbers = Calculate(design);
    ASSERT_EQ(numbers.outcome, RunOutcome::StoppedByWindow);
    ASSERT_EQ(numbers.wire.wireRow, 56);
    ASSERT_EQ(numbers.wire.strands, 13);
    const std::optional<WindingPicture> picture = WindingPictureFor(numbers, WorkedCore());
    ASSERT_TRUE(picture);
    EXPECT_EQ(PassesPerLayer(*picture), (std::vector<long long>{20, 14, 8, 1}));
    EXPECT_EQ(picture->layers.back().capacity, 1);
    EXPECT_FALSE(picture->Fits());

    const std::vector<PlacedWire> wires = PlaceWindingWires(*picture);
    ASSERT_EQ(wires.size(), 43u);
    EXPECT_EQ(wires.back().centre_mm, QPointF(0, 0));
    ExpectCleanLayout(*picture, wires);

    const QStringList captions = WindingCaptions(*picture);
    EXPECT_EQ(captions.value(0), QStringLiteral("Витков N = 19, жил 13, проходов 247"));
    EXPECT_EQ(captions.value(1), QStringLiteral("слоев 4, в последнем 1 из 1"));
    EXPECT_EQ(captions.value(3), QStringLiteral("свободный диаметр окна 0.0 мм"));
    EXPECT_EQ(captions.value(4), QStringLiteral("не помещается: в окне места для 43 проходов из 247"));
}

TEST(WindingPicture, NoPictureBeforeTheWindingIsLaid)
{
    ChokeDesign fieldBeyondCurve = WorkedExampleDesign();
    fieldBeyondCurve.Inom = QStringLiteral("1000");
    const DesignNumbers numbers = Calculate(fieldBeyondCurve);
    ASSERT_EQ(numbers.outcome, RunOutcome::StoppedByField);
    EXPECT_FALSE(WindingPictureFor(numbers, WorkedCore()));
}

// Rings laid out by hand, pitch 1 mm: layer k on a circle of diameter ID - (2k + 1), each layer's
// passes spread evenly round it from the right.
struct LayoutCase {
    const char* name;
    double ID;
    int N;
    int strands;
    std::vector<WindingLayerFill> layers;
    std::vector<double> radii;  // of the layers' circles
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class HandLaidWinding : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HandLaidWinding, CirclesSitOnTheirLayersEvenlyWithoutOverlap)
{
    const LayoutCase& c = GetParam();
    const WindingPicture p = HandMade(20.0, c.ID, 5.0, 1.0, 1.0 / 1.15, c.N, c.strands, c.layers);
    const std::vector<PlacedWire> wires = PlaceWindingWires(p);
    ASSERT_EQ((long long)wires.size(), p.Passes());
    EXPECT_EQ(CirclesPerLayer(wires, c.layers.size()), PassesPerLayer(p));
    ExpectCleanLayout(p, wires);

    std::size_t first = 0;
    for (std::size_t k = 0; k < c.layers.size(); ++k) {
        const long long n = c.layers[k].passes;
        for (long long i = 0; i < n; ++i) {
            const QPointF at = wires[first + std::size_t(i)].centre_mm;
            const double angle = 2.0 * std::numbers::pi * double(i) / double(n);
            EXPECT_NEAR(at.x(), c.radii[k] * std::cos(angle), 1e-12) << "layer " << k << " pass " << i;
            EXPECT_NEAR(at.y(), c.radii[k] * std::sin(angle), 1e-12) << "layer " << k << " pass " << i;
        }
        first += std::size_t(n);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HandLaidWinding,
    ::testing::Values(
        // The window model's layers of ID 10 mm: 28, 21, 15, 9 and 2 places; 60 passes leave 11 in the third.
        LayoutCase{"PartlyFilledThirdLayerOfThreeStrands", 10.0, 20, 3, {{28, 28}, {21, 21}, {11, 15}}, {4.5, 3.5, 2.5}},
        // ID 9.5 mm, filled: floor(pi / asin(1 / (Df - 1))) at Df 9.5, 7.5, 5.5, 3.5 is 26, 20, 14, 7, and
        // Df 1.5 (between one and two pitches) holds one pass in the middle.
        LayoutCase{"FullWindowWithAPassInTheMiddle", 9.5, 68, 1, {{26, 26}, {20, 20}, {14, 14}, {7, 7}, {1, 1}},
                   {4.25, 3.25, 2.25, 1.25, 0.0}},
        // A single pass of a layer with more room lies on the layer's circle where the section is cut.
        LayoutCase{"OnePassOfAWideLayer", 10.0, 1, 1, {{1, 28}}, {4.5}},
        // The two-place layer of ID 10 mm at Df 2: two passes face each other across the middle.
        LayoutCase{"TwoPlaceLayerFilled", 10.0, 75, 1, {{28, 28}, {21, 21}, {15, 15}, {9, 9}, {2, 2}},
                   {4.5, 3.5, 2.5, 1.5, 0.5}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The worked example's ring and wire with 44, 45 and 46 single-strand turns against its 45 places
// (layers of 21, 15, 8 and 1): all but the last fit, the last is told how many places there are.
struct FitCase {
    const char* name;
    int N;
    std::vector<WindingLayerFill> layers;
    bool fits;
    QString layerLine;
    QString warning;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class WindowCapacity : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowCapacity, CaptionsTellWhetherThePassesFit)
{
    const FitCase& c = GetParam();
    const WindingPicture p = HandMade(27.7, 14.1, 11.1, 1.79055, 1.557, c.N, 1, c.layers);
    EXPECT_EQ(p.Fits(), c.fits);
    const QStringList captions = WindingCaptions(p);
    EXPECT_EQ(captions.value(1), c.layerLine);
    EXPECT_EQ(captions.value(4), c.warning);
    EXPECT_EQ(captions.size(), c.warning.isEmpty() ? 4 : 5);
    EXPECT_EQ((long long)PlaceWindingWires(p).size(), std::min<long long>(c.N, 45));
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheCapacity, WindowCapacity,
    ::testing::Values(
        FitCase{"OneBelow", 44, {{21, 21}, {15, 15}, {8, 8}}, true, QStringLiteral("слоев 3, в последнем 8 из 8"), {}},
        FitCase{"Exactly", 45, {{21, 21}, {15, 15}, {8, 8}, {1, 1}}, true, QStringLiteral("слоев 4, в последнем 1 из 1"), {}},
        FitCase{"OneAbove", 46, {{21, 21}, {15, 15}, {8, 8}, {1, 1}}, false, QStringLiteral("слоев 4, в последнем 1 из 1"),
                QStringLiteral("не помещается: в окне места для 45 проходов из 46")}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// One layer of a ring 10 m across (pitch 0.1 mm: room for 314,158 passes) with passes around the
// largest winding drawn pass by pass.
WindingPicture HugeRingWinding(long long passes)
{
    return HandMade(12000.0, 10000.0, 500.0, 0.1, 0.085, int(passes), 1, {{passes, 300000}});
}

TEST(WindingPicture, WindingsBeyondTheDrawnLimitAreShownAsSolidLayers)
{
    const QString note = QStringLiteral("проходов больше 250000: слои показаны сплошными кольцами");
    for (const long long passes : {kMaxDrawnWires - 1, kMaxDrawnWires}) {
        const WindingPicture p = HugeRingWinding(passes);
        EXPECT_EQ((long long)PlaceWindingWires(p).size(), passes);
        EXPECT_FALSE(WindingCaptions(p).contains(note)) << passes;
    }
    const WindingPicture beyond = HugeRingWinding(kMaxDrawnWires + 1);
    EXPECT_TRUE(PlaceWindingWires(beyond).empty());
    EXPECT_EQ(WindingCaptions(beyond).value(4), note);
    EXPECT_GT(CopperPixels(Painted(beyond)), 0);
}

TEST(WindingPicture, SizesThatCannotBeDrawnGiveNoCirclesAndOnlyTheCounts)
{
    const WindingPicture sound = HandMade(20.0, 10.0, 5.0, 1.0, 0.87, 28, 1, {{28, 28}});
    ASSERT_EQ(PlaceWindingWires(sound).size(), 28u);

    std::vector<WindingPicture> broken(6, sound);
    broken[0].OD_mm = 10.0;  // no ring between OD and ID
    broken[1].ID_mm = 0.0;
    broken[2].pitch_mm = 0.0;
    broken[3].insulated_mm = std::nan("");
    broken[4].H_mm = -5.0;
    broken[5].stackCount = 0;
    for (std::size_t i = 0; i < broken.size(); ++i) {
        EXPECT_TRUE(PlaceWindingWires(broken[i]).empty()) << "case " << i;
        const QImage image = Painted(broken[i]);
        EXPECT_EQ(CopperPixels(image), 0) << "case " << i;
        EXPECT_NE(image, ImageAtDpi({640, 400}, 96.0)) << "case " << i << ": the counts are written";
    }
}

// The same picture on a 96 dpi screen and on a 1200 dpi page, and as an SVG file whose circles are
// exactly the placed ones.
TEST(WindingPicture, PaintsIntoImagesAndSvg)
{
    const std::optional<WindingPicture> picture = WindingPictureFor(Calculate(WorkedExampleDesign()), WorkedCore());
    ASSERT_TRUE(picture);
    WindingPicture empty = *picture;
    empty.N = 0;
    empty.layers.clear();
    EXPECT_GT(CopperPixels(Painted(*picture)), 0);
    EXPECT_EQ(CopperPixels(Painted(empty)), 0);
    EXPECT_GT(CopperPixels(Painted(*picture, {2400, 1600}, 1200.0)), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("winding.svg"));
    const FileWriteResult written = SavePictureSvg(path, {640, 400}, QStringLiteral("Обмотка"),
                                                   [&](QPainter& p, const QRectF& area) { PaintWindingPicture(p, area, *picture); });
    ASSERT_TRUE(written.written) << written.error.toStdString();
    const SvgContent svg = ReadSvg(path);
    EXPECT_EQ(svg.ellipses, 19);
    const QString drawn = svg.texts.join(QString());
    for (const QString& line : WindingCaptions(*picture)) EXPECT_TRUE(drawn.contains(line)) << line.toStdString();
}

}  // namespace
