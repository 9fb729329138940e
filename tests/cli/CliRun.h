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
