// The window "Дроссель ККМ" at work: it calculates, shows, saves, loads and exports the PFC choke.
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

PfcDesign PfcWindow::InputsOnScreen() const
{
    PfcDesign design = m_design;
    for (int i = 0; i < kPfcDecimalInputs; ++i) TextOf(design, PfcInput(i)) = m_boxes[std::size_t(i)]->text();
    // A name that no entry of a list holds (from a file) stays as it was read; the text typed into
    // the material's field to search the list is no material until an entry is picked.
    if (m_coreList->currentIndex() >= 0) design.core = m_coreList->currentText();
    if (m_materialList->currentIndex() >= 0) design.mater = m_materialList->itemText(m_materialList->currentIndex());
    design.stek = m_stackList->currentText();
    design.use_D = m_useDiameter->isChecked() ? 1 : 0;
    return design;
}

void PfcWindow::TakeFields() { m_design = InputsOnScreen(); }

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
    // Results shown under inputs they do not belong to are said to be out of date, first.
    if (!(InputsOnScreen() == m_run->design))
        m_status->setText(QCoreApplication::translate("Pfc", "Данные изменены после расчета, результаты устарели: "
                                                             "нажмите «Рассчитать». Показан прежний расчет: %1")
                              .arg(m_status->text()));
    const QString tip = WarningsTip(warnings);
    m_status->setToolTip(tip.isEmpty() ? m_status->text() : m_status->text() + QStringLiteral("\n\n") + tip);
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

void PfcWindow::ApplyMaterial(const QString& material)
{
    TakeFields();
    m_design.mater = material;
    ShowFields();
    OnCalculate();
}

void PfcWindow::RefillMaterials()
{
    RefillMaterialList(m_materialList);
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
