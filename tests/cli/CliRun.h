#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The catalogue of the worked example, and the arguments that calculate it: its ring and material.
inline const QString kWorkedCatalogue = QStringLiteral(KALVEX_CLI_FIXTURES "/worked-example.txt");
inline const QStringList kWorkedArguments = {QStringLiteral("--catalogue"), kWorkedCatalogue, QStringLiteral("--set"),
                                             QStringLiteral("core=worked"), QStringLiteral("--set"),
                                             QStringLiteral("mater=-26 желтый-белый MicroMetals")};

// One run of the built kalvex-cli: its exit code, standard output and standard error.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline CliRun RunCli(const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KALVEX_CLI_PROGRAM), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The standard output read as one JSON object; a parse error fails the test.
inline QJsonObject Json(const CliRun& run)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc.object();
}

// The records of a CSV text by RFC 4180: every record ends with CR LF; a quoted field may hold
// commas, doubled quotes and line breaks. A line feed without its carriage return outside quotes
// fails the test.
inline QList<QStringList> CsvRecords(const QByteArray& out)
{
    const QString text = QString::fromUtf8(out);
    QList<QStringList> records;
    QStringList record(1);
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') record.last() += text[++i];
            else if (c == u'"') quoted = false;
            else record.last() += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.append(QString());
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            records.append(record);
            record = QStringList(1);
            ++i;
        } else {
            EXPECT_NE(c, u'\n') << "a line feed without CR at " << i;
            record.last() += c;
        }
    }
    EXPECT_EQ(record, QStringList(1)) << "the last record does not end with CR LF";
    return records;
}
