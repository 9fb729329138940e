#include "CliRun.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QString kWorkedMaterial = QStringLiteral("-26 желтый-белый MicroMetals");

QStringList RankArguments(const QStringList& more)
{
    return QStringList{QStringLiteral("--rank"), QStringLiteral("--catalogue"), kWorkedCatalogue} + more;
}

QJsonArray Candidates(const CliRun& run) { return Json(run).value(QStringLiteral("candidates")).toArray(); }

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
    ASSERT_EQ(candidates.size(), 2 * 14 * 3);  // two rings of the fixture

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
    EXPECT_EQ(results.size(), 21);
    const QJsonObject figures = worked.value(QStringLiteral("core_figures")).toObject();
    EXPECT_NEAR(figures.value(QStringLiteral("Ve")).toDouble(), 65.4 * 63.5 / 1000, 1e-12);
    EXPECT_NEAR(figures.value(QStringLiteral("An")).toDouble(), 14.1 * 14.1 * 3.141592653589793 / 4, 1e-9);

    // Completed first, then the stopped ones with their kind and empty texts.
    bool stoppedSeen = false;
    for (const QJsonValue& v : candidates) {
        const QJsonObject c = v.toObject();
        const bool completed = c.value(QStringLiteral("outcome")).toString() == QStringLiteral("completed");
        EXPECT_FALSE(completed && stoppedSeen);
        if (completed) continue;
        stoppedSeen = true;
        EXPECT_TRUE(QStringLiteral("field window input range material").split(u' ')
                        .contains(c.value(QStringLiteral("stop")).toString()));
        EXPECT_TRUE(c.value(QStringLiteral("results")).toObject().value(QStringLiteral("N")).toString().isEmpty());
        EXPECT_FALSE(c.value(QStringLiteral("pareto")).toBool());
    }
    EXPECT_TRUE(stoppedSeen);  // the 10 × 5 × 4 ring cannot take 10 A on most materials
}

// A catalogue whose names need care in JSON and CSV: quotes, a backslash, a tab and a comma, and a
// Cyrillic name (Windows-1251 in the file, UTF-8 in the output).
const QString kAwkwardName = QStringLiteral("Q \"A\" \\ 1\t2,5");
const QString kCyrillicName = QStringLiteral("Кольцо 27");

QString AwkwardCatalogue(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("awkward.txt"));
    QFile file(path);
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
    EXPECT_EQ(run.out, document.toJson(QJsonDocument::Compact) + '\n');
    QSet<QString> names;
    for (const QJsonValue& v : document.object().value(QStringLiteral("candidates")).toArray())
        names.insert(v.toObject().value(QStringLiteral("core")).toString());
    EXPECT_EQ(names, (QSet<QString>{kAwkwardName, kCyrillicName}));

    // The CSV quotes the name with the comma and the quotes, doubling the quotes.
    const CliRun csv = RunCli({QStringLiteral("--rank"), QStringLiteral("--csv"), QStringLiteral("--catalogue"),
                               AwkwardCatalogue(folder)});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\n\"Q \"\"A\"\" \\ 1\t2,5\",").toUtf8()));
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\nКольцо 27,").toUtf8()));
}

TEST(RankCli, CsvHasOneRowPerCompletedCandidate)
{
    const CliRun json = RunCli(RankArguments({QStringLiteral("--json")}));
    int completed = 0;
    for (const QJsonValue& v : Candidates(json))
        completed += v.toObject().value(QStringLiteral("outcome")).toString() == QStringLiteral("completed");

    const CliRun run = RunCli(RankArguments({QStringLiteral("--csv")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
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
    const QStringList fields = row->mid(row->indexOf(kWorkedMaterial)).split(u',');
    EXPECT_EQ(fields.size(), header.size() - 1);
    EXPECT_EQ(fields[ptot - 1], QStringLiteral("2.134"));
    EXPECT_EQ(fields[lnom - 1], QStringLiteral("21.295"));
}

TEST(RankCli, TableListsTheCompletedCandidatesUnderAHeading)
{
    const CliRun run = RunCli(RankArguments({}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Сердечник")));
    EXPECT_TRUE(lines[1].startsWith(u'*'));  // the least loss is always on the front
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

INSTANTIATE_TEST_SUITE_P(
    Cases, RankExit,
    ::testing::Values(
        ExitCase{"refused_input", RankArguments({QStringLiteral("--set"), QStringLiteral("F=0")}), 1,
                 u"В поле «Частота» нужно число больше 0."},
        ExitCase{"nothing_fits", RankArguments({QStringLiteral("--set"), QStringLiteral("Inom=1000")}), 1,
                 u"не рассчитан"},
        ExitCase{"empty_catalogue",
                 {QStringLiteral("--rank"), QStringLiteral("--catalogue"), QStringLiteral("empty.txt")}, 1,
                 u"нет ни одного сердечника"},
        ExitCase{"missing_catalogue",
                 {QStringLiteral("--rank"), QStringLiteral("--catalogue"), QStringLiteral("none.txt")}, 2,
                 u"нет файла базы данных сердечников"},
        ExitCase{"json_and_csv", RankArguments({QStringLiteral("--json"), QStringLiteral("--csv")}), 2, u"--csv"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
