// The window adds no lag of its own: one "Рассчитать!" with the refresh of every control, and the
// start-up of the program to its first shown window beside that of an empty Qt dialog.
#include "ui/shared/ControlIds.h"
#include "ui/main/KalvexDlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A working folder with the shipped catalogue, as the program finds it after ./run.sh.
class Workspace {
public:
    Workspace()
    {
        QFile::copy(QStringLiteral(KALVEX_DATA_DIR "/BaseRingCores.txt"), m_dir.filePath(QStringLiteral("BaseRingCores.txt")));
    }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

void BM_OnCalculateWithRefresh(benchmark::State& state)
{
    Workspace workspace;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workspace.Path());
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    QApplication::processEvents();
    // Two inductances in turn, so that every run writes new texts into the result fields.
    auto* inductance = dialog.Controls().Get<QLineEdit>(ControlId::L);
    const QString values[] = {QStringLiteral("20"), QStringLiteral("21")};
    int turn = 0;
    for (auto _ : state) {
        inductance->setText(values[turn ^= 1]);
        dialog.OnCalculate();
        benchmark::DoNotOptimize(dialog.Design().result.N);
    }
    if (dialog.LastOutcome() != RunOutcome::Completed)
        state.SkipWithError("the default design did not complete");
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OnCalculateWithRefresh)->Unit(benchmark::kMicrosecond);

double StartUpMilliseconds(const QString& folder, const QStringList& arguments)
{
    // A display server is still tearing down the previous client for a few milliseconds after it
    // ends; each start gets a quiet display.
    QThread::msleep(100);
    QProcess probe;
    probe.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(KALVEX_STARTUP_PROBE), arguments);
    probe.waitForFinished(30000);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return -1;
    return elapsed;
}

// All start in turn within each iteration, so that the machine's load falls on each alike. Beside
// the empty dialog of the target stand a dialog with one line of text (the first text of any window
// loads the font configuration and database, which an empty dialog never does) and the window's 110
// controls as stock Qt widgets with nothing behind them: what any Qt rendition of this window costs.
void BM_StartUpToFirstWindow(benchmark::State& state)
{
    Workspace workspace;
    const QString modes[] = {QString(), QStringLiteral("empty"), QStringLiteral("label"), QStringLiteral("controls")};
    double total[std::size(modes)] = {};
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(modes); ++i) {
            const double ms = StartUpMilliseconds(workspace.Path(), modes[i].isEmpty() ? QStringList() : QStringList{modes[i]});
            if (ms < 0) {
                state.SkipWithError("a start-up probe failed");
                return;
            }
            total[i] += ms;
        }
    }
    const double n = double(state.iterations());
    const auto& [kalvex, empty, label, controls] = total;
    state.counters["kalvex_ms"] = kalvex / n;
    state.counters["empty_dialog_ms"] = empty / n;
    state.counters["one_label_dialog_ms"] = label / n;
    state.counters["stock_controls_ms"] = controls / n;
    state.counters["ratio_to_empty"] = kalvex / empty;
    state.counters["label_to_empty"] = label / empty;
    state.counters["stock_controls_to_empty"] = controls / empty;
    state.counters["ratio_to_stock_controls"] = kalvex / controls;
}
BENCHMARK(BM_StartUpToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Headless without a display, also for the probes, which inherit the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
