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
#include "ui/shared/MaterialList.h"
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
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The entry of a list that a name selects: the entry of that name, else the first that begins with
// it, letters compared without regard to case; -1 when none does.
int EntryFor(const QComboBox* list, const QString& name)
{
    if (name.isEmpty()) return -1;
    const int exact = list->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (exact >= 0) return exact;
    return list->findText(name, Qt::MatchStartsWith);
}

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

// What the window says of a calculated design, in one line above its results.
QString Summary(const CalculatedPfc& run)
{
    const PfcNumbers& n = run.n;
    return QCoreApplication::translate("Pfc", "Кольцо %1 × %2, материал %3; витков %4, провод %5 мм × %6. %7.")
        .arg(run.design.core, run.design.stek, run.design.mater, QString::number(n.turns.N),
             FormatFixed(n.wire.dw, 2), QString::number(n.wire.strands), GoverningText(n));
}

}  // namespace

// The window's own texts anew; the inputs as typed and the results stay.
void PfcWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_calculate) {
        RetranslateTexts(this);
        SetPageTitles();
        ShowResults();
    }
    QWidget::changeEvent(event);
}

PfcWindow::PfcWindow(ModalWindows& modal, QWidget* parent) : QWidget(parent, Qt::Window), m_modal(modal)
{
    SetTranslatedText(this, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Дроссель ККМ"));
    setObjectName(QStringLiteral("pfcWindow"));
    m_design = KeptPfcDesign();
    BuildWindow();
    ShowFields();
    ShowResults();
}

void PfcWindow::SetPageTitles()
{
    m_pages->setTabText(0, QCoreApplication::translate("Pfc", "Данные и результаты"));
    m_pages->setTabText(1, QCoreApplication::translate("Pfc", "Графики"));
}

void PfcWindow::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("pfcStatus"));
    m_status->setWordWrap(true);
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
    connect(adviser, &QPushButton::clicked, this, [this] {
        TakeFields();
        emit AdviserRequested();
    });
    auto* report = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Отчёт…"));
    report->setObjectName(QStringLiteral("pfcReport"));
    SetToolTipText(report, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Страница A4 в PDF: данные, результаты при обоих напряжениях сети, графики"));
    auto* spice = new QToolButton(this);
    spice->setObjectName(QStringLiteral("pfcSpice"));
    SetTranslatedText(spice, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Модель SPICE…"));
    SetToolTipText(spice, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Подсхема дросселя: L(I) и сопротивление обмотки"));
    spice->setPopupMode(QToolButton::InstantPopup);
    auto* spiceMenu = new QMenu(spice);
    connect(spiceMenu->addAction(QCoreApplication::translate("Pfc", "для ngspice…")), &QAction::triggered, this, [this] { OnSpiceModel(false); });
    connect(spiceMenu->addAction(QCoreApplication::translate("Pfc", "для LTspice…")), &QAction::triggered, this, [this] { OnSpiceModel(true); });
    spice->setMenu(spiceMenu);
    auto* close = WithText(new QPushButton(this), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Закрыть"));
    buttons->addWidget(m_calculate);
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addSpacing(12);
    buttons->addWidget(adviser);
    buttons->addWidget(report);
    buttons->addWidget(spice);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_calculate, &QPushButton::clicked, this, &PfcWindow::OnCalculate);
    connect(save, &QPushButton::clicked, this, &PfcWindow::OnSave);
    connect(load, &QPushButton::clicked, this, &PfcWindow::OnLoad);
    connect(report, &QPushButton::clicked, this, &PfcWindow::OnReport);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Room for the inputs and the results, and for four plots of a useful size, within the screen.
    FitWindowToScreen(this, sizeHint().expandedTo({960, 640}));
}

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
        auto* label = WithText(new QLabel(box), "Pfc", caption.toUtf8().constData());
        label->setBuddy(field);
        SetToolTipText(label, "Pfc", tip.toUtf8().constData());
        SetToolTipText(field, "Pfc", tip.toUtf8().constData());
        grid->addWidget(label, row, 0);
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
    m_coreList->setMaxVisibleItems(20);
    m_coreList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_coreList->setMinimumContentsLength(12);
    addRow(kPfcCoreCaption, m_coreList, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Кольцо из базы сердечников главного окна")));
    m_materialList = new QComboBox(box);
    m_materialList->setObjectName(QStringLiteral("pfcMaterial"));
    // The names of the library are short enough to show whole.
    m_materialList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillMaterialList(m_materialList);
    addRow(kPfcMaterialCaption, m_materialList, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Материал кольца из библиотеки материалов")));
    m_stackList = new QComboBox(box);
    m_stackList->setObjectName(QStringLiteral("pfcStack"));
    m_stackList->setEditable(true);
    m_stackList->setMaximumWidth(90);
    m_stackList->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    addRow(kPfcStackCaption, m_stackList, {}, QString::fromUtf8(QT_TRANSLATE_NOOP("Pfc", "Число одинаковых колец, сложенных в пакет: от 1 до 3")));

    for (int i = 0; i < kPfcDecimalInputs; ++i) {
        const PfcInputInfo& info = InfoOf(PfcInput(i));
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QStringLiteral("pfc_") + info.key);
        edit->setMaximumWidth(90);
        connect(edit, &QLineEdit::returnPressed, this, &PfcWindow::OnCalculate);
        m_boxes[std::size_t(i)] = edit;
        addRow(info.caption, edit, info.unit, info.tip);
    }
    m_useDiameter = WithText(new QCheckBox(box), "Pfc", kPfcUseDiameterCaption.toUtf8().constData());
    m_useDiameter->setObjectName(QStringLiteral("pfc_use_D"));
    SetToolTipText(m_useDiameter, "Pfc", QT_TRANSLATE_NOOP("Pfc", "Мотать проводом указанного диаметра (ближайшего стандартного)"));
    grid->addWidget(m_useDiameter, row, 0, 1, 3);
    return box;
}

QWidget* PfcWindow::BuildResults()
{
    auto* results = new QWidget(this);
    auto* row = new QVBoxLayout(results);
    row->setContentsMargins(0, 0, 0, 0);

    auto* design = WithText(new QGroupBox(results), "Pfc", QT_TRANSLATE_NOOP("Pfc", "Результаты расчета"));
    auto* designGrid = new QGridLayout(design);
    designGrid->setHorizontalSpacing(4);
    int line = 0;
    for (const PfcFigure& f : PfcDesignFigures()) {
        designGrid->addWidget(WithText(new QLabel(design), f.context, f.caption.toUtf8().constData()), line, 0);
        QLabel* value = ValueLabel(design, QStringLiteral("pfc_") + f.symbol);
        m_results[f.symbol] = value;
        designGrid->addWidget(value, line, 1);
        auto* unit = new QLabel(design);
        m_units[f.symbol] = unit;
        designGrid->addWidget(unit, line, 2);
        ++line;
    }
    designGrid->setRowStretch(line, 1);
    row->addWidget(design, 0, Qt::AlignTop);

    auto* lines = WithText(new QGroupBox(results), "Pfc", QT_TRANSLATE_NOOP("Pfc", "По напряжению сети"));
    auto* grid = new QGridLayout(lines);
    grid->setHorizontalSpacing(4);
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
            const QString key = (isLow ? QStringLiteral("low.") : QStringLiteral("high.")) + f.symbol;
            QLabel* value = ValueLabel(lines, QStringLiteral("pfc_") + key);
            m_results[key] = value;
            grid->addWidget(value, line, isLow ? 1 : 2);
        }
        auto* unit = new QLabel(lines);
        m_units[f.symbol + QStringLiteral(".line")] = unit;
        grid->addWidget(unit, line, 3);
        ++line;
    }
    m_governing = new QLabel(lines);
    m_governing->setObjectName(QStringLiteral("pfcGoverning"));
    m_governing->setWordWrap(true);
    grid->addWidget(m_governing, line, 0, 1, 4);
    row->addWidget(lines, 1, Qt::AlignTop);
    return results;
}

QWidget* PfcWindow::BuildPlots()
{
    auto* pictures = new QWidget(this);
    auto* grid = new QGridLayout(pictures);
    const char* const names[] = {"pfcCurrentPlot", "pfcInductancePlot", "pfcLossPlot", "pfcCurvePlot"};
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        m_plots[i] = new PlotView(pictures);
        m_plots[i]->setObjectName(QString::fromLatin1(names[i]));
        m_plots[i]->setMinimumSize(300, 220);
        grid->addWidget(m_plots[i], int(i / 2), int(i % 2));
    }
    return pictures;
}

void PfcWindow::SetCatalogue(const CoreCatalogue& catalogue)
{
    if (catalogue.text == m_catalogue.text && catalogue.coreList == m_catalogue.coreList) return;
    TakeFields();
    m_catalogue = catalogue;
    const QSignalBlocker blocker(m_coreList);
    m_coreList->clear();
    m_coreList->addItems(m_catalogue.coreList);
    ShowFields();
}

void PfcWindow::TakeFields()
{
    for (int i = 0; i < kPfcDecimalInputs; ++i) TextOf(m_design, PfcInput(i)) = m_boxes[std::size_t(i)]->text();
    // A name that no entry of a list holds (from a file) stays as it was read.
    if (m_coreList->currentIndex() >= 0) m_design.core = m_coreList->currentText();
    if (m_materialList->currentIndex() >= 0) m_design.mater = m_materialList->currentText();
    m_design.stek = m_stackList->currentText();
    m_design.use_D = m_useDiameter->isChecked() ? 1 : 0;
}

void PfcWindow::ShowFields()
{
    for (int i = 0; i < kPfcDecimalInputs; ++i) m_boxes[std::size_t(i)]->setText(TextOf(m_design, PfcInput(i)));
    m_coreList->setCurrentIndex(EntryFor(m_coreList, m_design.core));
    m_materialList->setCurrentIndex(EntryFor(m_materialList, m_design.mater));
    m_stackList->setCurrentText(m_design.stek);
    m_useDiameter->setChecked(m_design.use_D != 0);
}

QString PfcWindow::ResultText(const QString& symbol) const
{
    const auto it = m_results.find(symbol);
    return it == m_results.end() ? QString() : it->second->text();
}

void PfcWindow::ShowResults()
{
    for (auto& [symbol, label] : m_results) label->clear();
    for (auto& [symbol, label] : m_units) label->clear();
    m_governing->clear();
    const CalculatedPfc none;
    const CalculatedPfc& run = m_run ? *m_run : none;

    if (run.Completed()) {
        const std::vector<DesignTableLine> lines = PfcDesignLines(run);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const QString& symbol = PfcDesignFigures()[k].symbol;
            m_results[symbol]->setText(lines[k].value);
            m_units[symbol]->setText(lines[k].unit);
        }
        for (const PfcLineRow& row : PfcLineRows(run)) {
            m_results[QStringLiteral("low.") + row.symbol]->setText(row.low);
            m_results[QStringLiteral("high.") + row.symbol]->setText(row.high);
            m_units[row.symbol + QStringLiteral(".line")]->setText(row.unit);
        }
        m_governing->setText(GoverningText(run.n) + u'.');
    }
    ShowStatus();
    m_plots[0]->SetPlot(PfcCurrentPlot(run));
    m_plots[1]->SetPlot(PfcInductancePlot(run));
    m_plots[2]->SetPlot(PfcLossPlot(run));
    m_plots[3]->SetPlot(PfcCurvePlot(run));
}

// Over this window, which stays in front and active while the box is up.
// The line above the results states the run's standing by the main window's rules: the stop with
// its message, else the worst warning (every one in the tip), else that the run completed; then
// what was calculated.
void PfcWindow::ShowStatus()
{
    if (!m_run) {
        m_status->setText(QCoreApplication::translate("Pfc", "Введите данные и нажмите «Рассчитать»."));
        m_status->setToolTip(QString());
        ShowSeverity(m_status, WarningSeverity::None, false);
        return;
    }
    const std::vector<DesignWarning> warnings = PfcWarnings(*m_run, m_wireRating_C);
    if (m_run->Completed())
        m_status->setText(StandingText(warnings) + QStringLiteral(". ") + Summary(*m_run));
    else
        m_status->setText(m_run->messages.isEmpty() ? QCoreApplication::translate("Pfc", "Расчет прерван.") : m_run->messages.last());
    m_status->setToolTip(WarningsTip(warnings));
    ShowSeverity(m_status, WorstSeverity(warnings));
}

void PfcWindow::SetWireRating(double wireRating_C)
{
    if (wireRating_C == m_wireRating_C) return;
    m_wireRating_C = wireRating_C;
    ShowStatus();
}

void PfcWindow::ShowMessage(const QString& text)
{
    m_modal.ShowMessageOver(this, text, Translated("Messages", kWarningCaption), ModalWindows::Icon::Warning);
}

void PfcWindow::OnCalculate()
{
    TakeFields();
    m_run = RunPfcCalculation(m_design, m_catalogue);
    ShowFields();
    ShowResults();
    for (const QString& message : m_run->messages) ShowMessage(message);
    m_calculate->setFocus();
    emit Calculated();
}

const CalculatedPfc* PfcWindow::CurrentCompletedRun(const QString& refusal)
{
    TakeFields();
    if (!m_run || !(m_run->design == m_design)) {
        OnCalculate();
        return m_run->Completed() ? &*m_run : nullptr;  // a stop has just said why
    }
    if (m_run->Completed()) return &*m_run;
    ShowMessage(refusal + (m_run->messages.isEmpty() ? QCoreApplication::translate("Pfc", "Расчет прерван.") : m_run->messages.last()));
    return nullptr;
}

void PfcWindow::OnSave()
{
    // The inputs are saved as the calculation leaves them: decimal points, a standard wire diameter.
    OnCalculate();
    // A file that a load would refuse is not written.
    if (const std::optional<PfcKeyProblem> problem = FindPfcKeyProblem(PfcFileText(m_design))) {
        ShowMessage(QCoreApplication::translate("Pfc", "Данные не сохранены: в поле «%1» нужно число, иначе файл не загрузится.")
                        .arg(Translated("Pfc", PfcCaptionOfKey(problem->key))));
        return;
    }
    const std::optional<QString> chosen = m_modal.AskExportFileName(ProposePfcFileName(m_design), QStringLiteral("PFC"));
    if (!chosen || chosen->trimmed().isEmpty()) return;
    const QString path = WithFileExtension(*chosen, kPfcFileExtension);
    const FileWriteResult written = WritePfcFile(path, m_design);
    if (!written.written) ShowMessage(written.error);
}

void PfcWindow::OnLoad()
{
    const std::optional<QString> chosen = m_modal.AskImportFileName(QStringLiteral("PFC"));
    if (!chosen || chosen->trimmed().isEmpty()) return;
    PfcDesign read = m_design;
    const PfcReadResult result = ReadPfcFile(*chosen, read);
    if (!result.read) {
        ShowMessage(result.error);
        return;
    }
    m_design = read;
    ShowFields();
    OnCalculate();
}

void PfcWindow::OnReport()
{
    const CalculatedPfc* run = CurrentCompletedRun(QCoreApplication::translate("Pfc", "Отчет составляется по рассчитанному дросселю.\n"));
    if (!run) return;
    const std::optional<QString> chosen =
        m_modal.AskExportFileName(ProposePfcFileName(m_design, QStringLiteral(".pdf")), QStringLiteral("PDF"));
    if (!chosen || chosen->trimmed().isEmpty()) return;
    const QString path = WithFileExtension(*chosen, QStringLiteral(".pdf"));
    const FileWriteResult written = WritePfcReport(path, *run, QDate::currentDate());
    if (!written.written)
        ShowMessage(QCoreApplication::translate("Pfc", "Отчет не сохранен в файл «%1»:\n%2.").arg(QFileInfo(path).fileName(), written.error));
}

void PfcWindow::OnSpiceModel(bool forLTspice)
{
    const CalculatedPfc* run = CurrentCompletedRun(QCoreApplication::translate("Pfc", "Модель SPICE не построена.\n"));
    if (!run) return;
    AskAndWriteSpiceModel(m_modal, ProposePfcFileName(m_design, QStringLiteral(".cir")),
                          [run, forLTspice](const QString& name) {
                              return BuildPfcSpiceModel(*run, forLTspice ? SpiceDialect::LTspice : SpiceDialect::Ngspice,
                                                        name);
                          });
}

void PfcWindow::ApplyCandidate(const QString& core, const QString& material, int stack)
{
    TakeFields();
    m_design.core = core;
    m_design.mater = material;
    m_design.stek = QString::number(stack);
    ShowFields();
    OnCalculate();
}

void PfcWindow::SaveSettings()
{
    TakeFields();
    const FileWriteResult written = ReplaceTextFile(kPfcSettingsFileName, PfcFileText(m_design));
    if (!written.written)
        ShowMessage(QCoreApplication::translate("Pfc", "Не удалось записать файл «%1»%2, поэтому окно «Дроссель ККМ» при следующем "
                                   "запуске покажет прежние данные.")
                        .arg(kPfcSettingsFileName,
                             written.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(written.error)));
}

void PfcWindow::closeEvent(QCloseEvent* event)
{
    SaveSettings();
    QWidget::closeEvent(event);
}

// The window comes back where the user left it, for as long as the program runs.
void PfcWindow::showEvent(QShowEvent* event)
{
    if (!m_geometry.isEmpty()) restoreGeometry(m_geometry);
    QWidget::showEvent(event);
}

void PfcWindow::hideEvent(QHideEvent* event)
{
    m_geometry = saveGeometry();
    QWidget::hideEvent(event);
}
