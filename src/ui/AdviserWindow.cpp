#include "ui/AdviserWindow.h"

#include "ui/TranslatedTexts.h"

#include "calc/MaterialLibrary.h"
#include "calc/Units.h"
#include "pfc/PfcSweep.h"
#include "ui/AdviserScatter.h"
#include "ui/AdviserTableModel.h"
#include "ui/MaterialFilterBox.h"
#include "ui/PlotView.h"
#include "ui/ZoomPlotView.h"
#include "ui/WindowPlacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <thread>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// The keys that rank over the operating range of the window "Графики".
bool TakesRange(RankKey key) { return key == RankKey::WorstCornerPtot || key == RankKey::HottestCornerRise; }

// The size the window asks for; a smaller screen gets less (WindowPlacement.h).
constexpr QSize kWantedSize(980, 720);

// The event that shows a finished sweep.
const QEvent::Type kSweepDoneEvent = QEvent::Type(QEvent::registerEventType());

// A sweep that ends sooner than this shows no progress sign: the sign would only flicker.
constexpr std::chrono::milliseconds kBusySignDelay(100);

// The table of candidates as a list to choose from: Enter takes the current row, Tab and Ctrl+Tab
// go on to the next control (as they leave any list), and no key or click leaves it without a
// chosen row once one was chosen.
class CandidateTable : public QTableView {
public:
    CandidateTable(QWidget* parent, std::function<void()> onEnter) : QTableView(parent), m_onEnter(std::move(onEnter))
    {
        setTabKeyNavigation(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool control = event->modifiers() & Qt::ControlModifier;
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            selectRow(currentIndex().row());
            m_onEnter();
            return;
        }
        if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
            focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
            return;
        }
        QTableView::keyPressEvent(event);
    }

    // Ctrl with a click or the space bar would take the chosen row away and leave nothing to apply.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
        if (index.isValid() && (flags & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect)))
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        return flags;
    }

private:
    std::function<void()> m_onEnter;
};

// The rise limit: 0 shows "любой" (no limit). The first step up from there goes straight to a limit
// that hides nothing yet (the hottest candidate shown), from which each step takes a degree.
class RiseLimitBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    void SetFirstLimit(std::optional<int> limit)
    {
        m_firstLimit = limit;
        if (limit && *limit > maximum()) setMaximum(*limit);
    }

    void stepBy(int steps) override
    {
        if (value() == minimum() && steps > 0 && m_firstLimit) {
            setValue(std::max(minimum() + 1, *m_firstLimit));
            return;
        }
        QSpinBox::stepBy(steps);
    }

private:
    std::optional<int> m_firstLimit;
};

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

// A label that takes the user to `buddy` with its mnemonic.
QLabel* LabelFor(const char* source, QWidget* buddy, QWidget* parent)
{
    auto* label = WithText(new QLabel(parent), "Adviser", source);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

struct AdviserWindow::SweepJob {
    Source source = Source::Main;
    ChokeDesign design;
    Ranking ranking;
    PfcDesign pfcDesign;
    std::shared_ptr<const std::vector<AdviserCore>> cores;
    std::vector<Candidate> candidates;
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

void AdviserWindow::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFilters());

    auto* status = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("adviserCount"));
    m_count->setWordWrap(true);
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("adviserBusy"));
    m_busy->setRange(0, 0);  // a sweep has no known end: a moving bar
    m_busy->setMaximumWidth(160);
    SetTranslatedText(m_busy, "Adviser", QT_TRANSLATE_NOOP("Adviser", "Расчет…"));
    QSizePolicy keepPlace = m_busy->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);  // the line does not jump when the bar comes and goes
    m_busy->setSizePolicy(keepPlace);
    m_busy->hide();
    status->addWidget(m_count, 1);
    status->addWidget(m_busy);
    layout->addLayout(status);

    m_model = new AdviserTableModel(this);
    m_table = new CandidateTable(this, [this] { Apply(); });
    m_table->setObjectName(QStringLiteral("adviserTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the adviser's own order first
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetColumnWidths();
    for (const int column : {AdviserTableModel::kWorstPtot, AdviserTableModel::kHottestRise, AdviserTableModel::kPtotAc})
        m_table->setColumnHidden(column, true);
    // The wire and the fill decide whether a candidate can be wound: on a small screen they stand
    // in sight, right after the volume.
    QHeaderView* header = m_table->horizontalHeader();
    header->moveSection(header->visualIndex(AdviserTableModel::kWire), header->visualIndex(AdviserTableModel::kVolume) + 1);
    header->moveSection(header->visualIndex(AdviserTableModel::kFill), header->visualIndex(AdviserTableModel::kWire) + 1);

    m_plot = new ZoomPlotView(this);
    m_plot->setObjectName(QStringLiteral("adviserPlot"));
    m_plot->SetPointText([this](int series, int point) {
        if (series != 0 || point < 0 || point >= int(m_plotted.size())) return QString();
        return CandidateReadout(m_candidates[std::size_t(m_plotted[std::size_t(point)])], Cores());
    });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_plot);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    m_applyHint = new QLabel(this);
    m_applyHint->setObjectName(QStringLiteral("adviserApplyHint"));
    m_applyHint->setWordWrap(true);
    ShowApplyHint(Source::Main);
    m_apply = WithText(new QPushButton(this), "Adviser", QT_TRANSLATE_NOOP("Adviser", "&Применить"));
    m_apply->setObjectName(QStringLiteral("adviserApply"));
    m_apply->setEnabled(false);
    auto* close = WithText(new QPushButton(this), "Adviser", QT_TRANSLATE_NOOP("Adviser", "&Закрыть"));
    close->setObjectName(QStringLiteral("adviserClose"));
    buttons->addWidget(m_applyHint, 1);
    buttons->addWidget(m_apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_apply, &QPushButton::clicked, this, &AdviserWindow::Apply);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_table, &QTableView::doubleClicked, this, &AdviserWindow::Apply);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int candidate = SelectedCandidate();
        m_apply->setEnabled(candidate >= 0);
        const auto point = std::find(m_plotted.begin(), m_plotted.end(), candidate);
        m_plot->SetHighlightedPoint(point == m_plotted.end()
                                        ? std::nullopt
                                        : std::optional<PlotPointRef>({0, int(point - m_plotted.begin())}));
    });
    connect(m_plot, &PlotView::PointClicked, this, [this](int series, int point) {
        if (series == 0 && point >= 0 && point < int(m_plotted.size())) SelectCandidate(m_plotted[std::size_t(point)]);
    });
    FitWindowToScreen(this, kWantedSize);
}

// Short rows, so that a narrow screen can still take the window.
QWidget* AdviserWindow::BuildFilters()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_source = new QComboBox(box);
    m_source->setObjectName(QStringLiteral("adviserSource"));
    AddItemText(m_source, "Adviser", QT_TRANSLATE_NOOP("Adviser", "главного окна"));
    AddItemText(m_source, "Adviser", QT_TRANSLATE_NOOP("Adviser", "ККМ (окно «Дроссель ККМ»)"));
    SetToolTipText(m_source, "Adviser",
                   QT_TRANSLATE_NOOP("Adviser", "Для дросселя ККМ варианты ранжируются по полным потерям при том "
                                                "напряжении сети, при котором они больше"));
    connect(m_source, &QComboBox::currentIndexChanged, this, [this] { StartSweep(); });
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source);
    sourceRow->addStretch(1);
    grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "&Дроссель:"), m_source, box), 0, 0);
    grid->addLayout(sourceRow, 0, 1);
    m_materials = new MaterialFilterBox(box);
    grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "&Материалы:"), m_materials->MakerList(), box), 1, 0);
    connect(m_materials, &MaterialFilterBox::Changed, this, &AdviserWindow::Refilter);
    // The range's keys take the boxes of the window "Графики".
    m_rankKey = new QComboBox(box);
    m_rankKey->setObjectName(QStringLiteral("rankKey"));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по Ptot расчета"), int(RankKey::Ptot));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по Ptot худшего режима"),
                int(RankKey::WorstCornerPtot));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по dT самого горячего режима"),
                int(RankKey::HottestCornerRise));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по Ptot с учетом частоты"), int(RankKey::AcPtot));
    SetToolTipText(m_rankKey, "Adviser",
                   QT_TRANSLATE_NOOP("Adviser", "Режимы работы и допуск проницаемости - как в окне «Графики»"));
    // Narrow enough for a small screen; the list opens as wide as its longest entry.
    m_rankKey->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_rankKey->setMinimumContentsLength(12);
    sourceRow->insertWidget(1, LabelFor(QT_TRANSLATE_NOOP("Adviser", "Пор&ядок:"), m_rankKey, box));
    sourceRow->insertWidget(2, m_rankKey);
    connect(m_rankKey, &QComboBox::currentIndexChanged, this, &AdviserWindow::StartSweep);
    grid->addWidget(m_materials, 1, 1);

    auto* limits = new QHBoxLayout;
    m_largestStack = new QSpinBox(box);
    m_largestStack->setObjectName(QStringLiteral("largestStack"));
    m_largestStack->setRange(1, kMaxStack);
    m_largestStack->setValue(kMaxStack);
    limits->addWidget(m_largestStack);
    limits->addSpacing(12);
    m_highestRise = new RiseLimitBox(box);
    m_highestRise->setObjectName(QStringLiteral("highestRise"));
    m_highestRise->setRange(0, 1000);
    m_highestRise->setSuffix(u' ' + unit::kDegreeCelsius);
    SetTranslatedText(m_highestRise, "Adviser", QT_TRANSLATE_NOOP("Adviser", "любой"));  // 0: no limit
    limits->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "П&ерегрев не больше:"), m_highestRise, box));
    limits->addWidget(m_highestRise);
    limits->addSpacing(12);
    m_hideFillWarnings = WithText(new QCheckBox(box), "Adviser", QT_TRANSLATE_NOOP("Adviser", "&Скрыть Kfill > 0,4"));
    m_hideFillWarnings->setObjectName(QStringLiteral("hideFillWarnings"));
    limits->addWidget(m_hideFillWarnings);
    limits->addStretch(1);
    grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "&Колец не больше:"), m_largestStack, box), 2, 0);
    grid->addLayout(limits, 2, 1);
    grid->setColumnStretch(1, 1);

    connect(m_largestStack, &QSpinBox::valueChanged, this, &AdviserWindow::Refilter);
    connect(m_highestRise, &QSpinBox::valueChanged, this, &AdviserWindow::Refilter);
    connect(m_hideFillWarnings, &QCheckBox::toggled, this, &AdviserWindow::Refilter);
    return box;
}

// Widths from the widest text each column can hold, not from the rows in sight: they stay put while
// the view scrolls, and no sweep pays for measuring its rows. The user may still drag them.
void AdviserWindow::SetColumnWidths()
{
    const QFontMetrics metrics = m_table->fontMetrics();
    const int margins = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 8;
    const auto widthOf = [&](const QString& text) { return metrics.horizontalAdvance(text) + margins; };

    // A core name longer than this is cut: its stack size and values tell it apart anyway.
    const int longestCoreName = metrics.averageCharWidth() * 24;
    int core = widthOf(QStringLiteral("D 27,69"));
    for (const AdviserCore& c : Cores()) core = std::max(core, std::min(widthOf(c.name), longestCoreName + margins));
    int material = 0;
    for (const Material& m : MaterialLibrary()) material = std::max(material, widthOf(m.name));

    // The widest texts of a realistic design in each column.
    const QString power = QStringLiteral("999.999");
    const std::pair<int, int> widths[] = {
        {AdviserTableModel::kCore, core},
        {AdviserTableModel::kMaterial, material},
        {AdviserTableModel::kStack, widthOf(QStringLiteral("3"))},
        {AdviserTableModel::kPtot, widthOf(power)},
        {AdviserTableModel::kRise, widthOf(QStringLiteral("9999"))},
        {AdviserTableModel::kWorstPtot, widthOf(power + u'!')},
        {AdviserTableModel::kHottestRise, widthOf(QStringLiteral("9999!"))},
        {AdviserTableModel::kPtotAc, widthOf(power)},
        {AdviserTableModel::kVolume, widthOf(QStringLiteral("9999.99"))},
        {AdviserTableModel::kPcore, widthOf(power)},
        {AdviserTableModel::kPwind, widthOf(power)},
        {AdviserTableModel::kTurns, widthOf(QStringLiteral("9999"))},
        {AdviserTableModel::kWire, widthOf(QStringLiteral("0.063×9999"))},
        {AdviserTableModel::kFill, widthOf(QStringLiteral("0.999"))},
        {AdviserTableModel::kBmax, widthOf(QStringLiteral("0.999"))},
        {AdviserTableModel::kLnom, widthOf(QCoreApplication::translate("Adviser", "999.999 мкГн"))},
        {AdviserTableModel::kSize, widthOf(QStringLiteral("165.0×102.0×150.0"))},
    };
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    // A heading's own width, as its hint gives it for a column in sight (a hidden one hints nothing).
    const auto headingWidth = [&](int column) {
        const QString heading = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        return header->fontMetrics().horizontalAdvance(heading) + margins +
               header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    };
    for (const auto& [column, width] : widths)
        header->resizeSection(column, std::max({width, header->sectionSizeHint(column), headingWidth(column)}));
    m_coresMeasured = m_shownCores.get();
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
    job->candidates = std::move(m_spare);
    job->workspace = std::move(m_workspace);
    m_job = job;
    if (!m_busy->isVisible()) m_busyDelay->start();
    m_watcher->setFuture(QtConcurrent::run(m_pool, [job] {
        YieldToTheWindow();
        const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
        const SweepControl control{std::max(1u, processors - 1), &job->stop};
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
    const QString& material = MaterialLibrary()[std::size_t(c.material)].name;
    if (m_shownSource == Source::Pfc)
        emit PfcApplyRequested(core, material, c.stack);
    else
        emit ApplyRequested(core, material, c.stack);
}
