/*
 * Runs the built kalvex-cli as a child process under a chosen LANG and --lang option, and checks
 * which language its messages, units and help come out in. RunCliWith clears the other language
 * variables so LANG alone sets the system language, then returns the same CliRun triple that
 * RunCli gives. Most tests run the same arguments once under C.UTF-8 (Russian, the default) and
 * once in English, and require identical keys, numbers and exit codes while units and message
 * texts differ. A parametrised table checks --lang overriding the system language either way.
 */
#include "CliRun.h"

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// One run with the language variables of the environment set as given, the others cleared.
CliRun RunCliWith(const QString& lang, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES can take precedence over LANG in locale lookup, so a value
    // inherited from the build machine would decide the language instead of the LANG set here.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KALVEX_CLI_PROGRAM), arguments);
    process.waitForFinished(60000);
    // A crashed child reports -1 rather than whatever exitCode() holds, so a crash never passes
    // for 0 (completed), 1 (stopped) or 2 (usage error).
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The worked example with F=0 appended, so the calculation stops and leaves one message whose
// language can be compared.
const QStringList kStopAtZeroFrequency = kWorkedArguments + QStringList{QStringLiteral("--set"), QStringLiteral("F=0")};

// English texts and units, Russian ones by default; the keys of the text and of the JSON, and every
// number, stay as they are.
TEST(CliLanguage, EnglishChangesUnitsAndMessagesButNoKeyOrNumber)
{
    // Both runs use the same LANG, so the only difference between them is --lang en.
    const CliRun russian = RunCliWith(QStringLiteral("C.UTF-8"), kWorkedArguments + QStringList{QStringLiteral("--json")});
    const CliRun english = RunCliWith(QStringLiteral("C.UTF-8"), kWorkedArguments + QStringList{
                                                                     QStringLiteral("--json"), QStringLiteral("--lang"), QStringLiteral("en")});
    ASSERT_EQ(russian.exitCode, 0);
    ASSERT_EQ(english.exitCode, 0);
    QJsonObject ru = QJsonDocument::fromJson(russian.out).object();
    QJsonObject en = QJsonDocument::fromJson(english.out).object();
    // Equal key lists at the top level and inside results mean translation renames no key.
    EXPECT_EQ(ru.keys(), en.keys());
    QJsonObject ruResults = ru.value(QStringLiteral("results")).toObject();
    QJsonObject enResults = en.value(QStringLiteral("results")).toObject();
    EXPECT_EQ(ruResults.keys(), enResults.keys());
    // Lnom is compared as a whole JSON value, so its number text must be identical.
    EXPECT_EQ(ruResults.value(QStringLiteral("Lnom")), enResults.value(QStringLiteral("Lnom")));
    EXPECT_EQ(ruResults.value(QStringLiteral("LnomUnit")).toString(), QStringLiteral("мкГн"));
    EXPECT_EQ(enResults.value(QStringLiteral("LnomUnit")).toString(), QStringLiteral("µH"));
    // The design object carries the inputs, including the Cyrillic material name, which --lang en
    // leaves as typed.
    EXPECT_EQ(ru.value(QStringLiteral("design")), en.value(QStringLiteral("design")));
}

// One row of the table: the LANG to set, the arguments placed before --json, and the expected
// opening of the single stop message.
struct LanguageCase {
    const char* name;
    const char* lang;
    QStringList extra;
    const char* stopLine;  // the first line of the stop's message, UTF-8
};

// Lets gtest print a failing row by its name rather than as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class CliLanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

// --lang overrides the system's language either way; without it the system's is taken.
INSTANTIATE_TEST_SUITE_P(
    CliLanguage, CliLanguageChoice,
    ::testing::Values(LanguageCase{"BuildMachine", "C.UTF-8", {}, "Расчеты прерваны."},
                      LanguageCase{"EnglishSystem", "en_US.UTF-8", {}, "Calculation stopped."},
                      LanguageCase{"EnglishSystemAskedForRussian", "en_US.UTF-8",
                                   {QStringLiteral("--lang"), QStringLiteral("ru")}, "Расчеты прерваны."},
                      LanguageCase{"RussianSystemAskedForEnglish", "ru_RU.UTF-8",
                                   {QStringLiteral("--lang=en")}, "Calculation stopped."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CliLanguageChoice, StopMessageSpeaksTheChosenLanguage)
{
    // The extra arguments follow kStopAtZeroFrequency, so a --lang in them is parsed after the
    // stopping --set.
    const CliRun run = RunCliWith(QString::fromUtf8(GetParam().lang),
                                  kStopAtZeroFrequency + GetParam().extra + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonArray messages = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(messages.size(), 1);
    // Only the prefix is compared because the stop message goes on past its first line.
    EXPECT_TRUE(messages[0].toString().startsWith(QString::fromUtf8(GetParam().stopLine))) << messages[0].toString().toStdString();
}

TEST(CliLanguage, UnknownLanguageIsAUsageError)
{
    // The system language is the default, so the refusal itself is expected in Russian; "de" is
    // neither accepted value, and exit 2 marks a usage error.
    const CliRun run = RunCliWith(QStringLiteral("C.UTF-8"), {QStringLiteral("--lang"), QStringLiteral("de")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("после --lang нужно ru или en"))) << run.err.toStdString();
}



// The missing catalogue is reported in the chosen language by both the main design and the PFC choke.
TEST(CliLanguage, MissingCatalogueSpeaksTheChosenLanguage)
{
    const QStringList missing{QStringLiteral("--catalogue"), QStringLiteral("no-such-catalogue.txt")};
    // The first pass runs the main design and the second adds --pfc; both must read the missing
    // catalogue and fail with exit 2.
    for (const QStringList& extra : {QStringList{}, QStringList{QStringLiteral("--pfc")}}) {
        const CliRun russian = RunCliWith(QStringLiteral("C.UTF-8"), missing + extra);
        const CliRun english = RunCliWith(QStringLiteral("en_US.UTF-8"), missing + extra);
        EXPECT_EQ(russian.exitCode, 2);
        EXPECT_EQ(english.exitCode, 2);
        // Russian puts the file name in «» quotes, while English uses straight double quotes.
        EXPECT_TRUE(russian.err.contains(QStringLiteral("нет файла базы данных сердечников «no-such-catalogue.txt»")))
            << russian.err.toStdString();
        EXPECT_TRUE(english.err.contains(QStringLiteral("no core catalogue file \"no-such-catalogue.txt\""))) << english.err.toStdString();
    }
}

// Under English the help (the PFC choke's part and the exports' included) and the text outputs of one
// design and of the PFC choke hold no Russian: the default material names are Latin; keys and
// numbers are the same as under Russian.
TEST(CliLanguage, EnglishHelpAndTextOutputsHoldNoRussian)
{
    // Any character in the Cyrillic block U+0400–U+04FF counts as Russian text here.
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    const CliRun help = RunCliWith(QStringLiteral("en_US.UTF-8"), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    const QString helpText = QString::fromUtf8(help.out);
    EXPECT_TRUE(helpText.startsWith(QStringLiteral("Usage: kalvex-cli"))) << helpText.toStdString();
    // The --pfc entry is matched with its column spacing, so the help's alignment is checked as
    // well as its wording.
    for (const char* part : {"  --pfc              the boost choke", "  --csv ", "Exit status:"})
        EXPECT_TRUE(helpText.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(helpText.contains(cyrillic)) << helpText.toStdString();

    const QStringList pfc{QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--pfc"), QStringLiteral("--set"),
                          QStringLiteral("core=worked")};
    for (const QStringList& arguments : {kWorkedArguments, pfc}) {
        const CliRun russian = RunCliWith(QStringLiteral("C.UTF-8"), arguments);
        const CliRun english = RunCliWith(QStringLiteral("en_US.UTF-8"), arguments);
        EXPECT_EQ(english.exitCode, russian.exitCode);
        const QStringList ru = QString::fromUtf8(russian.out).split(u'\n');
        const QStringList en = QString::fromUtf8(english.out).split(u'\n');
        // Equal line counts let the loop pair each English line with the Russian line at the same
        // index.
        ASSERT_EQ(en.size(), ru.size());
        for (qsizetype i = 0; i < en.size(); ++i) {
            EXPECT_EQ(en[i].section(u' ', 0, 0), ru[i].section(u' ', 0, 0));  // the key, or "message:"
            bool number = false;
            // Field 2 is the value after "KEY = "; for example "Lnom = 21.295" yields "21.295".
            // Only fields that parse as numbers must match, so unit lines such as "LnomUnit =
            // мкГн" may differ.
            ru[i].section(u' ', 2, 2).toDouble(&number);
            if (number) {
                EXPECT_EQ(en[i].section(u' ', 2, 2), ru[i].section(u' ', 2, 2));
            }
            // The mater line is exempt because the worked example's material name is given in
            // Cyrillic on the command line.
            if (!en[i].startsWith(QStringLiteral("mater = "))) {
                EXPECT_FALSE(en[i].contains(cyrillic)) << en[i].toStdString();
            }
        }
    }
}

}  // namespace
