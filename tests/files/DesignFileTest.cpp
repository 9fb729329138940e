/*
 * Tests the design file format: an INI_DATA section whose lines are key, tab, "= ", value and
 * CRLF, stored in Windows-1251. Writing a default ChokeDesign must reproduce kExample byte for
 * byte. Reading must set every input listed by DesignFileKeys, emptying text inputs and zeroing
 * flags that the file lacks. Scrambled and Inputs let tests check that each input was overwritten
 * by comparing key-to-text maps. A table pins how tolerant the reader is, and failure tests
 * require that neither the design nor the file on disk changes.
 */
#include "files/DesignFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// The serialisation of a default ChokeDesign, keys in the writer's fixed order.
const QByteArray kExample =
    "[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 20\r\nUimp\t= 24\r\nUdc\t= 12\r\n"
    "Inom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\ndprov\t= 1\r\nstek\t= 1\r\nuse_D\t= 0\r\nus_Imin\t= 0\r\n"
    "another\t= 0\r\n";

// A design whose every input differs from the example's.
ChokeDesign Scrambled()
{
    ChokeDesign d;
    // "7" and "x" match neither the example's values nor the empty and zero defaults, so any input
    // the reader skips shows up in the comparison.
    for (const QString& key : DesignFileKeys()) SetDesignInput(d, key, IsDesignFlagKey(key) ? QStringLiteral("7") : QStringLiteral("x"));
    return d;
}

std::map<QString, QString> Inputs(const ChokeDesign& d)
{
    std::map<QString, QString> inputs;
    // DesignInputText also renders flags as text, so one map comparison covers all inputs.
    for (const QString& key : DesignFileKeys()) inputs[key] = DesignInputText(d, key);
    return inputs;
}

class DesignFile : public ::testing::Test {
protected:
    // A fresh temporary folder for each test, removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString Path(const QString& name = QStringLiteral("design.sav")) const { return dir.filePath(name); }
};

TEST_F(DesignFile, ExampleIsWrittenByteForByte)
{
    const ChokeDesign defaults;
    const FileWriteResult written = WriteDesignFile(Path(), defaults);
    ASSERT_TRUE(written.written) << written.error.toStdString();
    EXPECT_EQ(ReadBytes(Path()), kExample);
    // 137 fixed bytes plus 47 bytes of default values.
    EXPECT_EQ(kExample.size(), 184);
}

TEST_F(DesignFile, ExampleReadsBackIntoAnotherDesign)
{
    WriteBytes(Path(), kExample);
    ChokeDesign design = Scrambled();
    ASSERT_TRUE(ReadDesignFile(Path(), design).read);
    EXPECT_EQ(Inputs(design), Inputs(ChokeDesign{}));
}

TEST_F(DesignFile, SizeIs137BytesPlusTheValues)
{
    ChokeDesign d;
    d.core = QStringLiteral("Кольцо");
    d.mater.clear();
    d.another = -1;
    WriteDesignFile(Path(), d);
    qsizetype values = 0;
    for (const QString& key : DesignFileKeys()) values += DesignInputText(d, key).size();
    // 137 = 12 for the "[INI_DATA]\r\n" line, plus 55 for the fourteen key names, plus 14 × 5 for
    // "\t= " and "\r\n". The Cyrillic name counts one byte per character, and the cleared material
    // still writes its line.
    EXPECT_EQ(ReadBytes(Path()).size(), 137 + values);
    EXPECT_TRUE(ReadBytes(Path()).contains("another\t= -1\r\n"));
}

TEST_F(DesignFile, CoreWithKeyLettersAndCyrillicMaterialRoundTrip)
{
    ChokeDesign d;
    d.core = QStringLiteral("LF 20/10");
    d.mater = QStringLiteral("МП140 Россия");
    d.L = QStringLiteral("4,7");
    // A value made of other key names, to show that values are never split into keys.
    d.Imin = QStringLiteral("F j L");
    d.use_D = 1;
    d.another = 1;
    ASSERT_TRUE(WriteDesignFile(Path(), d).written);
    // Cp turns a UTF-8 literal into Windows-1251 bytes, so this checks the encoding on disk.
    EXPECT_TRUE(ReadBytes(Path()).contains(Cp("mater\t= МП140 Россия\r\n")));
    ChokeDesign back = Scrambled();
    ASSERT_TRUE(ReadDesignFile(Path(), back).read);
    EXPECT_EQ(Inputs(back), Inputs(d));
}

TEST_F(DesignFile, MissingFileLeavesTheDesignUnchanged)
{
    ChokeDesign design = Scrambled();
    const DesignReadResult result = ReadDesignFile(Path(QStringLiteral("none.sav")), design);
    EXPECT_FALSE(result.read);
    // The message must say the file was not found. The scrambled inputs must stay as they were.
    EXPECT_TRUE(result.error.contains(QStringLiteral("файл не найден")));
    EXPECT_EQ(Inputs(design), Inputs(Scrambled()));
}

TEST_F(DesignFile, LongFileIsReadWhole)
{
    // Pads the file past 12000 bytes of keyless lines so that L sits far from the start and must
    // still be reached.
    QByteArray bytes = "[INI_DATA]\r\n";
    while (bytes.size() < 12000) bytes += "; a comment line that holds no key at its start\r\n";
    bytes += "L = 4.7\r\n";
    WriteBytes(Path(), bytes);
    ChokeDesign design;
    ASSERT_TRUE(ReadDesignFile(Path(), design).read);
    EXPECT_EQ(design.L, QStringLiteral("4.7"));
}

TEST_F(DesignFile, ZeroByteEndsTheText)
{
    // A NUL byte ends the text, so the F line after it is never seen and F stays empty.
    WriteBytes(Path(), QByteArray("[INI_DATA]\r\nL = 1\r\n") + QByteArray(1, '\0') + "F = 2\r\n");
    ChokeDesign design;
    ASSERT_TRUE(ReadDesignFile(Path(), design).read);
    EXPECT_EQ(design.L, QStringLiteral("1"));
    EXPECT_EQ(design.F, QString());
}

// Reading: each row is a file text and the inputs it must give; inputs not named must be empty or 0.
struct ReadCase {
    const char* name;
    const char* text;  // UTF-8, encoded to Windows-1251 before reading
    std::vector<std::pair<const char*, const char*>> expected;
};

class ReadDesignTable : public DesignFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadDesignTable, GivesTheInputs)
{
    WriteBytes(Path(), Cp(GetParam().text));
    ChokeDesign design = Scrambled();
    ASSERT_TRUE(ReadDesignFile(Path(), design).read);
    std::map<QString, QString> expected;
    // Baseline for keys a row does not name: "0" for flags, empty text for the rest.
    for (const QString& key : DesignFileKeys()) expected[key] = IsDesignFlagKey(key) ? QStringLiteral("0") : QString();
    for (const auto& [key, value] : GetParam().expected) expected[QString::fromUtf8(key)] = QString::fromUtf8(value);
    EXPECT_EQ(Inputs(design), expected);
}

// Values lose surrounding blanks and end at a tab, so a tab right after "=" gives an empty value.
// LF, CR and CRLF endings all work. Keys match case-sensitively and only as whole words followed
// by "=". Flags take a leading integer ("1x" gives 1, "+3" gives 3, "yes" gives 0). The section
// name is accepted without brackets, and lines before the section are ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadDesignTable,
    ::testing::Values(
        ReadCase{"BlanksAroundValueDropped", "[INI_DATA]\r\nL\t=   4.7  \r\n", {{"L", "4.7"}}},
        ReadCase{"TabEndsValue", "[INI_DATA]\r\nL\t= 4.7\tcomment\r\n", {{"L", "4.7"}}},
        ReadCase{"TabRightAfterEqualsGivesEmpty", "[INI_DATA]\r\nL\t=\t4.7\r\nF = 3\r\n", {{"F", "3"}}},
        ReadCase{"BlanksAroundEqualsLineFeedOnly", "[INI_DATA]\nL = 4,7\nF=100\n", {{"L", "4,7"}, {"F", "100"}}},
        ReadCase{"NoBlanksCarriageReturnOnly", "[INI_DATA]\rL=4,7\rj=5\r", {{"L", "4,7"}, {"j", "5"}}},
        ReadCase{"BlanksAndTabsBeforeKey", "[INI_DATA]\r\n  \tL \t = 5\r\n", {{"L", "5"}}},
        ReadCase{"KeyLinesInAnyOrder", "[INI_DATA]\r\nanother = 1\r\nj = 6\r\ncore = A\r\n",
                 {{"another", "1"}, {"j", "6"}, {"core", "A"}}},
        ReadCase{"UsIminBeforeIminKeepsBoth", "[INI_DATA]\r\nus_Imin\t= 1\r\nImin\t= 2.5\r\n",
                 {{"us_Imin", "1"}, {"Imin", "2.5"}}},
        ReadCase{"FlagOne", "[INI_DATA]\r\nuse_D = 1\r\n", {{"use_D", "1"}}},
        ReadCase{"FlagZero", "[INI_DATA]\r\nuse_D = 0\r\n", {{"use_D", "0"}}},
        ReadCase{"FlagYes", "[INI_DATA]\r\nuse_D = yes\r\n", {{"use_D", "0"}}},
        ReadCase{"FlagOneX", "[INI_DATA]\r\nuse_D = 1x\r\n", {{"use_D", "1"}}},
        ReadCase{"FlagOtherNumberKept", "[INI_DATA]\r\nanother = -1\r\nuse_D = +3\r\n", {{"another", "-1"}, {"use_D", "3"}}},
        ReadCase{"SmallLetterKeyIsNotFound", "[INI_DATA]\r\nl\t= 20\r\n", {}},
        ReadCase{"MissingKeyIsEmptied", "[INI_DATA]\r\nL = 1\r\nF = 2\r\n", {{"L", "1"}, {"F", "2"}}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"ForeignFile", "[Settings]\r\nL = 20\r\nF = 100\r\n", {}},
        ReadCase{"SectionNameWithoutBrackets", "INI_DATA\r\nL = 20\r\n", {{"L", "20"}}},
        ReadCase{"KeysBeforeTheSectionAreIgnored", "L = 1\r\n[INI_DATA]\r\nF = 2\r\n", {{"F", "2"}}},
        ReadCase{"KeyTextInsideAValueStealsNothing", "[INI_DATA]\r\ncore\t= LF 20/10 j\r\nmater\t= F L\r\nL\t= 3\r\n",
                 {{"core", "LF 20/10 j"}, {"mater", "F L"}, {"L", "3"}}},
        ReadCase{"KeyWithoutEqualsIsPassedOver", "[INI_DATA]\r\nL is not set here\r\nL = 7\r\n", {{"L", "7"}}},
        ReadCase{"LongerKeyIsNotTheShortOne", "[INI_DATA]\r\nLx = 1\r\nL = 2\r\n", {{"L", "2"}}},
        ReadCase{"CyrillicValues", "[INI_DATA]\r\ncore = Кольцо К28\r\nmater = МП140 Россия\r\n",
                 {{"core", "Кольцо К28"}, {"mater", "МП140 Россия"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFile, FailedWriteLeavesNothingBehind)
{
    WriteBytes(Path(), kExample);
    ::chmod(QFile::encodeName(Path()).constData(), 0444);
    ChokeDesign d;
    d.L = QStringLiteral("99");
    const FileWriteResult result = WriteDesignFile(Path(), d);
    EXPECT_FALSE(result.written);
    // The exact message, with the path inserted, that reports a write-protected file.
    EXPECT_EQ(result.error, QStringLiteral("Не удалось записать файл «%1»: файл защищён от записи.").arg(Path()));
    EXPECT_EQ(ReadBytes(Path()), kExample);

    // A path below a regular file cannot be created. Afterwards the folder must hold only
    // design.sav, so no partial or temporary file is left.
    const FileWriteResult intoFile = WriteDesignFile(Path() + QStringLiteral("/x.sav"), d);
    EXPECT_FALSE(intoFile.written);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("design.sav")});
}

TEST_F(DesignFile, SettingsFileIsADesignFile)
{
    // The settings file uses the same writer, so a default design writes the same bytes as
    // kExample.
    EXPECT_EQ(kSettingsFileName, QStringLiteral("Kalvex.ini"));
    ASSERT_TRUE(WriteDesignFile(Path(kSettingsFileName), ChokeDesign{}).written);
    EXPECT_EQ(ReadBytes(Path(kSettingsFileName)), kExample);
}

}  // namespace
