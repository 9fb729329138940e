#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <string>
#include <vector>

// Files that a design load must refuse, made from a good file's bytes. Each case names the part of
// the message that says why.
struct BadDesignFileCase {
    const char* name;
    QByteArray bytes;
    const char* reason;  // UTF-8
};

// The same bytes every run: noise with zero bytes and control characters among them.
inline QByteArray NoiseBytes(qsizetype size)
{
    QRandomGenerator generator(20261217);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) b = char(generator.bounded(256));
    return bytes;
}

// Whatever a file holds, once it is longer than the load's limit; sparse, so that it costs no disk
// and no time.
inline void WriteSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size)) abort();
}

// A file of 200 MB: refused by its size, never read.
inline constexpr const char* kTooLargeCase = "TooLarge";

// Writes a case's file; the one too large is written sparse.
inline void WriteCaseFile(const QString& path, const BadDesignFileCase& c)
{
    if (std::string(c.name) == kTooLargeCase)
        WriteSparseFile(path, 200LL * 1024 * 1024);
    else
        WriteBytes(path, c.bytes);
}

// The faults of a file that is no design file at all, whatever the format: `good` is a good file.
inline std::vector<BadDesignFileCase> NotADesignFileCases(const QByteArray& good)
{
    QByteArray withZero = good;
    withZero.insert(good.indexOf('\n') + 1, QByteArray("\0", 1));
    QByteArray withEscape = good;
    withEscape.insert(good.indexOf('\n') + 1, "\x1b[1m");
    return {
        {"RandomBytes", NoiseBytes(4096), "это не файл"},
        {"AZeroByte", withZero, "в нем есть нулевые байты"},
        {"AControlCharacter", withEscape, "в нем есть управляющие символы, это не текст"},
        {"NoKnownKey", Cp("Список покупок\r\nхлеб = 2\r\nмолоко = 1\r\n"), "ни с одним известным ключом"},
        {"AnEmptyFile", QByteArray(), "ни с одним известным ключом"},
        {kTooLargeCase, QByteArray(), "файл больше 64 КБ"},
    };
}
