#pragma once

#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "analysis/DesignAnalysis.h"
#include "calc/MaterialLibrary.h"
#include "calc/ChokeDesign.h"
#include "cores/CoreCatalogue.h"
#include "pfc/PfcDesign.h"
#include "ui/adviser/AdviserView.h"

#include <QFutureWatcher>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class AdviserTableModel;
class MaterialFilterBox;
class PlotView;
class ZoomPlotView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QThreadPool;
class QTimer;

// The window "Подбор сердечника": every core × material × stack of the catalogue for the main
// window's electrical inputs, as a sortable table and a plot of total loss against volume with the
// Pareto front of the candidates shown, under the user's filters, ranked by the total loss or, over
// the operating range the window "Графики" holds, by the worst corner's loss or the hottest corner's
// rise. It follows the main window: each calculation there sweeps again beside the window's thread,
// never holding it up; a sweep overtaken by newer inputs is stopped and dropped.
class AdviserWindow : public QWidget {
    Q_OBJECT
public:
    // Whose inputs the candidates are calculated for: the main window's design or the PFC choke's.
    enum class Source { Main, Pfc };

    explicit AdviserWindow(QWidget* parent = nullptr);
    ~AdviserWindow() override;

    // New inputs or a changed catalogue: sweeps again.
    void Follow(const ChokeDesign& design, const CoreCatalogue& catalogue);
    // The tolerance and the operating range the range's ranking takes; sweeps again when it ranks by them.
    void SetRange(const AnalysisSettings& settings);
    // New inputs of the PFC choke: sweeps again when they are the ones chosen.
    void FollowPfc(const PfcDesign& design);
    // The user added or deleted a material of their own: the filter's makers and the sweep anew.
    void MaterialsChanged();

    // Chooses whose inputs the next sweep is for, as the list at the top of the window does; the
    // sweep itself comes with the next Follow.
    void SetSource(Source source);
    Source CurrentSource() const;

    // How long a sweep runs before the window shows that it works.
    void SetBusySignDelay(std::chrono::milliseconds delay);

    // A sweep runs, or the rows and the plot of new candidates or filters are being made.
    bool Busy() const { return m_job != nullptr || m_viewWaiting; }
    const CandidateList& Candidates() const { return *m_shown.candidates; }
    std::span<const AdviserCore> Cores() const;

signals:
    // The user asks for this core, material and stack in the main window.
    void ApplyRequested(const QString& core, const QString& material, int stack);
    // The same for a candidate of the PFC choke, in its window.
    void PfcApplyRequested(const QString& core, const QString& material, int stack);
    // A sweep's results, or the rows of new filters, are on the screen.
    void SweepShown();

protected:
    bool event(QEvent* event) override;

private:
    struct SweepJob;
    struct ViewJob;
    class ViewDoneEvent;

    // A finished sweep: its candidates with the cores and materials they index, and what ranked them.
    struct Sweep {
        std::shared_ptr<CandidateList> candidates = std::make_shared<CandidateList>();
        std::shared_ptr<const std::vector<AdviserCore>> cores;
        std::span<const Material> materials = MaterialLibrary();
        Source source = Source::Main;
        RankKey key = RankKey::Ptot;
        QString rangeRefusal;  // why the range's ranking fell back to the total loss
    };

    void BuildWindow();
    QWidget* BuildFilters();
    void SetColumnWidths();
    void StartSweep();
    void ShowApplyHint(Source source);
    void SweepFinished();
    void Refilter();
    // The rows and plot of the sweep under the current filters and order: made here when the sweep
    // is small, else beside the window's thread and shown when done.
    void UpdateView(const Sweep& sweep);
    AdviserViewRequest ViewRequestOf(const Sweep& sweep) const;
    void ViewDone(const std::shared_ptr<ViewJob>& job);
    void ShowView(const Sweep& sweep, AdviserView view);
    void SelectCandidate(int candidate);
    int SelectedCandidate() const;
    void Apply();
    CandidateFilter CurrentFilter() const;
    Ranking CurrentRanking() const;

    // The inputs of the next sweep.
    ChokeDesign m_design;
    AnalysisSettings m_range;
    PfcDesign m_pfcDesign;
    QString m_catalogueText;
    std::shared_ptr<const std::vector<AdviserCore>> m_cores;

    // What the window shows, and the newest finished sweep (the same, or one whose rows are being made).
    Sweep m_shown;
    Sweep m_latest;
    std::vector<int> m_plotted;  // candidate index of each scatter point
    std::vector<bool> m_onFront;  // per candidate: on the front of those shown
    int m_completed = 0;

    // The sweep running beside the window, and the storage the next one writes into: the candidates
    // the window showed before the last sweep (unless the making of a view still reads them), and
    // the sweep's own working space.
    std::shared_ptr<SweepJob> m_job;
    std::shared_ptr<CandidateList> m_spare;
    std::unique_ptr<SweepWorkspace> m_workspace;
    bool m_rerun = false;  // inputs changed while a sweep ran
    QThreadPool* m_pool = nullptr;
    QThreadPool* m_viewPool = nullptr;  // makes the rows and plot of new filters beside the window
    int m_viewSerial = 0;               // of the newest view asked for: an older one is dropped
    bool m_viewWaiting = false;         // the newest view is being made
    QFutureWatcher<void>* m_watcher = nullptr;
    QTimer* m_busyDelay = nullptr;

    QComboBox* m_source = nullptr;
    MaterialFilterBox* m_materials = nullptr;
    QSpinBox* m_largestStack = nullptr;
    QSpinBox* m_highestRise = nullptr;
    QDoubleSpinBox* m_largestOD = nullptr;
    QDoubleSpinBox* m_largestHeight = nullptr;
    QCheckBox* m_hideFillWarnings = nullptr;
    QComboBox* m_rankKey = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_applyHint = nullptr;
    QProgressBar* m_busy = nullptr;
    QTableView* m_table = nullptr;
    AdviserTableModel* m_model = nullptr;
    ZoomPlotView* m_plot = nullptr;
    QPushButton* m_apply = nullptr;
    const std::vector<AdviserCore>* m_coresMeasured = nullptr;  // the cores whose names set the first column's width
};
