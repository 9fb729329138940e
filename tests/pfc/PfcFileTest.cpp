/*
 * Tests how PFC design files are written, read back, refused and named. Each write goes to a
 * temporary folder and is compared byte for byte with kDefaultFile, the defaults as the file holds
 * them, which also serves as the base that DefaultFileWith edits into bad or unusual files. Reads
 * start from FlatCurveDesign, so a refused read can be told apart from one that loads the
 * defaults. The language and the current folder belong to the whole program, so the tests that
 * change them set them back.
 */
#include "pfc/PfcFile.h"

#include "BadDesignFiles.h"
#include "PfcFixtures.h"
#include "files/ProgramLanguage.h"
#include "TestFiles.h"

#include "files/DesignFileCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// The defaults as the file holds them, byte for byte.
const QByteArray kDefaultFile = Cp(
    "[PFC_DATA]\r\n"
    "core\t= D 27,69\r\n"
    "mater\t= 60u Kool Mu Magnetics\r\n"
    "Vac_min\t= 85\r\n"
    "Vac_max\t= 265\r\n"
    "Fline\t= 50\r\n"
    "Vout\t= 400\r\n"
    "Pout\t= 300\r\n"
    "eff\t= 95\r\n"
    "F\t= 100\r\n"
    "ripple\t= 30\r\n"
    "j\t= 7\r\n"
    "dprov\t= 1\r\n"
    "stek\t= 3\r\n"
    "use_D\t= 0\r\n");

TEST(PfcFile, DefaultsAreWrittenAsKeyValueLinesAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.pfc"));
    ASSERT_TRUE(WritePfcFile(path, PfcDesign{}).written);
    EXPECT_EQ(ReadBytes(path), kDefaultFile);

    // The target differs from the defaults in many fields and in use_D, so equality afterwards
    // proves the read overwrote every input instead of leaving old values behind.
    PfcDesign other = FlatCurveDesign();
    other.use_D = 1;
    ASSERT_TRUE(ReadPfcFile(path, other).read);
    EXPECT_EQ(other, PfcDesign{});
}

TEST(PfcFile, EveryInputSurvivesARoundTripCyrillicIncluded)
{
    PfcDesign d = FlatCurveDesign();
    d.mater = QStringLiteral("МП140 Россия");
    d.core = QStringLiteral("К 32/20/9");
    d.Fline = QStringLiteral("60");
    d.dprov = QStringLiteral("0,8");
    d.use_D = 1;
    QTemporaryDir dir;
    // A Cyrillic file name and Cyrillic values check both the path handling and the text encoding;
    // the byte check below expects the same Cp encoding that kDefaultFile uses.
    const QString path = dir.filePath(QStringLiteral("Проект.pfc"));
    ASSERT_TRUE(WritePfcFile(path, d).written);
    EXPECT_TRUE(ReadBytes(path).contains(Cp("mater\t= МП140 Россия\r\n")));
    PfcDesign back;
    ASSERT_TRUE(ReadPfcFile(path, back).read);
    EXPECT_EQ(back, d);
}

TEST(PfcFile, KeysCountAtTheStartOfALineAndAMissingKeyEmptiesItsInput)
{
    // "F" inside "Fline" is no key; the line order does not matter; j is missing.
    const QString text = QStringLiteral("[PFC_DATA]\nFline = 60\n  F\t=  250 \nuse_D=1x\nVac_min = 90,5\n");
    PfcDesign d;
    // The default design had values for j and core; after parsing they are empty, so a key the
    // text lacks clears its input. Vac_min keeps its comma here, and "1x" still gives use_D = 1.
    ParsePfcText(text, d);
    EXPECT_EQ(d.Fline, u"60");
    EXPECT_EQ(d.F, u"250");
    EXPECT_EQ(d.use_D, 1);
    EXPECT_EQ(d.Vac_min, u"90,5");
    EXPECT_TRUE(d.j.isEmpty());
    EXPECT_TRUE(d.core.isEmpty());
}

TEST(PfcFile, AFileThatCannotBeReadChangesNothing)
{
    PfcDesign d = FlatCurveDesign();
    // The folder does not exist, so the open fails; comparing with FlatCurveDesign afterwards
    // shows that no input was changed before the failure.
    const PfcReadResult read = ReadPfcFile(QStringLiteral("/nonexistent/folder/x.pfc"), d);
    EXPECT_FALSE(read.read);
    EXPECT_TRUE(read.error.contains(QStringLiteral("файл не найден")));
    EXPECT_EQ(d, FlatCurveDesign());
}

TEST(PfcFile, AFailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.pfc"));
    ASSERT_TRUE(WritePfcFile(path, PfcDesign{}).written);
    // A folder of that name stands where the new file's rename would go.
    const QString blocked = dir.filePath(QStringLiteral("folder.pfc"));
    ASSERT_TRUE(QDir().mkdir(blocked));
    // A folder already holds this name, so the write must fail without touching kept.pfc. The
    // listing then shows only the two names, with no temporary file left behind.
    const FileWriteResult result = WritePfcFile(blocked, FlatCurveDesign());
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Не удалось записать файл «"))) << result.error.toStdString();
    EXPECT_EQ(ReadBytes(path), kDefaultFile);
    EXPECT_EQ(FolderEntries(dir.path()), (QStringList{QStringLiteral("folder.pfc"), QStringLiteral("kept.pfc")}));
}

TEST(PfcFile, ProposedNameTellsTheDesignWithoutFolders)
{
    PfcDesign d;
    d.core = QStringLiteral("R 20/10/7");
    d.Pout = QStringLiteral("150.5");
    // In the expected names the core's slashes become "x" and the power's point becomes a comma,
    // so the name holds no folder separator.
    EXPECT_EQ(ProposePfcFileName(d), QStringLiteral("R 20x10x7 ККМ 60u 150,5Вт 85-265В 400В.pfc"));
    d.mater = QStringLiteral("High Flux 60u Magnetics");
    EXPECT_EQ(ProposePfcFileName(d), QStringLiteral("R 20x10x7 ККМ High Flux 60u 150,5Вт 85-265В 400В.pfc"));
}

}  // namespace

namespace {

struct RefusedPfcFile {
    const char* name;
    QByteArray bytes;
    const char* reason;  // UTF-8, after "Файл «NAME» не загружен: "
};

QByteArray DefaultFileWith(const char* line, const char* replacement)
{
    // The copy is edited, not kDefaultFile. replace changes every match, so each pattern passed in
    // must occur only once in the default file.
    return QByteArray(kDefaultFile).replace(line, replacement);
}

std::vector<RefusedPfcFile> RefusedPfcFiles()
{
    std::vector<RefusedPfcFile> cases;
    // The cases shared with other design files come first, built on this file's defaults; the
    // PFC-specific refusals follow.
    for (const BadDesignFileCase& c : NotADesignFileCases(kDefaultFile)) cases.push_back({c.name, c.bytes, c.reason});
    // A main window's file has its own section and no PFC key, so it is refused as a file of
    // another kind, not for a missing key.
    const QByteArray mainDesign = "[INI_DATA]\r\ncore\t= D 27,69\r\nL\t= 20\r\nstek\t= 1\r\n";
    cases.push_back({"AMainWindowDesign", mainDesign, "это не файл дросселя ККМ (в нем нет раздела [PFC_DATA] ни с одним известным ключом)."});
    cases.push_back({"AMissingKey", DefaultFileWith("ripple\t= 30\r\n", ""), "в нем нет ключа «ripple»."});
    cases.push_back({"AWordForANumber", DefaultFileWith("Pout\t= 300", "Pout\t= abc"), "у ключа «Pout» значение «abc», а нужно число."});
    cases.push_back({"AnEmptyNumber", DefaultFileWith("eff\t= 95", "eff\t= "), "у ключа «eff» значение «», а нужно число."});
    // stek and use_D need whole numbers, so ".5" is refused even though it reads as a number.
    cases.push_back({"AWordForTheStack", DefaultFileWith("stek\t= 3", "stek\t= three"), "у ключа «stek» значение «three», а нужно целое число."});
    cases.push_back({"AFractionalFlag", DefaultFileWith("use_D\t= 0", "use_D\t= .5"), "у ключа «use_D» значение «.5», а нужно целое число."});
    return cases;
}

class PfcFileRefusals : public ::testing::TestWithParam<RefusedPfcFile> {};

TEST_P(PfcFileRefusals, NameTheFileAndWhyAndChangeNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.pfc"));
    WriteCaseFile(path, {GetParam().name, GetParam().bytes, GetParam().reason});
    PfcDesign d = FlatCurveDesign();
    const PfcReadResult read = ReadPfcFile(path, d);
    EXPECT_FALSE(read.read);
    const QString start = QStringLiteral("Файл «%1» не загружен: ").arg(path);
    EXPECT_TRUE(read.error.startsWith(start)) << read.error.toStdString();
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().reason))) << read.error.toStdString();
    EXPECT_EQ(d, FlatCurveDesign());
}

INSTANTIATE_TEST_SUITE_P(, PfcFileRefusals, ::testing::ValuesIn(RefusedPfcFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit is 64 KB: a file of exactly that size is read, one byte more is refused by its size.
TEST(PfcFile, SizeLimitIsSixtyFourKilobytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("padded.pfc"));
    // Newlines pad the defaults to exactly kMaxDesignFileBytes; the assert pins that limit at
    // 65536 bytes.
    const QByteArray atLimit = kDefaultFile + QByteArray(kMaxDesignFileBytes - kDefaultFile.size(), '\n');
    ASSERT_EQ(atLimit.size(), 65536);
    WriteBytes(path, atLimit);
    PfcDesign d = FlatCurveDesign();
    EXPECT_TRUE(ReadPfcFile(path, d).read);
    EXPECT_EQ(d, PfcDesign{});

    const QString tooLarge = QStringLiteral("Файл «%1» не загружен: это не файл дросселя ККМ (файл больше 64 КБ).");
    // A single byte over the limit is refused with the full message, checked exactly, and the
    // design stays as it was.
    WriteBytes(path, atLimit + '\n');
    d = FlatCurveDesign();
    EXPECT_EQ(ReadPfcFile(path, d).error, tooLarge.arg(path));
    EXPECT_EQ(d, FlatCurveDesign());
}

// The number keys take what the decimal-text rule reads: a comma, a bare fraction, a unit after it.
TEST(PfcFile, NumbersAreTakenAsTheCalculationReadsThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("forms.pfc"));
    // The edits give a comma with a unit, a bare fraction and a plus sign; the read succeeds and
    // keeps each text as written.
    WriteBytes(path, DefaultFileWith("Pout\t= 300", "Pout\t= 312,5 W").replace("dprov\t= 1", "dprov\t= .8").replace("stek\t= 3", "stek\t= +2"));
    PfcDesign d;
    ASSERT_TRUE(ReadPfcFile(path, d).read);
    EXPECT_EQ(d.Pout, u"312,5 W");
    EXPECT_EQ(d.dprov, u".8");
    EXPECT_EQ(d.stek, u"+2");
}

// The kept inputs come back as the window left them, a word in a box included; a file that is no
// design file gives the defaults.
TEST(PfcFile, KeptInputsAreTakenAsTheWindowLeftThem)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // KeptPfcDesign reads kPfcSettingsFileName from the current folder, so the test moves into the
    // temporary folder and returns at the end.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Unlike ReadPfcFile, the kept inputs accept a word in Pout and a missing dprov: they come
    // back as "abc" and an empty text.
    WriteBytes(kPfcSettingsFileName, DefaultFileWith("Pout\t= 300", "Pout\t= abc").replace("dprov\t= 1\r\n", ""));
    PfcDesign expected;
    expected.Pout = QStringLiteral("abc");
    expected.dprov.clear();
    EXPECT_EQ(KeptPfcDesign(), expected);
    // Bytes that are no design file give the defaults, not an error.
    WriteBytes(kPfcSettingsFileName, NoiseBytes(512));
    EXPECT_EQ(KeptPfcDesign(), PfcDesign{});
    ASSERT_TRUE(QDir::setCurrent(before));
}

// Under English the name's words and units are in Latin letters; a "%" in the core's name is no
// place-holder.
TEST(PfcFile, ProposedNameInEnglish)
{
    PfcDesign d;
    d.core = QStringLiteral("R %2/7");
    // The language is switched back before the checks, so a failing check cannot leave English in
    // place for later tests.
    ASSERT_TRUE(SetProgramLanguage(*QCoreApplication::instance(), Language::English));
    const QString english = ProposePfcFileName(d, QStringLiteral(".pdf"));
    ASSERT_TRUE(SetProgramLanguage(*QCoreApplication::instance(), Language::Russian));
    // The "%2" from the core's name survives unchanged, and the extension passed in replaces
    // ".pfc".
    EXPECT_EQ(english, QStringLiteral("R %2x7 PFC 60u 300W 85-265V 400V.pdf"));
    EXPECT_EQ(ProposePfcFileName(d), QStringLiteral("R %2x7 ККМ 60u 300Вт 85-265В 400В.pfc"));
}

}  // namespace
