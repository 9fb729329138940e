#pragma once

#include "files/Cp1251Codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// Windows-1251 bytes of a UTF-8 literal.
inline QByteArray Cp(const char* utf8) { return EncodeCp1251(QString::fromUtf8(utf8)); }

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
    file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// The names in a folder, to see that no temporary file was left behind.
inline QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Whether permission bits stop this process: they do not for the superuser.
inline bool PermissionBitsStopWrites()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ::chmod(folder.constData(), 0555);
    const bool writable = ::access(folder.constData(), W_OK) == 0;
    ::chmod(folder.constData(), 0755);
    return !writable;
}
