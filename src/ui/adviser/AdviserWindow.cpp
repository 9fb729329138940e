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
#include <QDoubleSpinBox>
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
// The event that shows a view made beside the window's thread.
const QEvent::Type kViewDoneEvent = QEvent::Type(QEvent::registerEventType());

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
    std::shared_ptr<CandidateList> candidates;
    std::unique_ptr<SweepWorkspace> workspace;
    std::atomic<bool> stop{false};
    bool complete = false;
    // The rows and plot of the candidates, made on the sweep's thread under the filters and order of
    // its start; the window takes them when those are still the newest.
    AdviserViewRequest viewRequest;
    int viewSerial = 0;
    AdviserView view;
};

// The making of a view beside the window's thread.
struct AdviserWindow::ViewJob {
    Sweep sweep;  // holds the candidates while the view reads them
    AdviserViewRequest request;
    int serial = 0;
    AdviserView view;
};

class AdviserWindow::ViewDoneEvent : public QEvent {
public:
    explicit ViewDoneEvent(std::shared_ptr<ViewJob> job) : QEvent(kViewDoneEvent), job(std::move(job)) {}
    std::shared_ptr<ViewJob> job;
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
    m_viewPool = new QThreadPool(this);
    m_viewPool->setMaxThreadCount(1);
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
    m_viewPool->waitForDone();
    m_model->SetRows({}, {}, {}, {});
}

std::span<const AdviserCore> AdviserWindow::Cores() const
{
    return m_shown.cores ? std::span<const AdviserCore>(*m_shown.cores) : std::span<const AdviserCore>();
}

void AdviserWindow::SetBusySignDelay(std::chrono::milliseconds delay) { m_busyDelay->setInterval(delay); }

bool AdviserWindow::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_model) {
        // The sweep's figures stay; only their headings, counts and plot are written anew.
        RetranslateTexts(this);
        for (QDoubleSpinBox* size : {m_largestOD, m_largestHeight}) size->setSuffix(u' ' + DisplayedUnit(unit::kMillimetre));
        ShowApplyHint(m_shown.source);
        m_model->RetranslateHeadings();
        Refilter();
    }
    if (event->type() == kViewDoneEvent) {
        ViewDone(static_cast<ViewDoneEvent*>(event)->job);
        return true;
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
    const bool pfcSwept = m_job ? m_job->source == Source::Pfc : m_latest.source == Source::Pfc && m_latest.cores;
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
    // The storage of the candidates shown before, unless a view being made still reads it.
    job->candidates = m_spare && m_spare.use_count() == 1 ? std::move(m_spare) : std::make_shared<CandidateList>();
    m_spare.reset();
    job->workspace = std::move(m_workspace);
    job->viewRequest = ViewRequestOf(m_latest);
    job->viewSerial = ++m_viewSerial;
    m_job = job;
    if (!m_busy->isVisible()) m_busyDelay->start();
    m_watcher->setFuture(QtConcurrent::run(m_pool, [job] {
        YieldToTheWindow();
        const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
        const SweepControl control{std::max(1u, processors - 1), &job->stop, MaterialSet::All, job->materials};
        job->complete = job->source == Source::Pfc
                            ? SweepPfcCandidates(job->pfcDesign, *job->cores, *job->candidates, *job->workspace, control)
                            : SweepCandidates(job->design, *job->cores, *job->candidates, *job->workspace, control,
                                              job->ranking);
        if (!job->complete || job->stop) return;
        job->viewRequest.candidates = *job->candidates;
        job->viewRequest.cores = *job->cores;
        job->viewRequest.materials = job->materials;
        job->view = BuildAdviserView(job->viewRequest);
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
    Sweep sweep;
    sweep.candidates = std::move(job->candidates);
    sweep.cores = job->cores;
    sweep.materials = job->materials;
    sweep.source = job->source;
    // A range the design's inputs refuse ranks by the total loss; the window says why. The PFC choke
    // ranks by its governing line's total loss.
    sweep.key = job->source == Source::Pfc ? RankKey::Ptot : job->ranking.key;
    if (TakesRange(sweep.key))
        if (const RangeReading range = RangeOfRanking(job->design, job->ranking); range.error) {
            sweep.key = RankKey::Ptot;
            sweep.rangeRefusal = QCoreApplication::translate("Adviser", "Порядок по режимам не применен: %1").arg(RangeInputMessage(*range.error));
        }
    m_latest = sweep;
    // The filters or the order changed while it ran: its rows are made anew.
    if (job->viewSerial != m_viewSerial) {
        UpdateView(m_latest);
        return;
    }
    ShowView(m_latest, std::move(job->view));
}

CandidateFilter AdviserWindow::CurrentFilter() const
{
    CandidateFilter filter;
    filter.hiddenMaterials = m_materials->HiddenMaterials();
    filter.largestStack = m_largestStack->value();
    if (m_highestRise->value() > 0) filter.highestRise_C = m_highestRise->value();
    filter.hideFillWarnings = m_hideFillWarnings->isChecked();
    if (m_largestOD->value() > 0) filter.space.largestOD_mm = m_largestOD->value();
    if (m_largestHeight->value() > 0) filter.space.largestHeight_mm = m_largestHeight->value();
    return filter;
}

AdviserViewRequest AdviserWindow::ViewRequestOf(const Sweep& sweep) const
{
    AdviserViewRequest request;
    request.candidates = *sweep.candidates;
    request.cores = sweep.cores ? std::span<const AdviserCore>(*sweep.cores) : std::span<const AdviserCore>();
    request.materials = sweep.materials;
    request.filter = CurrentFilter();
    request.sortColumn = m_table->horizontalHeader()->sortIndicatorSection();
    request.order = m_table->horizontalHeader()->sortIndicatorOrder();
    return request;
}

// The filters changed: the chosen candidate stays chosen while it is still shown.
void AdviserWindow::Refilter() { UpdateView(m_latest); }

void AdviserWindow::UpdateView(const Sweep& sweep)
{
    const int serial = ++m_viewSerial;
    if (sweep.candidates->size() <= kViewHereUpTo) {
        ShowView(sweep, BuildAdviserView(ViewRequestOf(sweep)));
        return;
    }
    auto job = std::make_shared<ViewJob>();
    job->sweep = sweep;
    job->request = ViewRequestOf(sweep);
    job->serial = serial;
    m_viewWaiting = true;
    if (!m_busy->isVisible()) m_busyDelay->start();
    // The window waits for this pool before it goes: the job never posts to a window gone.
    m_viewPool->start([job, window = this] {
        YieldToTheWindow();
        job->view = BuildAdviserView(job->request);
        QCoreApplication::postEvent(window, new ViewDoneEvent(job), Qt::LowEventPriority);
    });
}

void AdviserWindow::ViewDone(const std::shared_ptr<ViewJob>& job)
{
    if (job->serial != m_viewSerial) return;  // newer filters or candidates overtook it
    ShowView(job->sweep, std::move(job->view));
}

// Swaps the made view in: the window's thread only hands the rows and points over.
void AdviserWindow::ShowView(const Sweep& sweep, AdviserView view)
{
    m_viewWaiting = false;
    if (!Busy()) {
        m_busyDelay->stop();
        m_busy->hide();
    }
    // The same core, material and stack stay chosen across sweeps and filters.
    struct Choice {
        QString core;
        MaterialPlace material;
        std::uint8_t stack;
    };
    std::optional<Choice> kept;
    if (const int selected = SelectedCandidate(); selected >= 0) {
        const Candidate& c = Candidates()[std::size_t(selected)];
        kept = Choice{Cores()[std::size_t(c.core)].name, c.material, c.stack};
    }
    // The candidates shown so far become the next sweep's storage; no sweep starts before the
    // model below lets go of them.
    if (sweep.candidates != m_shown.candidates) m_spare = m_shown.candidates;
    m_shown = sweep;
    ShowApplyHint(m_shown.source);
    if (m_coresMeasured != m_shown.cores.get()) SetColumnWidths();

    static_cast<RiseLimitBox*>(m_highestRise)->SetFirstLimit(view.firstRiseLimit);
    m_completed = view.completed;
    m_onFront = std::move(view.onFront);
    m_plotted = std::move(view.plotted);
    const std::size_t shownRows = view.rows.size();
    m_model->SetMaterials(m_shown.materials);
    m_model->SetRows(Candidates(), Cores(), std::move(view.rows), m_onFront);
    // The range's figures show when the rows are ranked by them.
    for (const int column : {AdviserTableModel::kWorstPtot, AdviserTableModel::kHottestRise})
        m_table->setColumnHidden(column, !TakesRange(m_shown.key));
    m_table->setColumnHidden(AdviserTableModel::kPtotAc, m_shown.key != RankKey::AcPtot);
    m_apply->setEnabled(false);

    m_count->setText(QCoreApplication::translate("Adviser", "Показано %1 из %2 вариантов (рассчитано %3; остальные прерваны: поле, окно или "
                                    "данные)")
                         .arg(shownRows)
                         .arg(Candidates().size())
                         .arg(m_completed) +
                     (m_shown.source == Source::Pfc
                          ? QCoreApplication::translate("Adviser", ". Дроссель ККМ: полные потери, перегрев и потери в сердечнике и обмотке - "
                                           "при определяющем напряжении сети, L_crest - индуктивность при амплитуде тока "
                                           "минимальной сети")
                          : QString()) +
                     (m_shown.rangeRefusal.isEmpty() ? QString() : u'\n' + m_shown.rangeRefusal));
    m_plot->SetPlot(std::move(view.plot));

    if (kept) {
        // The core by its name once, then the candidates by numbers alone.
        const std::span<const AdviserCore> cores = Cores();
        const auto core = std::find_if(cores.begin(), cores.end(), [&](const AdviserCore& c) { return c.name == kept->core; });
        const int coreIndex = core == cores.end() ? -1 : int(core - cores.begin());
        const CandidateList& candidates = Candidates();
        for (std::size_t i = 0; i < candidates.size() && coreIndex >= 0; ++i) {
            const Candidate& c = candidates[i];
            if (c.core == coreIndex && c.material == kept->material && c.stack == kept->stack) {
                SelectCandidate(int(i));
                break;
            }
        }
    }
    emit SweepShown();
}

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
    const Candidate& c = Candidates()[std::size_t(selected)];
    const QString& core = Cores()[std::size_t(c.core)].name;
    const QString& material = m_shown.materials[std::size_t(c.material)].name;
    if (m_shown.source == Source::Pfc)
        emit PfcApplyRequested(core, material, c.stack);
    else
        emit ApplyRequested(core, material, c.stack);
}
