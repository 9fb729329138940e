/*
 * Checks the name proposed for a saved design and the .sav ending added to a typed name.
 * ProposeFileName is given a ChokeDesign with its core, material, inductance, voltages and current
 * set, and its result is compared with the whole expected name. The table shows the core's slashes
 * turned into x, decimal points turned into commas, a tag taken from the material, and units
 * written in the program's current language. WithDesignExtension is checked separately for when it
 * adds the ending.
 */
#include "files/FileNames.h"

#include "files/ProgramLanguage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// One row of the proposal table holds the six design fields as UTF-8 text and the full name
// expected; name becomes the test's suffix.
struct ProposalCase {
    const char* name;
    const char* core;
    const char* mater;
    const char* L;
    const char* Uimp;
    const char* Udc;
    const char* Inom;
    const char* expected;
};

class ProposeFileNameTable : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(ProposeFileNameTable, BuildsTheName)
{
    const ProposalCase& c = GetParam();
    ChokeDesign d;
    d.core = QString::fromUtf8(c.core);
    d.mater = QString::fromUtf8(c.mater);
    d.L = QString::fromUtf8(c.L);
    d.Uimp = QString::fromUtf8(c.Uimp);
    d.Udc = QString::fromUtf8(c.Udc);
    d.Inom = QString::fromUtf8(c.Inom);
    EXPECT_EQ(ProposeFileName(d), QString::fromUtf8(c.expected));
}

// Across the rows: with no tag the core runs straight into the inductance (K1мкГн), two matching
// rows leave a double space between their tags, -18 does not match the -8 row, and empty fields
// still leave their units behind.
INSTANTIATE_TEST_SUITE_P(
    Table, ProposeFileNameTable,
    ::testing::Values(
        ProposalCase{"Defaults", "D 27,69", "125u Kool Mu Magnetics", "20", "24", "12", "10",
                     "D 27,69 125u Kool Mu 20мкГн 24В 12В 10А.sav"},
        ProposalCase{"SlashesAndPoint", "R 20/10/7", "-26 желтый-белый MicroMetals", "4.7", "12", "5", "3",
                     "R 20x10x7 -26 4,7мкГн 12В 5В 3А.sav"},
        ProposalCase{"RussianMaterial", "K", "МП140 Россия", "1.5", "2.5", "1", "0.5", "K МП140 1,5мкГн 2,5В 1В 0,5А.sav"},
        ProposalCase{"EighteenIsNotEight", "K", "-18 зеленый-красный MicroMetals", "1", "2", "1", "1",
                     "K -18 1мкГн 2В 1В 1А.sav"},
        ProposalCase{"EveryMatchingRowApplies", "K", "-8 and 40u", "1", "2", "1", "1", "K -8  40u Kool Mu 1мкГн 2В 1В 1А.sav"},
        ProposalCase{"NoTag", "K", "феррит", "1", "2", "1", "1", "K1мкГн 2В 1В 1А.sav"},
        // A fit material's tag is its name without the maker, not the tables' rows ("60u", "-26").
        ProposalCase{"FitMaterial", "D 27,69", "Kool Mu MAX 60u Magnetics", "20", "24", "12", "10",
                     "D 27,69 Kool Mu MAX 60u 20мкГн 24В 12В 10А.sav"},
        ProposalCase{"FitMixHoldingATableMark", "K", "Mix -26 Micrometals", "1", "2", "1", "1", "K Mix -26 1мкГн 2В 1В 1А.sav"},
        ProposalCase{"FitNameInOtherCaseIsNoFit", "K", "mix -26 micrometals", "1", "2", "1", "1", "K -26 1мкГн 2В 1В 1А.sav"},
        ProposalCase{"PointsInCoreBecomeCommas", "T.50", "", "", "", "", "", "T,50мкГн В В А.sav"}),
    [](const auto& info) { return std::string(info.param.name); });

// Under English the units are written in Latin letters, as a file name wants them; material tags and
// the core's name stay as they are.
TEST(ProposeFileNameInEnglish, WritesTheUnitsInLatinLetters)
{
    ChokeDesign d;
    d.core = QStringLiteral("R 20/10/7");
    d.mater = QStringLiteral("МП140 Россия");
    d.L = QStringLiteral("4.7");
    d.Uimp = QStringLiteral("24");
    d.Udc = QStringLiteral("12");
    d.Inom = QStringLiteral("10");
    // Russian is set back before any expectation is checked, so a failing comparison cannot leave
    // the English units in force for the tests that follow.
    ASSERT_TRUE(SetProgramLanguage(*QCoreApplication::instance(), Language::English));
    const QString english = ProposeFileName(d);
    ASSERT_TRUE(SetProgramLanguage(*QCoreApplication::instance(), Language::Russian));
    EXPECT_EQ(english, QStringLiteral("R 20x10x7 МП140 4,7uH 24V 12V 10A.sav"));
    EXPECT_EQ(ProposeFileName(d), QStringLiteral("R 20x10x7 МП140 4,7мкГн 24В 12В 10А.sav"));
}

struct ExtensionCase {
    const char* name;
    const char* typed;
    const char* expected;
};

class DesignExtensionTable : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(DesignExtensionTable, AppendsSavWhenMissing)
{
    EXPECT_EQ(WithDesignExtension(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().expected));
}

// The ending is matched case-sensitively and anywhere in the name: DATA.SAV still gains .sav,
// a.sav.bak gains nothing, and an empty name becomes .sav alone.
INSTANTIATE_TEST_SUITE_P(Table, DesignExtensionTable,
                         ::testing::Values(ExtensionCase{"Plain", "design", "design.sav"},
                                           ExtensionCase{"CapitalsAreNotTheExtension", "DATA.SAV", "DATA.SAV.sav"},
                                           ExtensionCase{"ContainedAnywhere", "a.sav.bak", "a.sav.bak"},
                                           ExtensionCase{"Empty", "", ".sav"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
