/*
 * Runs the built kalvex-cli end to end through RunCli and checks its text and JSON output, its
 * exit codes and its messages. kWorkedText holds the full text output of the worked example, and
 * the JSON test maps every line of it to the design, core or results object. The other tests cover
 * --set parsing and its order after a design file, how stek is held in a design file, the stopped
 * and no-core outcomes, usage errors, help and version, the worst-case tolerance analysis, curves
 * and winding, and a sweep over the reference designs. Exit code 0 means completed, 1 stopped or
 * no core, 2 a usage error.
 */
#include "calc/Messages.h"
#include "files/DesignFile.h"

#include "CliRun.h"
#include "JsonValues.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <tuple>
#include <utility>

namespace {

// The catalogue installed with the program; it is used for default core selection, for unknown
// core names and for the reference designs.
const QString kShippedCatalogue = QStringLiteral(KALVEX_SHIPPED_DATA_DIR "/BaseRingCores.txt");


// The complete run of the worked example, as every front end must show it.
const char* const kWorkedText =
    "core = Worked 27,7/14,1/11,1\n"
    "mater = -26 желтый-белый MicroMetals\n"
    "L = 20\nUimp = 24\nUdc = 12\nInom = 10\nImin = 1\nF = 100\nj = 7\ndprov = 1\nstek = 1\n"
    "use_D = 0\nus_Imin = 0\nanother = 0\n"
    "OD = 27.7\nID = 14.1\nH = 11.1\nAe = 65.4\nAn = 156.1\nle = 63.5\nVe = 4.15\n"
    "Lnom = 21.295\nLnomUnit = мкГн\nL0 = 35.041\nL0Unit = мкГн\nN = 19\ndw = 1.45\nstrands = 1\n"
    "Kfill = 0.201\nJmax = 6.568\nlw = 0.816\nRw = 10.351\nRwUnit = мОм\nAL = 59.0\nmue = 45.6\n"
    "Bmax = 0.253\nPcore = 1.092\nPwind = 1.042\nPtot = 2.134\ndT = 41\nIpk = 11.409\ndI = 2.818\n";

// The text output must equal kWorkedText character for character, and standard error must stay
// empty.
TEST(KalvexCli, WorkedExampleAsText)
{
    const CliRun run = RunCli(kWorkedArguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out), QString::fromUtf8(kWorkedText));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(KalvexCli, WorkedExampleAsJson)
{
    const CliRun run = RunCli(kWorkedArguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    EXPECT_EQ(root.value(QStringLiteral("outcome")).toString(), QStringLiteral("completed"));
    EXPECT_TRUE(root.value(QStringLiteral("messages")).toArray().isEmpty());

    // Every "KEY = TEXT" line of the text form must appear in the object with the same text.
    const QJsonObject design = root.value(QStringLiteral("design")).toObject();
    const QJsonObject core = root.value(QStringLiteral("core")).toObject();
    const QJsonObject results = root.value(QStringLiteral("results")).toObject();
    // 14 inputs, 7 core values and 21 results add up to the 42 lines of kWorkedText, so each line
    // belongs to exactly one object.
    EXPECT_EQ(design.size(), 14);
    EXPECT_EQ(core.size(), 7);
    EXPECT_EQ(results.size(), 21);
    for (const QString& line : QString::fromUtf8(kWorkedText).split(u'\n', Qt::SkipEmptyParts)) {
        // Splits at the first " = ": "mater = -26 желтый-белый MicroMetals" gives the key "mater",
        // and section(…, 1) keeps the whole rest as the text.
        const QString key = line.section(QStringLiteral(" = "), 0, 0);
        const QString text = line.section(QStringLiteral(" = "), 1);
        if (design.contains(key)) {
            const QJsonValue v = design.value(key);
            // Flags are JSON numbers and are turned back into text with toInt (0 becomes "0"); the
            // other inputs are strings.
            EXPECT_EQ(v.isDouble() ? QString::number(v.toInt()) : v.toString(), text) << key.toStdString();
        } else if (core.contains(key)) {
            EXPECT_EQ(core.value(key).toString(), text) << key.toStdString();
        } else {
            // A key missing from results reads as an empty string, so the comparison fails and
            // names that key.
            EXPECT_EQ(results.value(key).toString(), text) << key.toStdString();
        }
    }
    // use_D must be a JSON number, not the text "0".
    EXPECT_TRUE(design.value(QStringLiteral("use_D")).isDouble());
}

TEST(KalvexCli, ShippedCatalogueSelectsD2769ForTheDefaultDesign)
{
    QTemporaryDir folder;
    QFile::copy(kShippedCatalogue, folder.filePath(QStringLiteral("BaseRingCores.txt")));
    // No --catalogue is given and the working folder holds only the copied BaseRingCores.txt, so
    // the run must find the catalogue in its current folder.
    const CliRun run = RunCli({QStringLiteral("--json")}, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    EXPECT_EQ(root.value(QStringLiteral("outcome")).toString(), QStringLiteral("completed"));
    EXPECT_TRUE(root.value(QStringLiteral("design")).toObject().value(QStringLiteral("core")).toString().startsWith(
        QStringLiteral("D 27,69")));
    EXPECT_TRUE(root.value(QStringLiteral("messages")).toArray().isEmpty());
    // A non-empty N shows that the default design was calculated through to its turns.
    EXPECT_FALSE(root.value(QStringLiteral("results")).toObject().value(QStringLiteral("N")).toString().isEmpty());
}

TEST(KalvexCli, DesignFileThenSetsInOrder)
{
    QTemporaryDir folder;
    ChokeDesign d;
    d.core = QStringLiteral("worked");
    d.mater = QStringLiteral("МП140 Россия");
    d.L = QStringLiteral("7,5");
    d.use_D = 1;
    const QString file = folder.filePath(QStringLiteral("a.sav"));
    ASSERT_TRUE(WriteDesignFile(file, d).written);
    // The file sets L to 7,5 and use_D to 1; the --set options come after it and win, so the
    // design reports L 5.5 and use_D 0.
    const CliRun run = RunCli({QStringLiteral("--catalogue"), kWorkedCatalogue, file, QStringLiteral("--set"),
                               QStringLiteral("L=5,5"), QStringLiteral("--set"), QStringLiteral("use_D=0"),
                               QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject design = Json(run).value(QStringLiteral("design")).toObject();
    // The short name "worked" is reported as the catalogue's full core name.
    EXPECT_EQ(design.value(QStringLiteral("core")).toString(), QStringLiteral("Worked 27,7/14,1/11,1"));
    EXPECT_EQ(design.value(QStringLiteral("mater")).toString(), QStringLiteral("МП140 Россия"));
    // A decimal comma in the input is reported with a point: "5,5" becomes "5.5".
    EXPECT_EQ(design.value(QStringLiteral("L")).toString(), QStringLiteral("5.5"));
    EXPECT_EQ(design.value(QStringLiteral("use_D")).toInt(), 0);
}

// --set stek takes a whole number of rings from 1 to 3 and nothing else: 0 and 4 are the first refused
// on either side.
TEST(KalvexCli, StackOutsideOneToThreeOrNotWholeIsRefused)
{
    // The refusals cover both sides of the range (0, 4, 100000, -2), a fraction, an empty value
    // and a word.
    for (const char* stek : {"0", "4", "100000", "2.5", "-2", "", "two"}) {
        const CliRun run = RunCli(kWorkedArguments + QStringList{QStringLiteral("--set"), QStringLiteral("stek=") + QString::fromUtf8(stek)});
        EXPECT_EQ(run.exitCode, 2) << stek;
        EXPECT_TRUE(run.out.isEmpty()) << stek;
        // The message quotes the raw text, so an empty value shows as «».
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalvex-cli: значение ключа stek должно быть целым числом от 1 до 3, "
                                                      "получено «%1»\n").arg(QString::fromUtf8(stek))))
            << run.err.toStdString();
    }
    // 65.4 mm² × 63.5 mm a ring: 4.15 cm³ for one, 12.46 cm³ for three.
    for (const auto& [stek, Ve] : {std::pair{"1", "4.15"}, std::pair{"3", "12.46"}}) {
        const CliRun run = RunCli(kWorkedArguments + QStringList{QStringLiteral("--set"), QStringLiteral("stek=") + QString::fromUtf8(stek),
                                                                QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(Json(run).value(QStringLiteral("core")).toObject().value(QStringLiteral("Ve")).toString(), QString::fromUtf8(Ve));
    }
}

// A flag is a check box: 0 and 1 are taken, 2 and every other text refused. A decimal input that
// holds no number, and a key that is none, are refused naming the key as it was typed (the
// calculation would name the window's box, which the command line does not show).
struct SetValueCase {
    const char* name;
    const char* set;
    const char* held;   // accepted: the value the design reports
    const char* error;  // refused: the start of the message
};

class CliSetValue : public ::testing::TestWithParam<SetValueCase> {};

TEST_P(CliSetValue, TakesOrRefusesNamingTheKey)
{
    const SetValueCase& c = GetParam();
    // One --set is appended after the worked arguments, so it overrides the worked example's own
    // setting of that key.
    const CliRun run = RunCli(kWorkedArguments + QStringList{QStringLiteral("--set"), QString::fromUtf8(c.set), QStringLiteral("--json")});
    if (c.error) {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalvex-cli: ") + QString::fromUtf8(c.error))) << run.err.toStdString();
        return;
    }
    // An accepted value may still stop the calculation; only a usage error (exit 2) counts as a
    // refusal.
    EXPECT_NE(run.exitCode, 2) << run.err.toStdString();
    // The key is the text before "=": "use_D=1" gives "use_D", whose reported value must be "1".
    const QString key = QString::fromUtf8(c.set).section(u'=', 0, 0);
    const QJsonValue held = Json(run).value(QStringLiteral("design")).toObject().value(key);
    EXPECT_EQ(held.isDouble() ? QString::number(held.toInt()) : held.toString(), QString::fromUtf8(c.held));
}

// A flag must be exactly "0" or "1": "01" is refused. Lnom is an output, so giving it as an input
// is an unknown key, and the refusal lists every accepted key.
INSTANTIATE_TEST_SUITE_P(
    Table, CliSetValue,
    ::testing::Values(
        SetValueCase{"UseDiameterZero", "use_D=0", "0", nullptr},
        SetValueCase{"UseDiameterOne", "use_D=1", "1", nullptr},
        SetValueCase{"UseDiameterTwo", "use_D=2", nullptr, "значение ключа use_D должно быть 0 или 1, получено «2»\n"},
        SetValueCase{"MinimumCurrentOne", "us_Imin=1", "1", nullptr},
        SetValueCase{"MinimumCurrentMinusOne", "us_Imin=-1", nullptr, "значение ключа us_Imin должно быть 0 или 1, получено «-1»\n"},
        SetValueCase{"AnotherOne", "another=1", "1", nullptr},
        SetValueCase{"AnotherFive", "another=5", nullptr, "значение ключа another должно быть 0 или 1, получено «5»\n"},
        SetValueCase{"AnotherLeadingZero", "another=01", nullptr, "значение ключа another должно быть 0 или 1, получено «01»\n"},
        SetValueCase{"InductanceWithComma", "L=5,5", "5.5", nullptr},
        SetValueCase{"InductanceLetters", "L=abc", nullptr, "значение ключа L должно быть числом, получено «abc»\n"},
        SetValueCase{"CurrentEmpty", "Inom=", nullptr, "значение ключа Inom должно быть числом, получено «»\n"},
        SetValueCase{"UnknownKey", "Lnom=5", nullptr, "неизвестный ключ «Lnom»; допустимы: core, mater, L, Uimp, Udc, Inom, Imin, F, j, "
                                                      "dprov, stek, use_D, us_Imin, another, а с --range также Uimp_min"}),
    [](const auto& info) { return std::string(info.param.name); });

// A design file is no command line: its count is held to the stack as the window holds it.
TEST(KalvexCli, StackOfADesignFileIsHeldToThreeRings)
{
    QTemporaryDir folder;
    // Each tuple holds stek as written in the file, the count the run reports and the resulting
    // Ve. "7" is held to 3 (12.46); "2.5" becomes 2, and 4152.9 mm³ × 2 = 8.3058 cm³ gives 8.31.
    for (const auto& [stek, held, Ve] : {std::tuple{"7", "3", "12.46"}, std::tuple{"2.5", "2", "8.31"}}) {
        ChokeDesign d;
        d.core = QStringLiteral("worked");
        d.mater = QStringLiteral("-26 желтый-белый MicroMetals");
        d.stek = QString::fromUtf8(stek);
        // The same file path is written over on each pass.
        const QString file = folder.filePath(QStringLiteral("stack.sav"));
        ASSERT_TRUE(WriteDesignFile(file, d).written);
        const CliRun run = RunCli({QStringLiteral("--catalogue"), kWorkedCatalogue, file, QStringLiteral("--json")});
        // Unlike --set stek, which refuses 7 or 2.5, a design file with these counts still runs
        // and exits with 0.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = Json(run);
        EXPECT_EQ(json.value(QStringLiteral("design")).toObject().value(QStringLiteral("stek")).toString(), QString::fromUtf8(held));
        EXPECT_EQ(json.value(QStringLiteral("core")).toObject().value(QStringLiteral("Ve")).toString(), QString::fromUtf8(Ve));
    }
}

TEST(KalvexCli, StoppedRunExitsWithOneAndShowsTheMessage)
{
    const CliRun run = RunCli({QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--set"),
                               QStringLiteral("core=Ring"), QStringLiteral("--set"), QStringLiteral("Inom=40")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.isEmpty());
    const QString out = QString::fromUtf8(run.out);
    // The stopped run still prints every key; N has an empty value because the calculation stopped
    // before the turns.
    EXPECT_TRUE(out.contains(QStringLiteral("\nN = \n")));
    EXPECT_TRUE(out.contains(QStringLiteral("message: ")));
    // A message spans one line: its line feeds are written as \n.
    const QString message = out.section(QStringLiteral("message: "), 1);
    EXPECT_EQ(message.count(u'\n'), 1);
    EXPECT_TRUE(message.contains(QStringLiteral("\\n")));
}

TEST(KalvexCli, NoCoreExitsWithOne)
{
    const CliRun run = RunCli({QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--set"),
                               QStringLiteral("core=T50"), QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.isEmpty());
    const QJsonObject root = Json(run);
    // T50 is not in the worked catalogue, so the outcome is no-core with exit 1, and the design
    // keeps the core name as typed.
    EXPECT_EQ(root.value(QStringLiteral("outcome")).toString(), QStringLiteral("no-core"));
    EXPECT_EQ(root.value(QStringLiteral("design")).toObject().value(QStringLiteral("core")).toString(),
              QStringLiteral("T50"));
}

TEST(KalvexCli, UnknownCoreTakesTheSeventhEntry)
{
    const CliRun run = RunCli({QStringLiteral("--catalogue"), kShippedCatalogue, QStringLiteral("--set"),
                               QStringLiteral("core=Кольцо"), QStringLiteral("--json")});
    // On the shipped catalogue an unknown name does not produce no-core; the design's core becomes
    // "D 18,03" instead.
    EXPECT_EQ(Json(run).value(QStringLiteral("design")).toObject().value(QStringLiteral("core")).toString(),
              QStringLiteral("D 18,03"));
}

struct UsageCase {
    const char* name;
    QStringList arguments;
};

class CliUsageError : public ::testing::TestWithParam<UsageCase> {};

// Every usage error must exit with 2, write nothing to standard output and prefix standard error
// with "kalvex-cli: ".
TEST_P(CliUsageError, ExitsWithTwoAndSaysWhy)
{
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalvex-cli: "))) << run.err.toStdString();
}

// Together with CliTolerance these rows bound --tolerance to 0 through 30: -0.001 and 30.001 are
// refused while 0 and 30 are taken. --curves and --tolerance require --json, and --curves cannot
// be combined with --rank.
INSTANTIATE_TEST_SUITE_P(
    Table, CliUsageError,
    ::testing::Values(
        UsageCase{"UnknownOption", {QStringLiteral("--fast")}},
        UsageCase{"UnknownKey", {QStringLiteral("--set"), QStringLiteral("Lx=1")}},
        UsageCase{"SetWithoutEquals", {QStringLiteral("--set"), QStringLiteral("L")}},
        UsageCase{"SetWithoutValue", {QStringLiteral("--set")}},
        UsageCase{"FlagNotANumber", {QStringLiteral("--set"), QStringLiteral("use_D=yes")}},
        UsageCase{"CatalogueWithoutName", {QStringLiteral("--catalogue")}},
        UsageCase{"TwoDesignFiles", {QStringLiteral("a.sav"), QStringLiteral("b.sav")}},
        UsageCase{"MissingDesignFile", {QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("/nonexistent/a.sav")}},
        UsageCase{"MissingCatalogue", {QStringLiteral("--catalogue"), QStringLiteral("/nonexistent/cores.txt")}},
        UsageCase{"CatalogueIsAFolder", {QStringLiteral("--catalogue"), QStringLiteral("/")}},
        UsageCase{"CurvesWithoutJson", {QStringLiteral("--curves")}},
        UsageCase{"CurvesWithRank", {QStringLiteral("--rank"), QStringLiteral("--json"), QStringLiteral("--curves")}},
        UsageCase{"ToleranceWithoutJson", {QStringLiteral("--tolerance"), QStringLiteral("8")}},
        UsageCase{"ToleranceWithoutValue", {QStringLiteral("--json"), QStringLiteral("--tolerance")}},
        UsageCase{"ToleranceNotANumber", {QStringLiteral("--json"), QStringLiteral("--tolerance=8%")}},
        UsageCase{"ToleranceNegative", {QStringLiteral("--json"), QStringLiteral("--tolerance=-0.001")}},
        UsageCase{"ToleranceJustAboveThirty", {QStringLiteral("--json"), QStringLiteral("--tolerance=30.001")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KalvexCli, HelpExplainsEverything)
{
    const CliRun run = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    const QString help = QString::fromUtf8(run.out);
    for (const char* word : {"--catalogue", "--set", "--json", "DESIGN_FILE", "BaseRingCores.txt", "core", "another",
                             "us_Imin", "completed", "stopped", "no-core", "message:", "--curves", "--tolerance",
                             "worst_case", "turns_for_guarantee", "winding", "--version"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(word))) << word;
}

// As kalvex does: the version alone, before any catalogue or design file is looked for.
TEST(KalvexCli, AnswersTheVersion)
{
    // The empty working folder holds no BaseRingCores.txt, so the version must be answered before
    // any catalogue is looked for. The third asking also names a missing design file and passes
    // --json, and still gets only the plain version line.
    QTemporaryDir empty;
    const QList<QStringList> askings = {{QStringLiteral("--version")},
                                        {QStringLiteral("-v")},
                                        {QStringLiteral("--json"), QStringLiteral("--version"), QStringLiteral("none.sav")}};
    for (const QStringList& arguments : askings) {
        const CliRun run = RunCli(arguments, empty.path());
        EXPECT_EQ(run.exitCode, 0) << arguments.join(u' ').toStdString();
        // KALVEX_VERSION is joined to the surrounding literals at compile time, so the whole
        // expected line is one byte string.
        EXPECT_EQ(run.out, QByteArray("kalvex-cli " KALVEX_VERSION "\n"));
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// The worked example with --json, followed by the arguments under test.
QStringList WorkedJson(const QStringList& more) { return kWorkedArguments + QStringList{QStringLiteral("--json")} + more; }

// Builds an object of string values so that expected texts can be compared to output values whole,
// type included.
QJsonObject TextObject(std::initializer_list<std::pair<const char*, const char*>> texts)
{
    QJsonObject object;
    for (const auto& [key, text] : texts) object.insert(QString::fromUtf8(key), QString::fromUtf8(text));
    return object;
}

// The worked example at 8 %: the same 19 turns with mui 69 and 81, by hand.
TEST(KalvexCliAnalysis, JsonAlwaysHasTheWorstCase)
{
    const CliRun run = RunCli(WorkedJson({}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    // Without --curves, the curves and winding objects are absent, but worst_case is always
    // present, with tolerance 8 by default.
    EXPECT_FALSE(root.contains(QStringLiteral("curves")));
    EXPECT_FALSE(root.contains(QStringLiteral("winding")));
    const QJsonObject w = root.value(QStringLiteral("worst_case")).toObject();
    EXPECT_EQ(w.value(QStringLiteral("tolerance")).toDouble(), 8.0);
    // Low end: 21.294907 × 0.92 = 19.5913, shown as 19.591. High end: × 1.08 = 22.9985, shown as
    // 22.998.
    const QJsonObject expectedLow = TextObject({{"Lnom", "19.591"}, {"LnomUnit", "мкГн"}, {"L0", "32.238"},
                                                {"L0Unit", "мкГн"}, {"dI", "3.063"}, {"Ipk", "11.531"},
                                                {"Bmax", "0.233"}, {"Pcore", "1.092"}});
    const QJsonObject low = w.value(QStringLiteral("low")).toObject();
    // Eight texts are checked here and three more below, for eleven in all; the twelfth member is
    // "values".
    EXPECT_EQ(low.size(), 12);  // eleven texts, and "values" with the same as numbers
    EXPECT_TRUE(low.value(QStringLiteral("values")).isObject());
    for (auto it = expectedLow.begin(); it != expectedLow.end(); ++it)
        EXPECT_EQ(low.value(it.key()), it.value()) << it.key().toStdString();
    for (const char* key : {"Pwind", "Ptot", "dT"}) EXPECT_FALSE(low.value(QString::fromLatin1(key)).toString().isEmpty());
    const QJsonObject high = w.value(QStringLiteral("high")).toObject();
    EXPECT_EQ(high.value(QStringLiteral("Lnom")).toString(), QStringLiteral("22.998"));
    EXPECT_EQ(high.value(QStringLiteral("dI")).toString(), QStringLiteral("2.609"));
    EXPECT_EQ(high.value(QStringLiteral("Pcore")).toString(), QStringLiteral("1.092"));
    // The low-end Lnom of 19.591 falls short of the 20 µH asked for, so the design is not
    // guaranteed and 20 turns are proposed.
    EXPECT_EQ(w.value(QStringLiteral("guaranteed")), QJsonValue(false));
    EXPECT_EQ(w.value(QStringLiteral("turns_for_guarantee")), QJsonValue(20));
}

struct ToleranceCase {
    const char* name;
    const char* argument;
    double tolerance;
    bool guaranteed;
};

class CliTolerance : public ::testing::TestWithParam<ToleranceCase> {};

// 21.294907 µH x (1 - t) against the 20 µH asked for.
TEST_P(CliTolerance, SetsTheWorstCase)
{
    // Worked numbers: at 5 %, 21.294907 × 0.95 = 20.230, which reaches 20; at 6.1 %, × 0.939 =
    // 19.996, which does not. Hence the guaranteed column.
    const CliRun run = RunCli(WorkedJson({QStringLiteral("--tolerance"), QString::fromLatin1(GetParam().argument)}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject w = Json(run).value(QStringLiteral("worst_case")).toObject();
    EXPECT_EQ(w.value(QStringLiteral("tolerance")).toDouble(), GetParam().tolerance);
    EXPECT_EQ(w.value(QStringLiteral("guaranteed")).toBool(), GetParam().guaranteed);
    // turns_for_guarantee appears only when the design is not guaranteed.
    EXPECT_EQ(w.contains(QStringLiteral("turns_for_guarantee")), !GetParam().guaranteed);
}

INSTANTIATE_TEST_SUITE_P(Table, CliTolerance,
                         ::testing::Values(ToleranceCase{"Zero", "0", 0, true}, ToleranceCase{"Five", "5", 5, true},
                                           ToleranceCase{"DecimalComma", "6,1", 6.1, false},
                                           ToleranceCase{"Thirty", "30", 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KalvexCliAnalysis, CurvesAndWindingOfTheWorkedExample)
{
    const CliRun run = RunCli(WorkedJson({QStringLiteral("--curves")}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = Json(run);
    const QJsonObject curves = root.value(QStringLiteral("curves")).toObject();
    // The keys come back in alphabetical order from QJsonObject, and there must be exactly these
    // three curves.
    ASSERT_EQ(curves.keys(), (QStringList{QStringLiteral("flux_density"), QStringLiteral("inductance"),
                                          QStringLiteral("permeability")}));

    const QJsonObject inductance = curves.value(QStringLiteral("inductance")).toObject();
    const QJsonArray points = inductance.value(QStringLiteral("points")).toArray();
    ASSERT_GE(points.size(), 200);
    EXPECT_EQ(points.first().toArray().at(0).toDouble(), 0.0);
    // The first point at x 0 holds L0 unrounded; the text form rounds it to 35.041.
    EXPECT_NEAR(points.first().toArray().at(1).toDouble(), 35.041472879840725, 1e-12);  // L0 at full precision
    const QJsonArray markers = inductance.value(QStringLiteral("markers")).toArray();
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Inom"));
    EXPECT_EQ(markers.at(0).toObject().value(QStringLiteral("x")).toDouble(), 10.0);
    // The Inom marker at x 10 carries Lnom unrounded, 21.294907…, which the text shows as 21.295.
    EXPECT_NEAR(markers.at(0).toObject().value(QStringLiteral("y")).toDouble(), 21.294907021526708, 1e-12);
    EXPECT_EQ(markers.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Ipk"));

    const QJsonObject mu = curves.value(QStringLiteral("permeability")).toObject();
    EXPECT_EQ(mu.value(QStringLiteral("points")).toArray().first(), (QJsonArray{0, 100}));
    EXPECT_EQ(mu.value(QStringLiteral("points")).toArray().last(), (QJsonArray{25600, 11.5}));
    EXPECT_EQ(mu.value(QStringLiteral("markers")).toArray().size(), 2);

    const QJsonObject b = curves.value(QStringLiteral("flux_density")).toObject();
    // The flux density curve has 257 points, and its first marker, Bmax, sits at x 3400.
    EXPECT_EQ(b.value(QStringLiteral("points")).toArray().size(), 257);
    const QJsonObject bmax = b.value(QStringLiteral("markers")).toArray().at(0).toObject();
    EXPECT_EQ(bmax.value(QStringLiteral("name")).toString(), QStringLiteral("Bmax"));
    EXPECT_EQ(bmax.value(QStringLiteral("x")).toDouble(), 3400.0);

    const QJsonArray layers = root.value(QStringLiteral("winding")).toObject().value(QStringLiteral("layers")).toArray();
    // The 19 turns fit in a single layer with room for 21.
    EXPECT_EQ(layers, (QJsonArray{QJsonObject{{QStringLiteral("passes"), 19}, {QStringLiteral("capacity"), 21}}}));
}

TEST(KalvexCliAnalysis, StoppedRunHasNoAnalysis)
{
    const CliRun run = RunCli({QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--set"),
                               QStringLiteral("core=Ring"), QStringLiteral("--set"), QStringLiteral("Inom=40"),
                               QStringLiteral("--json"), QStringLiteral("--curves")});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject root = Json(run);
    EXPECT_EQ(root.value(QStringLiteral("outcome")).toString(), QStringLiteral("stopped"));
    // Even with --curves asked for, a stopped run gives no worst_case, curves or winding.
    for (const char* key : {"worst_case", "curves", "winding"}) EXPECT_FALSE(root.contains(QString::fromLatin1(key))) << key;
}

// Every reference design on the shipped cores: inputs written to a design file, run, compared.
class ReferenceDesign : public ::testing::TestWithParam<int> {
public:
    // The file is read again on each call; if it cannot be opened the result is empty, the Range
    // below creates no cases, and only AllFortyTwoArePresent fails.
    static QJsonArray Designs()
    {
        QFile file(QStringLiteral(KALVEX_TEST_DATA_DIR "/reference-designs.json"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("designs")).toArray();
    }
};

TEST_P(ReferenceDesign, MatchesEveryTextAndMessage)
{
    const QJsonObject expected = Designs().at(GetParam()).toObject();
    const QJsonObject inputs = expected.value(QStringLiteral("inputs")).toObject();
    ChokeDesign d;
    // Each design file key is filled from the reference inputs, with numbers turned into text
    // through toInt before the file is written.
    for (const QString& key : DesignFileKeys()) {
        const QJsonValue v = inputs.value(key);
        SetDesignInput(d, key, v.isDouble() ? QString::number(v.toInt()) : v.toString());
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("design.sav"));
    ASSERT_TRUE(WriteDesignFile(file, d).written);

    const CliRun run = RunCli({QStringLiteral("--catalogue"), kShippedCatalogue, QStringLiteral("--json"), file});
    const QJsonObject root = Json(run);
    const QString outcome = expected.value(QStringLiteral("outcome")).toString();
    EXPECT_EQ(root.value(QStringLiteral("outcome")).toString(), outcome);
    // Only completed designs exit with 0; the others must exit with 1.
    EXPECT_EQ(run.exitCode, outcome == QStringLiteral("completed") ? 0 : 1);

    QJsonObject design = inputs;
    const QJsonObject after = expected.value(QStringLiteral("inputs_after")).toObject();
    // The run's design must equal the inputs overlaid with inputs_after, the values that the run
    // is expected to change.
    for (auto it = after.begin(); it != after.end(); ++it) design.insert(it.key(), it.value());
    EXPECT_EQ(root.value(QStringLiteral("design")).toObject(), design);

    QJsonObject core = expected.value(QStringLiteral("core")).toObject();
    const QJsonObject texts = expected.value(QStringLiteral("texts")).toObject();
    core.insert(QStringLiteral("An"), texts.value(QStringLiteral("An")));
    // The reference core object is compared with An and Ve taken from the reference texts.
    core.insert(QStringLiteral("Ve"), texts.value(QStringLiteral("Ve")));
    EXPECT_EQ(root.value(QStringLiteral("core")).toObject(), core);

    const QJsonObject results = root.value(QStringLiteral("results")).toObject();
    // The loop walks the run's results, so every result text must appear in the reference; a
    // missing reference key reads as empty and fails.
    for (auto it = results.begin(); it != results.end(); ++it)
        EXPECT_EQ(it.value().toString(), texts.value(it.key()).toString()) << it.key().toStdString();
    // A values object is expected only for completed runs and must be absent otherwise.
    if (outcome == QStringLiteral("completed"))
        ExpectValuesGiveTheTexts(root.value(QStringLiteral("values")).toObject(), results, true);
    else
        EXPECT_FALSE(root.contains(QStringLiteral("values")));
    // Design 21: the peak field lies beyond the material's curve; the calculation stops there with the
    // field message, where the reference read on and stopped at the window test.
    const QJsonArray messages = GetParam() == 21 ? QJsonArray{kFieldTooHighMessage}
                                                 : expected.value(QStringLiteral("messages")).toArray();
    // Both message lists are compared as variant lists, so their order and count must match.
    EXPECT_EQ(root.value(QStringLiteral("messages")).toArray().toVariantList(), messages.toVariantList());
}

// The number of cases is fixed from the file when the suite is instantiated.
INSTANTIATE_TEST_SUITE_P(All, ReferenceDesign, ::testing::Range(0, int(ReferenceDesign::Designs().size())));

// Guards against the reference file failing to load or losing designs, since either would silently
// shrink the Range.
TEST(ReferenceDesigns, AllFortyTwoArePresent) { EXPECT_EQ(ReferenceDesign::Designs().size(), 42); }

}  // namespace
