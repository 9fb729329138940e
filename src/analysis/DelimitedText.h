#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's one writer of delimited tables: the command line's design, ranking and comparison
// tables, and the tab-separated texts put on the clipboard for a spreadsheet.
//   CSV by RFC 4180: fields separated by commas; a field holding a comma, a double quote, a carriage
//   return or a line feed stands in double quotes, its quotes doubled; rows end with CR LF.
//   TSV: fields separated by tabs, never quoted; a tab or a line break inside a text becomes a blank
//   so that every row keeps its columns; rows end with LF, as the text tools of a terminal expect.
enum class TableFormat { Csv, Tsv };

QString DelimitedField(const QString& text, TableFormat format);

// A CSV field with the given separator (a comma by RFC 4180; a spreadsheet's `;` under a locale with
// decimal commas): quoted, its quotes doubled, when it holds the separator, a quote or a line break.
QString CsvField(const QString& text, QChar separator);

// One CSV row with the given separator: the fields as CsvField gives them, ended with CR LF.
QString CsvRow(const QStringList& fields, QChar separator);
char FieldSeparator(TableFormat format);
const char* RowEnd(TableFormat format);

// One row: the fields, each as DelimitedField gives it, separated and ended.
QString DelimitedRow(const QStringList& fields, TableFormat format);
