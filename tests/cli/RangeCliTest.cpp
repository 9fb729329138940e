/*
 * Checks --range, which works the design out at a grid of operating corners (two voltages, two
 * currents and three permeability factors) and reports each corner, the corner that governs each
 * limit, and any overheating. It also checks --range together with --rank, where candidates are
 * sorted by their worst corner. Runs start from kWorkedArguments or kWorkedCatalogue, and
 * WorkedRange and RankRange add the options. Every usage error must exit 2 with nothing on stdout
 * and stderr starting "kalvex-cli: ".
 */
#include "CliRun.h"

#include <QJsonArray>

#include <tuple>

#include <string>

namespace {

// Same expansion as in the PFC tests: each KEY=VALUE text becomes --set KEY=VALUE.
QStringList Sets(std::initializer_list<const char*> sets)
{
    QStringList arguments;
    for (const char* set : sets) arguments << QStringLiteral("--set") << QString::fromUtf8(set);
    return arguments;
}

// --range is refused without --json (see RangeWithoutJson), so both are always added. The test's
// extra options come last.
QStringList WorkedRange(const QStringList& more)
{
    return kWorkedArguments + QStringList{QStringLiteral("--json"), QStringLiteral("--range")} + more;
}

// The range option is passed as a whole argument so that a test can try --range, --range=dT or a
// bad form. It goes after the catalogue and before the extra options.
QStringList RankRange(const QString& range, const QStringList& more)
{
    return QStringList{QStringLiteral("--rank"), QStringLiteral("--catalogue"), kWorkedCatalogue, range} + more;
}

// The worked example from 20 to 30 V and from 5 to 12 A at ±8 % in 40 °C air, worked apart from
// the program: corner 9 is 30 V, 12 A and µ −8 %.
TEST(KalvexCliRange, CornersOfTheWorkedExampleInTheirOrder)
{
    const CliRun run = RunCli(WorkedRange(Sets({"Uimp_min=20", "Uimp_max=30", "I_min=5", "I_max=12", "Ta=40"})));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject range = Json(run).value(QStringLiteral("range")).toObject();
    const QJsonObject inputs = range.value(QStringLiteral("inputs")).toObject();
    // The echoed inputs also hold values the test did not set: T_wire of 155 and a tolerance of 8
    // %.
    EXPECT_EQ(inputs, (QJsonObject{{QStringLiteral("Uimp_min"), 20}, {QStringLiteral("Uimp_max"), 30},
                                   {QStringLiteral("I_min"), 5},     {QStringLiteral("I_max"), 12},
                                   {QStringLiteral("Ta"), 40},       {QStringLiteral("T_wire"), 155},
                                   {QStringLiteral("tolerance"), 8}}));
    const QJsonArray corners = range.value(QStringLiteral("corners")).toArray();
    // Corners vary voltage slowest, then current, then the µ factor: 2 × 2 × 3 = 12. Index i gives
    // 20 V when i < 6, 5 A when i % 6 < 3, and the factors 0.92, 1.0 and 1.08 by i % 3. Corner 9
    // is therefore 30 V, 12 A and 0.92.
    ASSERT_EQ(corners.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const QJsonObject c = corners.at(i).toObject();
        EXPECT_EQ(c.value(QStringLiteral("Uimp")).toDouble(), i < 6 ? 20.0 : 30.0) << i;
        EXPECT_EQ(c.value(QStringLiteral("I")).toDouble(), i % 6 < 3 ? 5.0 : 12.0) << i;
        EXPECT_DOUBLE_EQ(c.value(QStringLiteral("mu_scale")).toDouble(), (std::array{0.92, 1.0, 1.08}[i % 3])) << i;
        EXPECT_FALSE(c.contains(QStringLiteral("stop"))) << i;
    }
    // A corner's keys are compared as one sorted list, so any field added to a corner must be
    // added here too.
    const QJsonObject hottest = corners.at(9).toObject();
    QStringList keys;
    for (const char* key : {"Bmax", "H_peak_pct", "I", "Ipk", "L_required_uH", "L_uH", "Pcore", "Pcore_duty", "Ptot",
                            "Pwind", "T_winding", "Uimp", "ac_winding", "dI", "dT", "duty", "mu_scale"})
        keys << QString::fromLatin1(key);
    EXPECT_EQ(hottest.keys(), keys);
    // Figures of corner 9 are checked to 1e-5. T_winding is Ta plus dT: 40 + 58.49193 = 98.49193.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, double>>{
             {"L_uH", 17.659717}, {"L_required_uH", 20}, {"dI", 4.077076}, {"Ipk", 14.038538}, {"Bmax", 0.269465},
             {"H_peak_pct", 16.408232}, {"Pcore", 1.595553}, {"Pcore_duty", 1.500614}, {"Pwind", 1.680190},
             {"Ptot", 3.275743}, {"dT", 58.49193}, {"T_winding", 98.49193}, {"duty", 0.4}})
        EXPECT_NEAR(hottest.value(QString::fromLatin1(key)).toDouble(), value, 1e-5) << key;
    // Each limit names the corner where it is worst. Field, ripple and temperature are worst at
    // corner 9, and inductance at corner 3 (20 V, 12 A, µ factor 0.92).
    EXPECT_EQ(range.value(QStringLiteral("governing")).toObject(),
              (QJsonObject{{QStringLiteral("field"), 9}, {QStringLiteral("ripple"), 9}, {QStringLiteral("inductance"), 3},
                           {QStringLiteral("temperature"), 9}}));
    // Nothing overheats at these corners, so no warning text is added.
    EXPECT_EQ(range.value(QStringLiteral("overheated")), QJsonValue(false));
    EXPECT_FALSE(range.contains(QStringLiteral("warning")));
    // The design's own point in 40 °C air: the copper warmer by 15 K than the main window's 25 °C.
    EXPECT_NEAR(range.value(QStringLiteral("nominal")).toObject().value(QStringLiteral("T_winding")).toDouble(),
                81.873974, 1e-5);
}

// The same range on the maker's fit of Kool Mu 60u, whose permeability falls with heat: every corner
// and the nominal point carry the core's temperature, its factor and the hot inductance (from
// hot_core_reference.py), and the hotter of the two shortest corners governs.
TEST(KalvexCliRange, FitMaterialGivesTheHotCore)
{
    const CliRun run = RunCli(WorkedRange(Sets({"mater=Kool Mu 60u Magnetics", "Uimp_min=20", "Uimp_max=30", "I_min=5",
                                                "I_max=12", "Ta=40"})));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject range = Json(run).value(QStringLiteral("range")).toObject();
    const QJsonArray corners = range.value(QStringLiteral("corners")).toArray();
    ASSERT_EQ(corners.size(), 12);
    // Every corner must carry the three temperature figures as doubles, not merely as present
    // keys.
    for (const QJsonValue& c : corners)
        for (const char* key : {"T_core", "kT", "L_T_uH"})
            EXPECT_TRUE(c.toObject().value(QString::fromLatin1(key)).isDouble()) << key;
    EXPECT_TRUE(range.value(QStringLiteral("nominal")).toObject().value(QStringLiteral("L_T_uH")).isDouble());
    const QJsonObject hottest = corners.at(9).toObject();
    // Corner 9's core runs at about 73.73 °C. The factor 0.99326 lowers the inductance from
    // 18.8609 to 18.8609 × 0.99326 ≈ 18.7338 µH.
    EXPECT_NEAR(hottest.value(QStringLiteral("T_core")).toDouble(), 73.730198, 1e-5);
    EXPECT_NEAR(hottest.value(QStringLiteral("kT")).toDouble(), 0.993259771578, 1e-9);
    EXPECT_NEAR(hottest.value(QStringLiteral("L_T_uH")).toDouble(), 18.733752643, 1e-6);
    EXPECT_NEAR(hottest.value(QStringLiteral("L_uH")).toDouble(), 18.860879277, 1e-6);
    // With this material the inductance limit moves from corner 3 to corner 9, the hotter of the
    // two corners at 12 A and µ factor 0.92.
    EXPECT_EQ(range.value(QStringLiteral("governing")).toObject().value(QStringLiteral("inductance")), QJsonValue(9));
}

// Every completed --json gives the core loss of the real triangular flux beside the rule's own: the
// worked example's 1.0917 W × 0.92809 at D = 0.5 and the four-term rule's local alpha of 1.4213.
TEST(KalvexCliRange, EveryJsonGivesTheDutyCycleCoreLoss)
{
    // A plain --json run without --range still carries Pcore_duty: 1.0917 × 0.92809 ≈ 1.013196 W.
    const CliRun run = RunCli(kWorkedArguments + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    EXPECT_TRUE(root.value(QStringLiteral("Pcore_duty")).isDouble());
    EXPECT_NEAR(root.value(QStringLiteral("Pcore_duty")).toDouble(), 1.013196, 1e-6);
    EXPECT_FALSE(root.contains(QStringLiteral("range")));
}

TEST(KalvexCliRange, HotWindingIsWarnedOf)
{
    // Lowering the wire limit to 100 °C in 45 °C air makes a corner's winding exceed it.
    // overheated turns true and a warning is added, yet the run still exits 0.
    const CliRun run = RunCli(WorkedRange(Sets({"I_max=12", "Uimp_max=30", "Ta=45", "T_wire=100"})));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject range = Json(run).value(QStringLiteral("range")).toObject();
    EXPECT_EQ(range.value(QStringLiteral("overheated")), QJsonValue(true));
    EXPECT_TRUE(range.value(QStringLiteral("warning")).toString().startsWith(QStringLiteral("Перегрев: в режиме 10")));
}

// 14 turns of 75u Kool Mu at 54 A and µ −30 %: the peak field leaves the curve.
TEST(KalvexCliRange, CornerBeyondTheCurveGivesItsStop)
{
    // --tolerance 30 gives µ factors 0.7, 1.0 and 1.3. Corner 3 is the lowest voltage, the top
    // current of 54 A, and the 0.7 factor.
    const CliRun run = RunCli(WorkedRange(Sets({"mater=75u Kool Mu Magnetics", "L=5", "Inom=54", "Udc=4", "j=20",
                                                "I_min=50", "I_max=54"}) +
                                          QStringList{QStringLiteral("--tolerance"), QStringLiteral("30")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject range = Json(run).value(QStringLiteral("range")).toObject();
    // A corner whose field leaves the curve keeps only its voltage, current, factor and stop kind,
    // with no figures.
    EXPECT_EQ(range.value(QStringLiteral("corners")).toArray().at(3).toObject(),
              (QJsonObject{{QStringLiteral("Uimp"), 24}, {QStringLiteral("I"), 54}, {QStringLiteral("mu_scale"), 0.7},
                           {QStringLiteral("stop"), QStringLiteral("field")}}));
    // A stopped corner still counts as the governing corner for the field limit.
    EXPECT_EQ(range.value(QStringLiteral("governing")).toObject().value(QStringLiteral("field")), QJsonValue(3));
}

// One row of CliRangeUsage: the whole argument list and a text that stderr must contain.
struct RangeUsageCase {
    const char* name;
    QStringList arguments;
    const char* says;
};

class CliRangeUsage : public ::testing::TestWithParam<RangeUsageCase> {};

TEST_P(CliRangeUsage, ExitsWithTwoAndNamesTheKey)
{
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalvex-cli: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().says))) << run.err.toStdString();
}

// The rows cover a range key without --range, --range without --json, a non-number, a reversed
// pair, Ta outside −40 to 85, and an unknown rank key (only Ptot or dT are accepted). They also
// cover a rank key without --rank, range values that are still checked under --rank, and
// --tolerance with --rank but no --range.
INSTANTIATE_TEST_SUITE_P(
    Table, CliRangeUsage,
    ::testing::Values(
        RangeUsageCase{"KeyWithoutRange", kWorkedArguments + QStringList{QStringLiteral("--json")} + Sets({"Ta=40"}),
                       "ключ Ta действует только вместе с --range"},
        RangeUsageCase{"RangeWithoutJson", kWorkedArguments + QStringList{QStringLiteral("--range")}, "--range"},
        RangeUsageCase{"NotANumber", WorkedRange(Sets({"Ta=warm"})), "Ta: нужно число, а не «warm»"},
        RangeUsageCase{"TurnedRound", WorkedRange(Sets({"I_min=12", "I_max=5"})), "I_max: нужно число не меньше 12 (I_min)"},
        RangeUsageCase{"AirTooHot", WorkedRange(Sets({"Ta=86"})), "Ta: нужно число от -40 до 85"},
        RangeUsageCase{"RankKeyUnknown", RankRange(QStringLiteral("--range=hot"), {}), "Ptot или dT"},
        RangeUsageCase{"RankKeyWithoutRank", kWorkedArguments + QStringList{QStringLiteral("--json"), QStringLiteral("--range=dT")},
                       "только с --rank"},
        RangeUsageCase{"RankRangeRefused", RankRange(QStringLiteral("--range"), Sets({"Ta=warm"})),
                       "Ta: нужно число, а не «warm»"},
        RangeUsageCase{"RankToleranceWithoutRange",
                       RankRange(QStringLiteral("--tolerance=5"), {}), "--tolerance не действует с --rank"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ranked by the worst corner's loss over 24 to 30 V and 10 to 12 A at ±8 % in 40 °C air: the worked
// example's worst corner, 30 V, 12 A and µ −8 %, loses 3.275743 W and warms by 58.49 K, worked apart
// from the program.
TEST(KalvexCliRange, RankByTheWorstCornersLoss)
{
    // Without a key, --range with --rank sorts by the worst corner's total loss.
    const CliRun run = RunCli(RankRange(QStringLiteral("--range"),
                                        QStringList{QStringLiteral("--json")} + Sets({"Uimp_max=30", "I_max=12", "Ta=40"})));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray candidates = Json(run).value(QStringLiteral("candidates")).toArray();
    double previous = 0;
    bool previousStopped = false;
    int checked = 0;
    for (const QJsonValue& v : candidates) {
        const QJsonObject c = v.toObject();
        // A candidate that did not complete carries no range object.
        if (c.value(QStringLiteral("outcome")).toString() != QStringLiteral("completed")) {
            EXPECT_FALSE(c.contains(QStringLiteral("range")));
            continue;
        }
        const QJsonObject range = c.value(QStringLiteral("range")).toObject();
        const double worst = range.value(QStringLiteral("Ptot_worst")).toDouble();
        const bool stopped = range.value(QStringLiteral("corner_stopped")).toBool();
        // Ordering is by the pair (corner_stopped, Ptot_worst): since false sorts before true,
        // candidates with a stopped corner come after all others, and each group rises by worst
        // loss.
        EXPECT_TRUE(std::tie(previousStopped, previous) <= std::tie(stopped, worst)) << checked;
        previous = worst;
        previousStopped = stopped;
        // The worked ring with its own material on one ring is the only candidate checked against
        // figures worked out apart from the program. They equal corner 9 of the first test:
        // 3.275743 W and 58.49193 K.
        if (c.value(QStringLiteral("core")).toString().startsWith(QStringLiteral("Worked")) &&
            c.value(QStringLiteral("mater")).toString() == QStringLiteral("-26 желтый-белый MicroMetals") &&
            c.value(QStringLiteral("stek")).toInt() == 1) {
            EXPECT_NEAR(worst, 3.275743, 1e-6);
            EXPECT_NEAR(range.value(QStringLiteral("dT_hottest")).toDouble(), 58.49193, 1e-5);
            EXPECT_FALSE(stopped);
            ++checked;
        }
    }
    // Exactly one candidate must match, so a renamed core or material cannot silently pass.
    EXPECT_EQ(checked, 1);
}

TEST(KalvexCliRange, RankByTheHottestCornerAsCsv)
{
    // --range=dT sorts by the hottest corner, and the CSV ends with the pareto, Ptot_worst_W,
    // dT_hottest_C and corner_stopped columns.
    const CliRun run = RunCli(RankRange(QStringLiteral("--range=dT"), {QStringLiteral("--csv")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral(",pareto,Ptot_worst_W,dT_hottest_C,corner_stopped")));
    std::pair<int, int> previous{0, 0};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        // The key pairs the last field, corner_stopped, with the one before it, dT_hottest_C.
        // std::pair compares the stopped flag first.
        const std::pair<int, int> key{fields.back().toInt(), fields[fields.size() - 2].toInt()};
        EXPECT_LE(previous, key) << lines[i].toStdString();
        previous = key;
    }
}

}  // namespace
