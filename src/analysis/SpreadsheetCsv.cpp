/*
 * Chooses the CSV dialect for a spreadsheet from the locale's decimal point and applies it. It
 * converts point-decimal numbers to the dialect's mark, and encodes the text as UTF-8, with a
 * byte-order mark when the dialect asks for one.
 */
#include "analysis/SpreadsheetCsv.h"

#include <QCoreApplication>

CsvDialect SpreadsheetCsvDialect(QChar localeDecimalPoint)
{
    // With decimal commas, fields are split at semicolons so that a number such as 1,5 stays in
    // one field. Both dialects set the byte-order mark.
    if (localeDecimalPoint == u',') return {u';', u',', true};
    return {u',', u'.', true};
}

QString CsvNumberIn(const QString& number, const CsvDialect& dialect)
{
    if (dialect.decimalMark == u'.') return number;
    // Every point is replaced in a copy, so "1.25" becomes "1,25".
    return QString(number).replace(u'.', dialect.decimalMark);
}

QByteArray CsvFileBytes(const QString& text, const CsvDialect& dialect)
{
    QByteArray bytes = dialect.byteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

QString CsvDialectDescription(const CsvDialect& dialect)
{
    const QString encoding = dialect.byteOrderMark ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8");
    return dialect.decimalMark == u','
               ? QCoreApplication::translate("Csv", "%1, разделитель «%2», десятичная запятая").arg(encoding, QString(dialect.separator))
               : QCoreApplication::translate("Csv", "%1, разделитель «%2», десятичная точка").arg(encoding, QString(dialect.separator));
}
