/*
 * Runs the command-line tool and checks the ac_winding object that its JSON output adds for
 * completed designs. The cases cover range corners, the strands table, PFC lines and candidates
 * ranked by the AC loss, as well as the usage errors of --strands and --order. Worked builds the
 * worked example's arguments with --json, and ExpectAcWinding checks each object's exact key set
 * and numeric values.
 */
#include "CliRun.h"

#include <QJsonArray>

#include <string>

namespace {

// The shipped ring-core catalogue, located through a build-time directory macro.
const QString kShipped = QStringLiteral(KALVEX_SHIPPED_DATA_DIR "/BaseRingCores.txt");

QStringList Worked(const QStringList& more) { return kWorkedArguments + QStringList{QStringLiteral("--json")} + more; }

void ExpectAcWinding(const QJsonObject& ac, const std::string& where)
{
    // QJsonObject::keys returns its keys sorted, so comparing against this sorted list checks that
    // no key is missing and none is extra.
    EXPECT_EQ(ac.keys(), (QStringList{QStringLiteral("Fr1"), QStringLiteral("Ptot_ac"), QStringLiteral("Pwind_ac"),
                                      QStringLiteral("dT_ac"), QStringLiteral("layers")}))
        << where;
    // isDouble holds for any JSON number, so the integer layer count passes too.
    for (const QString& key : ac.keys()) EXPECT_TRUE(ac.value(key).isDouble()) << where << " " << key.toStdString();
}

// The worked example's 19 turns of 1.45 mm wire in one layer at 100 kHz: the wire, pitch, layer and
// frequency of the default design, whose Fr1 ac_winding_reference.py gives as 5.21551988989295.
TEST(KalvexCliAcWinding, CompletedDesignGivesItsAcWindingBesideTheResults)
{
    const CliRun run = RunCli(Worked({}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    const QJsonObject ac = root.value(QStringLiteral("ac_winding")).toObject();
    ExpectAcWinding(ac, "design");
    // The worked example's 19 turns lie in one layer.
    EXPECT_EQ(ac.value(QStringLiteral("layers")).toInt(), 1);
    EXPECT_NEAR(ac.value(QStringLiteral("Fr1")).toDouble(), 5.21551988989295, 1e-12);
    // Beside the DC figures, never in their place.
    const QJsonObject results = root.value(QStringLiteral("results")).toObject();
    // The DC winding loss stays in results as text. The AC figure is reported beside it and must
    // exceed it.
    EXPECT_EQ(results.value(QStringLiteral("Pwind")).toString(), QStringLiteral("1.042"));
    EXPECT_GT(ac.value(QStringLiteral("Pwind_ac")).toDouble(), 1.042);
    // The strands table is only added when --strands is given.
    EXPECT_FALSE(root.contains(QStringLiteral("strands")));
}

// Corner 9 at 40 °C: 30 V, 12 A, µ −8 %, from ac_winding_reference.py.
TEST(KalvexCliAcWinding, EveryCompletedCornerGivesItsAcWinding)
{
    const CliRun run = RunCli(Worked({QStringLiteral("--range"), QStringLiteral("--set"), QStringLiteral("Uimp_min=20"),
                                      QStringLiteral("--set"), QStringLiteral("Uimp_max=30"), QStringLiteral("--set"),
                                      QStringLiteral("I_min=5"), QStringLiteral("--set"), QStringLiteral("I_max=12"),
                                      QStringLiteral("--set"), QStringLiteral("Ta=40")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject range = Json(run).value(QStringLiteral("range")).toObject();
    ExpectAcWinding(range.value(QStringLiteral("nominal")).toObject().value(QStringLiteral("ac_winding")).toObject(),
                    "nominal");
    const QJsonArray corners = range.value(QStringLiteral("corners")).toArray();
    // The given voltage, current and temperature settings must yield twelve corners, each with its
    // own ac_winding.
    ASSERT_EQ(corners.size(), 12);
    for (qsizetype i = 0; i < corners.size(); ++i)
        ExpectAcWinding(corners[i].toObject().value(QStringLiteral("ac_winding")).toObject(), std::to_string(i));
    const QJsonObject ac = corners[9].toObject().value(QStringLiteral("ac_winding")).toObject();
    // Looser tolerances than for the single design.
    EXPECT_NEAR(ac.value(QStringLiteral("Pwind_ac")).toDouble(), 1.7555237209746626, 1e-5);
    EXPECT_NEAR(ac.value(QStringLiteral("dT_ac")).toDouble(), 59.61032111719909, 1e-4);
}

TEST(KalvexCliAcWinding, StrandsTableStartsAtTheDesignsWire)
{
    const CliRun run = RunCli(Worked({QStringLiteral("--strands")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject strands = Json(run).value(QStringLiteral("strands")).toObject();
    const QJsonArray rows = strands.value(QStringLiteral("rows")).toArray();
    ASSERT_GT(rows.size(), 2);
    const QJsonObject first = rows[0].toObject();
    // The first row is the design's own wire, 1.45 mm with one strand, and its Fr1 equals the
    // design's.
    EXPECT_EQ(first.value(QStringLiteral("d")).toDouble(), 1.45);
    EXPECT_EQ(first.value(QStringLiteral("strands")).toInt(), 1);
    EXPECT_TRUE(first.value(QStringLiteral("fits")).toBool());
    EXPECT_NEAR(first.value(QStringLiteral("Fr1")).toDouble(), 5.21551988989295, 1e-12);
    // One strand of 1.45 mm (1.651299 mm²), the worked example's 19 turns in the window π/4·14.1² mm²:
    // the design's own fill of 0.201.
    EXPECT_NEAR(first.value(QStringLiteral("Scu")).toDouble(), 1.651299, 1e-9);
    // 19·1.651299 / 156.145 ≈ 0.20093.
    EXPECT_NEAR(first.value(QStringLiteral("Kfill")).toDouble(), 0.2009330, 1e-6);
    // The default of -1 makes a missing value fail the next assertion instead of silently meaning
    // row 0.
    const int lowest = strands.value(QStringLiteral("lowest")).toInt(-1);
    ASSERT_GE(lowest, 0);
    ASSERT_LT(lowest, rows.size());
    // Among the rows that fit, none may have a lower AC winding loss than the row named lowest.
    // Rows that do not fit are ignored.
    for (const QJsonValue& row : rows) {
        if (row.toObject().value(QStringLiteral("fits")).toBool()) {
            EXPECT_GE(row.toObject().value(QStringLiteral("Pwind_ac")).toDouble(),
                      rows[lowest].toObject().value(QStringLiteral("Pwind_ac")).toDouble());
        }
    }
}

// Values of the PFC defaults from ac_winding_reference.py.
TEST(KalvexCliAcWinding, PfcLinesGiveTheirAcWinding)
{
    // With --pfc and the shipped catalogue, the results hold a low and a high line, each with its
    // own ac_winding.
    const CliRun run = RunCli({QStringLiteral("--pfc"), QStringLiteral("--catalogue"), kShipped, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject results = Json(run).value(QStringLiteral("results")).toObject();
    const QJsonObject low = results.value(QStringLiteral("low")).toObject().value(QStringLiteral("ac_winding")).toObject();
    const QJsonObject high = results.value(QStringLiteral("high")).toObject().value(QStringLiteral("ac_winding")).toObject();
    ExpectAcWinding(low, "low");
    ExpectAcWinding(high, "high");
    EXPECT_EQ(low.value(QStringLiteral("layers")).toInt(), 2);
    EXPECT_NEAR(low.value(QStringLiteral("Fr1")).toDouble(), 10.183708375454778, 1e-11);
    EXPECT_NEAR(low.value(QStringLiteral("Pwind_ac")).toDouble(), 1.2320469400805458, 1e-10);
    EXPECT_NEAR(high.value(QStringLiteral("Pwind_ac")).toDouble(), 0.16359283694587065, 1e-10);
}

TEST(KalvexCliAcWinding, RankOrdersByTheTotalLossWithTheAcWinding)
{
    const CliRun run = RunCli({QStringLiteral("--rank"), QStringLiteral("--catalogue"), kWorkedCatalogue,
                               QStringLiteral("--order"), QStringLiteral("ac"), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    double previous = 0;
    int completed = 0;
    for (const QJsonValue& v : Json(run).value(QStringLiteral("candidates")).toArray()) {
        const QJsonObject c = v.toObject();
        // Candidates that did not complete are skipped and must carry no ac_winding.
        if (c.value(QStringLiteral("outcome")).toString() != QStringLiteral("completed")) {
            EXPECT_FALSE(c.contains(QStringLiteral("ac_winding")));
            continue;
        }
        const QJsonObject ac = c.value(QStringLiteral("ac_winding")).toObject();
        const double Ptot_ac = ac.value(QStringLiteral("Ptot_ac")).toDouble();
        // With previous starting at 0, the completed candidates' Ptot_ac must never decrease down
        // the list.
        EXPECT_LE(previous, Ptot_ac) << completed;
        // The AC resistance only adds to the loss of the design's own DC figures.
        EXPECT_GE(Ptot_ac, c.value(QStringLiteral("results")).toObject().value(QStringLiteral("Ptot")).toString().toDouble() - 5e-4);
        previous = Ptot_ac;
        ++completed;
    }
    // At least two completed candidates are needed for the order check to compare anything.
    EXPECT_GT(completed, 1);

    const CliRun csv = RunCli({QStringLiteral("--rank"), QStringLiteral("--catalogue"), kWorkedCatalogue,
                               QStringLiteral("--order=ac"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // The CSV lines end in CRLF, so splitting on '\n' leaves '\r' on the header. The --order=ac
    // form must give the same trailing Ptot_ac_W column.
    EXPECT_TRUE(QString::fromUtf8(csv.out).section(u'\n', 0, 0).endsWith(QStringLiteral(",pareto,Ptot_ac_W\r")));
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* says;
};

class AcWindingUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(AcWindingUsage, ExitsWithTwoAndSaysWhy)
{
    // Usage errors exit with 2, write nothing to the standard output, and name the offending
    // option or options in the error text.
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().says))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcWindingUsage,
    ::testing::Values(
        UsageCase{"StrandsWithoutJson", kWorkedArguments + QStringList{QStringLiteral("--strands")}, "--strands"},
        UsageCase{"StrandsWithRank", {QStringLiteral("--rank"), QStringLiteral("--json"), QStringLiteral("--strands")},
                  "--strands"},
        UsageCase{"OrderWithoutRank", Worked({QStringLiteral("--order"), QStringLiteral("ac")}), "--order"},
        UsageCase{"OrderUnknown", {QStringLiteral("--rank"), QStringLiteral("--order=cold")}, "Ptot или ac"},
        UsageCase{"OrderWithRange", {QStringLiteral("--rank"), QStringLiteral("--order=ac"), QStringLiteral("--range")},
                  "--order и --range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
