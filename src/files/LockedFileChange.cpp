#include "files/LockedFileChange.h"

#include "files/Cp1251Codec.h"

#include <QCoreApplication>
#include <QLockFile>

namespace {

QString LockFailure(const QLockFile& lock, const QString& fileName)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QCoreApplication::translate("Files", "его сейчас изменяет другая копия программы; повторите попытку");
    case QLockFile::PermissionError:
        return QCoreApplication::translate("Files", "нет прав на создание файла блокировки рядом с ним");
    default:
        break;
    }
    // The lock file could be made but not written: most often the disk is full.
    const QString reason = NewFileRefusal(fileName);
    return reason.isEmpty() ? QCoreApplication::translate("Files", "не удалось создать файл блокировки рядом с ним")
                            : reason;
}

}  // namespace

LockedChangeResult ChangeFileUnderLock(const QString& fileName, int lockWaitMs, const TextChangeFunction& change)
{
    LockedChangeResult result;
    // A protected file or folder is named as such, not as a lock that cannot be made there.
    if (const QString refusal = ReplaceRefusal(fileName); !refusal.isEmpty()) {
        result.failure = refusal;
        return result;
    }
    QLockFile lock(LockFileNameFor(fileName));
    if (!lock.tryLock(lockWaitMs)) {
        result.failure = LockFailure(lock, fileName);
        return result;
    }

    const FileReadResult read = ReadWholeFile(fileName);
    result.readStatus = read.status;
    if (read.status == FileReadStatus::Unreadable) {
        result.failure = QCoreApplication::translate("Files", "его не удалось прочитать заново (%1)").arg(read.error);
        return result;
    }
    // A file removed meanwhile counts as empty: an add creates it anew.
    const QByteArrayView textBytes = TextBeforeZero(read.bytes);
    const QByteArrayView bytesAfterZero = QByteArrayView(read.bytes).sliced(textBytes.size());
    const TextChange changed = change(DecodeCp1251(textBytes));
    if (!changed.refusal.isEmpty()) {
        result.refusal = changed.refusal;
        return result;
    }
    const QByteArray encoded = EncodeCp1251(changed.text);

    // A change that changes nothing leaves the file alone, and a missing one missing.
    result.changed = QByteArrayView(encoded) != textBytes;
    if (result.changed) {
        const FileWriteResult written = ReplaceFileContents(fileName, encoded + bytesAfterZero.toByteArray());
        if (!written.written) {
            result.failure = written.error;
            return result;
        }
    }
    result.written = true;
    result.text = DecodeCp1251(encoded);
    result.textAfterZero = DecodeCp1251(bytesAfterZero);
    return result;
}
