/*
 * Shared output helpers: Print writes raw bytes and flushes at once, Fail prints the prefixed
 * error to standard error and returns the exit status, and LoadCliCatalogue resolves the catalogue
 * file name, loads it, and either records a failure status or fills the core list.
 */
#include "cli/CliOutput.h"

#include "cores/CoreCatalogue.h"

#include <QCoreApplication>

void Print(FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int Fail(int status, const QString& error)
{
    Print(stderr, (QStringLiteral("kalvex-cli: ") + error + u'\n').toUtf8());
    return status;
}

CliCatalogue LoadCliCatalogue(const CliOptions& options)
{
    CliCatalogue result;
    result.file = options.catalogue.isEmpty() ? kCatalogueFileName : options.catalogue;
    const CatalogueLoadResult loaded = LoadCatalogue(result.catalogue, result.file);
    // A missing file gets a translated message naming the file, and an unreadable one gets the
    // loader's own message; both end with kExitUsage.
    if (loaded.status == CatalogueLoadStatus::Missing)
        result.failure = Fail(kExitUsage, QCoreApplication::translate("Cli", "нет файла базы данных сердечников «%1»").arg(result.file));
    else if (loaded.status == CatalogueLoadStatus::Unreadable)
        result.failure = Fail(kExitUsage, loaded.message);
    else
        FillCoreList(result.catalogue);
    return result;
}
