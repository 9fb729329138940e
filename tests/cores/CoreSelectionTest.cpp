/*
 * Tests ChooseCoreIndex through a table of name lists and SelectCoreByName against a two-core
 * catalogue built from section text. The table pins the matching rule: the name is compared to the
 * start of each entry, case is ignored (Cyrillic too), and the first entry that matches wins. When
 * nothing matches, index 6 is returned only if the list has at least seven entries.
 * SelectCoreByName records the chosen position in catalogue.currentIndex. Unless addMode is set,
 * it also copies the catalogue's spelling of the name, the text fields with commas turned into
 * points, and the numeric values into the design.
 */
#include "cores/CoreSelection.h"

#include <gtest/gtest.h>

namespace {

QStringList List(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* n : names) list.append(QString::fromUtf8(n));
    return list;
}

struct ChoiceCase {
    const char* name;
    QStringList list;
    const char* core;
    std::optional<int> expected;
};

class ChooseCoreTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseCoreTable, ChoosesThePosition)
{
    // Both sides are std::optional<int>, so a std::nullopt row passes only when nothing is chosen.
    EXPECT_EQ(ChooseCoreIndex(GetParam().list, QString::fromUtf8(GetParam().core)), GetParam().expected);
}

// "D 27,69" stands before "D 27,7", so the prefix "D 27" must pick index 3, not 4. With seven
// entries, a missing name falls back to index 6.
const QStringList kSeven = List({"A", "B", "C", "D 27,69", "D 27,7", "E", "F"});

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseCoreTable,
    ::testing::Values(ChoiceCase{"WholeName", kSeven, "D 27,7", 4},
                      ChoiceCase{"BeginningSelectsTheFirstThatBeginsSo", kSeven, "D 27", 3},
                      ChoiceCase{"CaseIgnored", kSeven, "d 27,69", 3},
                      ChoiceCase{"CyrillicCaseIgnored", List({"Кольцо К20"}), "кольцо к", 0},
                      ChoiceCase{"NoMatchTakesTheSeventh", kSeven, "Z", 6},
                      ChoiceCase{"NoMatchSixOrFewerTakesNone", List({"A", "B", "C", "D", "E", "F"}), "Z", std::nullopt},
                      ChoiceCase{"LongerNameThanEntryDoesNotMatch", List({"D 27"}), "D 27,69", std::nullopt},
                      ChoiceCase{"EmptyList", QStringList{}, "A", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

CoreCatalogue Catalogue()
{
    CoreCatalogue catalogue;
    // Two sections with comma decimals in CRLF lines. FillCoreList is called before use so the
    // catalogue has names to search.
    catalogue.text = QStringLiteral("[D 27,69]\r\nOD = 27,69\r\nID = 14,1\r\nH = 11,94\r\nAe = 65,4\r\nle = 63,5\r\n\r\n"
                                    "[D 27,7]\r\nOD = 27,7\r\nID = 14,1\r\nH = 9,45\r\nAe = 49,7\r\nle = 63,52\r\n\r\n");
    FillCoreList(catalogue);
    return catalogue;
}

TEST(SelectCoreByName, TakesTheChosenCoreIntoTheDesign)
{
    CoreCatalogue catalogue = Catalogue();
    ChokeDesign design;
    design.core = QStringLiteral("d 27");
    // "d 27" matches "D 27,69" first, so the result is 0 and design.core takes the catalogue's
    // capitalisation.
    EXPECT_EQ(SelectCoreByName(catalogue, design, design.core), 0);
    EXPECT_EQ(catalogue.currentIndex, 0);
    EXPECT_EQ(design.core, QStringLiteral("D 27,69"));
    // The source text "27,69" arrives as "27.69", while Ae and le are parsed to doubles.
    EXPECT_EQ(design.coreText.OD, QStringLiteral("27.69"));
    EXPECT_EQ(design.coreText.H, QStringLiteral("11.94"));
    EXPECT_DOUBLE_EQ(design.coreValue.Ae, 65.4);
    EXPECT_DOUBLE_EQ(design.coreValue.le, 63.5);
}

TEST(SelectCoreByName, NothingChosenLeavesTheDesign)
{
    CoreCatalogue catalogue = Catalogue();
    ChokeDesign design;
    // A marker value that must survive when no core is chosen.
    design.coreText.OD = QStringLiteral("5");
    EXPECT_EQ(SelectCoreByName(catalogue, design, QStringLiteral("T50")), std::nullopt);
    // With only two entries, the seven-entry fallback does not apply, so the position is reset to
    // -1.
    EXPECT_EQ(catalogue.currentIndex, -1);
    EXPECT_EQ(design.core, QStringLiteral("D 27,69"));
    EXPECT_EQ(design.coreText.OD, QStringLiteral("5"));
}

TEST(SelectCoreByName, AddModeSelectsButTakesNothing)
{
    CoreCatalogue catalogue = Catalogue();
    // In add mode the core is still located, but the design must keep its default name and empty
    // fields.
    catalogue.addMode = 1;
    ChokeDesign design;
    EXPECT_EQ(SelectCoreByName(catalogue, design, QStringLiteral("D 27,7")), 1);
    EXPECT_EQ(catalogue.currentIndex, 1);
    EXPECT_EQ(design.core, QStringLiteral("D 27,69"));
    EXPECT_TRUE(design.coreText.OD.isEmpty());
}

}  // namespace
