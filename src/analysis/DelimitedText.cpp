/*
 * Builds delimited text rows for export. CSV fields are quoted only when needed, while TSV fields
 * have their tabs and line breaks turned into spaces. JoinedRow puts fields together with the
 * separator and ends each row with CR LF for CSV or LF for TSV.
 */
#include "analysis/DelimitedText.h"

#include <algorithm>

QString DelimitedField(const QString& text, TableFormat format)
{
    // TSV has no quoting, so a tab or line break would split the field or the row; "a\tb" becomes
    // "a b".
    if (format == TableFormat::Tsv) {
        QString field = text;
        for (QChar& c : field)
            if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f') c = u' ';
        return field;
    }
    return CsvField(text, u',');
}

QString CsvField(const QString& text, QChar separator)
{
    // Quotes only when the field holds the separator, a quote or a line break; inner quotes are
    // doubled, so a"b becomes "a""b".
    const bool quoted = std::any_of(text.begin(), text.end(),
                                    [separator](QChar c) { return c == separator || c == u'"' || c == u'\r' || c == u'\n'; });
    if (!quoted) return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

char FieldSeparator(TableFormat format) { return format == TableFormat::Csv ? ',' : '\t'; }

const char* RowEnd(TableFormat format) { return format == TableFormat::Csv ? "\r\n" : "\n"; }

namespace {

// The fields, each as `field` gives it, separated and ended.
template <class FieldOf>
QString JoinedRow(const QStringList& fields, QChar separator, FieldOf field, const char* end)
{
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) row += separator;
        row += field(fields[i]);
    }
    // An empty list still yields the row end alone.
    return row + QLatin1String(end);
}

}  // namespace

QString CsvRow(const QStringList& fields, QChar separator)
{
    return JoinedRow(fields, separator, [separator](const QString& text) { return CsvField(text, separator); },
                     RowEnd(TableFormat::Csv));
}

QString DelimitedRow(const QStringList& fields, TableFormat format)
{
    return JoinedRow(fields, QLatin1Char(FieldSeparator(format)),
                     [format](const QString& text) { return DelimitedField(text, format); }, RowEnd(format));
}
