#include "files/FileAccess.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

class FileAccess : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(FileAccess, CreatesAndReplacesAFile)
{
    const QString path = Path(QStringLiteral("a.txt"));
    ASSERT_TRUE(ReplaceFileContents(path, "first").written);
    ASSERT_TRUE(ReplaceFileContents(path, "second, longer").written);
    EXPECT_EQ(ReadBytes(path), QByteArray("second, longer"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("a.txt")});
}

TEST_F(FileAccess, KeepsThePermissionsOfTheReplacedFile)
{
    const QString path = Path(QStringLiteral("a.txt"));
    WriteBytes(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_TRUE(ReplaceFileContents(path, "new").written);
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The new file takes the old one's place for its owner and group too, not only for its mode (the
// set-group bit included, which a change of owner would clear). Only the superuser may give a file
// to another user. The owner and the group have different numbers, so that the one given for the
// other shows.
TEST_F(FileAccess, KeepsTheOwnerAndGroupOfTheReplacedFile)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    const uid_t owner = 4241;
    const gid_t group = 4242;
    ASSERT_NE(group, ::getegid());

    const QString path = Path(QStringLiteral("a.txt"));
    WriteBytes(path, "old");
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chown(native.constData(), owner, group), 0);
    ASSERT_EQ(::chmod(native.constData(), 02640), 0);
    ASSERT_TRUE(ReplaceFileContents(path, "new").written);

    struct stat st {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(ReadBytes(path), QByteArray("new"));
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
}

struct SetIdCase {
    const char* name;
    bool groupOfTheWriter;  // the old file's group is one of the writing user's
    mode_t mode;            // of the new file
};

class SetIdBits : public FileAccess, public ::testing::WithParamInterface<SetIdCase> {};

// A user who replaces another user's file cannot give the new file that owner, nor a group the user
// is not in: the new file is the user's own, and a set-user or set-group bit copied from the old one
// would lend it the user's rights. The superuser's file is replaced by the user nobody.
TEST_P(SetIdBits, StayOnlyWithTheOwnerOrGroupKept)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    const struct passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_NE(nobody->pw_gid, gid_t(0));
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::chown(folder.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const QString path = Path(QStringLiteral("a.txt"));
    WriteBytes(path, "old");
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chown(native.constData(), 0, GetParam().groupOfTheWriter ? nobody->pw_gid : 0), 0);
    ASSERT_EQ(::chmod(native.constData(), 06666), 0);

    // The folder is entered before the rights are given up: nobody may not pass its parents.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::chdir(folder.constData()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        ::_exit(ReplaceFileContents(QStringLiteral("a.txt"), "new").written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    struct stat st {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(ReadBytes(path), QByteArray("new"));
    EXPECT_EQ(st.st_uid, nobody->pw_uid);
    EXPECT_EQ(st.st_gid, nobody->pw_gid);
    EXPECT_EQ(st.st_mode & 07777, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Table, SetIdBits,
                         ::testing::Values(SetIdCase{"OwnerAndGroupLost", false, 0666},
                                           SetIdCase{"GroupKept", true, 02666}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileAccess, ReadsWholeFilesAndTellsMissingFromUnreadable)
{
    const QString path = Path(QStringLiteral("a.txt"));
    QByteArray big(250000, 'x');
    WriteBytes(path, big);
    const FileReadResult read = ReadWholeFile(path);
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, big);

    EXPECT_EQ(ReadWholeFile(Path(QStringLiteral("none.txt"))).status, FileReadStatus::Missing);

    const FileReadResult folder = ReadWholeFile(dir.path());
    EXPECT_EQ(folder.status, FileReadStatus::Unreadable);
    EXPECT_FALSE(folder.error.isEmpty());
}

TEST_F(FileAccess, FileWithoutReadPermissionIsUnreadable)
{
    if (!PermissionBitsStopWrites()) GTEST_SKIP() << "permission bits do not stop the superuser";
    const QString path = Path(QStringLiteral("a.txt"));
    WriteBytes(path, "secret");
    ::chmod(QFile::encodeName(path).constData(), 0200);
    const FileReadResult read = ReadWholeFile(path);
    EXPECT_EQ(read.status, FileReadStatus::Unreadable);
    EXPECT_EQ(read.error, QStringLiteral("нет прав доступа"));
}

// A failed replacement leaves the old file whole and no temporary file behind.
struct FaultCase {
    const char* name;
    QString reason;  // the reason the error must give
};

class ReplaceFault : public FileAccess, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Prepares the fault and returns the path to write; the old contents are "old".
    QString Prepare(const std::string& fault)
    {
        const QString path = Path(QStringLiteral("target.txt"));
        if (fault == "ReadOnlyFile") {
            WriteBytes(path, "old");
            ::chmod(QFile::encodeName(path).constData(), 0444);
            return path;
        }
        if (fault == "TargetIsAFolder") {
            QDir(dir.path()).mkdir(QStringLiteral("target.txt"));
            return path;
        }
        if (fault == "FolderIsAFile") {
            WriteBytes(Path(QStringLiteral("plain")), "old");
            return Path(QStringLiteral("plain/target.txt"));
        }
        if (fault == "FolderMissing") return Path(QStringLiteral("nowhere/target.txt"));
        return path;
    }
};

TEST_P(ReplaceFault, KeepsTheOldFileAndSaysWhy)
{
    const QString path = Prepare(GetParam().name);
    const QStringList prepared = FolderEntries(dir.path());
    const QByteArray old = ReadBytes(path);
    const FileWriteResult result = ReplaceFileContents(path, "new contents");
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, GetParam().reason);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderEntries(dir.path()), prepared);
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceFault,
                         ::testing::Values(FaultCase{"ReadOnlyFile", QStringLiteral("файл защищён от записи")},
                                           FaultCase{"TargetIsAFolder", QStringLiteral("под этим именем находится папка")},
                                           FaultCase{"FolderIsAFile", QStringLiteral("в пути к файлу вместо папки стоит файл")},
                                           FaultCase{"FolderMissing", QStringLiteral("папка не найдена")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileAccess, ReadOnlyFolderKeepsTheOldFile)
{
    if (!PermissionBitsStopWrites()) GTEST_SKIP() << "permission bits do not stop the superuser";
    const QString path = Path(QStringLiteral("a.txt"));
    WriteBytes(path, "old");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    const FileWriteResult result = ReplaceFileContents(path, "new");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, QStringLiteral("папка защищена от записи"));
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
}

// A write that fails midway: the file-size limit stops the new file after its first bytes.
TEST_F(FileAccess, WriteFailingMidwayKeepsTheOldFile)
{
    const QString path = Path(QStringLiteral("a.txt"));
    WriteBytes(path, "old");
    const QByteArray big(200000, 'n');

    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limited = saved;
    limited.rlim_cur = 65536;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const FileWriteResult result = ReplaceFileContents(path, big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, QStringLiteral("превышен допустимый размер файла"));
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("a.txt")});
}

TEST_F(FileAccess, WritesThroughASymbolicLink)
{
    const QString real = Path(QStringLiteral("real.txt"));
    const QString link = Path(QStringLiteral("link.txt"));
    WriteBytes(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(ReplaceFileContents(link, "new").written);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(real), QByteArray("new"));
}

TEST_F(FileAccess, TextIsWrittenInWindows1251)
{
    const QString path = Path(QStringLiteral("a.txt"));
    ASSERT_TRUE(ReplaceTextFile(path, QStringLiteral("Ёж 一\r\n")).written);
    EXPECT_EQ(ReadBytes(path), QByteArray("\xA8\xE6 ?\r\n"));
}

}  // namespace
