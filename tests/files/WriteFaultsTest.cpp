// Faults while the program rewrites one of its files: the core catalogue (an add or a delete), a
// design file and the settings file. After each fault the old file is intact or the new one
// complete, never a mix; the error says why; and the catalogue in memory agrees with its file.
#include "cores/CoreCatalogue.h"
#include "files/DesignFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <ostream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Writer { CatalogueAdd, CatalogueRemove, DesignFile, SettingsFile };

CoreEntry Ring(const QString& name)
{
    return CoreEntry{name, QStringLiteral("36"), QStringLiteral("23"), QStringLiteral("15"), QStringLiteral("97,5"),
                     QStringLiteral("91,2")};
}

ChokeDesign DesignWithCore(const QString& core)
{
    ChokeDesign design;
    design.core = core;
    design.mater = QStringLiteral("МП140 Россия");
    return design;
}

// The settings file is always written by its bare name, in the current folder.
class InFolder {
public:
    explicit InFolder(const QString& folder) : saved_(QDir::currentPath())
    {
        if (!QDir::setCurrent(folder)) std::abort();
    }
    ~InFolder() { QDir::setCurrent(saved_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString saved_;
};

// One of the program's files in a folder, holding its old contents of about the given size, with
// the write under test and the contents that write must give.
class WrittenFile {
public:
    WrittenFile(Writer writer, const QString& folder, int bytes) : writer_(writer), folder_(folder)
    {
        if (IsCatalogue()) {
            for (int i = 0; oldBytes.size() < bytes; ++i)
                oldBytes += EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Core %1").arg(i, 6, 10, QChar(u'0')))));
            WriteBytes(Path(), oldBytes);
            LoadCatalogue(catalogue, Path());
            FillCoreList(catalogue);
            if (writer == Writer::CatalogueAdd)
                newBytes = oldBytes + EncodeCp1251(CoreRecordText(Ring(QStringLiteral("New"))));
            else
                newBytes = oldBytes.sliced(EncodeCp1251(CoreRecordText(Ring(QStringLiteral("Core 000000")))).size());
        } else {
            const qsizetype padding = qMax(qsizetype(0), bytes - 200);
            oldDesign_ = DesignWithCore(QStringLiteral("Old ") + QString(padding, u'o'));
            newDesign_ = DesignWithCore(QStringLiteral("New ") + QString(padding, u'n'));
            newDesign_.L = QStringLiteral("4,7");
            oldBytes = EncodeCp1251(DesignFileText(oldDesign_));
            newBytes = EncodeCp1251(DesignFileText(newDesign_));
            WriteBytes(Path(), oldBytes);
        }
    }

    bool IsCatalogue() const { return writer_ == Writer::CatalogueAdd || writer_ == Writer::CatalogueRemove; }

    QString Name() const
    {
        if (IsCatalogue()) return kCatalogueFileName;
        return writer_ == Writer::SettingsFile ? kSettingsFileName : QStringLiteral("design.sav");
    }

    QString Path() const { return folder_ + u'/' + Name(); }

    // The write under test, through the program's own writer.
    FileWriteResult Write() { return WriteContents(true); }

    // The write that brings the old contents back.
    FileWriteResult WriteBack() { return WriteContents(false); }

    // The whole message for a failure with the given reason.
    QString ExpectedError(const QString& reason) const
    {
        if (IsCatalogue())
            return QStringLiteral("Не удалось записать файл базы данных сердечников «%1»: %2.\nБаза данных не изменена.")
                .arg(Path(), reason);
        return QStringLiteral("Не удалось записать файл «%1»: %2.").arg(writer_ == Writer::SettingsFile ? Name() : Path(), reason);
    }

    // The catalogue in memory still holds the old text, exactly as its file does.
    void ExpectCatalogueMatchesOldFile() const
    {
        if (!IsCatalogue()) return;
        EXPECT_EQ(catalogue.text, DecodeCp1251(oldBytes));
        EXPECT_EQ(catalogue.text, DecodeCp1251(ReadBytes(Path())));
    }

    void ExpectCatalogueMatchesNewFile() const
    {
        if (!IsCatalogue()) return;
        EXPECT_EQ(catalogue.text, DecodeCp1251(newBytes));
        EXPECT_EQ(catalogue.text, DecodeCp1251(ReadBytes(Path())));
    }

    QByteArray oldBytes;
    QByteArray newBytes;
    CoreCatalogue catalogue;

private:
    FileWriteResult WriteContents(bool forward)
    {
        switch (writer_) {
        case Writer::CatalogueAdd:
            return forward ? AppendCoreRecord(catalogue, Ring(QStringLiteral("New")))
                           : RemoveCoreRecord(catalogue, QStringLiteral("New"));
        case Writer::CatalogueRemove:
            return forward ? RemoveCoreRecord(catalogue, QStringLiteral("Core 000000"))
                           : AppendCoreRecord(catalogue, Ring(QStringLiteral("Core 000000")));
        case Writer::DesignFile: return WriteDesignFile(Path(), forward ? newDesign_ : oldDesign_);
        case Writer::SettingsFile: {
            const InFolder inFolder(folder_);
            return WriteDesignFile(kSettingsFileName, forward ? newDesign_ : oldDesign_);
        }
        }
        return {};
    }

    Writer writer_;
    QString folder_;
    ChokeDesign oldDesign_;
    ChokeDesign newDesign_;
};

// A write refused or failing midway: the old file stays whole, nothing else is left in the folder.
enum class Fault { ReadOnlyFile, ReadOnlyFolder, FullDisk };

struct FaultCase {
    const char* name;
    Writer writer;
    Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class WriteFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override
    {
        if (!mounted_.isEmpty()) ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
    }

    // A folder on a file system of 64 KiB, or an empty text when this process may not mount one.
    QString SmallDisk()
    {
        const QString folder = dir_.filePath(QStringLiteral("disk"));
        QDir().mkdir(folder);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) return {};
        mounted_ = folder;
        return folder;
    }

    // Takes every free block of the file system with one more file.
    static void FillDisk(const QString& folder)
    {
        const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }

    QTemporaryDir dir_;
    QString mounted_;
};

TEST_P(WriteFault, KeepsTheOldFileAndSaysWhy)
{
    const FaultCase& c = GetParam();
    if (c.fault == Fault::ReadOnlyFolder && !PermissionBitsStopWrites())
        GTEST_SKIP() << "permission bits do not stop the superuser";
    QString folder = dir_.path();
    if (c.fault == Fault::FullDisk) {
        folder = SmallDisk();
        if (folder.isEmpty()) GTEST_SKIP() << "mounting a small file system is not permitted here";
    }
    WrittenFile file(c.writer, folder, 8000);
    QString reason;
    switch (c.fault) {
    case Fault::ReadOnlyFile:
        ::chmod(QFile::encodeName(file.Path()).constData(), 0444);
        reason = QStringLiteral("файл защищён от записи");
        break;
    case Fault::ReadOnlyFolder:
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        reason = QStringLiteral("папка защищена от записи");
        break;
    case Fault::FullDisk:
        FillDisk(folder);
        reason = QStringLiteral("на диске нет места");
        break;
    }
    const QStringList entries = FolderEntries(folder);

    const FileWriteResult result = file.Write();
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.error, file.ExpectedError(reason));
    EXPECT_EQ(ReadBytes(file.Path()), file.oldBytes);
    EXPECT_EQ(FolderEntries(folder), entries);
    file.ExpectCatalogueMatchesOldFile();

    // Once the fault is gone the same write goes through, complete.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(file.Path()).constData(), 0644);
    QFile::remove(folder + QStringLiteral("/filler"));
    const FileWriteResult retried = file.Write();
    ASSERT_TRUE(retried.written) << retried.error.toStdString();
    EXPECT_EQ(ReadBytes(file.Path()), file.newBytes);
    file.ExpectCatalogueMatchesNewFile();
}

// A read-only file for the catalogue and a design file is covered beside their writers; here the
// settings file, by its bare name.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteFault,
    ::testing::Values(FaultCase{"SettingsFileReadOnly", Writer::SettingsFile, Fault::ReadOnlyFile},
                      FaultCase{"CatalogueRemoveInReadOnlyFolder", Writer::CatalogueRemove, Fault::ReadOnlyFolder},
                      FaultCase{"DesignFileInReadOnlyFolder", Writer::DesignFile, Fault::ReadOnlyFolder},
                      FaultCase{"SettingsFileInReadOnlyFolder", Writer::SettingsFile, Fault::ReadOnlyFolder},
                      FaultCase{"CatalogueAddOnFullDisk", Writer::CatalogueAdd, Fault::FullDisk},
                      FaultCase{"CatalogueRemoveOnFullDisk", Writer::CatalogueRemove, Fault::FullDisk},
                      FaultCase{"DesignFileOnFullDisk", Writer::DesignFile, Fault::FullDisk},
                      FaultCase{"SettingsFileOnFullDisk", Writer::SettingsFile, Fault::FullDisk}),
    [](const auto& info) { return std::string(info.param.name); });

// A process killed while it writes: a child rewrites a large file for ever through the real writer,
// alternating old and new contents, and is killed while its temporary file is open.
struct KillCase {
    const char* name;
    Writer writer;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KillMidWrite : public ::testing::TestWithParam<KillCase> {
protected:
    QTemporaryDir dir_;
};

// Whether the process holds open a temporary file of a replacement in the folder.
bool HoldsTemporaryFile(pid_t pid, const QString& folder, const QString& name)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    const QString prefix = folder + QStringLiteral("/.") + name + u'.';
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(fds + u'/' + fd).constData(), target, sizeof target - 1);
        if (n <= 0) continue;
        const QString path = QFile::decodeName(QByteArray(target, n));
        if (path.startsWith(prefix) && path.endsWith(QStringLiteral(".tmp"))) return true;
    }
    return false;
}

// Stops the child at a moment its temporary file is open, then kills it; false after 30 s without one.
bool KillWhileWriting(pid_t child, const QString& folder, const QString& name)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (HoldsTemporaryFile(child, folder, name)) {
            ::kill(child, SIGSTOP);
            int status = 0;
            ::waitpid(child, &status, WUNTRACED);
            if (HoldsTemporaryFile(child, folder, name)) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return true;
            }
            ::kill(child, SIGCONT);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return false;
}

TEST_P(KillMidWrite, LeavesTheOldFileOrTheNewOneComplete)
{
    WrittenFile file(GetParam().writer, dir_.path(), 4 << 20);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (;;) {
            file.Write();
            file.WriteBack();
        }
    }
    ASSERT_TRUE(KillWhileWriting(child, dir_.path(), file.Name())) << "the writer was never seen writing";

    const QByteArray now = ReadBytes(file.Path());
    EXPECT_TRUE(now == file.oldBytes || now == file.newBytes) << "a mix of " << now.size() << " bytes";
    if (file.IsCatalogue()) {
        CoreCatalogue fresh;
        EXPECT_EQ(LoadCatalogue(fresh, file.Path()).status, CatalogueLoadStatus::Loaded);
        EXPECT_EQ(fresh.text, DecodeCp1251(now));
    }

    // What the killed writer leaves: its one partial temporary file, hidden, beside the intact file,
    // and for the catalogue the lock it held.
    QStringList leftovers = FolderEntries(dir_.path());
    leftovers.removeOne(file.Name());
    const QString lockName = u'.' + file.Name() + QStringLiteral(".lock");
    if (file.IsCatalogue()) {
        EXPECT_TRUE(leftovers.removeOne(lockName));
    }
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_TRUE(leftovers[0].startsWith(u'.' + file.Name() + u'.') && leftovers[0].endsWith(QStringLiteral(".tmp")))
        << leftovers[0].toStdString();

    // The lock of a writer that is gone does not stop the next add, which leaves no lock behind.
    if (file.IsCatalogue()) {
        const FileWriteResult next = file.Write();
        ASSERT_TRUE(next.written) << next.error.toStdString();
        EXPECT_EQ(ReadBytes(file.Path()), now + EncodeCp1251(CoreRecordText(Ring(QStringLiteral("New")))));
        EXPECT_FALSE(FolderEntries(dir_.path()).contains(lockName));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, KillMidWrite,
                         ::testing::Values(KillCase{"CatalogueAdd", Writer::CatalogueAdd},
                                           KillCase{"DesignFile", Writer::DesignFile},
                                           KillCase{"SettingsFile", Writer::SettingsFile}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
