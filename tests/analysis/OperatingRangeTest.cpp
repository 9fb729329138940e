#include "analysis/OperatingRange.h"
#include "analysis/OperatingRangeTexts.h"
#include "calc/NumberFormat.h"

#include "CalculatedRun.h"
#include "Designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

RangeInputs Inputs(double Uimp_min, double Uimp_max, double I_min, double I_max, double Ta_C = 25,
                   double tolerance_pct = 8, double wireRating_C = 155)
{
    return {Uimp_min, Uimp_max, I_min, I_max, Ta_C, wireRating_C, tolerance_pct};
}

OperatingRange RangeOf(const CalculatedDesign& d, const RangeInputs& in)
{
    return ComputeOperatingRange(d.c, *d.material, d.core, d.n, in);
}

void ExpectSameTexts(const ResultNumbers& got, const ResultNumbers& want, const std::string& where)
{
    const ResultTexts a = FormatResultTexts(got), b = FormatResultTexts(want);
    for (std::size_t i = 0; i < b.Named().size(); ++i)
        EXPECT_EQ(*a.Named()[i].second, *b.Named()[i].second) << where << ": " << b.Named()[i].first.toString().toStdString();
}

struct DesignCaseRow {
    const char* name;
    void (*change)(ChokeDesign&);
};

class CollapsedRange : public ::testing::TestWithParam<DesignCaseRow> {};

// With the design's own pulse and current, 25 °C and the permeability as made, a corner is the
// main window's calculation, text for text, in every mode of the design.
TEST_P(CollapsedRange, IsTheNominalCalculationTextForText)
{
    ChokeDesign design = WorkedExampleDesign();
    GetParam().change(design);
    const CalculatedDesign d = Calculate(design);
    ASSERT_TRUE(d.Completed());
    const OperatingRange r = RangeOf(d, Inputs(d.c.in.Uimp, d.c.in.Uimp, d.c.in.Inom, d.c.in.Inom));
    ASSERT_TRUE(CornerCompleted(r.nominal));
    ExpectSameTexts(r.nominal.shown, d.n.shown, "nominal");
    for (const bool highUimp : {false, true})
        for (const bool highI : {false, true}) {
            const RangeCorner& corner = r.corners[RangeCornerIndex(highUimp, highI, 1)];
            ASSERT_TRUE(CornerCompleted(corner));
            ExpectSameTexts(corner.shown, d.n.shown, "corner " + std::to_string(RangeCornerIndex(highUimp, highI, 1)));
        }
    EXPECT_EQ(r.nominal.Twinding_C, 25.0 + d.n.shown.dT);
    // The AC winding of the nominal point at 25 °C is the design's own.
    const AcWindingLoss own = ComputeAcWinding(d.n, d.c, d.core);
    EXPECT_EQ(r.nominal.ac.layers, own.layers);
    EXPECT_EQ(r.nominal.ac.Fr1, own.Fr1);
    EXPECT_DOUBLE_EQ(r.nominal.ac.Pwind, own.Pwind);
    EXPECT_DOUBLE_EQ(r.nominal.ac.dT, own.dT);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CollapsedRange,
    ::testing::Values(DesignCaseRow{"OutputChoke", [](ChokeDesign&) {}},
                      DesignCaseRow{"MinimumCurrent", [](ChokeDesign& d) { d.us_Imin = 1; }},
                      DesignCaseRow{"OtherApplication", [](ChokeDesign& d) { d.another = 1; }},
                      DesignCaseRow{"WantedDiameter", [](ChokeDesign& d) {
                          d.use_D = 1;
                          d.dprov = QStringLiteral("1.06");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked example from 20 to 30 V and from 5 to 12 A at ±8 % in air at 40 °C, the figures worked
// apart from the program from the formulas of the calculation (19 turns, 1.45 mm wire in one layer):
// at 30 V, 12 A and µ 69 D = 0.4, Vus = 72 V·µs, µe = 69 × 0.54779 at 3591 A/m.
TEST(OperatingRange, HandWorkedCornersOfTheWorkedExample)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const OperatingRange r = RangeOf(d, Inputs(20, 30, 5, 12, 40));
    for (std::size_t i = 0; i < kRangeCorners; ++i) {
        const RangeCorner& c = r.corners[i];
        EXPECT_EQ(c.Uimp_V, i < 6 ? 20.0 : 30.0) << i;
        EXPECT_EQ(c.I_A, i % 6 < 3 ? 5.0 : 12.0) << i;
        EXPECT_DOUBLE_EQ(c.muScale, (std::array{0.92, 1.0, 1.08}[i % 3])) << i;
        EXPECT_TRUE(CornerCompleted(c)) << i;
    }
    struct Expected {
        std::size_t corner;
        double L, dI, Ipk, Hpeak_pct, Bmax, Pcore, PcoreDuty, Pwind, Ptot, dT;
    };
    for (const Expected& e : {Expected{9, 17.659717, 4.077076, 14.038538, 16.408232, 0.269465, 1.595553, 1.500614, 1.680190,
                                       3.275743, 58.491930},
                              Expected{2, 31.116347, 1.542598, 5.771299, 6.745489, 0.158030, 0.683162, 0.640814, 0.255917,
                                       0.939079, 20.658736}}) {
        const RangeCorner& c = r.corners[e.corner];
        const ResultNumbers& v = c.shown;
        EXPECT_NEAR(v.Lnom, e.L, 1e-6) << e.corner;
        EXPECT_NEAR(v.dI, e.dI, 1e-6) << e.corner;
        EXPECT_NEAR(v.Ipk, e.Ipk, 1e-6) << e.corner;
        EXPECT_NEAR(c.Hpeak_pct, e.Hpeak_pct, 1e-6) << e.corner;
        EXPECT_NEAR(v.Bmax, e.Bmax, 1e-6) << e.corner;
        EXPECT_NEAR(v.Pcore, e.Pcore, 1e-6) << e.corner;
        EXPECT_NEAR(c.PcoreDuty_W, e.PcoreDuty, 1e-6) << e.corner;
        EXPECT_NEAR(v.Pwind, e.Pwind, 1e-6) << e.corner;
        EXPECT_NEAR(v.Ptot, e.Ptot, 1e-6) << e.corner;
        EXPECT_NEAR(v.dT, e.dT, 1e-5) << e.corner;
        EXPECT_NEAR(c.Twinding_C, 40.0 + e.dT, 1e-5) << e.corner;
    }
    EXPECT_EQ(r.corners[9].duty, 0.4);
    // The same corner with the winding's AC resistance, from ac_winding_reference.py on the figures above.
    const AcWindingLoss& ac = r.corners[9].ac;
    EXPECT_EQ(ac.layers, 1);
    EXPECT_NEAR(ac.Pwind, 1.7555237209746626, 1e-5);
    EXPECT_NEAR(ac.Ptot, 3.3510767209746626, 1e-5);
    EXPECT_NEAR(ac.dT, 59.61032111719909, 1e-4);
    // The winding is the design's: the same turns, wire and strands everywhere.
    for (const RangeCorner& c : r.corners) {
        EXPECT_EQ(c.shown.N, 19);
        EXPECT_EQ(c.shown.dw, 1.45);
        EXPECT_EQ(c.shown.strands, 1);
    }
    // The largest field, ripple and heat at 30 V, 12 A and µ −8 %; the lowest inductance at 12 A and
    // µ −8 % whatever the pulse, first at 20 V.
    EXPECT_EQ(r.governing.field, 9u);
    EXPECT_EQ(r.governing.ripple, 9u);
    EXPECT_EQ(r.governing.inductance, 3u);
    EXPECT_EQ(r.governing.temperature, 9u);
    // The design's own core loss of its triangle: 1.092 W × 0.92809 at D = 0.5 and alpha 1.4213.
    EXPECT_NEAR(DutyCycleCoreLoss_W(d), 1.013196, 1e-6);
}

TEST(OperatingRange, RippleAndCoreLossGrowWithThePulseAndInductanceFallsWithTheLoad)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const OperatingRange r = RangeOf(d, Inputs(18, 36, 2, 14));
    for (const bool highI : {false, true})
        for (int s = 0; s < 3; ++s) {
            const RangeCorner& low = r.corners[RangeCornerIndex(false, highI, s)];
            const RangeCorner& high = r.corners[RangeCornerIndex(true, highI, s)];
            EXPECT_GT(high.shown.dI, low.shown.dI);
            EXPECT_GT(high.shown.Pcore, low.shown.Pcore);
            EXPECT_GT(high.PcoreDuty_W, low.PcoreDuty_W);
            EXPECT_EQ(high.shown.Lnom, low.shown.Lnom);  // the pulse does not bias the core
        }
    for (const bool highUimp : {false, true})
        for (int s = 0; s < 3; ++s)
            EXPECT_LT(r.corners[RangeCornerIndex(highUimp, true, s)].shown.Lnom,
                      r.corners[RangeCornerIndex(highUimp, false, s)].shown.Lnom);
}

// In the minimum-current mode the requirement follows the pulse: Vus / (2·Imin) is 48 / 2 = 24 µH at
// 20 V (D = 0.6) and 72 / 2 = 36 µH at 30 V, so the same inductance falls shortest at 30 V.
TEST(OperatingRange, MinimumCurrentRequirementFollowsThePulse)
{
    ChokeDesign design = WorkedExampleDesign();
    design.us_Imin = 1;
    const CalculatedDesign d = Calculate(design);
    const OperatingRange r = RangeOf(d, Inputs(20, 30, 8, 12));
    EXPECT_NEAR(r.corners[RangeCornerIndex(false, true, 0)].Lrequired_uH, 24.0, 1e-12);
    EXPECT_NEAR(r.corners[RangeCornerIndex(true, true, 0)].Lrequired_uH, 36.0, 1e-12);
    EXPECT_EQ(r.governing.inductance, RangeCornerIndex(true, true, 0));
}

// 14 turns of 75u Kool Mu at 50 and 54 A, ±30 %: at 54 A and µ −30 % the peak field, 12953 A/m,
// leaves the curve. That corner governs the field; of the others the largest ripple is at 50 A and
// µ −30 % (8.817 A), and the winding runs hottest at 54 A and µ as made (Irms² = 54² + 6.653² / 12).
TEST(OperatingRange, CornerBeyondTheCurveGovernsTheField)
{
    const CalculatedDesign d = Calculate(KoolMu75NearTheCurvesEnd());
    ASSERT_TRUE(d.Completed());
    const OperatingRange r = RangeOf(d, Inputs(24, 24, 50, 54, 25, 30));
    // The pulse is the design's at both ends: corners 6 to 11 repeat 0 to 5.
    for (std::size_t i = 0; i < kRangeCorners; ++i) EXPECT_EQ(CornerCompleted(r.corners[i]), i % 6 != 3) << i;
    EXPECT_EQ(r.corners[3].outcome, RunOutcome::StoppedByField);
    EXPECT_EQ(r.governing.field, 3u);
    EXPECT_EQ(r.governing.ripple, 0u);
    EXPECT_NEAR(r.corners[0].shown.dI, 8.817, 5e-4);
    EXPECT_NEAR(r.corners[0].Hpeak_pct, 93.715, 5e-3);  // 11995.6 A/m of the curve's last 12800 A/m
    EXPECT_EQ(r.governing.inductance, 0u);
    EXPECT_EQ(r.governing.temperature, 4u);

    const auto texts = RangeRowTexts(r.corners[3], 30);
    EXPECT_EQ(texts[std::size_t(RangeColumn::Hpeak)], u"> 100");
    EXPECT_EQ(texts[std::size_t(RangeColumn::dI)], u"—");
    EXPECT_EQ(texts[std::size_t(RangeColumn::Mu)], u"−30 %");
    ASSERT_EQ(StoppedCornerTexts(r).size(), 2);
    EXPECT_EQ(StoppedCornerTexts(r).front(),
              u"Режим 4 (Uimp 24 В, I 54 А, µ −30 %): напряженность поля выходит за кривую материала, расчет прерван");
}

// The warning comes above the wire's rating, not at it: the hottest corner of the hand-worked range
// is 98.49 °C.
TEST(OperatingRange, OverheatWarningStartsAboveTheWiresRating)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());
    const double hottest = RangeOf(d, Inputs(20, 30, 5, 12, 40)).corners[9].Twinding_C;
    ASSERT_NEAR(hottest, 98.49193, 1e-5);
    const auto at = [&](double rating) { return RangeOf(d, Inputs(20, 30, 5, 12, 40, 8, rating)); };
    EXPECT_FALSE(Overheated(at(std::nextafter(hottest, 1000.0))));
    EXPECT_FALSE(Overheated(at(hottest)));
    EXPECT_TRUE(Overheated(at(std::nextafter(hottest, 0.0))));
    EXPECT_TRUE(OverheatText(at(hottest)).isEmpty());
    EXPECT_EQ(OverheatText(at(90)), u"Перегрев: в режиме 10 (Uimp 30 В, I 12 А, µ −8 %) обмотка нагревается до 98 °C, "
                                    u"выше допустимой для провода температуры 90 °C.");
}

// A design whose nominal point lies outside the range it is given and runs hotter than every corner:
// the warning names the nominal point.
TEST(OperatingRange, NominalPointHotterThanTheRangeIsWarnedOfToo)
{
    const CalculatedDesign d = Calculate(WorkedExampleDesign());  // 65.9 °C at 10 A in 25 °C air
    const OperatingRange r = RangeOf(d, Inputs(24, 24, 2, 4, 25, 8, 60));
    EXPECT_LT(r.corners[r.governing.temperature.value()].Twinding_C, 60.0);
    EXPECT_TRUE(Overheated(r));
    EXPECT_TRUE(OverheatText(r).startsWith(QStringLiteral("Перегрев: в расчетном режиме обмотка нагревается до 66 °C")));
}

// The worked example on a fit material from 20 to 30 V and from 5 to 12 A at ±8 % in 40 °C air: the
// figures of the hot core worked apart from the program by hot_core_reference.py.
CalculatedDesign WorkedExampleOn(const char* material)
{
    ChokeDesign design = WorkedExampleDesign();
    design.mater = QString::fromUtf8(material);
    return Calculate(design);
}

struct HotCornerCase {
    const char* name;
    const char* material;
    std::size_t corner;
    double T_core, kT, L_T;
};

class HotCorner : public ::testing::TestWithParam<HotCornerCase> {};

TEST_P(HotCorner, TakesThePermeabilityAtTheCoreTemperature)
{
    const HotCornerCase& e = GetParam();
    const CalculatedDesign d = WorkedExampleOn(e.material);
    ASSERT_TRUE(d.Completed());
    const OperatingRange r = RangeOf(d, Inputs(20, 30, 5, 12, 40));
    EXPECT_TRUE(r.hotCore);
    const RangeCorner& c = r.corners[e.corner];
    ASSERT_TRUE(c.hot.has_value());
    EXPECT_EQ(c.hot->T_core_C, c.Twinding_C);
    EXPECT_NEAR(c.hot->T_core_C, e.T_core, 1e-5);
    EXPECT_NEAR(c.hot->kT, e.kT, 1e-9);
    EXPECT_NEAR(c.hot->L_T_uH, e.L_T, 1e-6);
    // The cold inductance stays the corner's own.
    EXPECT_NEAR(c.shown.Lnom * c.hot->kT, c.hot->L_T_uH, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, HotCorner,
    ::testing::Values(HotCornerCase{"Mix26_hottest", "Mix -26 Micrometals", 9, 100.458619859, 1.062253361384, 18.976787499},
                      HotCornerCase{"Mix26_coolest", "Mix -26 Micrometals", 2, 62.062687798, 1.030576717434, 30.774410615},
                      HotCornerCase{"KoolMu60_hottest", "Kool Mu 60u Magnetics", 9, 73.730198001, 0.993259771578,
                                    18.733752643},
                      HotCornerCase{"KoolMu60_low_pulse", "Kool Mu 60u Magnetics", 3, 71.397316771, 0.993846293903,
                                    18.744814969}),
    [](const auto& info) { return std::string(info.param.name); });

// Corners 3 and 9 differ in the pulse alone, which does not bias the core: their cold inductance is
// the same and the first, 3, governed. Kool Mu keeps less of its permeability at 73.7 °C than at
// 71.4 °C, so the hotter corner 9 governs; Mix -26 gains with heat, so 3 stays.
TEST(OperatingRange, HotInductanceGovernsWhereTheMaterialHasATemperatureFit)
{
    const OperatingRange koolMu = RangeOf(WorkedExampleOn("Kool Mu 60u Magnetics"), Inputs(20, 30, 5, 12, 40));
    EXPECT_EQ(koolMu.corners[3].shown.Lnom, koolMu.corners[9].shown.Lnom);
    EXPECT_EQ(koolMu.governing.inductance, 9u);
    EXPECT_EQ(GoverningCornerOf(koolMu, RangeColumn::LT), 9u);
    EXPECT_FALSE(GoverningCornerOf(koolMu, RangeColumn::Lratio).has_value());
    EXPECT_TRUE(GoverningTexts(koolMu).contains(
        u"Наименьшая индуктивность: режим 10 (Uimp 30 В, I 12 А, µ −8 %), L(T) 18.734 мкГн при Tсерд 74 °C, 93.7 % от "
        u"требуемой 20.000 мкГн"));

    const OperatingRange mix26 = RangeOf(WorkedExampleOn("Mix -26 Micrometals"), Inputs(20, 30, 5, 12, 40));
    EXPECT_EQ(mix26.governing.inductance, 3u);
    const auto texts = RangeRowTexts(mix26.corners[9], 8);
    EXPECT_EQ(texts[std::size_t(RangeColumn::Tcore)], u"100");
    EXPECT_EQ(texts[std::size_t(RangeColumn::kT)], u"1.0623");
    EXPECT_EQ(texts[std::size_t(RangeColumn::LT)], u"18.977");
    const std::vector<RangeColumn> shown = ShownRangeColumns(mix26);
    ASSERT_EQ(shown.size(), kAllRangeColumns);
    EXPECT_EQ((std::vector<RangeColumn>(shown.begin() + 3, shown.begin() + 7)),
              (std::vector<RangeColumn>{RangeColumn::L, RangeColumn::Tcore, RangeColumn::kT, RangeColumn::LT}));
}

// A table material has no temperature fit: no corner carries a hot core, and the range shows the
// columns it always did.
TEST(OperatingRange, TableMaterialHasNoHotCore)
{
    const OperatingRange r = RangeOf(Calculate(WorkedExampleDesign()), Inputs(20, 30, 5, 12, 40));
    EXPECT_FALSE(r.hotCore);
    EXPECT_FALSE(r.nominal.hot.has_value());
    for (const RangeCorner& c : r.corners) EXPECT_FALSE(c.hot.has_value());
    const std::vector<RangeColumn> shown = ShownRangeColumns(r);
    ASSERT_EQ(shown.size(), kRangeColumns);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], RangeColumn(i));
    EXPECT_EQ(RangeRowTexts(r.corners[9], 8)[std::size_t(RangeColumn::LT)], u"—");
    EXPECT_EQ(GoverningCornerOf(r, RangeColumn::Lratio), 3u);
    EXPECT_FALSE(GoverningCornerOf(r, RangeColumn::LT).has_value());
}

// Two corners short of the requirement, the hot inductance of corner 5 about that of corner 2: equal,
// the first governs; a step less, 5 does; a step more, 2 does. Corner 2 is shortest cold throughout.
TEST(OperatingRange, GoverningInductanceAtTheBoundaryOfTheHotCore)
{
    const auto corners = [](double hot5_uH) {
        std::array<RangeCorner, kRangeCorners> c{};
        for (RangeCorner& corner : c) {
            corner.Lrequired_uH = 20;
            corner.shown.Lnom = 30;
        }
        c[2].shown.Lnom = 18;
        c[2].hot = HotCore{90, 1.09, 19.6};
        c[5].shown.Lnom = 19;
        c[5].hot = HotCore{60, hot5_uH / 19, hot5_uH};
        return c;
    };
    EXPECT_EQ(FindGoverningCorners(corners(19.6)).inductance, 2u);
    EXPECT_EQ(FindGoverningCorners(corners(std::nextafter(19.6, 0.0))).inductance, 5u);
    EXPECT_EQ(FindGoverningCorners(corners(std::nextafter(19.6, 100.0))).inductance, 2u);
    // Without the hot core the cold inductance decides.
    auto cold = corners(19.0);
    cold[2].hot.reset();
    cold[5].hot.reset();
    EXPECT_EQ(FindGoverningCorners(cold).inductance, 2u);
}

}  // namespace
