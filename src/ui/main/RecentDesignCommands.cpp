#include "ui/main/KalvexDlg.h"

#include "files/RecentDesigns.h"
#include "ui/shared/StatusLine.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

// The file just saved or loaded heads the list of recent designs, and the status line names it.
void CKalvexDlg::RememberDesignFile(const QString& fileName)
{
    m_designFile = fileName;
    m_designFileInputs = InputsOf(m_design);
    UpdateDesignFileMark();
    const QStringList recent = WithRecentDesign(m_recentDesigns, fileName);
    if (recent == m_recentDesigns) return;
    m_recentDesigns = recent;
    RefreshRecentMenu();
    const FileWriteResult written = WriteRecentDesigns(m_recentDesigns);
    // A folder that takes no new file says so once; the list lasts while the program runs.
    if (!written.written && !m_recentWriteFailed) {
        m_recentWriteFailed = true;
        ShowMessage(QCoreApplication::translate("MainWindow", "Список недавних файлов не записан в файл «%1»: %2")
                        .arg(kRecentDesignsFileName, written.error));
    }
}

void CKalvexDlg::RefreshRecentMenu()
{
    if (!m_recentMenu) return;
    m_recentMenu->clear();
    m_recentMenu->setEnabled(!m_recentDesigns.isEmpty());
    for (qsizetype i = 0; i < m_recentDesigns.size(); ++i) {
        const QString name = m_recentDesigns[i];
        // "&1 name": the digit picks the entry from the keyboard; an "&" of the name stays a letter.
        QAction* entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace(u'&', QStringLiteral("&&"))));
        entry->setObjectName(QStringLiteral("recent_%1").arg(i + 1));
        entry->setData(name);
        connect(entry, &QAction::triggered, this, [this, name] { RunCommand([this, name] { OnRecentDesign(name); }); });
    }
}

// A design of the list loads as the load command loads the file chosen; a file gone since leaves
// the list, with a word why.
void CKalvexDlg::OnRecentDesign(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile()) {
        m_recentDesigns.removeAll(fileName);
        RefreshRecentMenu();
        WriteRecentDesigns(m_recentDesigns);
        ShowMessage(QCoreApplication::translate("MainWindow", "Файла «%1» больше нет в папке программы: он убран из списка недавних.")
                        .arg(fileName));
        return;
    }
    if (!LoadDesignFile(fileName))
        ShowMessage(QCoreApplication::translate("MainWindow", "Файл «%1» не прочитан.").arg(fileName));
}

void CKalvexDlg::UpdateDesignFileMark()
{
    if (!m_statusLine) return;
    const bool changed = m_designFileInputs && !(InputsOnScreen() == *m_designFileInputs);
    m_statusLine->ShowDesignFile(m_designFile, changed);
}
