/*
 * Tests the user materials file through the program's own functions. LoadUserMaterials reads
 * Windows-1251 sections into a UserMaterials, checking each name against libraryNames. It returns
 * a warning text naming every unread part and never writes the file. AddUserMaterial and
 * DeleteUserMaterial each return a FileWriteResult and change only their own section, keeping
 * every other byte. Because they work on the file as it is at that moment, under a lock file, two
 * UserMaterials on one folder keep each other's adds. A read-only file, a read-only folder, an
 * unreadable path or a held lock refuses the change and leaves the file as it was.
 */
#include "files/UserMaterialsFile.h"

#include "files/LockedFileChange.h"

#include "QtPrinters.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QLockFile>

namespace {

// The library names for this suite; the first one reappears as a section header in the bad file,
// to show that a library name is refused on load.
const QStringList kLibrary = {QStringLiteral("60u Kool Mu Magnetics"), QStringLiteral("МП60 Россия"),
                              QStringLiteral("Kool Mu 60u Magnetics")};

// Uses the Power loss form and leaves lossD unset, so its section is written with loss_d = 0 and
// still reads back equal.
UserMaterial Sendust()
{
    UserMaterial m;
    m.name = QStringLiteral("Сендаст 60u Чанг");
    m.mui = 60;
    m.biasA = 0.01;
    m.biasB = 2.14172e-06;
    m.biasC = 1.85528;
    m.lossForm = UserLossForm::Power;
    m.lossA = 44.3;
    m.lossB = 1.988;
    m.lossC = 1.541;
    m.Bsat_T = 1.05;
    m.note = QStringLiteral("по паспорту, 2026");
    return m;
}

// Uses the FourTerm loss form with a non-zero lossD; it serves as the second material and as the
// name that collides in the two-window test.
UserMaterial IronPowder()
{
    UserMaterial m;
    m.name = QStringLiteral("Mix 26 bench");
    m.mui = 74.5;
    m.biasA = 0.01;
    m.biasB = 9.705e-06;
    m.biasC = 1.72;
    m.lossForm = UserLossForm::FourTerm;
    m.lossA = 1e9;
    m.lossB = 1.1e8;
    m.lossC = 1.9e6;
    m.lossD = 1.9e-13;
    m.Bsat_T = 1.3;
    return m;
}

// The exact bytes expected for Sendust: CRLF line ends, "key = value", keys in a fixed order, then
// one blank line. Appended sections can therefore follow each other with no separator added.
const QByteArray kSendustSection = Cp("[Сендаст 60u Чанг]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = 2.14172e-06\r\n"
                                      "bias_c = 1.85528\r\nloss_form = power\r\nloss_a = 44.3\r\nloss_b = 1.988\r\n"
                                      "loss_c = 1.541\r\nloss_d = 0\r\nBsat = 1.05\r\nnote = по паспорту, 2026\r\n\r\n");

// Each test gets its own temporary folder; user keeps its state across repeated Load calls within
// one test.
class UserMaterialsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UserMaterials user;

    QString FilePath() const { return dir.filePath(kUserMaterialsFileName); }
    // Sets libraryNames before every load because the loader checks names against them. Returns
    // the warning text, which is empty when everything was read.
    QString Load()
    {
        user.libraryNames = kLibrary;
        return LoadUserMaterials(user, FilePath());
    }
    // Writes the given bytes first, replacing any file left by an earlier step of the same test.
    QString Load(const QByteArray& bytes)
    {
        WriteBytes(FilePath(), bytes);
        return Load();
    }
};

TEST(UserMaterialSection, IsWrittenInTheCataloguesStyle)
{
    // Compared as encoded bytes, so line ends, spacing and key order all count.
    EXPECT_EQ(EncodeCp1251(UserMaterialSectionText(Sendust())), kSendustSection);
}

// A missing file gives no warning and the status Missing; the first add creates the file, and the
// final folder listing shows that no lock or temporary file is left behind.
TEST_F(UserMaterialsTest, AddsToAMissingFileAndReadsBackTheSame)
{
    EXPECT_TRUE(Load().isEmpty());
    EXPECT_EQ(user.loadStatus, UserMaterialsLoadStatus::Missing);
    ASSERT_TRUE(AddUserMaterial(user, Sendust()).written);
    ASSERT_TRUE(AddUserMaterial(user, IronPowder()).written);
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection + EncodeCp1251(UserMaterialSectionText(IronPowder())));
    ASSERT_EQ(user.materials.size(), 2u);

    UserMaterials again;
    again.libraryNames = kLibrary;
    EXPECT_TRUE(LoadUserMaterials(again, FilePath()).isEmpty());
    ASSERT_EQ(again.materials.size(), 2u);
    EXPECT_EQ(again.materials[0], Sendust());
    EXPECT_EQ(again.materials[1], IronPowder());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{kUserMaterialsFileName});
}

// A file edited by hand: line feeds alone, a decimal comma, a comment, keys in another order and a
// tab before a remark are all read; the power law needs no loss_d.
TEST_F(UserMaterialsTest, ReadsAHandEditedFile)
{
    // One case each: a ';' comment, LF line ends, decimal commas (0,9 reads as 0.9), keys out of
    // order, and text after a tab ignored, so loss_a reads 50. A missing loss_d becomes 0 under
    // the power law.
    Load("; my own grades\n[Bench ring]\nBsat=0,9\nmui = 48,5\nbias_c = 2\nbias_b = 1e-6\nbias_a = 0.01\n"
         "loss_form = power\nloss_a = 50\tfrom the sheet\nloss_b = 2\nloss_c = 1.5\n");
    ASSERT_EQ(user.materials.size(), 1u);
    const UserMaterial& m = user.materials[0];
    EXPECT_EQ(m.name, u"Bench ring");
    EXPECT_EQ(m.mui, 48.5);
    EXPECT_EQ(m.Bsat_T, 0.9);
    EXPECT_EQ(m.lossA, 50.0);
    EXPECT_EQ(m.lossD, 0.0);
    EXPECT_TRUE(m.note.isEmpty());
}

// Every good section is read, every bad one named once with its key, and the file stays as it was
// until the user adds or deletes; then only that change is made, the bad sections kept.
TEST_F(UserMaterialsTest, BadSectionsAreNamedAndKept)
{
    // Each bad section carries one fault: a word as a number, missing keys, a value the validator
    // refuses, a library name, and a header without ']'. Only one fault is reported per section;
    // for [Only bias_a] it is loss_form.
    const QByteArray bad = "[Broken c]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = 1e-6\r\nbias_c = abc\r\nloss_form = power\r\n"
                           "loss_a = 1\r\nloss_b = 2\r\nloss_c = 1\r\nBsat = 1\r\n\r\n"
                           "[Only bias_a]\r\nbias_a = 0.01\r\n\r\n"
                           "[Negative b]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = -1\r\nbias_c = 2\r\nloss_form = power\r\n"
                           "loss_a = 1\r\nloss_b = 2\r\nloss_c = 1\r\nBsat = 1\r\n\r\n"
                           "[60u Kool Mu Magnetics]\r\nmui = 60\r\n\r\n"
                           "[Unclosed\r\nmui = 1\r\n\r\n";
    const QByteArray file = kSendustSection + bad + EncodeCp1251(UserMaterialSectionText(IronPowder()));
    // The message lists the bad sections in file order and ends by saying that the file is
    // unchanged.
    const QString message = Load(file);
    ASSERT_EQ(user.materials.size(), 2u);
    EXPECT_EQ(user.materials[0], Sendust());
    EXPECT_EQ(user.materials[1], IronPowder());
    EXPECT_EQ(message,
              QStringLiteral("В файле ваших материалов «%1» не прочитаны разделы:\n"
                             "[Broken c], ключ bias_c: «abc» — не число\n"
                             "[Only bias_a], ключ loss_form: ключ не найден\n"
                             "[Negative b], ключ bias_b: Коэффициент b кривой подмагничивания не может быть меньше нуля.\n"
                             "[60u Kool Mu Magnetics]: Материал «60u Kool Mu Magnetics» уже есть в библиотеке программы: "
                             "выберите другое название.\n"
                             "[Unclosed]: в заголовке нет закрывающей скобки «]»\n"
                             "Остальные материалы прочитаны; файл не изменён.")
                  .arg(FilePath()));
    // Loading, even with faults, leaves the file byte for byte as it was.
    EXPECT_EQ(ReadBytes(FilePath()), file);

    UserMaterial added = Sendust();
    added.name = QStringLiteral("Third");
    // The add appends after all existing bytes, the bad sections included.
    ASSERT_TRUE(AddUserMaterial(user, added).written);
    EXPECT_EQ(ReadBytes(FilePath()), file + EncodeCp1251(UserMaterialSectionText(added)));
    ASSERT_TRUE(DeleteUserMaterial(user, Sendust().name).written);
    // The delete cuts Sendust's section out together with its blank line; the bad sections and the
    // rest stay in place byte for byte.
    EXPECT_EQ(ReadBytes(FilePath()), bad + EncodeCp1251(UserMaterialSectionText(IronPowder()) + UserMaterialSectionText(added)));
    ASSERT_EQ(user.materials.size(), 2u);
    EXPECT_EQ(user.materials[0].name, u"Mix 26 bench");
    EXPECT_EQ(user.materials[1].name, u"Third");
}

// A material whose data sheet gives no saturation flux density keeps the key without a value, and
// reads back unknown; a value that is no number stays a fault.
TEST_F(UserMaterialsTest, UnknownSaturationIsWrittenEmptyAndReadBackUnknown)
{
    UserMaterial unknown = IronPowder();
    // An unknown Bsat is written as the bare key "Bsat =", with nothing after the equals sign.
    unknown.Bsat_T.reset();
    Load();
    ASSERT_TRUE(AddUserMaterial(user, unknown).written);
    const QByteArray known = EncodeCp1251(UserMaterialSectionText(IronPowder()));
    QByteArray expected = known;
    expected.replace("\r\nBsat = 1.3\r\n", "\r\nBsat =\r\n");
    // Proves that the replace matched, so the comparison below cannot pass by comparing the known
    // section with itself.
    ASSERT_NE(expected, known);
    EXPECT_EQ(ReadBytes(FilePath()), expected);
    UserMaterials again;
    again.libraryNames = kLibrary;
    EXPECT_TRUE(LoadUserMaterials(again, FilePath()).isEmpty());
    ASSERT_EQ(again.materials.size(), 1u);
    EXPECT_EQ(again.materials[0], unknown);
    EXPECT_FALSE(again.materials[0].Bsat_T.has_value());

    // An empty Bsat means unknown, but a word is still a fault, and the whole section is dropped.
    const QString message = Load("[Word]\nmui = 60\nbias_a = 0.01\nbias_b = 1e-6\nbias_c = 2\nloss_form = power\n"
                                 "loss_a = 1\nloss_b = 2\nloss_c = 1\nBsat = high\n");
    EXPECT_TRUE(user.materials.empty());
    EXPECT_TRUE(message.contains(QStringLiteral("[Word], ключ Bsat: «high» — не число"))) << message.toStdString();
}

// Text that belongs to no section is named at start, as a bad section is: a file without any header,
// stray lines before the first one (comments and blank lines are not stray), and bytes after a zero
// byte. An add then appends its section and leaves every one of those bytes as it was.
TEST_F(UserMaterialsTest, TextOutsideTheSectionsIsNamedAndKept)
{
    const QString noHeader = Load("; comment\r\nmui = 60\r\n\r\nthis is not a material\r\n");
    EXPECT_EQ(noHeader, QStringLiteral("В файле ваших материалов «%1» прочитано не всё:\n"
                                       "в файле нет ни одного раздела [название], его текст (строки 2–4) не похож на "
                                       "описание материала\n"
                                       "Ни один материал не прочитан. Файл не изменён; добавленный материал будет "
                                       "дописан в его конец, а весь прежний текст останется как есть.")
                            .arg(FilePath()));

    const QString before = Load("# grades\nstray\n" + kSendustSection);
    EXPECT_EQ(before, QStringLiteral("В файле ваших материалов «%1» прочитано не всё:\n"
                                     "текст до первого раздела [название] (строка 2): он не входит ни в один материал\n"
                                     "Остальные материалы прочитаны; файл не изменён.")
                          .arg(FilePath()));
    ASSERT_EQ(user.materials.size(), 1u);

    // Comments and blank lines before the first header raise no warning at all.
    EXPECT_TRUE(Load("; only a comment\r\n\r\n" + kSendustSection).isEmpty());

    // Random bytes: a zero, the byte 0x98 no letter of Windows-1251 takes, control characters.
    QByteArray noise;
    // 167 is odd, so i*167+13 mod 256 takes each byte value exactly once. The zero falls at i =
    // 213, because 213*167+13 = 35584 = 139*256.
    for (int i = 0; i < 256; ++i) noise.append(char((i * 167 + 13) % 256));
    ASSERT_TRUE(noise.contains('\0'));
    const qsizetype zero = noise.indexOf('\0');
    const QString message = Load(noise);
    EXPECT_TRUE(user.materials.empty());
    // Positions are one-based and the count runs to the end of the file: with the zero at index
    // 213 this is byte 214 and 256-213 = 43 bytes.
    EXPECT_TRUE(message.contains(QStringLiteral("с байта %1 (нулевого) до конца файла: %2 байт не текст")
                                     .arg(zero + 1)
                                     .arg(noise.size() - zero)))
        << message.toStdString();
    // Even a file of noise is left unchanged by a load.
    EXPECT_EQ(ReadBytes(FilePath()), noise);

    ASSERT_TRUE(AddUserMaterial(user, Sendust()).written);
    const QByteArray written = ReadBytes(FilePath());
    // The add places its section before the zero byte, not after it, so the unreadable tail stays
    // at the end of the file.
    const QByteArray head = noise.left(zero);
    // The byte before the zero is (212*167+13) mod 256 = 89, not a line break, so a CRLF goes in
    // first. The delete removes the section but keeps that CRLF.
    const bool endsOpen = !head.isEmpty() && !head.endsWith('\n') && !head.endsWith('\r');
    EXPECT_EQ(written, head + (endsOpen ? "\r\n" : "") + kSendustSection + noise.mid(zero));
    ASSERT_EQ(user.materials.size(), 1u);
    EXPECT_EQ(user.materials[0], Sendust());
    ASSERT_TRUE(DeleteUserMaterial(user, Sendust().name).written);
    EXPECT_EQ(ReadBytes(FilePath()), head + (endsOpen ? "\r\n" : "") + noise.mid(zero));
}

// A text without a line break at its end gets one before the new header.
TEST_F(UserMaterialsTest, AddStartsTheHeaderOnALineOfItsOwn)
{
    const QByteArray open = "; last line without a break";
    Load(open);
    ASSERT_TRUE(AddUserMaterial(user, Sendust()).written);
    // The CRLF is added once, ahead of the header; the old last line is otherwise untouched.
    EXPECT_EQ(ReadBytes(FilePath()), open + "\r\n" + kSendustSection);
}

TEST_F(UserMaterialsTest, DeletingAnUnknownNameLeavesTheFileUnwritten)
{
    Load(kSendustSection);
    // "Сендаст" is only the start of the stored name and matches no section. The call still
    // reports written, yet the bytes and the list stay as they were.
    ASSERT_TRUE(DeleteUserMaterial(user, QStringLiteral("Сендаст")).written);
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection);
    EXPECT_EQ(user.materials.size(), 1u);
}

// Two windows on one folder: each change is made to the file as it is now, so neither loses the
// other's material, and the second cannot add a name the first has just taken.
TEST_F(UserMaterialsTest, TwoWindowsKeepEachOthersAdds)
{
    // Both objects load before either adds, so neither has seen the other's material yet.
    Load();
    UserMaterials other;
    other.libraryNames = kLibrary;
    LoadUserMaterials(other, FilePath());

    ASSERT_TRUE(AddUserMaterial(user, Sendust()).written);
    // other's add reads the file as it is now, so it keeps user's Sendust and other.materials
    // grows to 2.
    ASSERT_TRUE(AddUserMaterial(other, IronPowder()).written);
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection + EncodeCp1251(UserMaterialSectionText(IronPowder())));
    ASSERT_EQ(other.materials.size(), 2u);

    // user's list has no IronPowder, yet the add is refused: the name check runs against the
    // current file, not only the list in memory.
    const FileWriteResult again = AddUserMaterial(user, IronPowder());
    EXPECT_FALSE(again.written);
    EXPECT_EQ(again.error, QStringLiteral("Материал «Mix 26 bench» не добавлен: Материал «Mix 26 bench» уже есть среди ваших "
                                          "материалов: выберите другое название."));
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection + EncodeCp1251(UserMaterialSectionText(IronPowder())));
}

TEST_F(UserMaterialsTest, ReadOnlyFileIsRefusedAndUnchanged)
{
    WriteBytes(FilePath(), kSendustSection);
    ::chmod(QFile::encodeName(FilePath()).constData(), 0444);
    EXPECT_TRUE(Load().isEmpty());
    EXPECT_EQ(user.materials.size(), 1u);

    const FileWriteResult added = AddUserMaterial(user, IronPowder());
    EXPECT_FALSE(added.written);
    EXPECT_EQ(added.error, QStringLiteral("Не удалось записать файл ваших материалов «%1»: файл защищён от записи.\n"
                                          "Файл не изменён.")
                               .arg(FilePath()));
    // A delete is refused just as an add is, and the list in memory stays at one material.
    EXPECT_FALSE(DeleteUserMaterial(user, Sendust().name).written);
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection);
    EXPECT_EQ(user.materials.size(), 1u);
}

TEST_F(UserMaterialsTest, ReadOnlyFolderIsRefusedAndUnchanged)
{
    // Permission bits do not stop the superuser, so the test is skipped when writes would still
    // succeed.
    if (!PermissionBitsStopWrites()) GTEST_SKIP() << "permission bits do not stop the superuser";
    WriteBytes(FilePath(), kSendustSection);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    Load();
    const FileWriteResult added = AddUserMaterial(user, IronPowder());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(added.written);
    EXPECT_TRUE(added.error.contains(QStringLiteral("папка защищена от записи")));
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection);
}

TEST_F(UserMaterialsTest, UnreadableFileIsNeverWritten)
{
    // A folder in the file's place makes the load Unreadable. Every change is then refused, and
    // the folder is never replaced by a file.
    QDir(dir.path()).mkdir(kUserMaterialsFileName);
    const QString message = Load();
    EXPECT_EQ(user.loadStatus, UserMaterialsLoadStatus::Unreadable);
    EXPECT_TRUE(message.contains(QStringLiteral("не удалось прочитать")));
    const FileWriteResult added = AddUserMaterial(user, Sendust());
    EXPECT_FALSE(added.written);
    EXPECT_TRUE(added.error.contains(QStringLiteral("добавление и удаление материалов невозможны")));
    EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

TEST_F(UserMaterialsTest, ChangeWaitsForTheLockAndGivesUpClearly)
{
    Load(kSendustSection);
    QLockFile held(LockFileNameFor(FilePath()));
    // Takes the same lock that the writer uses, with a zero timeout; lockWaitMs then bounds how
    // long the add waits before it gives up. Once the lock is released, the same add succeeds.
    ASSERT_TRUE(held.tryLock(0));
    user.lockWaitMs = 200;
    const FileWriteResult added = AddUserMaterial(user, IronPowder());
    EXPECT_FALSE(added.written);
    EXPECT_TRUE(added.error.contains(QStringLiteral("его сейчас изменяет другая копия программы")));
    EXPECT_EQ(ReadBytes(FilePath()), kSendustSection);
    held.unlock();
    EXPECT_TRUE(AddUserMaterial(user, IronPowder()).written);
}

}  // namespace
