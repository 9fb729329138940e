#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Whole-file reading and safe whole-file replacement. Every file of the program is read whole and
// written whole within one command; nothing here shows a message, the front ends do.

enum class FileReadStatus {
    Read,        // the bytes are those of the whole file
    Missing,     // there is no file of that name
    Unreadable,  // something of that name exists but cannot be read (permissions, a folder, a device)
    TooLarge,    // longer than the reader's limit: not read at all
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    QByteArray bytes;
    QString error;  // why the file could not be read, in Russian; empty when it was read
};

// With a limit, a file longer than `maxBytes` is refused by its size before a byte of it is read.
FileReadResult ReadWholeFile(const QString& fileName, qint64 maxBytes = -1);

// The text of a file ends at its first zero byte: the bytes before it, all of them when there is none.
QByteArrayView TextBeforeZero(QByteArrayView bytes);

struct FileWriteResult {
    bool written = false;
    QString error;  // why nothing was written, in Russian; empty when written
};

// Whether an existing file and its folder let the file be replaced. A file marked read-only
// (no write permission bit at all) counts as protected for every user, the superuser included,
// as the read-only attribute does on Windows. Empty when the file may be replaced.
QString ReplaceRefusal(const QString& fileName);

// Replaces the file's contents by the bytes, or creates the file: the bytes go to a new file in the
// same folder, are flushed to the disk, and that file is renamed over the old one. The new file
// keeps the old one's mode, and its owner and group as far as this user may set them. On any
// failure the new file is removed and the old one stays exactly as it was.
FileWriteResult ReplaceFileContents(const QString& fileName, QByteArrayView bytes);

// The advisory lock file of a file that is rewritten from what it holds now: hidden, beside the
// file, or beside a symbolic link's target, so that every way to the file meets the same lock.
QString LockFileNameFor(const QString& fileName);

// Why no new file can be written beside the file (a full disk, an exhausted quota), found by
// writing a small one there and removing it again; empty when one can.
QString NewFileRefusal(const QString& fileName);

// The same for a text: encoded in Windows-1251 (a character it cannot hold becomes "?").
FileWriteResult ReplaceTextFile(const QString& fileName, const QString& text);
