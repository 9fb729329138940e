#pragma once

#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "calc/ChokeDesign.h"
#include "cores/CoreCatalogue.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>
#include <vector>

class AdviserTableModel;
class PlotView;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

// The window "Подбор сердечника": every core × material × stack of the catalogue for the main
// window's electrical inputs, as a sortable table and a plot of total loss against volume with the
// Pareto front, under the user's filters. It follows the main window: each calculation there sweeps
// again, off the window's thread when the catalogue is large, and a sweep overtaken by newer inputs
// is dropped.
class AdviserWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdviserWindow(QWidget* parent = nullptr);
    ~AdviserWindow() override;

    // New inputs or a changed catalogue: sweeps again.
    void Follow(const ChokeDesign& design, const CoreCatalogue& catalogue);

    // Sweeps of more candidates than this run off the window's thread.
    void SetLargestSweepInPlace(std::size_t candidates) { m_largestSweepInPlace = candidates; }

    bool Busy() const { return m_running; }
    const std::vector<Candidate>& Candidates() const { return m_candidates; }
    std::span<const AdviserCore> Cores() const;

signals:
    // The user asks for this core, material and stack in the main window.
    void ApplyRequested(const QString& core, const QString& material, int stack);
    // A sweep's results are on the screen.
    void SweepShown();

private:
    void BuildWindow();
    QWidget* BuildFilters();
    void StartSweep();
    void ShowSweep(std::vector<Candidate> candidates, std::shared_ptr<const std::vector<AdviserCore>> cores);
    void Refilter();
    void UpdatePlot();
    void SelectCandidate(int candidate);
    int SelectedCandidate() const;
    void Apply();
    CandidateFilter CurrentFilter() const;

    // The inputs of the next sweep.
    ChokeDesign m_design;
    QString m_catalogueText;
    std::shared_ptr<const std::vector<AdviserCore>> m_cores;

    // What the window shows: the candidates of the last finished sweep and the cores they index.
    std::vector<Candidate> m_candidates;
    std::shared_ptr<const std::vector<AdviserCore>> m_shownCores;
    std::vector<int> m_plotted;  // candidate index of each scatter point

    using SweepResult = std::vector<Candidate>;
    QFutureWatcher<SweepResult>* m_watcher = nullptr;
    std::shared_ptr<const std::vector<AdviserCore>> m_runningCores;
    bool m_running = false;
    bool m_rerun = false;  // inputs changed while a sweep ran
    std::size_t m_largestSweepInPlace = 6000;

    std::array<QCheckBox*, kMaterialFamilies> m_families{};
    QSpinBox* m_largestStack = nullptr;
    QSpinBox* m_highestRise = nullptr;
    QCheckBox* m_hideFillWarnings = nullptr;
    QLabel* m_count = nullptr;
    QProgressBar* m_busy = nullptr;
    QTableView* m_table = nullptr;
    AdviserTableModel* m_model = nullptr;
    PlotView* m_plot = nullptr;
    QPushButton* m_apply = nullptr;
};
