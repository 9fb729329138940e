/*
 * Reads, updates and writes the list of recent design files. ReadRecentDesigns skips lines that
 * are not numbered, names that Keepable refuses, and repeats. WithRecentDesign moves a name to the
 * head of the list. RecentDesignsBytes numbers the list again from 1.
 */
#include "files/RecentDesigns.h"

#include "files/Cp1251Codec.h"

namespace {

const QString kSection = QStringLiteral("[RECENT]");

// Reading applies the same rule, so a hand-edited line with blanks around its name is dropped
// rather than listed.
bool Keepable(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'\r') && !name.contains(u'\n') && FitsCp1251(name) &&
           name.trimmed() == name;
}

}  // namespace

QStringList ReadRecentDesigns(const QString& fileName)
{
    const FileReadResult read = ReadWholeFile(fileName);
    if (read.status != FileReadStatus::Read) return {};
    QStringList names;
    // "n=name": the name is everything after the first "=", as the file was written.
    for (QString line : DecodeCp1251(TextBeforeZero(read.bytes)).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const qsizetype equals = line.indexOf(u'=');
        bool numbered = false;
        // The number itself is never compared: "0=a" or "12=b" still counts, and names keep the
        // order of their lines, not of their numbers. The "[RECENT]" header has no "=" and is
        // skipped.
        if (equals > 0) line.left(equals).toInt(&numbered);
        const QString name = numbered ? line.mid(equals + 1) : QString();
        if (Keepable(name) && !names.contains(name)) names << name;
        if (names.size() == kRecentDesigns) break;
    }
    return names;
}

QStringList WithRecentDesign(QStringList names, const QString& name)
{
    if (!Keepable(name)) return names;
    names.removeAll(name);
    names.prepend(name);
    while (names.size() > kRecentDesigns) names.removeLast();
    return names;
}

QByteArray RecentDesignsBytes(const QStringList& names)
{
    QString text = kSection + QStringLiteral("\r\n");
    for (qsizetype i = 0; i < names.size(); ++i) text += QString::number(i + 1) + u'=' + names[i] + QStringLiteral("\r\n");
    return EncodeCp1251(text);
}

FileWriteResult WriteRecentDesigns(const QStringList& names, const QString& fileName)
{
    return ReplaceFileContents(fileName, RecentDesignsBytes(names));
}
