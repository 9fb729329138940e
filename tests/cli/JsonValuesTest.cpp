// The figures of every --json output as numbers beside their texts.
#include "CliRun.h"
#include "JsonValues.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace {

// Built from a path the build supplies, so it points to the shipped catalogue rather than the
// worked one.
const QString kShippedCatalogue = QStringLiteral(KALVEX_SHIPPED_DATA_DIR "/BaseRingCores.txt");

// Puts "--set" before each entry, e.g. {"L=10000", "Inom=0.3"} gives "--set", "L=10000", "--set",
// "Inom=0.3".
QStringList Sets(const QStringList& sets)
{
    QStringList arguments;
    for (const QString& set : sets) arguments << QStringLiteral("--set") << set;
    return arguments;
}

// name also names the instantiated test, through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct ValuesCase {
    const char* name;
    QStringList arguments;
    QString LnomUnit, RwUnit;  // the unit labels the design shows: both switches of each are taken
};

class DesignValues : public ::testing::TestWithParam<ValuesCase> {};

// The design and both corners of its worst case.
TEST_P(DesignValues, FormatToTheResultTexts)
{
    const CliRun run = RunCli(GetParam().arguments + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    const QJsonObject results = root.value(QStringLiteral("results")).toObject();
    // The labels are checked against the expected ones here, because the helper only checks that a
    // label matches its number, not which label it is.
    EXPECT_EQ(results.value(QStringLiteral("LnomUnit")).toString(), GetParam().LnomUnit);
    EXPECT_EQ(results.value(QStringLiteral("RwUnit")).toString(), GetParam().RwUnit);
    // everyKey is true: every result text must have a number and every number a text.
    ExpectValuesGiveTheTexts(root.value(QStringLiteral("values")).toObject(), results, true);
    // N is checked on its own as a whole number, since the helper's int(x) would quietly cut off a
    // fractional N.
    EXPECT_EQ(root.value(QStringLiteral("values")).toObject().value(QStringLiteral("N")).toInteger(),
              results.value(QStringLiteral("N")).toString().toInt());

    // worst_case holds a low and a high corner; each has its texts at the top and its numbers
    // under "values".
    const QJsonObject worstCase = root.value(QStringLiteral("worst_case")).toObject();
    for (const char* side : {"low", "high"}) {
        const QJsonObject corner = worstCase.value(QString::fromLatin1(side)).toObject();
        SCOPED_TRACE(side);
        ExpectValuesGiveTheTexts(corner.value(QStringLiteral("values")).toObject(), corner, true);
    }
}

// Two designs whose inductance and resistance labels fall in different units: the worked example
// in мкГн and мОм, and a large L with small currents from the shipped catalogue in мГн and Ом.
INSTANTIATE_TEST_SUITE_P(
    Designs, DesignValues,
    ::testing::Values(ValuesCase{"worked_example", kWorkedArguments, QStringLiteral("мкГн"), QStringLiteral("мОм")},
                      ValuesCase{"millihenry_and_ohm",
                                 QStringList{QStringLiteral("--catalogue"), kShippedCatalogue} +
                                     Sets({QStringLiteral("L=10000"), QStringLiteral("Inom=0.3"),
                                           QStringLiteral("Imin=0.03"), QStringLiteral("j=5"), QStringLiteral("stek=3")}),
                                 QStringLiteral("мГн"), QStringLiteral("Ом")}),
    [](const auto& info) { return std::string(info.param.name); });

// A Ring core at Inom=40 stops the design (exit code 1); the output still carries "results" but no
// "values".
TEST(DesignValues, StoppedRunHasNone)
{
    const CliRun run = RunCli({QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--set"),
                               QStringLiteral("core=Ring"), QStringLiteral("--set"), QStringLiteral("Inom=40"),
                               QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject root = Json(run);
    EXPECT_TRUE(root.contains(QStringLiteral("results")));
    EXPECT_FALSE(root.contains(QStringLiteral("values")));
}

// Every completed candidate of a rank; a PFC candidate's inductance is at the low line's crest and
// takes that name among the values, while its text stays where scripts have read it.
TEST(RankValues, FormatToTheResultTextsOfEveryCompletedCandidate)
{
    const QStringList rank = {QStringLiteral("--rank"), QStringLiteral("--json"), QStringLiteral("--catalogue"),
                              kShippedCatalogue};
    // The same checks run once for the main choke and once with --pfc.
    for (const bool pfc : {false, true}) {
        SCOPED_TRACE(pfc ? "pfc" : "design");
        const CliRun run = RunCli(pfc ? QStringList{QStringLiteral("--pfc")} + rank : rank);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        int completed = 0;
        for (const QJsonValue& v : Json(run).value(QStringLiteral("candidates")).toArray()) {
            const QJsonObject c = v.toObject();
            // A candidate that did not complete must carry no numbers at all.
            if (c.value(QStringLiteral("outcome")).toString() != u"completed") {
                EXPECT_FALSE(c.contains(QStringLiteral("values")));
                continue;
            }
            ++completed;
            QJsonObject values = c.value(QStringLiteral("values")).toObject();
            QJsonObject results = c.value(QStringLiteral("results")).toObject();
            EXPECT_EQ(values.contains(QStringLiteral("L_crest")), pfc);
            if (pfc) {
                // For PFC the number is called L_crest, while the text keeps the name Lnom. It is
                // checked against that text by hand, then Lnom and LnomUnit are removed so the
                // everyKey comparison only sees keys that pair up.
                const auto [text, unit] = InductanceText(values.take(QStringLiteral("L_crest")).toDouble());
                EXPECT_EQ(results.value(QStringLiteral("Lnom")).toString(), text);
                EXPECT_EQ(results.value(QStringLiteral("LnomUnit")).toString(), DisplayedUnit(unit));
                results.remove(QStringLiteral("Lnom"));
                results.remove(QStringLiteral("LnomUnit"));
            }
            ExpectValuesGiveTheTexts(values, results, true);
            // Stops at the first failure so that one fault does not repeat across hundreds of
            // candidates.
            if (::testing::Test::HasFailure()) return;
        }
        // More than 100 completed candidates, so the checks were not run on a nearly empty list.
        EXPECT_GT(completed, 100);
    }
}

}  // namespace
