#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// How a CSV file is written for its reader. Scripts read RFC 4180 (commas, decimal points, plain
// UTF-8); a spreadsheet opened under a locale whose decimal separator is a comma splits fields at
// semicolons and reads numbers with commas, and takes a file as UTF-8 only after a byte-order mark.
struct CsvDialect {
    QChar separator = u',';
    QChar decimalMark = u'.';
    bool byteOrderMark = false;
};

// RFC 4180 as kalvex-cli writes it.
inline constexpr CsvDialect kRfc4180Csv{};

// The dialect of a file saved from a window for a spreadsheet, after the system locale's decimal
// separator: UTF-8 with a byte-order mark, and `;` with decimal commas where the decimal separator
// is a comma.
CsvDialect SpreadsheetCsvDialect(QChar localeDecimalPoint);

// A number written with a point, with the dialect's decimal mark.
QString CsvNumberIn(const QString& number, const CsvDialect& dialect);

// The text as the file's bytes: UTF-8, behind a byte-order mark when the dialect asks for one.
QByteArray CsvFileBytes(const QString& text, const CsvDialect& dialect);

// The dialect in a few words for the save dialog: "UTF-8, разделитель «;», десятичная запятая".
QString CsvDialectDescription(const CsvDialect& dialect);
