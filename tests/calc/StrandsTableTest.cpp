#include "calc/StrandsTable.h"
#include "calc/WireTable.h"
#include "cores/CoreEntry.h"

#include "CalculatedRun.h"

#include <gtest/gtest.h>

namespace {

// The main window's default design on its ring "D 27,69".
ChokeDesign DefaultDesign()
{
    ChokeDesign d;
    TakeCoreValues(d, {QStringLiteral("D 27,69"), QStringLiteral("27.69"), QStringLiteral("14.1"),
                       QStringLiteral("11.94"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    return d;
}

StrandsTable TableOf(const ChokeDesign& d)
{
    const CalculatedDesign run = Calculate(d);
    EXPECT_TRUE(run.Completed());
    return ComputeStrandsTable(run.n, run.c, run.core);
}

// The default design in 1.32 mm wire: Sreq = (Irms + Iac)/j = 1.5557 mm², 1.1368 times one strand's
// 1.3685 mm², so 2 strands; 28 passes at the pitch 1.15·1.423 mm, of which the first layer holds 23,
// so 2 layers. The figures from ac_winding_reference.py.
TEST(StrandsTable, RowOfThinnerWireMatchesTheIndependentScript)
{
    const StrandsTable t = TableOf(DefaultDesign());
    ASSERT_GE(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].bare_mm, 1.45);  // the design's own wire first
    EXPECT_EQ(t.rows[0].strands, 1);
    const StrandsRow& r = t.rows[2];
    EXPECT_EQ(r.bare_mm, 1.32);
    EXPECT_EQ(r.strands, 2);
    ASSERT_TRUE(r.fits);
    EXPECT_EQ(r.ac.layers, 2);
    EXPECT_NEAR(r.ac.Fr1, 14.375955682953112, 1e-11);
    EXPECT_NEAR(r.ac.Pwind, 0.4855526685300271, 1e-10);
    EXPECT_NEAR(r.ac.dT, 18.275460790064482, 1e-8);
    // Twice the copper of the design's one strand beats every thinner wire of its window.
    EXPECT_EQ(t.lowest, 2u);
}

// The copper and the fill beside the loss: the strands' copper and N·Scu over the window π/4·14.1²
// = 156.145 mm². The design's own 1.45 mm (1.651299 mm²) gives 0.148056, as its run does; two
// strands of 1.32 mm (2 · 1.368477 mm²) give 0.245396.
TEST(StrandsTable, EachRowGivesItsCopperAndTheFillItWouldMake)
{
    const CalculatedDesign run = Calculate(DefaultDesign());
    const StrandsTable t = ComputeStrandsTable(run.n, run.c, run.core);
    ASSERT_GE(t.rows.size(), 3u);
    EXPECT_NEAR(t.rows[0].Scu_mm2, 1.651299, 1e-9);
    EXPECT_NEAR(t.rows[0].Kfill, 0.1480559, 1e-6);
    EXPECT_EQ(t.rows[0].Kfill, run.n.copper.Kfill);
    EXPECT_NEAR(t.rows[2].Scu_mm2, 2.736954, 1e-9);
    EXPECT_NEAR(t.rows[2].Kfill, 0.2453960, 1e-6);
}

// A size whose strands no longer fit still says how much copper and fill it would take: that is why.
TEST(StrandsTable, RowThatDoesNotFitKeepsItsCopperAndFill)
{
    ChokeDesign d = DefaultDesign();
    d.Inom = QStringLiteral("14");
    d.j = QStringLiteral("4");
    const CalculatedDesign run = Calculate(d);
    const StrandsTable t = ComputeStrandsTable(run.n, run.c, run.core);
    ASSERT_FALSE(t.rows.empty());
    const StrandsRow& last = t.rows.back();
    ASSERT_FALSE(last.fits);
    EXPECT_NEAR(last.Scu_mm2, last.strands * WireTable()[std::size_t(last.wireRow)].area, 1e-12);
    EXPECT_NEAR(last.Kfill, run.n.turns.N * last.Scu_mm2 / 156.1450088650467, 1e-9);
}

// 14 A at 4 A/mm²: the thinner the wire, the more room its strands take, until 0.224 mm no longer fits.
TEST(StrandsTable, RunsDownTheWireTableToTheFirstSizeThatDoesNotFit)
{
    ChokeDesign d = DefaultDesign();
    d.Inom = QStringLiteral("14");
    d.j = QStringLiteral("4");
    const StrandsTable t = TableOf(d);
    ASSERT_GE(t.rows.size(), 2u);
    for (std::size_t i = 1; i < t.rows.size(); ++i) EXPECT_EQ(t.rows[i].wireRow, t.rows[i - 1].wireRow - 1) << i;
    for (std::size_t i = 0; i + 1 < t.rows.size(); ++i) EXPECT_TRUE(t.rows[i].fits) << i;
    EXPECT_FALSE(t.rows.back().fits);
    EXPECT_EQ(t.rows.back().bare_mm, 0.224);
    EXPECT_EQ(t.rows.back().ac.layers, 0);
    ASSERT_TRUE(t.lowest);
    for (const StrandsRow& r : t.rows) {
        if (r.fits) {
            EXPECT_GE(r.ac.Pwind, t.rows[*t.lowest].ac.Pwind);
        }
    }
}

}  // namespace
