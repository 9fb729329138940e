#include "pfc/PfcFile.h"

#include "PfcFixtures.h"
#include "files/ProgramLanguage.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(ProposePfcFileName(d), QStringLiteral("R 20x10x7 ККМ 60u 150,5Вт 85-265В 400В.pfc"));
}

// Under English the name's words and units are in Latin letters; a "%" in the core's name is no
// place-holder.
TEST(PfcFile, ProposedNameInEnglish)
{
    PfcDesign d;
    d.core = QStringLiteral("R %2/7");
    ASSERT_TRUE(SetProgramLanguage(*QCoreApplication::instance(), Language::English));
    const QString english = ProposePfcFileName(d, QStringLiteral(".pdf"));
    ASSERT_TRUE(SetProgramLanguage(*QCoreApplication::instance(), Language::Russian));
    EXPECT_EQ(english, QStringLiteral("R %2x7 PFC 60u 300W 85-265V 400V.pdf"));
    EXPECT_EQ(ProposePfcFileName(d), QStringLiteral("R %2x7 ККМ 60u 300Вт 85-265В 400В.pfc"));
}

}  // namespace
