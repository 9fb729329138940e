/*
 * Runs the program's --rank mode on a small catalogue, kWorkedCatalogue with two rings, and checks
 * that it lists every core × material × stack candidate in JSON, CSV, TSV and a text table.
 * Completed candidates come first, sorted by loss. The tests compare the ranking column by column
 * with single-design runs of the same candidate. They also exercise the --max-od and --max-height
 * size limits, names that need escaping, and the exit codes and reasons of refused runs.
 * FindCandidate, SingleRun, CsvFields and ExpectSameNumber are the helpers shared by these tests.
 */
#include "CliRun.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// The worked example's material exactly as the outputs spell it, compared character for character.
const QString kWorkedMaterial = QStringLiteral("-26 желтый-белый MicroMetals");

// Puts --rank and the fixture catalogue ahead of the test's own options.
QStringList RankArguments(const QStringList& more)
{
    return QStringList{QStringLiteral("--rank"), QStringLiteral("--catalogue"), kWorkedCatalogue} + more;
}

QJsonArray Candidates(const CliRun& run) { return Json(run).value(QStringLiteral("candidates")).toArray(); }

// Returns the first candidate whose core name starts with corePrefix and whose material and stack
// match exactly, or an empty object that callers test with isEmpty. A prefix is used because the
// worked core's full name, "Worked 27,7/14,1/11,1", carries its dimensions.
QJsonObject FindCandidate(const QJsonArray& candidates, const QString& corePrefix, const QString& mater, int stek)
{
    for (const QJsonValue& v : candidates) {
        const QJsonObject c = v.toObject();
        if (c.value(QStringLiteral("core")).toString().startsWith(corePrefix) &&
            c.value(QStringLiteral("mater")).toString() == mater && c.value(QStringLiteral("stek")).toInt() == stek)
            return c;
    }
    return {};
}

TEST(RankCli, JsonHoldsEveryCandidateWithTheWorkedExampleAmongThem)
{
    const CliRun run = RunCli(RankArguments({QStringLiteral("--json")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray candidates = Candidates(run);
    // 2 × 172 × 3 = 1032 candidates.
    ASSERT_EQ(candidates.size(), 2 * 172 * 3);  // two rings of the fixture, every material

    // The worked example, as the main window shows it.
    const QJsonObject worked = FindCandidate(candidates, QStringLiteral("Worked"), kWorkedMaterial, 1);
    ASSERT_FALSE(worked.isEmpty());
    EXPECT_EQ(worked.value(QStringLiteral("outcome")).toString(), QStringLiteral("completed"));
    EXPECT_FALSE(worked.contains(QStringLiteral("stop")));
    EXPECT_FALSE(worked.value(QStringLiteral("fill_warning")).toBool());
    const QJsonObject results = worked.value(QStringLiteral("results")).toObject();
    EXPECT_EQ(results.value(QStringLiteral("N")).toString(), QStringLiteral("19"));
    EXPECT_EQ(results.value(QStringLiteral("Lnom")).toString(), QStringLiteral("21.295"));
    EXPECT_EQ(results.value(QStringLiteral("RwUnit")).toString(), QStringLiteral("мОм"));
    EXPECT_EQ(results.value(QStringLiteral("Ptot")).toString(), QStringLiteral("2.134"));
    // The results hold exactly 21 texts, formatted the way the single-design run prints them, such
    // as N "19" and Ptot "2.134".
    EXPECT_EQ(results.size(), 21);
    const QJsonObject figures = worked.value(QStringLiteral("core_figures")).toObject();
    // Ve is Ae × le / 1000: 65.4 mm² × 63.5 mm = 4152.9 mm³ ≈ 4.153 cm³. An is the hole area π ×
    // 14.1² / 4 ≈ 156.15 mm².
    EXPECT_NEAR(figures.value(QStringLiteral("Ve")).toDouble(), 65.4 * 63.5 / 1000, 1e-12);
    EXPECT_NEAR(figures.value(QStringLiteral("An")).toDouble(), 14.1 * 14.1 * 3.141592653589793 / 4, 1e-9);

    // Completed first, then the stopped ones with their kind and empty texts.
    bool stoppedSeen = false;
    for (const QJsonValue& v : candidates) {
        const QJsonObject c = v.toObject();
        const bool completed = c.value(QStringLiteral("outcome")).toString() == QStringLiteral("completed");
        // Once a stopped candidate has been seen, a completed one following it fails the check.
        EXPECT_FALSE(completed && stoppedSeen);
        if (completed) continue;
        stoppedSeen = true;
        // The stop kind is one of field, window, input, range or material. A stopped candidate has
        // an empty N and is never on the Pareto front.
        EXPECT_TRUE(QStringLiteral("field window input range material").split(u' ')
                        .contains(c.value(QStringLiteral("stop")).toString()));
        EXPECT_TRUE(c.value(QStringLiteral("results")).toObject().value(QStringLiteral("N")).toString().isEmpty());
        EXPECT_FALSE(c.value(QStringLiteral("pareto")).toBool());
    }
    EXPECT_TRUE(stoppedSeen);  // the 10 × 5 × 4 ring cannot take 10 A on most materials
}

// The room on the board: a candidate as large as the limit stays, one a hair larger goes. The
// stopped candidates are their bare stacks, exact sizes: the 10 × 5 × 4 ring stands 12 mm on three
// rings, the worked ring is 27.7 mm across; a wound candidate is larger than its bare stack. When
// every calculated candidate is too large, the rest is still listed and the exit says why.
TEST(RankCli, SpaceLimitKeepsAnEqualSizeAndDropsJustAbove)
{
    // Counts candidates whose core starts with the given prefix and whose outcome matches
    // completed. stek 0 matches any stack count.
    const auto count = [](const CliRun& run, const QString& core, int stek, bool completed) {
        const QJsonArray candidates = Candidates(run);
        return std::count_if(candidates.begin(), candidates.end(), [&](const QJsonValue& v) {
            const QJsonObject c = v.toObject();
            return c.value(QStringLiteral("core")).toString().startsWith(core) &&
                   (stek == 0 || c.value(QStringLiteral("stek")).toInt() == stek) &&
                   (c.value(QStringLiteral("outcome")).toString() == QStringLiteral("completed")) == completed;
        });
    };
    const auto rank = [](const QStringList& limit) { return RunCli(RankArguments(QStringList{QStringLiteral("--json")} + limit)); };
    const QString worked = QStringLiteral("Worked"), small = QStringLiteral("Ring 10x5x4");
    const CliRun all = rank({});
    // A bare stack's height is the ring height times the number of rings.
    ASSERT_EQ(count(all, small, 3, false), 172);  // the small ring stops on every material
    ASSERT_GT(count(all, worked, 1, false), 0);
    ASSERT_GT(count(all, worked, 1, true), 0);
    ASSERT_GT(count(all, worked, 2, true), 0);

    // A limit equal to the size keeps the candidate. 11,99 (decimal comma, given in the
    // --opt=value form) drops the three-ring stack but keeps the two-ring stack at 8 mm.
    const CliRun atHeight = rank({QStringLiteral("--max-height"), QStringLiteral("12")});
    EXPECT_EQ(count(atHeight, small, 3, false), 172);
    const CliRun overHeight = rank({QStringLiteral("--max-height=11,99")});
    EXPECT_EQ(count(overHeight, small, 3, false), 0);
    EXPECT_EQ(count(overHeight, small, 2, false), 172);

    // Two worked rings stand 22.2 mm bare: wound, they are higher; one ring with its winding is not.
    const CliRun twoRings = rank({QStringLiteral("--max-height"), QStringLiteral("22.2")});
    ASSERT_EQ(twoRings.exitCode, 0) << twoRings.err.toStdString();
    EXPECT_EQ(count(twoRings, worked, 2, true), 0);
    EXPECT_EQ(count(twoRings, worked, 1, true), count(all, worked, 1, true));
    EXPECT_FALSE(FindCandidate(Candidates(twoRings), worked, kWorkedMaterial, 1).isEmpty());

    // At 27.7 mm the bare stops of the worked ring stay, but every wound candidate is wider and
    // goes. With nothing completed left, the run exits 1 and says so.
    const CliRun atDiameter = rank({QStringLiteral("--max-od"), QStringLiteral("27.7")});
    EXPECT_EQ(atDiameter.exitCode, 1);
    EXPECT_TRUE(atDiameter.err.contains(QStringLiteral("ни один рассчитанный вариант не помещается в заданный габарит")))
        << atDiameter.err.toStdString();
    EXPECT_EQ(count(atDiameter, worked, 1, false), count(all, worked, 1, false));
    EXPECT_EQ(count(atDiameter, worked, 0, true), 0);
    // 0.01 mm less removes the worked ring entirely, while all 3 × 172 = 516 small-ring candidates
    // stay as stopped ones.
    const CliRun overDiameter = rank({QStringLiteral("--max-od"), QStringLiteral("27.69")});
    EXPECT_EQ(count(overDiameter, worked, 0, false) + count(overDiameter, worked, 0, true), 0);
    EXPECT_EQ(count(overDiameter, small, 0, false), 3 * 172);

    // The PFC choke's ranking takes the same limit.
    const QStringList pfc = {QStringLiteral("--pfc"), QStringLiteral("--rank"), QStringLiteral("--json"),
                             QStringLiteral("--catalogue"), kWorkedCatalogue};
    const CliRun pfcAll = RunCli(pfc);
    const CliRun pfcOver = RunCli(pfc + QStringList{QStringLiteral("--max-od"), QStringLiteral("27.69")});
    ASSERT_GT(count(pfcAll, worked, 0, false) + count(pfcAll, worked, 0, true), 0);
    EXPECT_EQ(count(pfcOver, worked, 0, false) + count(pfcOver, worked, 0, true), 0) << pfcOver.err.toStdString();
    // The limit must not change the small ring's count under --pfc either.
    EXPECT_EQ(count(pfcOver, small, 0, false) + count(pfcOver, small, 0, true), count(pfcAll, small, 0, false) + count(pfcAll, small, 0, true));
}

// A catalogue whose names need care in JSON and CSV: quotes, a backslash, a tab and a comma, and a
// Cyrillic name (Windows-1251 in the file, UTF-8 in the output).
const QString kAwkwardName = QStringLiteral("Q \"A\" \\ 1\t2,5");
const QString kCyrillicName = QStringLiteral("Кольцо 27");

// Writes two entries with identical figures. ASCII characters are kept, and each Cyrillic letter
// from U+0410 on is moved to 0xC0 on; for example, К (U+041A) becomes 0x41A − 0x410 + 0xC0 = 0xCA.
QString AwkwardCatalogue(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("awkward.txt"));
    QFile file(path);
    // EXPECT, not ASSERT, because gtest's ASSERT macros can only be used in functions returning
    // void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const QString values = QStringLiteral("OD = 27,7\r\nID = 14,1\r\nH = 11,1\r\nAe = 65,4\r\nle = 63,5\r\n\r\n");
    const QString text = u'[' + kAwkwardName + QStringLiteral("]\r\n") + values + u'[' + kCyrillicName +
                         QStringLiteral("]\r\n") + values;
    QByteArray bytes;
    for (const QChar c : text) bytes.append(c.unicode() < 128 ? char(c.unicode()) : char(c.unicode() - 0x0410 + 0xC0));
    file.write(bytes);
    return path;
}

// The JSON is one compact line: exactly what a JSON library writes for the values it holds, every
// name escaped as JSON asks and read back unchanged.
TEST(RankCli, JsonIsCompactAndReadsBackUnchanged)
{
    QTemporaryDir folder;
    const CliRun run = RunCli({QStringLiteral("--rank"), QStringLiteral("--json"), QStringLiteral("--catalogue"),
                               AwkwardCatalogue(folder)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonDocument document = QJsonDocument::fromJson(run.out);
    ASSERT_TRUE(document.isObject()) << run.out.left(200).toStdString();
    // The output must equal Qt's own compact form of what was parsed, plus one newline. Extra
    // spacing or a different escape form fails.
    EXPECT_EQ(run.out, document.toJson(QJsonDocument::Compact) + '\n');
    QSet<QString> names;
    for (const QJsonValue& v : document.object().value(QStringLiteral("candidates")).toArray())
        names.insert(v.toObject().value(QStringLiteral("core")).toString());
    EXPECT_EQ(names, (QSet<QString>{kAwkwardName, kCyrillicName}));

    // The CSV quotes the name with the comma and the quotes, doubling the quotes; the TSV puts a blank
    // for the tab and quotes nothing.
    const CliRun csv = RunCli({QStringLiteral("--rank"), QStringLiteral("--csv"), QStringLiteral("--catalogue"),
                               AwkwardCatalogue(folder)});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // The CSV quotes the awkward name because it holds a comma and quotes, and it doubles those
    // quotes. The tab and the backslash stay as they are. The Cyrillic name needs no quotes.
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\r\n\"Q \"\"A\"\" \\ 1\t2,5\",").toUtf8()));
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\r\nКольцо 27,").toUtf8()));
    QSet<QString> csvNames;
    // mid(1) skips the header row. The first field of every record must give the two names back
    // unchanged.
    for (const QStringList& record : CsvRecords(csv.out).mid(1)) csvNames.insert(record.first());
    EXPECT_EQ(csvNames, (QSet<QString>{kAwkwardName, kCyrillicName}));
    const CliRun tsv = RunCli({QStringLiteral("--rank"), QStringLiteral("--tsv"), QStringLiteral("--catalogue"),
                               AwkwardCatalogue(folder)});
    ASSERT_EQ(tsv.exitCode, 0) << tsv.err.toStdString();
    // In the TSV the tab inside the name becomes a blank so it cannot split the row, and lines end
    // in LF only.
    EXPECT_TRUE(tsv.out.contains(QStringLiteral("\nQ \"A\" \\ 1 2,5\t").toUtf8()));
    EXPECT_FALSE(tsv.out.contains('\r'));
}

TEST(RankCli, CsvHasOneRowPerCompletedCandidate)
{
    const CliRun json = RunCli(RankArguments({QStringLiteral("--json")}));
    int completed = 0;
    for (const QJsonValue& v : Candidates(json))
        completed += v.toObject().value(QStringLiteral("outcome")).toString() == QStringLiteral("completed");

    const CliRun run = RunCli(RankArguments({QStringLiteral("--csv")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Both the parsed records and the CRLF-split lines must number completed + 1. The line count
    // only matches while no field contains a CRLF.
    ASSERT_EQ(CsvRecords(run.out).size(), completed + 1);
    const QStringList lines = QString::fromUtf8(run.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), completed + 1);
    const QStringList header = lines.first().split(u',');
    EXPECT_EQ(header.first(), QStringLiteral("core"));
    const qsizetype ptot = header.indexOf(QStringLiteral("Ptot_W"));
    const qsizetype lnom = header.indexOf(QStringLiteral("Lnom_uH"));
    ASSERT_GE(ptot, 0);
    ASSERT_GE(lnom, 0);
    // The core name holds a comma, so it is quoted; the fields after it line up with the header.
    const QString prefix = QStringLiteral("\"Worked 27,7/14,1/11,1\",") + kWorkedMaterial + QStringLiteral(",1,");
    const auto row = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
    ASSERT_NE(row, lines.end());
    // Splitting from the material onward skips the quoted comma in the core name, so field k here
    // is header column k + 1. That is why ptot − 1 and lnom − 1 are used.
    const QStringList fields = row->mid(row->indexOf(kWorkedMaterial)).split(u',');
    EXPECT_EQ(fields.size(), header.size() - 1);
    EXPECT_EQ(fields[ptot - 1], QStringLiteral("2.134"));
    EXPECT_EQ(fields[lnom - 1], QStringLiteral("21.295"));
}

// The "KEY = TEXT" lines of the single-design run of the worked ring with a material and a stack;
// "messages" counts its messages.
QHash<QString, QString> SingleRun(const QString& mater, int stek)
{
    const CliRun run = RunCli(kWorkedArguments + QStringList{QStringLiteral("--set"), QStringLiteral("mater=") + mater,
                                                             QStringLiteral("--set"),
                                                             QStringLiteral("stek=%1").arg(stek)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QHash<QString, QString> texts;
    int messages = 0;
    // section splits at the first " = " and keeps the rest, so a value containing " = " stays
    // whole. Lines starting with "message: " are counted, not stored.
    for (const QString& line : QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("message: "))) ++messages;
        else texts.insert(line.section(QStringLiteral(" = "), 0, 0), line.section(QStringLiteral(" = "), 1));
    }
    // The count is stored as text so it can be compared directly with the CSV's fill_warning
    // column.
    texts.insert(QStringLiteral("messages"), QString::number(messages));
    return texts;
}

// Splits one CSV line at commas outside quotes, where a doubled quote inside quotes stands for one
// quote. For example, "a""b",c gives a"b and c. An empty line still gives one empty field.
QStringList CsvFields(const QString& line)
{
    QStringList fields(1);
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted && ch == u'"' && i + 1 < line.size() && line[i + 1] == u'"') fields.last() += line[++i];
        else if (ch == u'"') quoted = !quoted;
        else if (ch == u',' && !quoted) fields.append(QString());
        else fields.last() += ch;
    }
    return fields;
}

// Two numbers agree when they differ by less than half a unit of the coarser one's last digit: the
// same value rounded to two numbers of digits.
void ExpectSameNumber(const QString& text, const QString& reference, double scale, const QString& what)
{
    // The reference's decimals drop by log10(scale). For example, Rw "0.0215" Ω scaled by 1000
    // counts 4 − 3 = 1 decimal, so 21.5 mΩ passes within 0.05. For H scaled by 2, lround(log10 2)
    // is 0 and the decimals stay.
    const auto decimals = [](const QString& t) { return t.contains(u'.') ? int(t.size() - t.indexOf(u'.') - 1) : 0; };
    bool ok = false, referenceOk = false;
    const double value = text.toDouble(&ok);
    const double expected = reference.toDouble(&referenceOk) * scale;
    ASSERT_TRUE(ok && referenceOk) << what.toStdString() << ": " << text.toStdString() << " / " << reference.toStdString();
    const int coarser = std::min(decimals(text), decimals(reference) - int(std::lround(std::log10(scale))));
    EXPECT_LT(std::abs(value - expected), 0.5 * std::pow(10.0, -coarser) + 1e-9)
        << what.toStdString() << ": " << text.toStdString() << " against " << reference.toStdString();
}

struct RankedCase {
    const char* name;
    const char16_t* mater;
    int stek;
};

class RankAgreesWithOneRun : public ::testing::TestWithParam<RankedCase> {};

// Every column of the ranking, in each of its forms, is that of the single-design run of the same
// core, material and stack; no column is left unchecked.
TEST_P(RankAgreesWithOneRun, InEveryColumn)
{
    const QString mater = QString::fromUtf16(GetParam().mater);
    const int stek = GetParam().stek;
    const QHash<QString, QString> one = SingleRun(mater, stek);
    ASSERT_EQ(one.value(QStringLiteral("LnomUnit")), QStringLiteral("мкГн"));
    ASSERT_EQ(one.value(QStringLiteral("L0Unit")), QStringLiteral("мкГн"));
    // The single run may print Rw in ohms or milliohms. Ohms are multiplied by 1000 to match the
    // CSV's Rw_mOhm column.
    const double ohmsToMilliohms = one.value(QStringLiteral("RwUnit")) == QStringLiteral("Ом") ? 1000 : 1;
    // The ranking gives the height of the whole stack while the single run gives one ring's H, so
    // H is scaled by the number of rings.
    const double stackHeight = stek;

    // --csv: the numbers, with units of their own.
    struct Column {
        const char* key;
        double scale;
    };
    // Maps each numeric CSV heading to the single run's key and a scale. A heading found neither
    // here nor among the text columns fails the test, so a new column cannot go unchecked.
    const QHash<QString, Column> numbers = {
        {QStringLiteral("N"), {"N", 1}},         {QStringLiteral("dw_mm"), {"dw", 1}},
        {QStringLiteral("strands"), {"strands", 1}}, {QStringLiteral("Kfill"), {"Kfill", 1}},
        {QStringLiteral("Jmax_A_per_mm2"), {"Jmax", 1}}, {QStringLiteral("Bmax_T"), {"Bmax", 1}},
        {QStringLiteral("Lnom_uH"), {"Lnom", 1}}, {QStringLiteral("L0_uH"), {"L0", 1}},
        {QStringLiteral("dI_A"), {"dI", 1}},     {QStringLiteral("Ipk_A"), {"Ipk", 1}},
        {QStringLiteral("lw_m"), {"lw", 1}},     {QStringLiteral("Rw_mOhm"), {"Rw", ohmsToMilliohms}},
        {QStringLiteral("Pcore_W"), {"Pcore", 1}}, {QStringLiteral("Pwind_W"), {"Pwind", 1}},
        {QStringLiteral("Ptot_W"), {"Ptot", 1}}, {QStringLiteral("dT_C"), {"dT", 1}},
        {QStringLiteral("An_mm2"), {"An", 1}},   {QStringLiteral("Ve_cm3"), {"Ve", 1}},
        {QStringLiteral("OD_mm"), {"OD", 1}},    {QStringLiteral("ID_mm"), {"ID", 1}},
        {QStringLiteral("H_mm"), {"H", stackHeight}},
    };
    const CliRun csv = RunCli(RankArguments({QStringLiteral("--csv")}));
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList lines = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList header = CsvFields(lines.first());
    QStringList row;
    // The last matching line is kept. The header line never matches because its third field is
    // "stek", not a number.
    for (const QString& line : lines) {
        const QStringList fields = CsvFields(line);
        if (fields.value(0) == one.value(QStringLiteral("core")) && fields.value(1) == mater &&
            fields.value(2) == QString::number(stek))
            row = fields;
    }
    // The sizes agree only if a row was found, because row starts empty.
    ASSERT_EQ(row.size(), header.size()) << "no row of its own for the candidate";
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString& column = header[i];
        if (column == QStringLiteral("core")) EXPECT_EQ(row[i], one.value(QStringLiteral("core")));
        else if (column == QStringLiteral("mater")) EXPECT_EQ(row[i], one.value(QStringLiteral("mater")));
        else if (column == QStringLiteral("stek")) EXPECT_EQ(row[i], one.value(QStringLiteral("stek")));
        else if (column == QStringLiteral("fill_warning")) EXPECT_EQ(row[i], one.value(QStringLiteral("messages")));
        else if (column == QStringLiteral("pareto")) EXPECT_TRUE(row[i] == u"0" || row[i] == u"1");
        else if (numbers.contains(column))
            ExpectSameNumber(row[i], one.value(QString::fromLatin1(numbers[column].key)), numbers[column].scale, column);
        else ADD_FAILURE() << "column " << column.toStdString() << " is not checked";
    }

    // --json: the result texts exactly as the single run gives them, and the core's figures.
    const QJsonObject candidate = FindCandidate(Candidates(RunCli(RankArguments({QStringLiteral("--json")}))),
                                                one.value(QStringLiteral("core")), mater, stek);
    const QJsonObject results = candidate.value(QStringLiteral("results")).toObject();
    ASSERT_EQ(results.size(), 21);
    for (auto it = results.begin(); it != results.end(); ++it)
        EXPECT_EQ(it.value().toString(), one.value(it.key())) << it.key().toStdString();
    const QJsonObject figures = candidate.value(QStringLiteral("core_figures")).toObject();
    for (const char* key : {"An", "Ve", "OD", "ID", "H"}) {
        const QString name = QString::fromLatin1(key);
        // Core figures are doubles in JSON. They are printed with six decimals and compared with
        // the single run's text under the rounding rule above.
        ExpectSameNumber(QString::number(figures.value(name).toDouble(), 'f', 6), one.value(name),
                         name == u"H" ? stackHeight : 1.0, name);
    }

    // The table: the texts of the window under each heading, the columns at least two blanks apart.
    const QHash<QString, QString> table = {
        {QStringLiteral("Сердечник"), one.value(QStringLiteral("core"))},
        {QStringLiteral("Материал"), mater},
        {QStringLiteral("Колец"), one.value(QStringLiteral("stek"))},
        {QStringLiteral("N"), one.value(QStringLiteral("N"))},
        {QStringLiteral("Провод, мм"), one.value(QStringLiteral("dw")) + u'x' + one.value(QStringLiteral("strands"))},
        {QStringLiteral("Kfill"), one.value(QStringLiteral("Kfill"))},
        {QStringLiteral("Bmax, Тл"), one.value(QStringLiteral("Bmax"))},
        {QStringLiteral("Lnom"), one.value(QStringLiteral("Lnom")) + u' ' + one.value(QStringLiteral("LnomUnit"))},
        {QStringLiteral("Pcore, Вт"), one.value(QStringLiteral("Pcore"))},
        {QStringLiteral("Pwind, Вт"), one.value(QStringLiteral("Pwind"))},
        {QStringLiteral("Ptot, Вт"), one.value(QStringLiteral("Ptot"))},
        {QStringLiteral("dT, °C"), one.value(QStringLiteral("dT"))},
        {QStringLiteral("Ve, см³"), one.value(QStringLiteral("Ve"))},
    };
    const CliRun text = RunCli(RankArguments({}));
    const QStringList textLines = QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts);
    // Cells are split at runs of two or more blanks, so single blanks inside a name stay in one
    // cell. mid(1) drops the leading mark column, where a '*' may stand.
    static const QRegularExpression apart(QStringLiteral("\\s{2,}"));
    const QStringList headings = textLines.first().mid(1).trimmed().split(apart);
    QStringList cells;
    for (const QString& line : textLines) {
        const QStringList found = line.mid(1).trimmed().split(apart);
        if (found.size() == headings.size() && found[0] == one.value(QStringLiteral("core")) && found[1] == mater &&
            found[2] == QString::number(stek))
            cells = found;
    }
    ASSERT_EQ(cells.size(), headings.size()) << "no line of its own for the candidate";
    for (qsizetype i = 0; i < headings.size(); ++i) {
        if (!table.contains(headings[i])) {
            ADD_FAILURE() << "column " << headings[i].toStdString() << " is not checked";
        } else if (headings[i] == u"Ve, см³") {
            ExpectSameNumber(cells[i], table[headings[i]], 1, headings[i]);
        } else {
            EXPECT_EQ(cells[i], table[headings[i]]) << headings[i].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, RankAgreesWithOneRun,
                         ::testing::Values(RankedCase{"worked_example", u"-26 желтый-белый MicroMetals", 1},
                                           RankedCase{"two_rings_of_kool_mu", u"60u Kool Mu Magnetics", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RankCli, TableListsTheCompletedCandidatesUnderAHeading)
{
    const CliRun run = RunCli(RankArguments({}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Сердечник")));
    EXPECT_TRUE(lines[1].startsWith(u'*'));  // the least loss is always on the front
    // The last line carries the mark as well.
    EXPECT_TRUE(lines.last().startsWith(u'*'));
    const auto worked = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.contains(QStringLiteral("Worked")) && l.contains(kWorkedMaterial) && l.contains(QStringLiteral("2.134"));
    });
    EXPECT_NE(worked, lines.end());
}

struct ExitCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char16_t* errorPart;
};

class RankExit : public ::testing::TestWithParam<ExitCase> {};

// The temporary folder is the run's working folder, so the relative name empty.txt finds the empty
// file just made, while none.txt does not exist.
TEST_P(RankExit, SaysWhy)
{
    QTemporaryDir folder;
    QFile empty(folder.filePath(QStringLiteral("empty.txt")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const CliRun run = RunCli(GetParam().arguments, folder.path());
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.err.contains(QString::fromUtf16(GetParam().errorPart))) << run.err.toStdString();
}

// Exit 1 is for runs that parse but yield nothing: refused inputs, no ripple, no candidate
// calculated, or an empty catalogue. Exit 2 is for command-line errors: a missing catalogue file,
// --json with --csv, a size of zero or not a number, and size limits without --rank.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankExit,
    ::testing::Values(
        ExitCase{"refused_input", RankArguments({QStringLiteral("--set"), QStringLiteral("F=0")}), 1,
                 u"В поле «Частота» нужно число больше 0."},
        ExitCase{"no_ripple_for_minimum_current",
                 RankArguments({QStringLiteral("--set"), QStringLiteral("us_Imin=1"), QStringLiteral("--set"),
                                QStringLiteral("Udc=24")}),
                 1, u"При этих напряжениях ток дросселя не пульсирует"},
        ExitCase{"nothing_fits", RankArguments({QStringLiteral("--set"), QStringLiteral("Inom=1000")}), 1,
                 u"не рассчитан"},
        ExitCase{"empty_catalogue",
                 {QStringLiteral("--rank"), QStringLiteral("--catalogue"), QStringLiteral("empty.txt")}, 1,
                 u"нет ни одного сердечника"},
        ExitCase{"missing_catalogue",
                 {QStringLiteral("--rank"), QStringLiteral("--catalogue"), QStringLiteral("none.txt")}, 2,
                 u"нет файла базы данных сердечников"},
        ExitCase{"json_and_csv", RankArguments({QStringLiteral("--json"), QStringLiteral("--csv")}), 2, u"--csv"},
        ExitCase{"space_of_zero", RankArguments({QStringLiteral("--max-od"), QStringLiteral("0")}), 2,
                 u"после --max-od нужен размер в мм больше 0, получено «0»"},
        ExitCase{"space_not_a_number", RankArguments({QStringLiteral("--max-height=abc")}), 2,
                 u"после --max-height нужен размер в мм больше 0, получено «abc»"},
        ExitCase{"space_without_rank",
                 {QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--max-height"), QStringLiteral("30")}, 2,
                 u"--max-od и --max-height действуют только вместе с --rank"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
