/*
 * Reads the values of "key = value" lines. ValueAfterEquals cuts the value after an "=" and trims
 * its spaces, ValueOfKeyLine checks the key of one line, and FirstKeyValue tries each line, split
 * at LF, in order.
 */
#include "files/KeyValueText.h"

#include <QStringList>

namespace {

// A value runs to the end of its line: any control character up to CR ends it.
bool IsValueEnd(QChar c) { return c.unicode() <= 13; }

}  // namespace

QString ValueAfterEquals(const QString& text, qsizetype equalsPos)
{
    qsizetype begin = equalsPos + 1;
    qsizetype end = begin;
    while (end < text.size() && !IsValueEnd(text[end])) ++end;
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

std::optional<QString> ValueOfKeyLine(const QString& line, const QString& key)
{
    const qsizetype equals = line.indexOf(u'=');
    // A line that begins with "=" or has none holds no key. A CR left by a CR LF line ends the
    // value, since its code is 13.
    if (equals <= 0 || line.left(equals).trimmed() != key) return std::nullopt;
    return ValueAfterEquals(line, equals);
}

std::optional<QString> FirstKeyValue(const QString& text, const QString& key)
{
    for (const QString& line : text.split(u'\n'))
        if (std::optional<QString> value = ValueOfKeyLine(line, key)) return value;
    return std::nullopt;
}
