#include "files/KeyValueText.h"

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
