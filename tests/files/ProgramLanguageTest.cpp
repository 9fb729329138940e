/*
 * Checks how the program picks, keeps and switches its language. LanguageFromEnvironment is given
 * a lookup over a table instead of the real environment, so each case sees only the variables it
 * lists. The kept choice is written to and read from an ini file in a temporary folder. The switch
 * test sets English and then Russian on the running application, checking translated captions,
 * messages and unit labels in between.
 */
#include "files/ProgramLanguage.h"

#include "calc/Messages.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <string>

namespace {

// variables maps each set variable to its value; any name missing from it reads as unset.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    Language expected;
};

// When gtest shows a parameter, this prints only the case's name instead of the contents of its
// map.
void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class LanguageFromEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

const auto R = Language::Russian;
const auto E = Language::English;

// Qt's order: LANGUAGE (its first entry), then LC_ALL, LC_MESSAGES, LANG; Russian or no language
// at all gives the program as it always was.
INSTANTIATE_TEST_SUITE_P(
    ProgramLanguage, LanguageFromEnvironmentTest,
    ::testing::Values(
        EnvironmentCase{"NothingSet", {}, R},
        EnvironmentCase{"BuildMachineCUtf8", {{"LANG", "C.UTF-8"}}, R},
        EnvironmentCase{"PlainC", {{"LC_ALL", "C"}}, R},
        EnvironmentCase{"Posix", {{"LANG", "POSIX"}}, R},
        EnvironmentCase{"Russian", {{"LANG", "ru_RU.UTF-8"}}, R},
        EnvironmentCase{"RussianOfUkraine", {{"LANG", "ru_UA.KOI8-U"}}, R},
        EnvironmentCase{"AmericanEnglish", {{"LANG", "en_US.UTF-8"}}, E},
        EnvironmentCase{"GermanIsEnglishToo", {{"LANG", "de_DE.UTF-8"}}, E},
        EnvironmentCase{"SerbianLatinModifier", {{"LANG", "sr_RS@latin"}}, E},
        EnvironmentCase{"LanguageListFirstEntryEnglish", {{"LANGUAGE", "en_GB:ru"}, {"LANG", "ru_RU.UTF-8"}}, E},
        EnvironmentCase{"LanguageListFirstEntryRussian", {{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}}, R},
        EnvironmentCase{"LanguageListEmptyEntriesSkipped", {{"LANGUAGE", "::de"}, {"LANG", "ru_RU.UTF-8"}}, E},
        EnvironmentCase{"EmptyLanguageFallsThrough", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, E},
        EnvironmentCase{"LcAllBeforeLang", {{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, R},
        EnvironmentCase{"LcAllCBeforeEnglishLang", {{"LC_ALL", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}}, R},
        EnvironmentCase{"LcMessagesBeforeLang", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, E},
        EnvironmentCase{"LcAllBeforeLcMessages", {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, E}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LanguageFromEnvironmentTest, FollowsTheFirstVariableThatNamesALanguage)
{
    const EnvironmentCase& c = GetParam();
    const Language picked =
        LanguageFromEnvironment([&c](const char* name) {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? QString() : QString::fromStdString(found->second);
        });
    EXPECT_EQ(picked, c.expected);
}

class KeptLanguage : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file lives in the fixture's temporary folder, so every test starts without one.
    QString Path() const { return dir.filePath(QStringLiteral("KalvexLanguage.ini")); }
};

TEST_F(KeptLanguage, IsAFileOfItsOwnThatReadsBackWhatWasChosen)
{
    ASSERT_TRUE(WriteKeptLanguage(Language::English, Path()).written);
    // The choice is stored as the code en under a LANGUAGE section, with CRLF line ends.
    EXPECT_EQ(ReadBytes(Path()), QByteArray("[LANGUAGE]\r\nlanguage=en\r\n"));
    EXPECT_EQ(ReadKeptLanguage(Path()), Language::English);
    ASSERT_TRUE(WriteKeptLanguage(Language::Russian, Path()).written);
    EXPECT_EQ(ReadKeptLanguage(Path()), Language::Russian);
}

TEST_F(KeptLanguage, MissingFileOrUnknownLanguageLeavesTheChoiceToTheSystem)
{
    // A missing file and a language code the program does not know both give no kept choice,
    // rather than a default.
    EXPECT_EQ(ReadKeptLanguage(Path()), std::nullopt);
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[LANGUAGE]\r\nlanguage=fr\r\n");
    file.close();
    EXPECT_EQ(ReadKeptLanguage(Path()), std::nullopt);
}

// The translation is built into the program: switching needs no file beside it, and switching back
// gives the Russian source text unchanged.
TEST(ProgramLanguageSwitch, EnglishComesFromTheBuiltInTranslationAndRussianIsTheSource)
{
    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(SetProgramLanguage(app, Language::English));
    EXPECT_EQ(ProgramLanguage(), Language::English);
    EXPECT_EQ(Translated("Messages", kWarningCaption), QStringLiteral("Warning!"));
    EXPECT_EQ(WireReplacedMessage(0.65, 0.67),
              QStringLiteral("The preferred wire diameter 0.65 was replaced by the nearest standard diameter 0.67"));
    EXPECT_EQ(DisplayedUnit(QStringLiteral("мкГн")), QStringLiteral("µH"));
    // The test ends on Russian so the tests after it see the source text; the unit label goes back
    // to the text it was given.
    ASSERT_TRUE(SetProgramLanguage(app, Language::Russian));
    EXPECT_EQ(ProgramLanguage(), Language::Russian);
    EXPECT_EQ(Translated("Messages", kWarningCaption), QStringLiteral("Внимание!"));
    EXPECT_EQ(DisplayedUnit(QStringLiteral("мкГн")), QStringLiteral("мкГн"));
}

}  // namespace
