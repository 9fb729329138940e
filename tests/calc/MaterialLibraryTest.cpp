#include "calc/Constants.h"
#include "calc/MaterialLibrary.h"
#include "calc/Permeability.h"
#include "calc/WireTable.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const Material& Entry(int number) { return MaterialLibrary()[std::size_t(number - 1)]; }

TEST(MaterialLibrary, HoldsTheFourteenTablesFirstThenTheFits)
{
    ASSERT_EQ(MaterialLibrary().size(), 14u + 158u);
    EXPECT_EQ(Entry(1).name, u"-8 желтый-красный MicroMetals");
    EXPECT_EQ(Entry(11).name, u"125u Kool Mu Magnetics");
    EXPECT_EQ(Entry(14).name, u"МП140 Россия");
    EXPECT_EQ(Entry(15).name, u"Kool Mu 14u Magnetics");
    EXPECT_EQ(Entry(172).name, u"OP 125u Micrometals");
    for (std::size_t i = 0; i < MaterialLibrary().size(); ++i) {
        const Material& m = MaterialLibrary()[i];
        EXPECT_EQ(m.model, i < kTableMaterials ? MaterialModel::Table : MaterialModel::Fit) << i;
        EXPECT_TRUE(m.model != MaterialModel::Table || m.name.startsWith(m.fragment)) << m.name.toStdString();
        EXPECT_EQ(FindMaterial(m.name).get(), &m) << "each name finds its own entry: " << m.name.toStdString();
    }
}

struct LookupCase {
    const char* name;
    const char16_t* mater;
    int entry;  // 0: none
};

class FindMaterialCase : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindMaterialCase, FindsFirstFragmentInLibraryOrder)
{
    const std::shared_ptr<const Material> found = FindMaterial(QString::fromUtf16(GetParam().mater));
    if (GetParam().entry == 0)
        EXPECT_EQ(found, nullptr);
    else
        EXPECT_EQ(found.get(), &Entry(GetParam().entry));
}

INSTANTIATE_TEST_SUITE_P(
    Names, FindMaterialCase,
    ::testing::Values(LookupCase{"minus18_is_not_minus8", u"-18 зеленый-красный MicroMetals", 2},
                      LookupCase{"two_fragments_give_the_earlier_entry", u"смесь -26 и -8", 1},
                      LookupCase{"fragment_anywhere", u"кольцо МП100", 13},
                      // An exact display name first: the fit, although its name holds the fragment "-26".
                      LookupCase{"exact_fit_name_before_fragment", u"Mix -26 Micrometals", 96},
                      LookupCase{"exact_fit_name", u"Kool Mu 60u Magnetics", 18},
                      // Not exactly a display name: the fragment rule of the tables alone.
                      LookupCase{"fit_name_in_other_case_takes_fragment", u"mix -26 micrometals", 3},
                      LookupCase{"fit_name_with_more_takes_fragment", u"Mix -26 Micrometals, 2 шт.", 3},
                      LookupCase{"part_of_fit_name_without_fragment", u"Kool Mu 60u", 0},
                      LookupCase{"case_matters", u"мп140 россия", 0}, LookupCase{"unknown", u"Феррит N87", 0},
                      LookupCase{"empty", u"", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoreLossDensity, MatchesHandCalculatedFigures)
{
    // -26: 100000 / (1 + 13.85 + 21.32) + 19·100²·0.1² = 2765 + 1900 mW/cm³.
    EXPECT_NEAR(CoreLossDensity(Entry(3), 0.1, 100), 4665.1, 0.5);
    // 60u, 75u, 90u Kool Mu: 193 · 0.1^2.01 · 100^1.29.
    for (int e : {8, 9, 10}) EXPECT_NEAR(CoreLossDensity(Entry(e), 0.1, 100), 717.1, 0.5) << e;
    for (const Material& m : MaterialLibrary()) EXPECT_EQ(CoreLossDensity(m, 0.0, 100), 0.0) << m.name.toStdString();
}

TEST(PermeabilityFraction, InterpolatesLinearlyBelow100AndOnCurvePoints)
{
    for (const Material& m : MaterialLibrary().first(kTableMaterials)) {
        const auto& f = m.muFrac;
        EXPECT_DOUBLE_EQ(*PermeabilityFraction(f, 50), (f[0] + f[1]) / 2) << m.name.toStdString();
        EXPECT_DOUBLE_EQ(*PermeabilityFraction(f, 100), f[1]) << m.name.toStdString();
        EXPECT_EQ(*PermeabilityFraction(f, 200), f[2]) << m.name.toStdString();
        EXPECT_EQ(*PermeabilityFraction(f, 0), 1.0);
    }
    // Halfway in log2 between 800 and 1600 A/m for -26: (0.936 + 0.81) / 2.
    EXPECT_NEAR(*PermeabilityFraction(Entry(3).muFrac, 800 * std::sqrt(2.0)), 0.873, 1e-12);
}

struct CurveEndCase {
    const char* name;
    int entry;
    double lastField;  // where the curve ends, A/m
    int kmax;
};

class CurveEnd : public ::testing::TestWithParam<CurveEndCase> {};

TEST_P(CurveEnd, FieldTooHighFromTheLastUsablePointAndTableFilledToIt)
{
    const Material& m = Entry(GetParam().entry);
    EXPECT_TRUE(PermeabilityFraction(m.muFrac, GetParam().lastField - 1).has_value());
    EXPECT_FALSE(PermeabilityFraction(m.muFrac, GetParam().lastField).has_value());
    EXPECT_FALSE(PermeabilityFraction(m.muFrac, 1e300).has_value());
    EXPECT_EQ(MaterialBHTable(m)->kmax, GetParam().kmax);
}

INSTANTIATE_TEST_SUITE_P(Materials, CurveEnd,
                         ::testing::Values(CurveEndCase{"minus8", 1, 25600, 256}, CurveEndCase{"minus52", 5, 25600, 256},
                                           CurveEndCase{"kool_mu_60", 8, 25600, 256},
                                           CurveEndCase{"kool_mu_75", 9, 12800, 128},
                                           CurveEndCase{"kool_mu_125", 11, 12800, 128},
                                           CurveEndCase{"mp60", 12, 6400, 64}, CurveEndCase{"mp100", 13, 6400, 64},
                                           CurveEndCase{"mp140", 14, 6400, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BHTable, IntegratesPermeabilityByTrapezoids)
{
    const Material& m = Entry(1);  // -8: fraction 1 up to 400 A/m
    const BHTable& t = *MaterialBHTable(m);
    const double B100 = kMu0_uHpm * 35 * 100 * 1e-6;  // µH/m · A/m = µT
    EXPECT_EQ(t.B_T[0], 0.0);
    EXPECT_NEAR(t.B_T[1], B100, 1e-15);
    EXPECT_NEAR(t.B_T[4], 4 * B100, 1e-14);
    // The last entry uses f9 alone: step 255 → 256 averages the fractions at 25500 and 25600 A/m.
    const double f255 = *PermeabilityFraction(m.muFrac, 25500);
    EXPECT_NEAR(t.B_T[256] - t.B_T[255], kMu0_uHpm * 35 * (f255 + 0.428) / 2 * 1e-4, 1e-15);
}

// Materials of their own alternate (both ends of a tolerance) and outnumber the tables kept: each
// look-up still gives the table of the material asked for.
TEST(BHTable, ScaledMaterialsGetTheirOwnTables)
{
    const Material& m = Entry(3);  // -26, mui 75
    std::vector<Material> scaled;
    for (double factor : {0.92, 1.08, 0.7, 1.3, 0.95, 1.05}) {
        scaled.push_back(m);
        scaled.back().mui *= factor;
    }
    for (int round = 0; round < 3; ++round)
        for (const Material& s : scaled) {
            const auto t = MaterialBHTable(s);
            // Below 100 A/m the fraction stays 1: the first step is mu0·mui·100 A/m.
            EXPECT_NEAR(t->B_T[1], kMu0_uHpm * s.mui * 100 * 1e-6, 1e-15) << s.mui;
            EXPECT_EQ(t->B_T, BuildBHTable(s.muFrac, s.mui).B_T) << s.mui;
        }
    EXPECT_EQ(MaterialBHTable(m).get(), MaterialBHTable(m).get());
}

// A table held while more materials of their own are looked up than the few kept stays the table
// of its material: the look-ups never rebuild it under its holder.
TEST(BHTable, HeldTableOutlivesLaterLookUps)
{
    Material held = Entry(3);
    held.mui *= 0.92;
    const auto table = MaterialBHTable(held);
    const BHTable expected = BuildBHTable(held.muFrac, held.mui);
    for (double factor : {1.08, 0.7, 1.3, 0.95, 1.05, 0.8}) {
        Material other = Entry(3);
        other.mui *= factor;
        MaterialBHTable(other);
    }
    EXPECT_EQ(table->B_T, expected.B_T);
    EXPECT_EQ(table->kmax, expected.kmax);
}

TEST(WireTable, HoldsFiftySevenAscendingSizesWithTheirAreas)
{
    const auto table = WireTable();
    ASSERT_EQ(table.size(), 57u);
    EXPECT_EQ(table.front().bare, 0.063);
    EXPECT_EQ(table.back().area, kLargestStrandArea_mm2);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The listed areas are the circle areas, some cut short in the last digits; a typo would stand out.
        EXPECT_NEAR(table[i].area, kPi * table[i].bare * table[i].bare / 4, 1e-5) << i;
        if (i > 0) {
            EXPECT_GT(table[i].bare, table[i - 1].bare);
            EXPECT_GT(table[i].insulated, table[i - 1].insulated);
        }
    }
}

}  // namespace
