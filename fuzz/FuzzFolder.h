#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A private folder for the targets that must go through real files, made once per process and
// removed at exit. It lies in RAM where the system offers it, so that the flush to disk of every
// safe replacement costs nothing and a target keeps thousands of executions per second.
inline const QString& FuzzFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kalvex-fuzz-XXXXXX")
                                                                     : QDir::tempPath() + QStringLiteral("/kalvex-fuzz-XXXXXX"));
    static const QString path = dir.isValid() ? dir.path() : (std::abort(), QString());
    return path;
}

inline void WriteRawFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

inline QByteArray ReadRawFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}
