// The window "Дроссель ККМ" laid out: its inputs, its results and its plots on pages.
#include "ui/pfc/PfcWindow.h"

#include "ui/shared/TranslatedTexts.h"

#include "analysis/SpiceModel.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "files/FileNames.h"
#include "pfc/PfcFile.h"
#include "pfc/PfcSpiceModel.h"
#include "pfc/PfcTable.h"
#include "pfc/PfcWarnings.h"
#include "plot/PfcPlots.h"
#include "plot/PfcReport.h"
#include "ui/shared/ControlBuilder.h"
#include "ui/shared/MaterialList.h"
#include "ui/shared/MenuButton.h"
#include "ui/shared/ModalWindows.h"
#include "ui/shared/PlotView.h"
#include "ui/shared/SpiceExport.h"
#include "ui/shared/StatusLine.h"
#include "ui/shared/WindowPlacement.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QKeySequence>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each result's figure is shown in one of these labels. It is right-aligned so the digits line up,
// framed so an empty one still shows its place, and selectable so a value can be copied. The
// minimum width keeps a column from collapsing while ShowResults has cleared it.
QLabel* ValueLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(56);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

}  // namespace

// Runs from BuildWindow once both tabs exist, and again from changeEvent on a change of language.
// Indexes 0 and 1 follow the order of the addTab calls in BuildWindow, so adding or moving a page
// must change them here too.
void PfcWindow::SetPageTitles()
{
    m_pages->setTabText(0, QCoreApplication::translate("Pfc", "Данные и результаты"));
    m_pages->setTabText(1, QCoreApplication::translate("Pfc", "Графики"));
}

// Creates every widget the other methods reach through members: the status line, both pages, and
// the buttons with their connections. The constructor calls it before ShowFields and ShowResults,
// which use these widgets. changeEvent tests m_calculate, which is set here, to skip language
// changes that arrive before the window is built.
void PfcWindow::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    // One line, cut with "…" when it is longer than the window: the whole text is in its tip.
    m_status = new ElidedLabel(this);
    m_status->setObjectName(QStringLiteral("pfcStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    // The inputs beside the design's figures over both lines' figures on one page, the four plots on
    // another: each page whole within a small screen, nothing behind a scroll bar.
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addWidget(BuildInputs(), 0, Qt::AlignTop);
    topLayout->addWidget(BuildResults(), 1, Qt::AlignTop);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pfcPages"));
    // Both tabs start untitled; SetPageTitles gives the titles, so their texts live in one place
    // for the build and for a change of language.
    m_pages->addTab(top, QString());
    m_pages->addTab(BuildPlots(), QString());
    SetPageTitles();
    layout->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    m_calculate = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Рассчитать"));
    m_calculate->setObjectName(QStringLiteral("pfcCalculate"));
    m_calculate->setDefault(true);
    m_calculate->setAutoDefault(true);
    auto* save = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Сохранить…"));
    save->setObjectName(QStringLiteral("pfcSave"));
    SetToolTipText(save, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Записать исходные данные в файл дросселя ККМ (*.pfc)"));
    auto* load = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Загрузить…"));
    load->setObjectName(QStringLiteral("pfcLoad"));
    SetToolTipText(load, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Прочитать исходные данные из файла дросселя ККМ (*.pfc) и рассчитать"));
    auto* adviser = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Подбор сердечника"));
    adviser->setObjectName(QStringLiteral("pfcAdviser"));
    SetToolTipText(adviser, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Все сердечники базы со всеми материалами и пакетами для этих данных"));
    // TakeFields comes first, so Design() holds the inputs as typed, even uncalculated, when the
    // adviser's receiver reads it.
    connect(adviser, &QPushButton::clicked, this, [this] {
        TakeFields();
        emit AdviserRequested();
    });
    auto* report = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Отчёт…"));
    report->setObjectName(QStringLiteral("pfcReport"));
    SetToolTipText(report, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Страница A4 в PDF: данные, результаты при обоих напряжениях сети, графики"));
    // With InstantPopup a click opens the menu at once. Each action calls OnSpiceModel with its
    // dialect flag: false for ngspice, true for LTspice.
    auto* spice = new MenuButton(this);
    spice->setObjectName(QStringLiteral("pfcSpice"));
    SetTranslatedText(spice, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Модель SPICE…"));
    SetToolTipText(spice, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Подсхема дросселя: L(I) и сопротивление обмотки"));
    spice->setPopupMode(QToolButton::InstantPopup);
    auto* spiceMenu = new QMenu(spice);
    connect(spiceMenu->addAction(QCoreApplication::translate("Pfc", "для ngspice…")), &QAction::triggered, this, [this] { OnSpiceModel(false); });
    connect(spiceMenu->addAction(QCoreApplication::translate("Pfc", "для LTspice…")), &QAction::triggered, this, [this] { OnSpiceModel(true); });
    spice->setMenu(spiceMenu);
    // Closing the window runs closeEvent, which saves the inputs through SaveSettings.
    auto* close = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Закрыть"));
    buttons->addWidget(m_calculate);
    buttons->addWidget(save);
    buttons->addWidget(load);
    // The file commands stand apart from the commands that judge or export the choke, and the
    // stretch keeps Close at the right end.
    buttons->addSpacing(12);
    buttons->addWidget(adviser);
    buttons->addWidget(report);
    buttons->addWidget(spice);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Each command button calls the window's method of the same name; the adviser and SPICE
    // buttons were connected above.
    connect(m_calculate, &QPushButton::clicked, this, &PfcWindow::OnCalculate);
    connect(save, &QPushButton::clicked, this, &PfcWindow::OnSave);
    connect(load, &QPushButton::clicked, this, &PfcWindow::OnLoad);
    connect(report, &QPushButton::clicked, this, &PfcWindow::OnReport);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Room for the inputs and the results, and for four plots of a useful size, within the screen.
    FitWindowToScreen(this, sizeHint().expandedTo({960, 640}));
    KeepPlaceWhileHidden(this);
}

// The inputs form a grid of three columns: caption, field and unit. The addRow lambda shares the
// row counter by reference, so the order of its calls is the order on screen.
QWidget* PfcWindow::BuildInputs()
{
    auto* box = WithText(new QGroupBox(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Исходные данные"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(4);
    int row = 0;
    // A list takes the unit's column too: the numbers' boxes stay narrow, their units beside them.
    // Caption, unit and tip as Russian sources, each kept on its widget for a change of language.
    const auto addRow = [&](const QString& caption, QWidget* field, const QString& unit, const QString& tip) {
        // The caption, the unit and the tip go as Russian sources: the caption and tip under the
        // context "Pfc", the unit under "Units".
        auto* label = WithText(new QLabel(box), "Pfc", caption.toUtf8().constData());
        // The caption's mnemonic moves focus to its field.
        label->setBuddy(field);
        SetToolTipText(label, "Pfc", tip.toUtf8().constData());
        SetToolTipText(field, "Pfc", tip.toUtf8().constData());
        grid->addWidget(label, row, 0);
        // A field without a unit spans columns 1 and 2; for example, the core list is given an
        // empty unit.
        if (unit.isEmpty()) {
            grid->addWidget(field, row, 1, 1, 2);
        } else {
            grid->addWidget(field, row, 1);
            grid->addWidget(WithText(new QLabel(box), "Units", unit.toUtf8().constData()), row, 2);
        }
        ++row;
    };

    m_coreList = new QComboBox(box);
    m_coreList->setObjectName(QStringLiteral("pfcCore"));
    // The list shows 20 entries when open. Its width comes from at least 12 characters rather than
    // from the longest core name.
    m_coreList->setMaxVisibleItems(20);
    m_coreList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_coreList->setMinimumContentsLength(12);
    addRow(kPfcCoreCaption, m_coreList, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Кольцо из базы сердечников главного окна")));
    // Searchable as the main window's list: typing offers the names holding the text, and only an
    // entry picked from the list or the offer selects a material (and calculates).
    m_materialList = NewListWithText(box);
    m_materialList->setObjectName(QStringLiteral("pfcMaterial"));
    // The names of the library are short enough to show whole.
    m_materialList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The list is filled once here; RefillMaterials fills it anew after the user's materials
    // change.
    FillMaterialList(m_materialList);
    addRow(kPfcMaterialCaption, m_materialList, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Материал кольца из библиотеки материалов")));
    m_stackList = new QComboBox(box);
    m_stackList->setObjectName(QStringLiteral("pfcStack"));
    // The list is editable, so a count outside the three offered can be typed. InputsOnScreen
    // reads currentText, so a typed count counts without being picked.
    m_stackList->setEditable(true);
    m_stackList->setMaximumWidth(90);
    m_stackList->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    addRow(kPfcStackCaption, m_stackList, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Число одинаковых колец, сложенных в пакет: от 1 до 3")));

    // Index i both names the box after info.key and stores it at m_boxes[i]. InputsOnScreen and
    // ShowFields pair m_boxes[i] with PfcInput(i), so the two must stay in the same order.
    for (int i = 0; i < kPfcDecimalInputs; ++i) {
        const PfcInputInfo& info = InfoOf(PfcInput(i));
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QStringLiteral("pfc_") + info.key);
        edit->setMaximumWidth(90);
        // Enter in any number's box calculates.
        connect(edit, &QLineEdit::returnPressed, this, &PfcWindow::OnCalculate);
        m_boxes[std::size_t(i)] = edit;
        addRow(info.caption, edit, info.unit, info.tip);
    }
    // The checkbox takes all three columns of the row after the last number.
    m_useDiameter = WithText(new QCheckBox(box), "Pfc", kPfcUseDiameterCaption.toUtf8().constData());
    m_useDiameter->setObjectName(QStringLiteral("pfc_use_D"));
    SetToolTipText(m_useDiameter, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Мотать проводом указанного диаметра (ближайшего стандартного)"));
    grid->addWidget(m_useDiameter, row, 0, 1, 3);

    // A list's pick calculates at once, as in the main window; any other change of an input leaves
    // the results standing, said out of date until the next calculation.
    for (QComboBox* list : {m_coreList, m_materialList, m_stackList})
        connect(list, &QComboBox::activated, this, &PfcWindow::OnCalculate);
    // textEdited is emitted only for typing, so ShowFields setting the stack's text does not call
    // ShowStatus here.
    connect(m_stackList->lineEdit(), &QLineEdit::textEdited, this, &PfcWindow::ShowStatus);
    // textChanged is emitted for setText in ShowFields too. ShowStatus then compares
    // InputsOnScreen with the last run's design and says the results are out of date only when
    // they differ.
    for (QLineEdit* edit : m_boxes) connect(edit, &QLineEdit::textChanged, this, &PfcWindow::ShowStatus);
    connect(m_useDiameter, &QCheckBox::toggled, this, &PfcWindow::ShowStatus);
    return box;
}

// Two groups are stacked: the design's figures, then the figures of both lines. Every value label
// goes into m_results and every unit label into m_units. ShowResults writes through these maps
// with the same keys, so the keys built here and there must agree.
QWidget* PfcWindow::BuildResults()
{
    auto* results = new QWidget(this);
    auto* row = new QVBoxLayout(results);
    row->setContentsMargins(0, 0, 0, 0);

    auto* design = WithText(new QGroupBox(results), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Результаты расчета"));
    auto* designGrid = new QGridLayout(design);
    designGrid->setHorizontalSpacing(4);
    designGrid->setVerticalSpacing(1);  // the results' two groups stand on a 768-pixel screen
    int line = 0;
    // The rows follow PfcDesignFigures; ShowResults pairs its k-th table line with
    // PfcDesignFigures()[k].
    for (const PfcFigure& f : PfcDesignFigures()) {
        // Each figure's caption is translated in the figure's own context.
        designGrid->addWidget(WithText(new QLabel(design), f.context, f.caption.toUtf8().constData()), line, 0);
        QLabel* value = ValueLabel(design, QStringLiteral("pfc_") + f.symbol);
        m_results[f.symbol] = value;
        designGrid->addWidget(value, line, 1);
        auto* unit = new QLabel(design);
        m_units[f.symbol] = unit;
        designGrid->addWidget(unit, line, 2);
        ++line;
    }
    // The stretch row after the last figure takes any spare height, so the rows stay packed at the
    // top.
    designGrid->setRowStretch(line, 1);
    row->addWidget(design, 0, Qt::AlignTop);

    // A header row comes first, then one row per line figure: low-line value in column 1,
    // high-line value in column 2, unit in column 3.
    auto* lines = WithText(new QGroupBox(results), "Pfc", QT_TRANSLATE_NOOP("Pfc", "По напряжению сети"));
    auto* grid = new QGridLayout(lines);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    line = 0;
    auto* low = WithText(new QLabel(lines), "Pfc", QT_TRANSLATE_NOOP("Pfc", "мин. сеть"));
    auto* high = WithText(new QLabel(lines), "Pfc", QT_TRANSLATE_NOOP("Pfc", "макс. сеть"));
    low->setAlignment(Qt::AlignRight);
    high->setAlignment(Qt::AlignRight);
    grid->addWidget(low, line, 1);
    grid->addWidget(high, line, 2);
    ++line;
    for (const PfcFigure& f : PfcLineFigures()) {
        grid->addWidget(WithText(new QLabel(lines), f.context, f.caption.toUtf8().constData()), line, 0);
        for (const bool isLow : {true, false}) {
            // For example, symbol "Ptot" gives the keys "low.Ptot" and "high.Ptot", and the
            // labels' object names "pfc_low.Ptot" and "pfc_high.Ptot".
            const QString key = (isLow ? QStringLiteral("low.") : QStringLiteral("high.")) + f.symbol;
            QLabel* value = ValueLabel(lines, QStringLiteral("pfc_") + key);
            m_results[key] = value;
            grid->addWidget(value, line, isLow ? 1 : 2);
        }
        auto* unit = new QLabel(lines);
        // The suffix ".line" keeps a line figure's unit apart from a design figure's unit of the
        // same symbol in the shared m_units map; for example, "Ptot.line".
        m_units[f.symbol + QStringLiteral(".line")] = unit;
        grid->addWidget(unit, line, 3);
        ++line;
    }
    // The governing text wraps under the last row, across all four columns.
    m_governing = new QLabel(lines);
    m_governing->setObjectName(QStringLiteral("pfcGoverning"));
    m_governing->setWordWrap(true);
    grid->addWidget(m_governing, line, 0, 1, 4);
    row->addWidget(lines, 1, Qt::AlignTop);
    return results;
}

// The four plots go on a 2 × 2 grid: i = 0 at (0, 0), 1 at (0, 1), 2 at (1, 0) and 3 at (1, 1).
// Index i matches PlotKind, which PlotOf uses, and the order in which ShowResults sets m_plots[0]
// to m_plots[3].
QWidget* PfcWindow::BuildPlots()
{
    auto* pictures = new QWidget(this);
    auto* grid = new QGridLayout(pictures);
    const char* const names[] = {"pfcCurrentPlot", "pfcInductancePlot", "pfcLossPlot", "pfcCurvePlot"};
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        m_plots[i] = new PlotView(pictures);
        m_plots[i]->setObjectName(QString::fromLatin1(names[i]));
        // With two columns and two rows, the plots page needs at least 600 × 440 plus the grid's
        // spacing.
        m_plots[i]->setMinimumSize(300, 220);
        grid->addWidget(m_plots[i], int(i / 2), int(i % 2));
    }
    return pictures;
}
