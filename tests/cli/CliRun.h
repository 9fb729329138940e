#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs of the built kalvex-cli.

inline const QString kProgram = QStringLiteral(KALVEX_CLI_PROGRAM);
inline const QString kWorkedCatalogue = QStringLiteral(KALVEX_CLI_FIXTURES "/worked-example.txt");

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline CliRun RunCli(const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(kProgram, arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The worked example: its ring from the fixture catalogue, material -26.
inline const QStringList kWorkedArguments = {QStringLiteral("--catalogue"), kWorkedCatalogue,
                                             QStringLiteral("--set"),       QStringLiteral("core=worked"),
                                             QStringLiteral("--set"),       QStringLiteral("mater=-26 желтый-белый MicroMetals")};
