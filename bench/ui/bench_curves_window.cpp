// The windows beyond the design keep up: "Графики" after a calculation, a key press in the main
// window with both windows beyond the design open over the shipped catalogue, from the key to the
// last paint of every window, the longest hold of the window's thread while the adviser takes a
// sweep of 1,000 rings, and the window "Сравнение" repainting six designs.
#include "GeneratedCatalogue.h"
#include "ui/adviser/AdviserWindow.h"
#include "ui/compare/CompareWindow.h"
#include "ui/shared/ControlIds.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/main/KalvexDlg.h"
#include "ui/materials/MaterialsWindow.h"
#include "ui/materials/UserMaterialsStore.h"
#include "ui/shared/PlotView.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

// A working folder with the shipped catalogue and help text, as the program finds them after ./run.sh.
class Workspace {
public:
    Workspace() : m_previous(QDir::currentPath())
    {
        for (const char* name : {"BaseRingCores.txt", "ReadMe.txt"})
            QFile::copy(QStringLiteral(KALVEX_DATA_DIR "/") + QString::fromLatin1(name),
                        m_dir.filePath(QString::fromLatin1(name)));
        QDir::setCurrent(m_dir.path());
    }
    ~Workspace() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

void Trigger(CKalvexDlg& dialog, const QString& command)
{
    for (QAction* action : dialog.MenuBar()->findChildren<QAction*>())
        if (action->text() == command) action->trigger();
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Two designs in turn, each as the main window leaves it after its calculation: the figures, the
// plots, the winding picture and the table are built anew every time, then the window repaints.
void BM_CurvesWindowFollowsACalculation(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    Trigger(dialog, QStringLiteral("Графики"));
    CurvesWindow* curves = dialog.Curves();
    QApplication::processEvents();

    auto* inductance = dialog.Controls().Get<QLineEdit>(ControlId::L);
    CalculatedDesign runs[2];
    for (int i = 0; i < 2; ++i) {
        inductance->setText(i == 0 ? QStringLiteral("20") : QStringLiteral("21"));
        dialog.OnCalculate();
        runs[i] = *dialog.LastRun();
    }
    curves->hide();  // from here on only the benchmark drives it
    curves->show();
    QApplication::processEvents();

    PaintCounter painted(curves->PlotOf(CurvesWindow::Picture::Inductance));
    int turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        curves->Follow(&runs[turn], runs[turn].design);
        curves->repaint();
    }
    if (curves->Analysis().status != AnalysisStatus::Ready) state.SkipWithError("the design has no figures");
    if (painted.paints < int(state.iterations())) state.SkipWithError("the window did not repaint");
}
BENCHMARK(BM_CurvesWindowFollowsACalculation)->Unit(benchmark::kMillisecond);

// A new tolerance typed in the window "Графики": both corners, the table and the verdict anew, then
// the window repaints.
void BM_CurvesWindowToleranceChange(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    Trigger(dialog, QStringLiteral("Графики"));
    CurvesWindow* curves = dialog.Curves();
    QApplication::processEvents();
    auto* tolerance = curves->findChild<QDoubleSpinBox*>(QStringLiteral("tolerance"));
    if (!tolerance) state.SkipWithError("no tolerance box");

    const double tolerances[] = {7.0, 8.0, 9.0};
    std::size_t next = 0;
    for (auto _ : state) {
        tolerance->setValue(tolerances[next]);
        next = (next + 1) % 3;
        curves->repaint();
    }
    if (curves->Analysis().status != AnalysisStatus::Ready) state.SkipWithError("the design has no figures");
}
BENCHMARK(BM_CurvesWindowToleranceChange)->Unit(benchmark::kMillisecond);

// The window "Сравнение" with six designs pinned: one whole paint of the window, its table of
// forty rows and both plots (six L(I) curves with their marks, eighteen bars).
void BM_CompareWindowRepaint(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    auto* inductance = dialog.Controls().Get<QLineEdit>(ControlId::L);
    for (const char* L : {"20", "25", "30", "40", "50", "60"}) {
        inductance->setText(QString::fromLatin1(L));
        dialog.OnCompare();
    }
    CompareWindow* window = dialog.Compare();
    // A repaint reaches the widgets only once the window stands on the screen.
    QElapsedTimer waited;
    waited.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    if (window->Designs().size() != 6) state.SkipWithError("six designs were not pinned");
    PaintCounter painted(window->InductanceView());
    // The window rendered whole, its table and both plots: a repaint of the window alone leaves its
    // children's pixels as they were on this platform.
    for (auto _ : state) benchmark::DoNotOptimize(window->grab());
    if (painted.paints < int(state.iterations())) state.SkipWithError("the window did not repaint");
}
BENCHMARK(BM_CompareWindowRepaint)->Unit(benchmark::kMillisecond);

// The moment of the last paint of any widget in the windows watched.
class LastPaint : public QObject {
public:
    explicit LastPaint(std::vector<const QWidget*> windows) : m_windows(std::move(windows))
    {
        QApplication::instance()->installEventFilter(this);
    }
    std::chrono::steady_clock::time_point last{};

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            std::find(m_windows.begin(), m_windows.end(), static_cast<QWidget*>(object)->window()) != m_windows.end())
            last = std::chrono::steady_clock::now();
        return false;
    }

private:
    std::vector<const QWidget*> m_windows;
};

// Enter in the inductance box: the calculation, the curves, and every paint of the main window and
// "Графики" that follows, from the key to the last of those paints. The adviser's sweep of the whole
// shipped catalogue starts beside the window's thread; its table and plot follow when it is done,
// and are not part of the round. The argument says which of the two windows are open (1 the adviser,
// 2 the curves, 3 both), so that each one's share shows. With the adviser open, the time from the key
// to its plot painted with the new sweep is taken apart: "adviser_ms" on average, "adviser_max_ms"
// at most.
void BM_KeyPressRound(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    const bool adviser = state.range(0) & 1, curves = state.range(0) & 2;
    if (adviser) Trigger(dialog, QStringLiteral("Подбор сердечника"));
    if (curves) Trigger(dialog, QStringLiteral("Графики"));
    while (adviser && dialog.Adviser()->Busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();

    auto* inductance = dialog.Controls().Get<QLineEdit>(ControlId::L);
    LastPaint painted(curves ? std::vector<const QWidget*>{&dialog, dialog.Curves()} : std::vector<const QWidget*>{&dialog});
    std::optional<PaintCounter> adviserPainted;
    if (adviser) adviserPainted.emplace(dialog.Adviser()->findChild<PlotView*>(QStringLiteral("adviserPlot")));
    const QString values[] = {QStringLiteral("20"), QStringLiteral("21")};
    int turn = 0;
    double adviserSum_ms = 0, adviserMax_ms = 0;
    for (auto _ : state) {
        inductance->setText(values[turn ^= 1]);
        const int adviserBefore = adviser ? adviserPainted->paints : 0;
        const auto pressed = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(inductance, &press);
        QApplication::sendEvent(inductance, &release);
        QApplication::processEvents();
        if (painted.last < pressed) {
            state.SkipWithError("a window did not repaint after a key press");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted.last - pressed).count());
        if (adviser) {
            while (dialog.Adviser()->Busy() || adviserPainted->paints == adviserBefore)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double followed_ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count();
            adviserSum_ms += followed_ms;
            adviserMax_ms = std::max(adviserMax_ms, followed_ms);
        }
    }
    if (adviser) {
        state.counters["candidates"] = double(dialog.Adviser()->Candidates().size());
        state.counters["adviser_ms"] = adviserSum_ms / double(state.iterations());
        state.counters["adviser_max_ms"] = adviserMax_ms;
    }
}
BENCHMARK(BM_KeyPressRound)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime();

// The adviser over the shipped catalogue and a generated one of 1,000 rings with every material
// (536,000 candidates): Enter in the main window, then the event loop runs until the adviser shows
// the new sweep and 200 ms past it, paints included. A timer asks the window's thread every
// millisecond; the longest wait between two of its calls, beyond its interval, is the longest time
// the window's thread was held: no key or paint could be answered sooner. The round's own Enter
// (the main window's calculation and repaint, KeyPressRound above) is not part of it.
void BM_AdviserThousandRingsStall(benchmark::State& state)
{
    Workspace workspace;
    {
        QFile shipped(QStringLiteral("BaseRingCores.txt"));
        if (!shipped.open(QIODevice::Append)) state.SkipWithError("no catalogue");
        shipped.write(GeneratedCatalogueText(1000).toLatin1());
    }
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    Trigger(dialog, QStringLiteral("Подбор сердечника"));
    AdviserWindow* adviser = dialog.Adviser();
    while (adviser->Busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();

    auto* inductance = dialog.Controls().Get<QLineEdit>(ControlId::L);
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick_ns = 0, longest_ns = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest_ns = std::max(longest_ns, now - lastTick_ns);
        lastTick_ns = now;
    });
    bool shown = false;
    QObject::connect(adviser, &AdviserWindow::SweepShown, [&] { shown = true; });
    const QString values[] = {QStringLiteral("20"), QStringLiteral("21")};
    int turn = 0;
    double worst_ms = 0, sum_ms = 0;
    for (auto _ : state) {
        inductance->setText(values[turn ^= 1]);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(inductance, &press);
        QApplication::sendEvent(inductance, &release);
        QApplication::processEvents();  // the main window's own repaint
        shown = false;
        longest_ns = 0;
        lastTick_ns = clock.nsecsElapsed();
        probe.start();
        while (!shown) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 after = clock.nsecsElapsed() + 200'000'000;
        while (clock.nsecsElapsed() < after) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        probe.stop();
        const double stall_ms = std::max<qint64>(0, longest_ns - 1'000'000) / 1e6;
        state.SetIterationTime(stall_ms / 1e3);
        worst_ms = std::max(worst_ms, stall_ms);
        sum_ms += stall_ms;
    }
    state.counters["candidates"] = double(adviser->Candidates().size());
    state.counters["stall_max_ms"] = worst_ms;
    state.counters["stall_mean_ms"] = sum_ms / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_AdviserThousandRingsStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

}  // namespace

// The window "Материалы" opened with the whole library (172 materials and the user's): built,
// filled and rendered whole, table and plot.
void BM_MaterialsWindowOpens(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    UserMaterialsStore store;
    store.Load();
    for (auto _ : state) {
        MaterialsWindow window(dialog.Modal(), store, dialog.Catalogue());
        window.Follow(MaterialsWindow::Target::Main, 100.0);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_MaterialsWindowOpens)->Unit(benchmark::kMillisecond);

// A keystroke in the name filter of "Материалы": the rows filtered anew and the window rendered.
void BM_MaterialsFilterKeystroke(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    UserMaterialsStore store;
    store.Load();
    MaterialsWindow window(dialog.Modal(), store, dialog.Catalogue());
    window.Follow(MaterialsWindow::Target::Main, 100.0);
    window.show();
    QApplication::processEvents();
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("materialsName"));
    if (!name) state.SkipWithError("no name filter");
    const QString typed[] = {QStringLiteral("K"), QStringLiteral("Ko"), QStringLiteral("Koo"), QStringLiteral("Ko")};
    std::size_t next = 0;
    for (auto _ : state) {
        name->setText(typed[next]);
        next = (next + 1) % 4;
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_MaterialsFilterKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
