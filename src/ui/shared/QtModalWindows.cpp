/*
 * Implements the ModalWindows interface with Qt dialogs. Each dialog is created on the stack, run
 * with exec() and destroyed when the call returns, so no window outlives its call. Messages and
 * Ok/Cancel questions go through CentredMessageBox. Help, about, save and open use the program's
 * own dialog classes, parented to m_owner. Export and import use a QFileDialog placed over the
 * active window, with its title, filter and default suffix picked from the format string. A
 * cancelled file question gives std::nullopt.
 */
#include "ui/shared/QtModalWindows.h"
#include "analysis/SpreadsheetCsv.h"

#include "ui/shared/AboutDlg.h"
#include "ui/shared/CentredMessageBox.h"
#include "ui/shared/HelpDlg.h"
#include "ui/shared/OpenFileDlg.h"
#include "ui/shared/SaveFileDlg.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

namespace {

// Icon::None, and any value the switch does not list, ends at NoIcon.
QMessageBox::Icon ToQt(ModalWindows::Icon icon)
{
    switch (icon) {
    case ModalWindows::Icon::Warning:
        return QMessageBox::Warning;
    case ModalWindows::Icon::Question:
        return QMessageBox::Question;
    case ModalWindows::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The files of PFC chokes, as the dialogs offer them.
QString PfcFilter() { return QCoreApplication::translate("MainWindow", "Дроссель ККМ (*.pfc)"); }

} // namespace

// Passing m_owner here gives the same result as ShowMessageOver with a null window, since that
// call falls back to m_owner.
void QtModalWindows::ShowMessage(const QString& text, const QString& caption, Icon icon)
{
    ShowMessageOver(m_owner, text, caption, icon);
}

void QtModalWindows::ShowMessageOver(QWidget* window, const QString& text, const QString& caption, Icon icon)
{
    CentredMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, window ? window : m_owner);
    box.exec();
}

bool QtModalWindows::AskOkCancel(const QString& text, const QString& caption)
{
    CentredMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, m_owner);
    // Ok is made the default button so that Enter confirms.
    box.setDefaultButton(QMessageBox::Ok);
    // Any result other than Ok, including Cancel, gives false.
    return box.exec() == QMessageBox::Ok;
}

void QtModalWindows::ShowHelp(const QString& text)
{
    CHelpDlg help(text, m_owner);
    help.exec();
}

void QtModalWindows::ShowAbout()
{
    CAboutDlg about(m_owner);
    about.exec();
}

std::optional<QString> QtModalWindows::AskSaveFileName(const QString& proposed)
{
    CSaveFileDlg dialog(proposed, m_owner);
    // Only an accepted dialog yields a name. The name is the edit box's text as typed and may be
    // empty; this call does not check it.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.FileName();
}

std::optional<QString> QtModalWindows::AskOpenFileName()
{
    COpenFileDlg dialog(m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.FileName();
}

// Any format not named below is treated as a picture. For example, "PNG" gives the filter "Рисунок
// PNG (*.png)" and the suffix "png". The comparisons are case-sensitive, so "pdf" would also take
// the picture branch.
std::optional<QString> QtModalWindows::AskExportFileName(const QString& proposed, const QString& format)
{
    // The window that asks is the active one; the dialog belongs over it, not over the main window.
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : m_owner;
    QString title = QCoreApplication::translate("MainWindow", "Сохранить рисунок %1").arg(format);
    QString filter = QCoreApplication::translate("MainWindow", "Рисунок %1 (*.%2)").arg(format, format.toLower());
    QString suffix = format.toLower();
    if (format == QStringLiteral("PDF")) {
        title = QCoreApplication::translate("MainWindow", "Сохранить отчет");
        filter = QCoreApplication::translate("MainWindow", "Отчет PDF (*.pdf)");
    } else if (format == QStringLiteral("SPICE")) {
        title = QCoreApplication::translate("MainWindow", "Сохранить модель SPICE");
        filter = QCoreApplication::translate("MainWindow", "Модель SPICE (*.cir *.lib *.sub)");
        // The filter offers three extensions, but a typed name without an extension gets ".cir".
        suffix = QStringLiteral("cir");
    } else if (format == QStringLiteral("PFC")) {
        title = QCoreApplication::translate("MainWindow", "Сохранить дроссель ККМ");
        filter = PfcFilter();
    } else if (format == QStringLiteral("CSV")) {
        title = QCoreApplication::translate("MainWindow", "Сохранить таблицу сравнения");
        // The file is written for a spreadsheet of this system's locale; the filter says how.
        filter = QCoreApplication::translate("MainWindow", "Таблица CSV: %1 (*.csv)")
                     .arg(CsvDialectDescription(SpreadsheetCsvDialect(QLocale::system().decimalPoint().front())));
    }
    QFileDialog dialog(over, title, proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // The default suffix is appended only when the typed name has none. For PDF, PFC and CSV it is
    // the lowercased format.
    dialog.setDefaultSuffix(suffix);
    // The proposed name serves both as the start path in the constructor and as the preselected
    // file.
    dialog.selectFile(proposed);
    // The emptiness check guards the first() that follows.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtModalWindows::AskImportFileName(const QString& format)
{
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : m_owner;
    // Only "PFC" gets a filter. Any other format passes an empty filter, while the title stays the
    // same.
    const QString filter = format == QStringLiteral("PFC") ? PfcFilter() : QString();
    QFileDialog dialog(over, QCoreApplication::translate("MainWindow", "Загрузить дроссель ККМ"), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile makes the dialog accept only a file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
