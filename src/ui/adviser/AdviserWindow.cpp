// The window "Подбор сердечника" at work: it follows the inputs, sweeps beside the window's thread,
// and shows, filters and applies the candidates.
#include "ui/adviser/AdviserWindow.h"

#include "ui/shared/TranslatedTexts.h"

#include "calc/MaterialLibrary.h"
#include "calc/Units.h"
#include "pfc/PfcSweep.h"
#include "ui/adviser/AdviserControls.h"
#include "ui/adviser/AdviserScatter.h"
#include "ui/adviser/AdviserTableModel.h"
#include "ui/adviser/MaterialFilterBox.h"
#include "ui/shared/PlotView.h"
#include "ui/shared/ZoomPlotView.h"
#include "ui/shared/WindowPlacement.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <thread>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// The keys that rank over the operating range of the window "Графики".
bool TakesRange(RankKey key) { return key == RankKey::WorstCornerPtot || key == RankKey::HottestCornerRise; }

// The event that shows a finished sweep.
const QEvent::Type kSweepDoneEvent = QEvent::Type(QEvent::registerEventType());

// A sweep that ends sooner than this shows no progress sign: the sign would only flicker.
constexpr std::chrono::milliseconds kBusySignDelay(100);

// The sweep's thread (and the threads it starts, which inherit this) takes its fair share of a
// processor but never preempts the window's thread when it wakes: a key press and the paints that
// follow it go first on a processor that both want.
void YieldToTheWindow()
{
#ifdef Q_OS_LINUX
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#endif
}

}  // namespace

struct AdviserWindow::SweepJob {
    Source source = Source::Main;
    ChokeDesign design;
    Ranking ranking;
    PfcDesign pfcDesign;
    std::shared_ptr<const std::vector<AdviserCore>> cores;
    std::span<const Material> materials;  // the list the candidates' materials are places in
    CandidateList candidates;
    std::unique_ptr<SweepWorkspace> workspace;
    std::atomic<bool> stop{false};
    bool complete = false;
};

AdviserWindow::AdviserWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_workspace(std::make_unique<SweepWorkspace>())
{
    SetTranslatedText(this, "Adviser", QT_TRANSLATE_NOOP("Adviser", "Подбор сердечника"));
    m_watcher = new QFutureWatcher<void>(this);
    // The sweep's results wait for the paints already due: the main window and "Графики" show a
    // calculation's results before the adviser's table and plot take the window's thread.
    connect(m_watcher, &QFutureWatcher<void>::finished, this, [this] {
        QCoreApplication::postEvent(this, new QEvent(kSweepDoneEvent), Qt::LowEventPriority);
    });
    // A thread of the window's own for its sweeps, kept between them.
    m_pool = new QThreadPool(this);
    m_pool->setMaxThreadCount(1);
    m_pool->setExpiryTimeout(-1);
    m_busyDelay = new QTimer(this);
    m_busyDelay->setSingleShot(true);
    m_busyDelay->setInterval(kBusySignDelay);
    connect(m_busyDelay, &QTimer::timeout, this, [this] { m_busy->setVisible(Busy()); });
    BuildWindow();
}

// A sweep still running holds its own copies of the inputs; the window stops it and waits, so that
// no thread outlives the program's data. The table's rows point into the candidates, which go
// before the child widgets do: the rows go first, so that a view laid out while it is torn down
// reads nothing.
AdviserWindow::~AdviserWindow()
{
    if (m_job) m_job->stop = true;
    m_watcher->waitForFinished();
    m_model->SetRows({}, {}, {}, {});
}

std::span<const AdviserCore> AdviserWindow::Cores() const
{
    return m_shownCores ? std::span<const AdviserCore>(*m_shownCores) : std::span<const AdviserCore>();
}

void AdviserWindow::SetBusySignDelay(std::chrono::milliseconds delay) { m_busyDelay->setInterval(delay); }

bool AdviserWindow::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_model) {
        // The sweep's figures stay; only their headings, counts and plot are written anew.
        RetranslateTexts(this);
        ShowApplyHint(m_shownSource);
        m_model->RetranslateHeadings();
        Refilter();
    }
    if (event->type() != kSweepDoneEvent) return QWidget::event(event);
    SweepFinished();
    return true;
}

void AdviserWindow::SetRange(const AnalysisSettings& settings)
{
    const bool changed = settings.tolerance_pct != m_range.tolerance_pct || settings.range != m_range.range;
    m_range = settings;
    if (changed && TakesRange(CurrentRanking().key) && m_cores) StartSweep();
}

Ranking AdviserWindow::CurrentRanking() const
{
    return {RankKey(m_rankKey->currentData().toInt()), m_range.range, m_range.tolerance_pct};
}

AdviserWindow::Source AdviserWindow::CurrentSource() const
{
    return m_source->currentIndex() == 1 ? Source::Pfc : Source::Main;
}

void AdviserWindow::SetSource(Source source)
{
    const QSignalBlocker blocker(m_source);  // the caller's Follow sweeps
    m_source->setCurrentIndex(source == Source::Pfc ? 1 : 0);
}

void AdviserWindow::FollowPfc(const PfcDesign& design)
{
    m_pfcDesign = design;
    if (CurrentSource() == Source::Pfc) StartSweep();
}

void AdviserWindow::Follow(const ChokeDesign& design, const CoreCatalogue& catalogue)
{
    m_design = design;
    const bool newCores = !m_cores || catalogue.text != m_catalogueText;
    if (newCores) {
        m_catalogueText = catalogue.text;
        m_cores = std::make_shared<const std::vector<AdviserCore>>(ReadAdviserCores(catalogue));
    }
    // A sweep for the PFC choke does not depend on the main window's inputs.
    const bool pfcSwept = m_job ? m_job->source == Source::Pfc : m_shownSource == Source::Pfc && m_shownCores;
    if (CurrentSource() == Source::Pfc && !newCores && pfcSwept) return;
    StartSweep();
}

// Where "Применить" takes the chosen candidate: the window whose inputs were swept.
void AdviserWindow::ShowApplyHint(Source source)
{
    m_applyHint->setText(
        source == Source::Pfc
            ? QCoreApplication::translate("Adviser", "Enter, двойной щелчок по строке или «Применить» переносит "
                                                     "сердечник, материал и число колец в окно «Дроссель ККМ».")
            : QCoreApplication::translate("Adviser", "Enter, двойной щелчок по строке или «Применить» переносит "
                                                     "сердечник, материал и число колец в главное окно."));
}

void AdviserWindow::MaterialsChanged()
{
    m_materials->Refill();
    if (isVisible()) StartSweep();
}

// The sweep runs on the processors the window's thread leaves free; a sweep still running is told
// to stop, and the newest inputs sweep as soon as it has.
void AdviserWindow::StartSweep()
{
    if (m_job) {
        m_job->stop = true;
        m_rerun = true;
        return;
    }
    m_rerun = false;
    // The PFC choke has no operating range of the main window's design to rank by.
    m_rankKey->setEnabled(CurrentSource() == Source::Main);
    if (!m_cores) return;
    auto job = std::make_shared<SweepJob>();
    job->source = CurrentSource();
    job->design = m_design;
    job->ranking = CurrentRanking();
    job->pfcDesign = m_pfcDesign;
    job->cores = m_cores;
    job->materials = MaterialLibrary();
    job->candidates = std::move(m_spare);
    job->workspace = std::move(m_workspace);
    m_job = job;
    if (!m_busy->isVisible()) m_busyDelay->start();
    m_watcher->setFuture(QtConcurrent::run(m_pool, [job] {
        YieldToTheWindow();
        const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
        const SweepControl control{std::max(1u, processors - 1), &job->stop, MaterialSet::All, job->materials};
        job->complete = job->source == Source::Pfc
                            ? SweepPfcCandidates(job->pfcDesign, *job->cores, job->candidates, *job->workspace, control)
                            : SweepCandidates(job->design, *job->cores, job->candidates, *job->workspace, control,
                                              job->ranking);
    }));
}

void AdviserWindow::SweepFinished()
{
    const std::shared_ptr<SweepJob> job = std::move(m_job);
    m_job.reset();
    m_workspace = std::move(job->workspace);
    if (m_rerun || !job->complete) {
        // Newer inputs arrived while this sweep ran: its results are dropped, its storage kept.
        m_spare = std::move(job->candidates);
        StartSweep();
        return;
    }
    m_busyDelay->stop();
    m_busy->hide();

    // The same core, material and stack stay selected across sweeps.
    struct Choice {
        QString core;
        MaterialPlace material;
        int stack;
    };
    const auto choiceOf = [this](const Candidate& c) {
        return Choice{(*m_shownCores)[std::size_t(c.core)].name, c.material, c.stack};
    };
    const int selected = SelectedCandidate();
    const std::optional<Choice> kept =
        selected >= 0 ? std::optional<Choice>(choiceOf(m_candidates[std::size_t(selected)])) : std::nullopt;
    m_spare = std::move(m_candidates);
    m_candidates = std::move(job->candidates);
    m_shownCores = job->cores;
    m_shownMaterials = job->materials;
    m_shownSource = job->source;
    ShowApplyHint(m_shownSource);
    // A range the design's inputs refuse ranks by the total loss; the window says why. The PFC choke
    // ranks by its governing line's total loss.
    m_shownKey = job->source == Source::Pfc ? RankKey::Ptot : job->ranking.key;
    m_rangeRefusal.clear();
    if (TakesRange(m_shownKey))
        if (const RangeReading range = RangeOfRanking(job->design, job->ranking); range.error) {
            m_shownKey = RankKey::Ptot;
            m_rangeRefusal = QCoreApplication::translate("Adviser", "Порядок по режимам не применен: %1").arg(RangeInputMessage(*range.error));
        }
    if (m_coresMeasured != m_shownCores.get()) SetColumnWidths();
    ShowRows();

    for (std::size_t i = 0; i < m_candidates.size() && kept; ++i) {
        const Choice c = choiceOf(m_candidates[i]);
        if (c.material == kept->material && c.stack == kept->stack && c.core == kept->core) {
            SelectCandidate(int(i));
            break;
        }
    }
    emit SweepShown();
}

CandidateFilter AdviserWindow::CurrentFilter() const
{
    CandidateFilter filter;
    filter.hiddenMaterials = m_materials->HiddenMaterials();
    filter.largestStack = m_largestStack->value();
    if (m_highestRise->value() > 0) filter.highestRise_C = m_highestRise->value();
    filter.hideFillWarnings = m_hideFillWarnings->isChecked();
    return filter;
}

// The filters changed: the chosen candidate stays chosen while it is still shown.
void AdviserWindow::Refilter()
{
    const int selected = SelectedCandidate();
    ShowRows();
    if (selected >= 0) SelectCandidate(selected);
}

void AdviserWindow::ShowRows()
{
    const CandidateFilter filter = CurrentFilter();
    static_cast<RiseLimitBox*>(m_highestRise)->SetFirstLimit(FirstRiseLimit(m_candidates, filter));
    std::vector<int> rows;
    m_completed = 0;
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        if (IsCompleted(m_candidates[i].outcome)) ++m_completed;
        if (PassesFilter(m_candidates[i], filter)) rows.push_back(int(i));
    }
    m_onFront = ParetoFrontAmong(m_candidates, rows);
    m_plotted = rows;
    m_model->SetMaterials(m_shownMaterials);
    m_model->SetRows(m_candidates, Cores(), std::move(rows), m_onFront);
    // The range's figures show when the rows are ranked by them.
    for (const int column : {AdviserTableModel::kWorstPtot, AdviserTableModel::kHottestRise})
        m_table->setColumnHidden(column, !TakesRange(m_shownKey));
    m_table->setColumnHidden(AdviserTableModel::kPtotAc, m_shownKey != RankKey::AcPtot);
    const int column = m_table->horizontalHeader()->sortIndicatorSection();
    if (column >= 0) m_model->sort(column, m_table->horizontalHeader()->sortIndicatorOrder());
    m_apply->setEnabled(false);

    m_count->setText(QCoreApplication::translate("Adviser", "Показано %1 из %2 вариантов (рассчитано %3; остальные прерваны: поле, окно или "
                                    "данные)")
                         .arg(m_plotted.size())
                         .arg(m_candidates.size())
                         .arg(m_completed) +
                     (m_shownSource == Source::Pfc
                          ? QCoreApplication::translate("Adviser", ". Дроссель ККМ: полные потери, перегрев и потери в сердечнике и обмотке - "
                                           "при определяющем напряжении сети, L_crest - индуктивность при амплитуде тока "
                                           "минимальной сети")
                          : QString()) +
                     (m_rangeRefusal.isEmpty() ? QString() : u'\n' + m_rangeRefusal));
    UpdatePlot();
}

void AdviserWindow::UpdatePlot() { m_plot->SetPlot(AdviserScatter(m_candidates, m_plotted, m_onFront, m_completed)); }

int AdviserWindow::SelectedCandidate() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_model->CandidateAt(rows.first().row());
}

void AdviserWindow::SelectCandidate(int candidate)
{
    const int row = m_model->RowOf(candidate);
    if (row < 0) return;
    m_table->selectRow(row);
    m_table->scrollTo(m_model->index(row, 0));
}

void AdviserWindow::Apply()
{
    const int selected = SelectedCandidate();
    if (selected < 0) return;
    const Candidate& c = m_candidates[std::size_t(selected)];
    const QString& core = Cores()[std::size_t(c.core)].name;
    const QString& material = m_shownMaterials[std::size_t(c.material)].name;
    if (m_shownSource == Source::Pfc)
        emit PfcApplyRequested(core, material, c.stack);
    else
        emit ApplyRequested(core, material, c.stack);
}
