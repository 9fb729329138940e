/*
 * Checks the CLI's --materials option end to end. It can list the material library as JSON or
 * text. Given as tables, fits or all next to --rank, it limits which materials the main or PFC
 * ranking sweeps. The expected candidate counts are rings × materials × stacks, with 172 materials
 * made up of 14 tables and 158 fits. Misuse of the option must be refused with exit code 2, an
 * empty stdout and a Russian reason.
 */
#include "CliRun.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSet>

namespace {

// The library in list order: the fourteen tables with no source, then the makers' fits.
TEST(MaterialsCli, JsonListsTheLibraryInOrder)
{
    const CliRun run = RunCli({QStringLiteral("--materials"), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray materials = Json(run).value(QStringLiteral("materials")).toArray();
    // 172 = the 14 tables plus the 158 fits, the same counts the ranking cases below expect.
    ASSERT_EQ(materials.size(), 172);
    const QJsonObject first = materials.first().toObject();
    // QJsonObject::keys() returns the keys sorted, so this list is alphabetical, not in output
    // order.
    EXPECT_EQ(first.keys(), (QStringList{QStringLiteral("Bsat_T"), QStringLiteral("family"), QStringLiteral("maker"),
                                         QStringLiteral("model"), QStringLiteral("mu_i"), QStringLiteral("name"),
                                         QStringLiteral("source")}));
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("-8 желтый-красный MicroMetals"));
    EXPECT_EQ(first.value(QStringLiteral("model")).toString(), QStringLiteral("table"));
    EXPECT_EQ(first.value(QStringLiteral("mu_i")).toDouble(), 35.0);
    // A table has no saturation value; it is written as null rather than left out.
    EXPECT_TRUE(first.value(QStringLiteral("Bsat_T")).isNull());
    EXPECT_EQ(first.value(QStringLiteral("source")).toString(), QString());
    // Index 13 is the last of the fourteen tables, so the fits start at 14.
    EXPECT_EQ(materials[13].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("МП140 Россия"));

    const QJsonObject fit = materials[14].toObject();  // the first row of the makers' table
    EXPECT_EQ(fit.value(QStringLiteral("name")).toString(), QStringLiteral("Kool Mu 14u Magnetics"));
    EXPECT_EQ(fit.value(QStringLiteral("maker")).toString(), QStringLiteral("Magnetics"));
    EXPECT_EQ(fit.value(QStringLiteral("family")).toString(), QStringLiteral("Kool Mu"));
    EXPECT_EQ(fit.value(QStringLiteral("mu_i")).toDouble(), 14.0);
    EXPECT_EQ(fit.value(QStringLiteral("model")).toString(), QStringLiteral("fit"));
    EXPECT_EQ(fit.value(QStringLiteral("Bsat_T")).toDouble(), 1.0);
    EXPECT_TRUE(fit.value(QStringLiteral("source")).toString().contains(QStringLiteral("Magnetics")));
    EXPECT_EQ(materials.last().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("OP 125u Micrometals"));
}

TEST(MaterialsCli, TextHasAHeadingAndALinePerMaterial)
{
    const CliRun run = RunCli({QStringLiteral("--materials")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Empty pieces are skipped, so a trailing newline does not add a line.
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 172);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("name"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Bsat_T")));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("Kool Mu 14u Magnetics ")));
    EXPECT_TRUE(lines[15].contains(QStringLiteral(" fit ")));
}

struct MaterialSetCase {
    const char* name;
    QStringList arguments;
    // Counts each material name once, however many candidates it appears in.
    int materials;  // distinct materials ranked
    bool fits;      // the fits among them
    bool tables;
};

class RankMaterials : public ::testing::TestWithParam<MaterialSetCase> {};

// --materials chooses what a ranking sweeps, for the main choke and the PFC choke alike.
TEST_P(RankMaterials, SweepsTheChosenSet)
{
    const MaterialSetCase& c = GetParam();
    const CliRun run = RunCli(QStringList{QStringLiteral("--rank"), QStringLiteral("--catalogue"), kWorkedCatalogue,
                                          QStringLiteral("--json")} + c.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray candidates = Json(run).value(QStringLiteral("candidates")).toArray();
    // For example, Tables gives 2 × 14 × 3 = 84 candidates.
    ASSERT_EQ(candidates.size(), 2 * c.materials * 3);  // two rings, three stacks
    QSet<QString> names;
    for (const QJsonValue& v : candidates) names.insert(v.toObject().value(QStringLiteral("mater")).toString());
    EXPECT_EQ(names.size(), c.materials);
    // The same -26 mix carries one name among the fits and another among the tables, so which name
    // appears shows which set was swept.
    EXPECT_EQ(names.contains(QStringLiteral("Mix -26 Micrometals")), c.fits);
    EXPECT_EQ(names.contains(QStringLiteral("-26 желтый-белый MicroMetals")), c.tables);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, RankMaterials,
    ::testing::Values(MaterialSetCase{"AllByDefault", {}, 172, true, true},
                      MaterialSetCase{"All", {QStringLiteral("--materials"), QStringLiteral("all")}, 172, true, true},
                      MaterialSetCase{"Tables", {QStringLiteral("--materials"), QStringLiteral("tables")}, 14, false, true},
                      MaterialSetCase{"Fits", {QStringLiteral("--materials=fits")}, 158, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RankMaterials, PfcSweepsTheChosenSetToo)
{
    const CliRun run = RunCli({QStringLiteral("--pfc"), QStringLiteral("--rank"), QStringLiteral("--json"),
                               QStringLiteral("--materials"), QStringLiteral("fits"), QStringLiteral("--catalogue"),
                               QStringLiteral(KALVEX_SHIPPED_DATA_DIR "/BaseRingCores.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray candidates = Json(run).value(QStringLiteral("candidates")).toArray();
    // The shipped catalogue's 39 rings × 158 fits × 3 stacks = 18486 candidates.
    ASSERT_EQ(candidates.size(), 39 * 158 * 3);
    for (const QJsonValue& v : candidates)
        ASSERT_FALSE(v.toObject().value(QStringLiteral("mater")).toString().contains(QStringLiteral("Kool Mu Magnetics")));
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* error;
};

class MaterialsUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(MaterialsUsage, IsRefusedWithItsReason)
{
    // Russian is forced so that each expected reason matches the text on stderr word for word.
    const CliRun run = RunCli(QStringList{QStringLiteral("--lang"), QStringLiteral("ru")} + GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().error))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// The three misuses: a set without --rank, an unknown set name, and a bare --materials followed by
// --rank, which is taken as a request for the list and must stand alone.
INSTANTIATE_TEST_SUITE_P(
    Errors, MaterialsUsage,
    ::testing::Values(UsageCase{"SetWithoutRank", {QStringLiteral("--materials"), QStringLiteral("fits")},
                                "--materials tables|fits|all действует только вместе с --rank"},
                      UsageCase{"UnknownSet", {QStringLiteral("--rank"), QStringLiteral("--materials=ferrite")},
                                "после --materials= нужно tables, fits или all, получено «ferrite»"},
                      UsageCase{"ListWithRank", {QStringLiteral("--materials"), QStringLiteral("--rank")},
                                "список материалов --materials выводится только сам по себе"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
