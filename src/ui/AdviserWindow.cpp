#include "ui/AdviserWindow.h"

#include "calc/MaterialLibrary.h"
#include "ui/AdviserScatter.h"
#include "ui/AdviserTableModel.h"
#include "ui/PlotView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Rows whose texts set the column widths: more than a screen shows, far fewer than a sweep holds.
constexpr int kRowsMeasuredForWidth = 60;

}  // namespace

AdviserWindow::AdviserWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Подбор сердечника"));
    BuildWindow();
    m_watcher = new QFutureWatcher<SweepResult>(this);
    connect(m_watcher, &QFutureWatcher<SweepResult>::finished, this, [this] {
        m_running = false;
        if (m_rerun) {
            // Newer inputs arrived while this sweep ran: its results are dropped.
            StartSweep();
            return;
        }
        m_busy->hide();
        ShowSweep(m_watcher->result(), m_runningCores);
    });
}

// A sweep still running holds its own copies of the inputs; the window waits for it so that no
// thread outlives the program's data. The table's rows point into the candidates, which go before
// the child widgets do: the rows go first, so that a view laid out while it is torn down reads nothing.
AdviserWindow::~AdviserWindow()
{
    m_watcher->waitForFinished();
    m_model->SetRows({}, {}, {});
}

std::span<const AdviserCore> AdviserWindow::Cores() const
{
    return m_shownCores ? std::span<const AdviserCore>(*m_shownCores) : std::span<const AdviserCore>();
}

void AdviserWindow::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFilters());

    auto* status = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("adviserCount"));
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("adviserBusy"));
    m_busy->setRange(0, 0);  // a sweep has no known end: a moving bar
    m_busy->setMaximumWidth(160);
    m_busy->setFormat(QStringLiteral("Расчет…"));
    m_busy->hide();
    status->addWidget(m_count, 1);
    status->addWidget(m_busy);
    layout->addLayout(status);

    m_model = new AdviserTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("adviserTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the adviser's own order first
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The columns fit the rows in sight and the next few; measuring every one of a large catalogue's
    // candidates after each calculation would take longer than the calculation and the sweep together.
    m_table->verticalHeader()->setResizeContentsPrecision(kRowsMeasuredForWidth);
    m_table->horizontalHeader()->setResizeContentsPrecision(kRowsMeasuredForWidth);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    m_plot = new PlotView(this);
    m_plot->setObjectName(QStringLiteral("adviserPlot"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_plot);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("Двойной щелчок по строке или «Применить» переносит сердечник, материал и "
                                           "число колец в главное окно."),
                            this);
    hint->setWordWrap(true);
    m_apply = new QPushButton(QStringLiteral("Применить"), this);
    m_apply->setObjectName(QStringLiteral("adviserApply"));
    m_apply->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    buttons->addWidget(hint, 1);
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
    resize(980, 720);
}

QWidget* AdviserWindow::BuildFilters()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Материалы:"), box));
    const char* const names[kMaterialFamilies] = {"familyMicroMetals", "familyKoolMu", "familyRussian"};
    for (int f = 0; f < kMaterialFamilies; ++f) {
        auto* check = new QCheckBox(FamilyName(MaterialFamily(f)), box);
        check->setObjectName(QString::fromLatin1(names[f]));
        check->setChecked(true);
        connect(check, &QCheckBox::toggled, this, &AdviserWindow::Refilter);
        m_families[std::size_t(f)] = check;
        row->addWidget(check);
    }
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Колец не больше:"), box));
    m_largestStack = new QSpinBox(box);
    m_largestStack->setObjectName(QStringLiteral("largestStack"));
    m_largestStack->setRange(1, kMaxStack);
    m_largestStack->setValue(kMaxStack);
    row->addWidget(m_largestStack);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Перегрев не больше:"), box));
    m_highestRise = new QSpinBox(box);
    m_highestRise->setObjectName(QStringLiteral("highestRise"));
    m_highestRise->setRange(0, 1000);
    m_highestRise->setSuffix(QStringLiteral(" °C"));
    m_highestRise->setSpecialValueText(QStringLiteral("любой"));  // 0: no limit
    row->addWidget(m_highestRise);
    row->addSpacing(12);
    m_hideFillWarnings = new QCheckBox(QStringLiteral("Скрыть Kfill > 0,4"), box);
    m_hideFillWarnings->setObjectName(QStringLiteral("hideFillWarnings"));
    row->addWidget(m_hideFillWarnings);
    row->addStretch(1);
    connect(m_largestStack, &QSpinBox::valueChanged, this, &AdviserWindow::Refilter);
    connect(m_highestRise, &QSpinBox::valueChanged, this, &AdviserWindow::Refilter);
    connect(m_hideFillWarnings, &QCheckBox::toggled, this, &AdviserWindow::Refilter);
    return box;
}

void AdviserWindow::Follow(const ChokeDesign& design, const CoreCatalogue& catalogue)
{
    m_design = design;
    if (!m_cores || catalogue.text != m_catalogueText) {
        m_catalogueText = catalogue.text;
        m_cores = std::make_shared<const std::vector<AdviserCore>>(ReadAdviserCores(catalogue));
    }
    StartSweep();
}

void AdviserWindow::StartSweep()
{
    m_rerun = false;
    if (m_running) {
        m_rerun = true;
        return;
    }
    std::shared_ptr<const std::vector<AdviserCore>> cores = m_cores;
    if (!cores) return;
    if (cores->size() * MaterialLibrary().size() * kMaxStack <= m_largestSweepInPlace) {
        ShowSweep(SweepCandidates(m_design, *cores), cores);
        return;
    }
    m_running = true;
    m_runningCores = cores;
    m_busy->show();
    m_watcher->setFuture(QtConcurrent::run([design = m_design, cores] { return SweepCandidates(design, *cores); }));
}

void AdviserWindow::ShowSweep(std::vector<Candidate> candidates, std::shared_ptr<const std::vector<AdviserCore>> cores)
{
    // The same core, material and stack stay selected across sweeps.
    struct Choice {
        QString core;
        int material, stack;
    };
    const auto choiceOf = [this](const Candidate& c) {
        return Choice{(*m_shownCores)[std::size_t(c.core)].name, c.material, c.stack};
    };
    const int selected = SelectedCandidate();
    const std::optional<Choice> kept =
        selected >= 0 ? std::optional<Choice>(choiceOf(m_candidates[std::size_t(selected)])) : std::nullopt;
    m_candidates = std::move(candidates);
    m_shownCores = std::move(cores);
    Refilter();

    for (std::size_t i = 0; i < m_candidates.size() && kept; ++i) {
        const Choice c = choiceOf(m_candidates[i]);
        if (c.core == kept->core && c.material == kept->material && c.stack == kept->stack) {
            SelectCandidate(int(i));
            break;
        }
    }
    emit SweepShown();
}

CandidateFilter AdviserWindow::CurrentFilter() const
{
    CandidateFilter filter;
    for (int f = 0; f < kMaterialFamilies; ++f) filter.families[std::size_t(f)] = m_families[std::size_t(f)]->isChecked();
    filter.largestStack = m_largestStack->value();
    if (m_highestRise->value() > 0) filter.highestRise_C = m_highestRise->value();
    filter.hideFillWarnings = m_hideFillWarnings->isChecked();
    return filter;
}

void AdviserWindow::Refilter()
{
    const CandidateFilter filter = CurrentFilter();
    std::vector<int> rows;
    int completed = 0;
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        if (IsCompleted(m_candidates[i].outcome)) ++completed;
        if (PassesFilter(m_candidates[i], filter)) rows.push_back(int(i));
    }
    m_plotted = rows;
    m_model->SetRows(m_candidates, Cores(), std::move(rows));
    const int column = m_table->horizontalHeader()->sortIndicatorSection();
    if (column >= 0) m_model->sort(column, m_table->horizontalHeader()->sortIndicatorOrder());
    m_apply->setEnabled(false);

    m_count->setText(QStringLiteral("Показано %1 из %2 вариантов (рассчитано %3; остальные прерваны: поле, окно или "
                                    "данные)")
                         .arg(m_plotted.size())
                         .arg(m_candidates.size())
                         .arg(completed));
    UpdatePlot();
}

void AdviserWindow::UpdatePlot()
{
    Plot plot = AdviserScatter(m_candidates, m_plotted);
    m_plot->SetPlot(std::move(plot));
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
    const Candidate& c = m_candidates[std::size_t(selected)];
    emit ApplyRequested(Cores()[std::size_t(c.core)].name, MaterialLibrary()[std::size_t(c.material)].name, c.stack);
}
