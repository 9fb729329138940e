/*
 * Drives the command-line program in its PFC choke mode (--pfc) from start to finish and checks
 * its exit codes and its text, JSON, CSV, TSV and SPICE outputs against figures worked out apart
 * from the program. Most runs go through RunPfc, which puts --pfc and the shipped catalogue ahead
 * of the test's own options. Sets turns KEY=VALUE texts into repeated --set options, and Messages
 * reads the message texts out of a JSON report. Exit 0 marks a completed design, 1 a stopped
 * calculation or an empty ranking, and 2 a usage error.
 */
#include "calc/Messages.h"

#include "CliRun.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

// Path of the catalogue that ships with the program, built by joining the KALVEX_SHIPPED_DATA_DIR
// macro with a literal. Every expected figure in this file, from the default core to the candidate
// count of the ranking, depends on this file's contents.
const QString kShippedCatalogue = QStringLiteral(KALVEX_SHIPPED_DATA_DIR "/BaseRingCores.txt");

// Puts --pfc and the shipped catalogue ahead of the test's own arguments. folder is passed on to
// RunCli unchanged and is empty by default.
CliRun RunPfc(const QStringList& more, const QString& folder = QString())
{
    return RunCli(QStringList{QStringLiteral("--pfc"), QStringLiteral("--catalogue"), kShippedCatalogue} + more, folder);
}

// Turns each KEY=VALUE text into a --set option followed by its value, keeping the given order.
// For example, {"Pout=200", "eff=96,5"} becomes the four arguments --set Pout=200 --set eff=96,5.
QStringList Sets(std::initializer_list<const char*> sets)
{
    QStringList arguments;
    for (const char* set : sets) arguments << QStringLiteral("--set") << QString::fromUtf8(set);
    return arguments;
}

// Reads the "messages" array as strings. A report without that key gives an undefined value, whose
// toArray is empty, so the result is an empty list rather than a failure.
QStringList Messages(const QJsonObject& json)
{
    QStringList texts;
    for (const QJsonValue& v : json.value(QStringLiteral("messages")).toArray()) texts << v.toString();
    return texts;
}

// The defaults on the shipped catalogue, against the same design worked out by a calculation of its
// own with 36,000 samples of each half cycle.
TEST(PfcCli, DefaultDesignCompletesOnTheShippedCatalogue)
{
    const CliRun run = RunPfc({QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = Json(run);
    // A completed design has no "stop" key, and with the defaults it has no messages at all.
    EXPECT_EQ(json.value(QStringLiteral("outcome")).toString(), u"completed");
    EXPECT_FALSE(json.contains(QStringLiteral("stop")));
    EXPECT_TRUE(Messages(json).isEmpty());
    // Inputs come back as texts, except the use_D switch, which is an integer. toInt(-1) makes a
    // missing key fail the check instead of reading as 0.
    const QJsonObject inputs = json.value(QStringLiteral("inputs")).toObject();
    EXPECT_EQ(inputs.value(QStringLiteral("core")).toString(), u"D 27,69");
    EXPECT_EQ(inputs.value(QStringLiteral("mater")).toString(), u"60u Kool Mu Magnetics");
    EXPECT_EQ(inputs.value(QStringLiteral("Vac_max")).toString(), u"265");
    EXPECT_EQ(inputs.value(QStringLiteral("use_D")).toInt(-1), 0);

    const QJsonObject results = json.value(QStringLiteral("results")).toObject();
    // Lreq and L_crest come from closed formulas and are held to 1e-9. The losses and the RMS
    // current below get about 0.1 % (1.79 W ± 1.8 mW, 3.728 A ± 3.7 mA) because they are compared
    // with a sampled calculation.
    EXPECT_EQ(results.value(QStringLiteral("N")).toInt(), 60);
    EXPECT_NEAR(results.value(QStringLiteral("Lreq")).toDouble(), 533.4503586686782, 1e-9);
    EXPECT_NEAR(results.value(QStringLiteral("L_crest")).toDouble(), 540.5026873482637, 1e-9);
    // The wire diameter and the strand count are picked values, not computed ones, so they are
    // compared without a tolerance.
    EXPECT_EQ(results.value(QStringLiteral("dw")).toDouble(), 0.9);
    EXPECT_EQ(results.value(QStringLiteral("strands")).toInt(), 1);
    EXPECT_NEAR(results.value(QStringLiteral("lw")).toDouble(), 2.578365, 1e-12);
    // The low line governs: its total loss of about 1.79 W is roughly twice the high line's 0.87
    // W.
    EXPECT_EQ(results.value(QStringLiteral("governing")).toString(), u"low");
    const QJsonObject low = results.value(QStringLiteral("low")).toObject();
    const QJsonObject high = results.value(QStringLiteral("high")).toObject();
    EXPECT_NEAR(low.value(QStringLiteral("Ptot")).toDouble(), 1.7900864013845226, 1.8e-3);
    EXPECT_NEAR(high.value(QStringLiteral("Ptot")).toDouble(), 0.8748754420096004, 0.9e-3);
    EXPECT_NEAR(low.value(QStringLiteral("Irms")).toDouble(), 3.72816954645078, 3.7e-3);
    // The whole key list is compared, so a field added to or dropped from a line's object fails
    // here. QJsonObject::keys returns sorted keys, which is why "I_peak" ('_' is 0x5F) comes
    // before "Ipk" ('p' is 0x70).
    EXPECT_EQ(low.keys(), (QStringList{QStringLiteral("Bmax"), QStringLiteral("I_peak"), QStringLiteral("Ipk"),
                                       QStringLiteral("Irms"), QStringLiteral("Pcore"), QStringLiteral("Ptot"),
                                       QStringLiteral("Pwind"), QStringLiteral("ac_winding"), QStringLiteral("dI_max"),
                                       QStringLiteral("dT")}));

    // Both half cycles: [theta_deg, i_A, L_uH, dI_A, loss_mW_cm3] at the mid-points of 0.5° steps.
    const QJsonObject cycle = json.value(QStringLiteral("line_cycle")).toObject();
    // Each half cycle holds 360 samples, 180° in 0.5° steps taken at the mid-points. The first
    // sample is therefore at 0.25° and the last at 179.75°.
    for (const QString& line : {QStringLiteral("low"), QStringLiteral("high")}) {
        const QJsonArray samples = cycle.value(line).toArray();
        ASSERT_EQ(samples.size(), 360);
        const QJsonArray first = samples.first().toArray();
        ASSERT_EQ(first.size(), 5);
        EXPECT_EQ(first[0].toDouble(), 0.25);
        EXPECT_EQ(samples.last().toArray()[0].toDouble(), 179.75);
    }
    // At 90.25° the low line's current is √2 · 300 / (0.95 · 85) · sin 90.25°.
    const QJsonArray crest = cycle.value(QStringLiteral("low")).toArray()[180].toArray();
    // The low line's current is √2·Pout/(eff·Vac_min)·sin θ. With 300 W, 95 % and 85 V the peak is
    // 424.26 / 80.75 ≈ 5.254 A, the low.Ipk that the text test prints.
    EXPECT_NEAR(crest[1].toDouble(), 1.4142135623730951 * 300 / (0.95 * 85) * std::sin(90.25 * 3.141592653589793 / 180), 1e-12);
}

TEST(PfcCli, TextGivesInputsResultsOfBothLinesAndTheGoverningLine)
{
    // Without --json the program prints one "key = value" line per input and result: inputs first,
    // results next, and the governing line last.
    const CliRun run = RunPfc({});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("core = D 27,69\nmater = 60u Kool Mu Magnetics\nVac_min = 85\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("\nN = 60\n")));
    // The high line's Ipk is the low line's scaled by the line voltages: 5.254 × 85 / 265 ≈ 1.685
    // A.
    EXPECT_TRUE(out.contains(QStringLiteral("\nlow.Ipk = 5.254 А\nhigh.Ipk = 1.685 А\n")));
    EXPECT_TRUE(out.endsWith(QStringLiteral("\ngoverning = low\n")));
}

// A file first, then each --set in its order.
TEST(PfcCli, DesignFileThenSets)
{
    // The design file lives in a temporary folder that is removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("d.pfc"));
    // The file is a [PFC_DATA] section with tab-separated "key = value" lines ending in CRLF. It
    // sets every input, so the values reported below come either from this file or from a --set.
    WriteBytes(file, Cp("[PFC_DATA]\r\nPout\t= 150\r\nVac_min\t= 90\r\nmater\t= 60u Kool Mu Magnetics\r\ncore\t= D 27,69\r\n"
                        "Vac_max\t= 265\r\nFline\t= 60\r\nVout\t= 400\r\neff\t= 95\r\nF\t= 100\r\nripple\t= 30\r\n"
                        "j\t= 7\r\ndprov\t= 1\r\nstek\t= 3\r\nuse_D\t= 0\r\n"));
    // The sets stand before the file on the command line yet still win. Pout becomes 200, while
    // Vac_min and Fline keep the file's 90 and 60. eff=96,5 is given with a decimal comma and is
    // reported back as 96.5.
    const CliRun run = RunPfc(Sets({"Pout=200", "eff=96,5"}) << file << QStringLiteral("--json"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject inputs = Json(run).value(QStringLiteral("inputs")).toObject();
    EXPECT_EQ(inputs.value(QStringLiteral("Pout")).toString(), u"200");
    EXPECT_EQ(inputs.value(QStringLiteral("Vac_min")).toString(), u"90");
    EXPECT_EQ(inputs.value(QStringLiteral("Fline")).toString(), u"60");
    EXPECT_EQ(inputs.value(QStringLiteral("eff")).toString(), u"96.5");  // the point written back
    const QJsonObject low = Json(run).value(QStringLiteral("results")).toObject().value(QStringLiteral("low")).toObject();
    // Ipk shows that the merged inputs reach the calculation: 1.4142 × 200 / (0.965 × 90) ≈ 3.257
    // A uses the set Pout and efficiency together with the file's Vac_min.
    EXPECT_NEAR(low.value(QStringLiteral("Ipk")).toDouble(), 1.4142135623730951 * 200 / (0.965 * 90), 1e-12);

    // A design file that does not exist is a usage error: exit 2, with the reason on stderr.
    const CliRun missing = RunPfc({dir.filePath(QStringLiteral("none.pfc"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("файл не найден")));
}

// One row of PfcCliStops: a name for the test, the --set values, the expected stop kind, and the
// opening of the last message.
struct PfcStopCase {
    const char* name;
    std::vector<const char*> sets;
    const char* stop;           // empty: completed
    const char* messageStart;   // UTF-8: the start of the last message
};

class PfcCliStops : public ::testing::TestWithParam<PfcStopCase> {};

TEST_P(PfcCliStops, ReportTheStopWithTheWindowsMessage)
{
    // The shipped catalogue and a thick ring with a narrow window.
    QTemporaryDir dir;
    // A [Narrow] ring, 30 mm across with a 6 mm hole, is appended to a copy of the shipped
    // catalogue. This gives the Window case a core on which the winding cannot fit.
    QByteArray catalogue;
    QFile shipped(kShippedCatalogue);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    catalogue = shipped.readAll() + "\r\n[Narrow]\r\nOD = 30\r\nID = 6\r\nH = 20\r\nAe = 240\r\nle = 50\r\n\r\n";
    WriteBytes(dir.filePath(QStringLiteral("cores.txt")), catalogue);

    // The arguments are built here rather than through RunPfc because the catalogue is the
    // extended copy, not the shipped file.
    QStringList arguments = {QStringLiteral("--pfc"), QStringLiteral("--json"), QStringLiteral("--catalogue"),
                             dir.filePath(QStringLiteral("cores.txt"))};
    for (const char* set : GetParam().sets) arguments << QStringLiteral("--set") << QString::fromUtf8(set);
    const CliRun run = RunCli(arguments);
    const QJsonObject json = Json(run);
    const QString stop = QString::fromUtf8(GetParam().stop);
    const QStringList messages = Messages(json);
    // Every case, stopped or not, must leave at least one message. Only the start of the last
    // message is matched.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(QString::fromUtf8(GetParam().messageStart))) << messages.last().toStdString();
    // An empty stop marks a case that completes but warns: FillWarning exits 0 and still reports
    // its message.
    if (stop.isEmpty()) {
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(json.value(QStringLiteral("outcome")).toString(), u"completed");
        return;
    }
    // A stopped run exits 1 and carries exactly one message. It drops results and line_cycle from
    // the JSON and repeats the message on stderr.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(json.value(QStringLiteral("outcome")).toString(), u"stopped");
    EXPECT_EQ(json.value(QStringLiteral("stop")).toString(), stop);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(json.contains(QStringLiteral("results")));
    EXPECT_FALSE(json.contains(QStringLiteral("line_cycle")));
    EXPECT_TRUE(run.err.contains(messages.last()));
}

// Each test is named after the row's first field by the lambda at the end. VacMinAboveVacMax sets
// 270 V, above the default maximum of 265 V. VoutAtCrest sets Vout to √2 × 200 = 282.8427 V,
// exactly the crest of a 200 V line, and that equal value is refused.
INSTANTIATE_TEST_SUITE_P(
    Stops, PfcCliStops,
    ::testing::Values(
        PfcStopCase{"Field", {"Pout=2000", "mater=125u Kool Mu Magnetics", "stek=1"}, "field",
                    "Напряженность магнитного поля получается слишком велика."},
        PfcStopCase{"Window", {"core=Narrow", "mater=-8 желтый-красный MicroMetals", "stek=1", "Pout=100"}, "window",
                    "Расчеты прерваны.\nНевозможно разместить"},
        PfcStopCase{"FillWarning", {"use_D=1", "dprov=0.65", "j=4"}, "", "Коэффициент заполнения окна больше 0,4."},
        PfcStopCase{"UnknownMaterial", {"mater=феррит N87"}, "material", "Расчеты прерваны.\nМатериал «феррит N87»"},
        PfcStopCase{"UnknownCore", {"core=Z 99"}, "input", "Расчеты прерваны.\nСердечник «Z 99» не найден"},
        PfcStopCase{"VacMin", {"Vac_min=0"}, "input", "Расчеты прерваны.\nВ поле «Напряжение сети, минимальное»"},
        PfcStopCase{"VacMinAboveVacMax", {"Vac_min=270"}, "input",
                    "Расчеты прерваны.\nВ поле «Напряжение сети, минимальное» нужно число не больше максимального"},
        PfcStopCase{"Fline", {"Fline=-50"}, "input", "Расчеты прерваны.\nВ поле «Частота сети»"},
        PfcStopCase{"VoutAtCrest", {"Vac_max=200", "Vout=282.842712474619"}, "input",
                    "Расчеты прерваны.\nВ поле «Выходное напряжение»"},
        PfcStopCase{"Pout", {"Pout=0"}, "input", "Расчеты прерваны.\nВ поле «Выходная мощность»"},
        PfcStopCase{"Efficiency", {"eff=100.5"}, "input", "Расчеты прерваны.\nВ поле «КПД» нужно число не больше 100."},
        PfcStopCase{"Frequency", {"F=0"}, "input", "Расчеты прерваны.\nВ поле «Частота преобразования»"},
        PfcStopCase{"Ripple", {"ripple=0"}, "input", "Расчеты прерваны.\nВ поле «Размах пульсации тока»"},
        PfcStopCase{"Density", {"j=-7"}, "input", "Расчеты прерваны.\nВ поле «Плотность тока»"},
        PfcStopCase{"WantedDiameter", {"use_D=1", "dprov=0"}, "input", "Расчеты прерваны.\nВ поле «Диаметр провода»"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every case is a usage error: exit 2, stderr naming the problem, and nothing on stdout. use_D
// accepts only 0 or 1 and stek only an integer from 1 to 3. Other keys need numbers, and an empty
// value ("ripple=") is refused as not a number.
TEST(PfcCli, UsageErrors)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    for (const Case& c : {Case{Sets({"L=20"}), "неизвестный ключ «L»"},
                          Case{Sets({"use_D=yes"}), "значение ключа use_D должно быть 0 или 1, получено «yes»"},
                          Case{Sets({"use_D=2"}), "значение ключа use_D должно быть 0 или 1, получено «2»"},
                          Case{Sets({"Pout=abc"}), "значение ключа Pout должно быть числом, получено «abc»"},
                          Case{Sets({"ripple="}), "значение ключа ripple должно быть числом, получено «»"},
                          Case{{QStringLiteral("--curves"), QStringLiteral("--json")}, "--curves не действует с --pfc"},
                          Case{Sets({"stek=4"}), "значение ключа stek должно быть целым числом от 1 до 3, получено «4»"},
                          Case{{QStringLiteral("--csv")}, "с --pfc вывод --csv бывает только вместе с --rank"},
                          Case{{QStringLiteral("--tsv")}, "с --pfc вывод --tsv бывает только вместе с --rank"}}) {
        const CliRun run = RunPfc(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.error))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The main design's keys stay the main design's.
    const CliRun main = RunCli({QStringLiteral("--catalogue"), kShippedCatalogue, QStringLiteral("--set"),
                                QStringLiteral("Vout=400")});
    // Without --pfc, Vout is not a key of the main design, so the same --set is refused as an
    // unknown key.
    EXPECT_EQ(main.exitCode, 2);
    EXPECT_TRUE(main.err.contains(QStringLiteral("неизвестный ключ «Vout»")));
}

TEST(PfcCli, SpiceModelOfTheChoke)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("boost choke.cir"));
    // --spice writes the choke's subcircuit into the named file, and the file name contains a
    // blank. The expected subcircuit name boost_choke matches that name with the blank replaced by
    // an underscore.
    const CliRun run = RunPfc({QStringLiteral("--spice"), file, QStringLiteral("--dialect"), QStringLiteral("ltspice")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString model = QString::fromUtf8(ReadBytes(file));
    EXPECT_TRUE(model.contains(QStringLiteral(".subckt boost_choke 1 2\n")));
    // The model's text names the default design's 60 turns and 3 rings in the stack.
    EXPECT_TRUE(model.contains(QStringLiteral("витков: 60, колец в пакете: 3")));
    EXPECT_TRUE(model.contains(QStringLiteral("Flux={")));

    const QString none = dir.filePath(QStringLiteral("none.cir"));
    // eff=0 stops the calculation, so the run exits 1 and the SPICE file must never be created.
    const CliRun stopped = RunPfc(QStringList{QStringLiteral("--spice"), none} + Sets({"eff=0"}));
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_FALSE(QFile::exists(none));
}

}  // namespace

namespace {

// The PFC adviser as --rank gives the main design's: every candidate of the shipped catalogue, the
// default design's own among them with its losses at the governing (low) line.
TEST(PfcCli, RankGivesEveryCandidateOfTheShippedCatalogue)
{
    // One candidate is listed per core, material and stack count: 39 × 172 × 3 = 20124. That same
    // count appears in the error text of RankOfRefusedInputsSaysWhy.
    const CliRun json = RunPfc({QStringLiteral("--rank"), QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray candidates = Json(json).value(QStringLiteral("candidates")).toArray();
    EXPECT_EQ(candidates.size(), 39 * 172 * 3);
    int completed = 0;
    bool defaultFound = false;
    double previous = 0;
    for (const QJsonValue& v : candidates) {
        const QJsonObject c = v.toObject();
        // Stopped candidates are skipped. The completed ones must come in rising order of total
        // loss, which previous tracks.
        if (c.value(QStringLiteral("outcome")).toString() != u"completed") continue;
        ++completed;
        // Ptot is a text in the ranking JSON, so it is converted to a number before the order
        // check.
        const double Ptot = c.value(QStringLiteral("results")).toObject().value(QStringLiteral("Ptot")).toString().toDouble();
        EXPECT_GE(Ptot, previous);
        previous = Ptot;
        if (c.value(QStringLiteral("core")).toString() == u"D 27,69" &&
            c.value(QStringLiteral("mater")).toString() == u"60u Kool Mu Magnetics" && c.value(QStringLiteral("stek")).toInt() == 3) {
            defaultFound = true;
            // 1.790 W at 85 V, from the independent calculation of the default design.
            EXPECT_EQ(c.value(QStringLiteral("results")).toObject().value(QStringLiteral("Ptot")).toString(), u"1.790");
            EXPECT_EQ(c.value(QStringLiteral("results")).toObject().value(QStringLiteral("N")).toString(), u"60");
        }
    }
    EXPECT_TRUE(defaultFound);

    // The CSV has a header plus one CRLF-ended row per completed candidate. The TSV has the same
    // rows ending in bare LF, so both counts are completed + 1.
    const CliRun csv = RunPfc({QStringLiteral("--rank"), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out.count("\r\n"), completed + 1);
    const CliRun tsv = RunPfc({QStringLiteral("--rank"), QStringLiteral("--tsv")});
    ASSERT_EQ(tsv.exitCode, 0);
    EXPECT_EQ(tsv.out.count('\n'), completed + 1);
    EXPECT_TRUE(tsv.out.startsWith("core\tmater\tstek\t"));

    // The plain table must list the default core somewhere.
    const CliRun table = RunPfc({QStringLiteral("--rank")});
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.out.contains("D 27,69"));
}

TEST(PfcCli, RankOfRefusedInputsSaysWhy)
{
    // Vout=300 lies below the crest of the 265 V line (√2 × 265 ≈ 374.8 V), so all 20124
    // candidates are refused. The run exits 1 with nothing on stdout and names the field on
    // stderr.
    const CliRun run = RunPfc(QStringList{QStringLiteral("--rank")} + Sets({"Vout=300"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("ни один из 20124 вариантов")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("«Выходное напряжение»"))) << run.err.toStdString();
}

}  // namespace
