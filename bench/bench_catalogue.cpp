// The catalogue at its traditional size limit: 99,999 bytes of records, loaded and listed, then one
// add and one delete, each with its safe rewrite of the whole file.

#include "cores/CoreCatalogue.h"
#include "files/Cp1251Codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Records of realistic names and values, padded with a comment line to exactly 99,999 bytes.
QByteArray FullCatalogue()
{
    QByteArray bytes;
    for (int i = 0;; ++i) {
        const CoreEntry entry{QStringLiteral("Кольцо К%1x%2x%3 МП140").arg(10 + i % 90).arg(5 + i % 40).arg(i),
                              QStringLiteral("27,69"), QStringLiteral("14,1"), QStringLiteral("11,94"),
                              QStringLiteral("65,4"), QStringLiteral("63,5")};
        const QByteArray record = EncodeCp1251(CoreRecordText(entry));
        if (bytes.size() + record.size() > 99999 - 4) break;
        bytes += record;
    }
    bytes += "; " + QByteArray(99999 - bytes.size() - 4, '-') + "\r\n";
    return bytes;
}

struct Folder {
    QTemporaryDir dir;
    QString file = dir.filePath(kCatalogueFileName);
    explicit Folder(const QByteArray& bytes)
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) abort();
    }
};

void LoadAndList(benchmark::State& state)
{
    const QByteArray bytes = FullCatalogue();
    Folder folder(bytes);
    for (auto _ : state) {
        CoreCatalogue catalogue;
        LoadCatalogue(catalogue, folder.file);
        FillCoreList(catalogue);
        benchmark::DoNotOptimize(catalogue.coreList.size());
    }
    state.counters["bytes"] = double(bytes.size());
}

// One add (append and rewrite) and, separately timed, one delete of a record from the middle.
void AddCore(benchmark::State& state)
{
    Folder folder(FullCatalogue());
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, folder.file);
    FillCoreList(catalogue);
    const CoreEntry entry{QStringLiteral("Новое кольцо"), QStringLiteral("36"), QStringLiteral("23"),
                          QStringLiteral("15"), QStringLiteral("97,5"), QStringLiteral("91,2")};
    for (auto _ : state) {
        if (!AppendCoreRecord(catalogue, entry).written) state.SkipWithError("add failed");
        FillCoreList(catalogue);
        state.PauseTiming();
        RemoveCoreRecord(catalogue, entry.name);
        state.ResumeTiming();
    }
}

void DeleteCore(benchmark::State& state)
{
    Folder folder(FullCatalogue());
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, folder.file);
    FillCoreList(catalogue);
    const QString name = catalogue.coreList[catalogue.coreList.size() / 2];
    const CoreEntry entry = ReadCoreEntry(catalogue, name);
    for (auto _ : state) {
        if (!RemoveCoreRecord(catalogue, name).written) state.SkipWithError("delete failed");
        FillCoreList(catalogue);
        state.PauseTiming();
        AppendCoreRecord(catalogue, entry);
        state.ResumeTiming();
    }
}

BENCHMARK(LoadAndList)->Unit(benchmark::kMillisecond);
BENCHMARK(AddCore)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteCore)->Unit(benchmark::kMillisecond);

}  // namespace
