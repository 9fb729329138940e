/*
 * Checks material figures and the material filter against library entries. For one table material,
 * the percent of initial permeability at two fields and its loss at 100 mT are worked by hand. A
 * material whose curve stops early must leave the second figure empty rather than extrapolate. A
 * set of filters, each changing one field from the empty filter, is applied to the same Kool Mu
 * 60u entry. FindMaterial's result is dereferenced directly, so each named entry must exist.
 */
#include "analysis/MaterialFigures.h"
#include "calc/MaterialLibrary.h"

#include <gtest/gtest.h>

namespace {

// -26 at 50 and 100 Oe (3978.87 and 7957.75 A/m), each 0.31429 of an octave above a curve point:
// 58.6 − 23.0 · 0.31429 and 35.6 − 15.6 · 0.31429 percent; its four-term loss at 100 mT, 100 kHz.
TEST(MaterialFigures, TableMaterialWorkedByHand)
{
    const MaterialFigures f = FiguresOf(*FindMaterial(QStringLiteral("-26 желтый-белый MicroMetals")), 100.0);
    // 58.6 − 23.0 x 0.31429 = 51.371.
    EXPECT_NEAR(*f.percentAtFirstField, 51.3714, 1e-3);
    // 35.6 − 15.6 x 0.31429 = 30.697.
    EXPECT_NEAR(*f.percentAtSecondField, 30.6971, 1e-3);
    EXPECT_NEAR(f.lossAt100mT_mWcm3, 4665.063, 1e-2);
}

// МП140's curve ends before 100 Oe: no figure there, rather than a made-up one.
TEST(MaterialFigures, NoFigureBeyondTheCurve)
{
    const MaterialFigures f = FiguresOf(*FindMaterial(QStringLiteral("МП140 Россия")), 100.0);
    // Both figures are optionals: the first is present, and the second is empty past the curve.
    EXPECT_TRUE(f.percentAtFirstField);
    EXPECT_FALSE(f.percentAtSecondField);
}

struct FilterCase {
    const char* name;
    MaterialFilter filter;
    bool passes;
};

class MaterialFilterCase : public ::testing::TestWithParam<FilterCase> {};

// Kool Mu 60u Magnetics: maker Magnetics, family Kool Mu, µi 60.
TEST_P(MaterialFilterCase, OnKoolMu60)
{
    const Material& m = *FindMaterial(QStringLiteral("Kool Mu 60u Magnetics"));
    EXPECT_EQ(PassesMaterialFilter(m, GetParam().filter), GetParam().passes);
}

// Starts from a default filter and applies one change, so each case differs from "Nothing" in a
// single field.
MaterialFilter With(auto change)
{
    MaterialFilter f;
    change(f);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Filters, MaterialFilterCase,
    ::testing::Values(
        FilterCase{"Nothing", {}, true},
        FilterCase{"Maker", With([](MaterialFilter& f) { f.maker = QStringLiteral("Magnetics"); }), true},
        FilterCase{"OtherMaker", With([](MaterialFilter& f) { f.maker = QStringLiteral("Micrometals"); }), false},
        FilterCase{"OtherFamily", With([](MaterialFilter& f) { f.family = QStringLiteral("XFlux"); }), false},
        FilterCase{"UsersOnly", With([](MaterialFilter& f) { f.userOnly = true; }), false},
        FilterCase{"FromAtMui", With([](MaterialFilter& f) { f.muiFrom = 60.0; }), true},
        FilterCase{"FromAboveMui", With([](MaterialFilter& f) { f.muiFrom = 60.001; }), false},
        FilterCase{"ToAtMui", With([](MaterialFilter& f) { f.muiTo = 60.0; }), true},
        FilterCase{"ToBelowMui", With([](MaterialFilter& f) { f.muiTo = 59.999; }), false},
        FilterCase{"NamePartAnyCase", With([](MaterialFilter& f) { f.namePart = QStringLiteral("mu 60"); }), true},
        FilterCase{"NamePartNotIn", With([](MaterialFilter& f) { f.namePart = QStringLiteral("60u Kool"); }), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
