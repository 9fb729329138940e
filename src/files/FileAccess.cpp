#include "files/FileAccess.h"

#include "files/Cp1251Codec.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A short Russian reason for an error number of the file system.
QString ReasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("Files", "нет прав доступа");
    case EROFS: return QCoreApplication::translate("Files", "диск или папка доступны только для чтения");
    case ENOSPC: return QCoreApplication::translate("Files", "на диске нет места");
    case EDQUOT: return QCoreApplication::translate("Files", "исчерпана дисковая квота");
    case EFBIG: return QCoreApplication::translate("Files", "превышен допустимый размер файла");
    case ENOENT: return QCoreApplication::translate("Files", "папка не найдена");
    case ENOTDIR: return QCoreApplication::translate("Files", "в пути к файлу вместо папки стоит файл");
    case EISDIR: return QCoreApplication::translate("Files", "под этим именем находится папка");
    case ENAMETOOLONG: return QCoreApplication::translate("Files", "слишком длинное имя файла");
    case EIO: return QCoreApplication::translate("Files", "ошибка ввода-вывода");
    case EBUSY:
    case ETXTBSY: return QCoreApplication::translate("Files", "файл занят другой программой");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QByteArray NativePath(const QString& fileName) { return QFile::encodeName(fileName); }

QString NotRegularFile() { return QCoreApplication::translate("Files", "это не обычный файл"); }

QString FolderOf(const QString& fileName)
{
    const QString folder = QFileInfo(fileName).path();
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// A hidden file beside the target: ".name" and the suffix.
QString HiddenBeside(const QString& target, const QString& suffix)
{
    return FolderOf(target) + QStringLiteral("/.") + QFileInfo(target).fileName() + suffix;
}

// The file a write must replace: the target of a symbolic link, so that the link stays a link.
QString ReplacementTarget(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty()) return target;
    }
    return fileName;
}

bool WriteAll(int fd, QByteArrayView bytes, int& error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += n;
    }
    return true;
}

// The new file takes the place of the old: same owner and group where this user may give them (a
// user may give a file only a group of their own), and then the same mode, since a change of owner
// clears the set-user and set-group bits. Where the owner (the group) cannot be kept, the new file
// stays this user's (in this user's group) and the set-user (set-group) bit is not carried over: it
// would lend this user's rights, not the old owner's. A file system without owners or modes is no
// fault.
void KeepOwnerAndMode(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        mode &= mode_t(~S_ISUID);
        if (::fchown(fd, uid_t(-1), old.st_gid) != 0) mode &= mode_t(~S_ISGID);
    }
    (void)::fchmod(fd, mode);
}

}  // namespace

FileReadResult ReadWholeFile(const QString& fileName, qint64 maxBytes)
{
    FileReadResult result;
    const QByteArray path = NativePath(fileName);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        const int error = errno;
        result.status = error == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable;
        if (result.status == FileReadStatus::Unreadable) result.error = ReasonOf(error);
        return result;
    }
    // A folder, a pipe or a device is never taken for a text file: opening a pipe would wait forever.
    if (!S_ISREG(st.st_mode)) {
        result.status = FileReadStatus::Unreadable;
        result.error = S_ISDIR(st.st_mode) ? ReasonOf(EISDIR) : NotRegularFile();
        return result;
    }
    const bool limited = maxBytes >= 0;
    if (limited && st.st_size > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = FileReadStatus::Unreadable;
        result.error = ReasonOf(errno);
        return result;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadStatus::Unreadable;
            result.error = ReasonOf(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        bytes.append(buffer, n);
        // A file that grows while it is read is refused all the same.
        if (limited && bytes.size() > maxBytes) {
            ::close(fd);
            result.status = FileReadStatus::TooLarge;
            return result;
        }
    }
    ::close(fd);
    result.status = FileReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

QByteArrayView TextBeforeZero(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.first(zero);
}

QString ReplaceRefusal(const QString& fileName)
{
    const QString target = ReplacementTarget(fileName);
    struct stat st {};
    if (::stat(NativePath(target).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return ReasonOf(EISDIR);
        if (!S_ISREG(st.st_mode)) return NotRegularFile();
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(NativePath(target).constData(), W_OK) != 0)
            return QCoreApplication::translate("Files", "файл защищён от записи");
    } else if (errno != ENOENT) {
        return ReasonOf(errno);
    }
    const QByteArray folder = NativePath(FolderOf(target));
    if (::stat(folder.constData(), &st) != 0) return ReasonOf(errno);
    if (!S_ISDIR(st.st_mode)) return ReasonOf(ENOTDIR);
    if (::access(folder.constData(), W_OK | X_OK) != 0) return QCoreApplication::translate("Files", "папка защищена от записи");
    return {};
}

FileWriteResult ReplaceFileContents(const QString& fileName, QByteArrayView bytes)
{
    FileWriteResult result;
    const QString target = ReplacementTarget(fileName);
    if (const QString refusal = ReplaceRefusal(target); !refusal.isEmpty()) {
        result.error = refusal;
        return result;
    }

    // The new contents go to a file of their own beside the old one; only a complete file replaces it.
    struct stat old {};
    const bool hadOld = ::stat(NativePath(target).constData(), &old) == 0;
    QByteArray tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
        tempPath = NativePath(HiddenBeside(target, u'.' + suffix + QStringLiteral(".tmp")));
        fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        result.error = ReasonOf(errno);
        return result;
    }

    int error = 0;
    bool ok = WriteAll(fd, bytes, error);
    if (ok && hadOld) KeepOwnerAndMode(fd, old);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(tempPath.constData(), NativePath(target).constData()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tempPath.constData());
        result.error = ReasonOf(error);
        return result;
    }
    // The rename itself reaches the disk with the folder.
    if (const int dirFd = ::open(NativePath(FolderOf(target)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    result.written = true;
    return result;
}

QString LockFileNameFor(const QString& fileName)
{
    return HiddenBeside(ReplacementTarget(fileName), QStringLiteral(".lock"));
}

QString NewFileRefusal(const QString& fileName)
{
    const QByteArray probe = NativePath(HiddenBeside(ReplacementTarget(fileName), QStringLiteral(".probe")));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? QString() : ReasonOf(errno);
    int error = 0;
    const bool written = WriteAll(fd, "?", error) && ::fsync(fd) == 0;
    if (!written && error == 0) error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return written ? QString() : ReasonOf(error);
}

FileWriteResult ReplaceTextFile(const QString& fileName, const QString& text)
{
    return ReplaceFileContents(fileName, EncodeCp1251(text));
}
