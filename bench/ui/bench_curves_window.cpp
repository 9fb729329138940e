// The window "Графики" keeps up with the main window: a calculation's figures recomputed and the
// open window repainted, and one key press in the main window with both windows beyond the design
// open over the shipped catalogue, from the key to the last paint of every window.
#include "ui/AdviserWindow.h"
#include "ui/ControlIds.h"
#include "ui/CurvesWindow.h"
#include "ui/KalvexDlg.h"
#include "ui/PlotView.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>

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
    for (QAction* action : dialog.MenuBar()->actions())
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

// Enter in the inductance box: the calculation, the adviser's sweep of the whole shipped catalogue,
// the curves, and every paint that follows, until no event is left. The argument says which of the
// two windows are open (1 the adviser, 2 the curves, 3 both), so that each one's share shows.
void BM_KeyPressRound(benchmark::State& state)
{
    Workspace workspace;
    CKalvexDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    const bool adviser = state.range(0) & 1, curves = state.range(0) & 2;
    if (adviser) Trigger(dialog, QStringLiteral("Подбор сердечника"));
    if (curves) Trigger(dialog, QStringLiteral("Графики"));
    QApplication::processEvents();

    auto* inductance = dialog.Controls().Get<QLineEdit>(ControlId::L);
    std::optional<PaintCounter> curvesPainted, adviserPainted;
    if (curves) curvesPainted.emplace(dialog.Curves()->PlotOf(CurvesWindow::Picture::Inductance));
    if (adviser) adviserPainted.emplace(dialog.Adviser()->findChild<PlotView*>(QStringLiteral("adviserPlot")));
    const QString values[] = {QStringLiteral("20"), QStringLiteral("21")};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        inductance->setText(values[turn ^= 1]);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(inductance, &press);
        QApplication::sendEvent(inductance, &release);
        QApplication::processEvents();
    }
    if (adviser && dialog.Adviser()->Busy()) state.SkipWithError("the sweep ran in the background");
    for (const auto* counter : {&curvesPainted, &adviserPainted})
        if (*counter && (*counter)->paints < int(state.iterations()))
            state.SkipWithError("a window did not repaint after a key press");
    if (adviser) state.counters["candidates"] = double(dialog.Adviser()->Candidates().size());
}
BENCHMARK(BM_KeyPressRound)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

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
