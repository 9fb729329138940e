#pragma once

#include "cli/CliOptions.h"
#include "cores/CoreCatalogue.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

// What kalvex-cli says and how it ends, shared by its commands.

enum CliExitStatus { kExitCompleted = 0, kExitStopped = 1, kExitUsage = 2 };

// The bytes as they are, flushed at once (a script may read them before the program ends).
void Print(FILE* stream, const QByteArray& bytes);

// "kalvex-cli: <error>" on the standard error; returns the status to exit with.
int Fail(int status, const QString& error);

// The catalogue the options name, or the one of the working folder, loaded and listed. When it is
// missing or unreadable, `failure` holds the exit status, the reason already said.
struct CliCatalogue {
    CoreCatalogue catalogue;
    QString file;
    std::optional<int> failure;
};
CliCatalogue LoadCliCatalogue(const CliOptions& options);
