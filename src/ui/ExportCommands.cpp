#include "ui/main/KalvexDlg.h"

#include "analysis/DesignAnalysis.h"
#include "analysis/DesignTable.h"
#include "analysis/SpiceModel.h"
#include "files/FileNames.h"
#include "plot/DesignReport.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/shared/SpiceExport.h"

#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QLocale>

// The report is of the design as the window shows it, with the tolerance and the range the window
// "Графики" is set to (as it kept them, while it was never opened).
void CKalvexDlg::OnReport()
{
    const DesignAnalysis analysis = AnalyseDesign(LastRun(), m_design, CurvesSettings());
    if (analysis.status != AnalysisStatus::Ready) {
        ShowMessage(QCoreApplication::translate("Export", "Отчет составляется по рассчитанному дросселю.\n") + analysis.why);
        return;
    }
    const std::optional<QString> chosen =
        m_modal->AskExportFileName(ProposeFileNameWithExtension(m_design, QStringLiteral(".pdf")), QStringLiteral("PDF"));
    if (!chosen || chosen->trimmed().isEmpty()) return;
    const QString path = WithFileExtension(*chosen, QStringLiteral(".pdf"));
    const FileWriteResult written = WriteDesignReport(path, analysis, QDate::currentDate());
    if (!written.written)
        ShowMessage(QCoreApplication::translate("Export", "Отчет не сохранен в файл «%1»:\n%2.").arg(QFileInfo(path).fileName(), written.error));
}

void CKalvexDlg::OnSpiceModel(bool forLTspice)
{
    if (const std::optional<QString> reason = OutOfDateReason(LastRun(), m_design)) {
        ShowMessage(QCoreApplication::translate("Export", "Модель SPICE не построена.\n") + *reason);
        return;
    }
    const CalculatedDesign& run = *LastRun();
    AskAndWriteSpiceModel(*m_modal, ProposeFileNameWithExtension(m_design, QStringLiteral(".cir")),
                          [&run, forLTspice](const QString& name) {
                              return BuildSpiceModel(run, forLTspice ? SpiceDialect::LTspice : SpiceDialect::Ngspice, name);
                          });
}

void CKalvexDlg::OnSpiceModelForNgspice() { OnSpiceModel(false); }

void CKalvexDlg::OnSpiceModelForLTspice() { OnSpiceModel(true); }

// Caption, value and unit by tabs, a line each: a spreadsheet takes them as three columns, and its
// numbers only with the decimal separator of the system's locale.
void CKalvexDlg::OnCopyResults()
{
    QGuiApplication::clipboard()->setText(
        DesignTableText(DesignTable(m_design, LastRun()), QLocale::system().decimalPoint().front()));
}
