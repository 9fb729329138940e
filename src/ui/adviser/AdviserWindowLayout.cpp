// The window "Подбор сердечника" laid out: its filters, the table and the plot, its buttons.
#include "ui/adviser/AdviserWindow.h"

#include "calc/MaterialLibrary.h"
#include "calc/Units.h"
#include "ui/adviser/AdviserControls.h"
#include "ui/adviser/AdviserScatter.h"
#include "ui/adviser/AdviserTableModel.h"
#include "ui/adviser/MaterialFilterBox.h"
#include "ui/shared/TranslatedTexts.h"
#include "ui/shared/WindowPlacement.h"
#include "ui/shared/ZoomPlotView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The size the window asks for; a smaller screen gets less (WindowPlacement.h).
constexpr QSize kWantedSize(980, 720);

// A label that takes the user to `buddy` with its mnemonic.
QLabel* LabelFor(const char* source, QWidget* buddy, QWidget* parent)
{
    // The label's text comes from `source` under the "Adviser" context. setBuddy makes the '&'
    // letter in that text move keyboard focus to `buddy`.
    auto* label = WithText(new QLabel(parent), "Adviser", source);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// Builds the window in four stacked parts: the filter rows, a status line holding the count and
// the busy bar, a splitter with the table over the plot, and the button row. It then ties the
// table's selection and the plot's points together through m_plotted, which maps each plotted
// point's index to a candidate's index. The model must exist before the table takes it, and
// SetColumnWidths needs both the table and the model.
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

    // The model is created before the sort hook and before setModel. SetColumnWidths reads its
    // header texts.
    m_model = new AdviserTableModel(this);
    // A new order outdates every view still being made; over many candidates it is made beside the
    // window's thread as the filters' views are.
    m_model->SetSortElsewhere([this](int, Qt::SortOrder) {
        // The model gets this lambda's result back. For small sets it returns false after bumping
        // m_viewSerial. For larger sets it returns true once UpdateView has been asked to redo the
        // view from m_latest.
        if (m_latest.candidates->size() <= kViewHereUpTo) {
            ++m_viewSerial;
            return false;
        }
        UpdateView(m_latest);
        return true;
    });
    // Apply is reached this way through the callback the table takes, besides the Apply button and
    // the doubleClicked connection below.
    m_table = new CandidateTable(this, [this] { Apply(); });
    m_table->setObjectName(QStringLiteral("adviserTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the adviser's own order first
    // Rows have a fixed height of the font height plus 6 px, so a 16 px font gives 22 px rows.
    // They are not sized by measuring their contents.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The widths are set while every column is still shown, so each column gets its own section
    // hint. The three columns hidden next keep the width set here.
    SetColumnWidths();
    for (const int column : {AdviserTableModel::kWorstPtot, AdviserTableModel::kHottestRise, AdviserTableModel::kPtotAc})
        m_table->setColumnHidden(column, true);
    // The wire and the fill decide whether a candidate can be wound: on a small screen they stand
    // in sight, right after the volume.
    QHeaderView* header = m_table->horizontalHeader();
    // moveSection works on visual indices. Example: with the volume at visual 8 and the wire at
    // 12, the wire lands at 9, and then the fill goes to 10. The second move reads the wire's
    // place after the first move, so the order of the two calls matters.
    header->moveSection(header->visualIndex(AdviserTableModel::kWire), header->visualIndex(AdviserTableModel::kVolume) + 1);
    header->moveSection(header->visualIndex(AdviserTableModel::kFill), header->visualIndex(AdviserTableModel::kWire) + 1);

    m_plot = new ZoomPlotView(this);
    m_plot->setObjectName(QStringLiteral("adviserPlot"));
    m_plot->SetPointText([this](int series, int point) {
        // Only series 0 carries candidates. A point index outside m_plotted gives an empty text,
        // so no readout is shown.
        if (series != 0 || point < 0 || point >= int(m_plotted.size())) return QString();
        return CandidateReadout(Candidates()[std::size_t(m_plotted[std::size_t(point)])], Cores(), m_shown.materials);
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
    // The hint starts out for Source::Main, which goes with the source list's first entry.
    ShowApplyHint(Source::Main);
    m_apply = WithText(new QPushButton(this), "Adviser", QT_TRANSLATE_NOOP("Adviser", "&Применить"));
    m_apply->setObjectName(QStringLiteral("adviserApply"));
    // The button stays disabled until the selection handler below finds a selected candidate.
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
    // Apply is enabled only when SelectedCandidate gives 0 or more. The same candidate is searched
    // for linearly in m_plotted to highlight its point. A candidate that is not plotted clears the
    // highlight.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int candidate = SelectedCandidate();
        m_apply->setEnabled(candidate >= 0);
        const auto point = std::find(m_plotted.begin(), m_plotted.end(), candidate);
        m_plot->SetHighlightedPoint(point == m_plotted.end()
                                        ? std::nullopt
                                        : std::optional<PlotPointRef>({0, int(point - m_plotted.begin())}));
    });
    // A click on a valid point of series 0 passes the candidate index behind it to
    // SelectCandidate. Clicks on other series, or out of range, are ignored.
    connect(m_plot, &PlotView::PointClicked, this, [this](int series, int point) {
        if (series == 0 && point >= 0 && point < int(m_plotted.size())) SelectCandidate(m_plotted[std::size_t(point)]);
    });
    FitWindowToScreen(this, kWantedSize);
}

// Short rows, so that a narrow screen can still take the window.
QWidget* AdviserWindow::BuildFilters()
{
    // Builds a four-row grid with labels in column 0 and controls in column 1: the source and
    // order, the materials, the limits, and the board space. A change of source or order starts a
    // new sweep through StartSweep. Changes to materials, limits or sizes only call Refilter.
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
    // Choosing another choke means new candidates, so a new sweep starts rather than a refilter.
    connect(m_source, &QComboBox::currentIndexChanged, this, [this] { StartSweep(); });
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source);
    sourceRow->addStretch(1);
    grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "&Дроссель:"), m_source, box), 0, 0);
    grid->addLayout(sourceRow, 0, 1);
    m_materials = new MaterialFilterBox(box);
    // The buddy is the maker list, so the mnemonic lands on the first of the filter box's two
    // lists.
    grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "&Материалы:"), m_materials->MakerList(), box), 1, 0);
    connect(m_materials, &MaterialFilterBox::Changed, this, &AdviserWindow::Refilter);
    // The range's keys take the boxes of the window "Графики".
    m_rankKey = new QComboBox(box);
    m_rankKey->setObjectName(QStringLiteral("rankKey"));
    // Each entry carries its RankKey as item data, so the chosen key does not depend on the
    // entry's text or place.
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по Ptot расчета"), int(RankKey::Ptot));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по Ptot худшего режима"),
                int(RankKey::WorstCornerPtot));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по dT самого горячего режима"),
                int(RankKey::HottestCornerRise));
    AddItemText(m_rankKey, "Adviser", QT_TRANSLATE_NOOP("Adviser", "по Ptot с учетом частоты"), int(RankKey::AcPtot));
    SetToolTipText(m_rankKey, "Adviser",
                   QT_TRANSLATE_NOOP("Adviser", "Режимы работы и допуск проницаемости - как в окне «Графики»"));
    // As wide as its longest entry in the program's language, so that the chosen order reads whole.
    m_rankKey->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // sourceRow is [source, stretch]. Inserting at 1 and 2 gives [source, label, rankKey,
    // stretch], so the order sits on the source's row, before the stretch.
    sourceRow->insertWidget(1, LabelFor(QT_TRANSLATE_NOOP("Adviser", "Пор&ядок:"), m_rankKey, box));
    sourceRow->insertWidget(2, m_rankKey);
    connect(m_rankKey, &QComboBox::currentIndexChanged, this, &AdviserWindow::StartSweep);
    grid->addWidget(m_materials, 1, 1);

    auto* limits = new QHBoxLayout;
    m_largestStack = new QSpinBox(box);
    m_largestStack->setObjectName(QStringLiteral("largestStack"));
    // The count starts at kMaxStack, the top of its range, so no candidate is left out by stack
    // size at first.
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
    // Only column 1 stretches, so the label column keeps the width of its longest label.
    grid->setColumnStretch(1, 1);

    // The room on the board: the wound choke's outside diameter and height, 0 for any.
    auto* space = new QHBoxLayout;
    // Each size box runs from 0 to 1000 mm with one decimal. It shows the "любой" text and calls
    // Refilter on every change. The lambda captures by reference, which is sound because it is
    // called only within this function.
    const auto sizeBox = [&](const char* name) {
        auto* size = new QDoubleSpinBox(box);
        size->setObjectName(QString::fromLatin1(name));
        size->setRange(0, 1000);
        size->setDecimals(1);
        size->setSuffix(u' ' + DisplayedUnit(unit::kMillimetre));
        SetTranslatedText(size, "Adviser", QT_TRANSLATE_NOOP("Adviser", "любой"));
        connect(size, &QDoubleSpinBox::valueChanged, this, &AdviserWindow::Refilter);
        return size;
    };
    m_largestOD = sizeBox("largestOD");
    m_largestHeight = sizeBox("largestHeight");
    SetToolTipText(m_largestOD, "Adviser",
                   QT_TRANSLATE_NOOP("Adviser", "Наружный диаметр дросселя с обмоткой, как его оценивает расчет"));
    SetToolTipText(m_largestHeight, "Adviser",
                   QT_TRANSLATE_NOOP("Adviser", "Высота дросселя с обмоткой, с пакетом колец, как ее оценивает расчет"));
    // This label has no buddy. The mnemonic for the diameter box is on the row label "&Габарит не
    // больше".
    space->addWidget(WithText(new QLabel(box), "Adviser", QT_TRANSLATE_NOOP("Adviser", "диаметр")));
    space->addWidget(m_largestOD);
    space->addSpacing(12);
    space->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "в&ысота:"), m_largestHeight, box));
    space->addWidget(m_largestHeight);
    space->addStretch(1);
    grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("Adviser", "&Габарит не больше:"), m_largestOD, box), 3, 0);
    grid->addLayout(space, 3, 1);

    // These connections are made after the initial setValue calls, so building the filters
    // triggers no Refilter.
    connect(m_largestStack, &QSpinBox::valueChanged, this, &AdviserWindow::Refilter);
    connect(m_highestRise, &QSpinBox::valueChanged, this, &AdviserWindow::Refilter);
    connect(m_hideFillWarnings, &QCheckBox::toggled, this, &AdviserWindow::Refilter);
    return box;
}

// Widths from the widest text each column can hold, not from the rows in sight: they stay put while
// the view scrolls, and no sweep pays for measuring its rows. The user may still drag them.
void AdviserWindow::SetColumnWidths()
{
    // The font metrics are the table's own, so the widths follow the font the rows are drawn in.
    const QFontMetrics metrics = m_table->fontMetrics();
    // Every text width gets this padding. For example, a focus-frame margin of 2 px gives
    // 2·(2+1)+8 = 14 px.
    const int margins = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 8;
    const auto widthOf = [&](const QString& text) { return metrics.horizontalAdvance(text) + margins; };

    // A core name longer than this is cut: its stack size and values tell it apart anyway.
    const int longestCoreName = metrics.averageCharWidth() * 24;
    // The core column is at least as wide as "D 27,69". Each name counts up to 24 average
    // characters plus the margins. With a 7 px average that cap is 168+14 = 182 px.
    int core = widthOf(QStringLiteral("D 27,69"));
    for (const AdviserCore& c : Cores()) core = std::max(core, std::min(widthOf(c.name), longestCoreName + margins));
    int material = 0;
    // This starts at 0, so an empty library leaves the column to its section hint and heading.
    for (const Material& m : MaterialLibrary()) material = std::max(material, widthOf(m.name));

    // The widest texts of a realistic design in each column.
    const QString power = QStringLiteral("999.999");
    // Each pair maps a model column to the width of its widest expected text. The '!' variants
    // make room for the mark those columns may carry.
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
    // Interactive sections let the user drag them. Without last-section stretch, the widths set
    // here are kept as set.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    // A heading's own width, as its hint gives it for a column in sight (a hidden one hints nothing).
    const auto headingWidth = [&](int column) {
        const QString heading = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        return header->fontMetrics().horizontalAdvance(heading) + margins +
               header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    };
    // Each column takes the largest of its text width, its section hint and its heading width. For
    // example, 60, 40 and 75 give 75.
    for (const auto& [column, width] : widths)
        header->resizeSection(column, std::max({width, header->sectionSizeHint(column), headingWidth(column)}));
    // Records which core set the widths were measured for, as a pointer to m_shown.cores.
    m_coresMeasured = m_shown.cores.get();
}
