#pragma once

#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "analysis/DesignAnalysis.h"
#include "calc/ChokeDesign.h"
#include "cores/CoreCatalogue.h"
#include "pfc/PfcDesign.h"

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

    bool Busy() const { return m_job != nullptr; }
    const CandidateList& Candidates() const { return m_candidates; }
    std::span<const AdviserCore> Cores() const;

signals:
    // The user asks for this core, material and stack in the main window.
    void ApplyRequested(const QString& core, const QString& material, int stack);
    // The same for a candidate of the PFC choke, in its window.
    void PfcApplyRequested(const QString& core, const QString& material, int stack);
    // A sweep's results are on the screen.
    void SweepShown();

protected:
    bool event(QEvent* event) override;

private:
    struct SweepJob;

    void BuildWindow();
    QWidget* BuildFilters();
    void SetColumnWidths();
    void StartSweep();
    void ShowApplyHint(Source source);
    void SweepFinished();
    void ShowSweep();
    void ShowRows();
    void Refilter();
    void UpdatePlot();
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

    // What the window shows: the candidates of the last finished sweep and the cores they index.
    CandidateList m_candidates;
    std::span<const Material> m_shownMaterials = MaterialLibrary();  // the list of the shown sweep
    std::shared_ptr<const std::vector<AdviserCore>> m_shownCores;
    RankKey m_shownKey = RankKey::Ptot;  // what they are ranked by
    QString m_rangeRefusal;              // why the range's ranking fell back to the total loss
    Source m_shownSource = Source::Main;
    std::vector<int> m_plotted;  // candidate index of each scatter point
    std::vector<bool> m_onFront;  // per candidate: on the front of those shown
    int m_completed = 0;

    // The sweep running beside the window, and the storage the next one writes into: the candidates
    // the window showed before the last sweep, and the sweep's own working space.
    std::shared_ptr<SweepJob> m_job;
    CandidateList m_spare;
    std::unique_ptr<SweepWorkspace> m_workspace;
    bool m_rerun = false;  // inputs changed while a sweep ran
    QThreadPool* m_pool = nullptr;
    QFutureWatcher<void>* m_watcher = nullptr;
    QTimer* m_busyDelay = nullptr;

    QComboBox* m_source = nullptr;
    MaterialFilterBox* m_materials = nullptr;
    QSpinBox* m_largestStack = nullptr;
    QSpinBox* m_highestRise = nullptr;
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
