// kalvex-cli as a script runs it in a loop: each iteration is a whole process, from its start to its
// exit, with its output thrown away. One design over the shipped catalogue sets the scale; the rank
// of a generated catalogue of 1,000 rings (42,000 candidates) as CSV and as JSON is measured
// against it.
#include "GeneratedCatalogue.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs kalvex-cli with these arguments, its output to /dev/null; the exit code, or -1.
int RunCli(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{KALVEX_CLI_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The 1,000-ring catalogue as a file, written once for every benchmark of the run.
const std::string& ThousandRingFile()
{
    static QTemporaryDir folder;
    static const std::string path = [] {
        const QString name = folder.filePath(QStringLiteral("rings.txt"));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly)) file.write(GeneratedCatalogueText(1000).toLatin1());
        return name.toStdString();
    }();
    return path;
}

void Run(benchmark::State& state, const std::vector<std::string>& arguments)
{
    for (auto _ : state)
        if (RunCli(arguments) != 0) state.SkipWithError("kalvex-cli failed");
}

void BM_CliOneDesign(benchmark::State& state) { Run(state, {"--catalogue", KALVEX_SHIPPED_CATALOGUE}); }
BENCHMARK(BM_CliOneDesign)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRankCsvThousandCores(benchmark::State& state) { Run(state, {"--rank", "--csv", "--catalogue", ThousandRingFile()}); }
BENCHMARK(BM_CliRankCsvThousandCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRankJsonThousandCores(benchmark::State& state)
{
    Run(state, {"--rank", "--json", "--catalogue", ThousandRingFile()});
}
BENCHMARK(BM_CliRankJsonThousandCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
