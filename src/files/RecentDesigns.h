#pragma once

#include "files/FileAccess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The design files last saved or loaded, newest first, in a file of their own beside Kalvex.ini
// (whose format is fixed): "[RECENT]", then "1=name" to "8=name", Windows-1251 with CR LF.

inline const QString kRecentDesignsFileName = QStringLiteral("KalvexRecent.ini");
inline constexpr int kRecentDesigns = 8;

// The names the file lists, in its order; none for a missing or unreadable file.
QStringList ReadRecentDesigns(const QString& fileName = kRecentDesignsFileName);

// The list with the name at its head (once), at most kRecentDesigns long. A name that the file
// could not give back unchanged (a line break, a character Windows-1251 cannot hold) is not added.
QStringList WithRecentDesign(QStringList names, const QString& name);

QByteArray RecentDesignsBytes(const QStringList& names);

// Replaces the file safely; on a failure the old file stays and the result says why.
FileWriteResult WriteRecentDesigns(const QStringList& names, const QString& fileName = kRecentDesignsFileName);
