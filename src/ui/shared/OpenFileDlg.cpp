/*
 * Lists the design files of the current folder and hands back the chosen name. The list starts
 * with nothing selected. Selecting an entry copies its name into m_fileName and into the label. OK
 * or a double-click accepts only while an entry is selected, and stores that name again. Cancel
 * rejects and leaves whatever name a selection last put there.
 */
#include "ui/shared/OpenFileDlg.h"

#include "ui/shared/ControlBuilder.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/ControlTable.h"

#include <QCollator>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

COpenFileDlg::COpenFileDlg(QWidget* parent) : QDialog(parent)
{
    m_controls = BuildTemplate(this, OpenFileTemplate());
    m_files = m_controls.Get<QListWidget>(DialogControlId::FileList);
    m_controls.Get<QLabel>(DialogControlId::ChosenFile)->clear();
    FillFileList();

    connect(m_controls.Get<QPushButton>(DialogControlId::Ok), &QPushButton::clicked, this, &COpenFileDlg::OnOpen);
    connect(m_controls.Get<QPushButton>(DialogControlId::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(m_files, &QListWidget::itemSelectionChanged, this, &COpenFileDlg::OnSelectionChanged);
    connect(m_files, &QListWidget::itemDoubleClicked, this, &COpenFileDlg::OnOpen);
    m_controls.Get(DialogControlId::Ok)->setFocus();
}

QStringList ListDesignFiles()
{
    // Hidden files count too: a design saved from an emptied name box is called ".sav".
    QStringList names = QDir::current().entryList({QStringLiteral("*.sav")}, QDir::Files | QDir::Hidden);
    // A Russian collation with case ignored sorts Cyrillic names by the alphabet. stable_sort
    // keeps names that compare equal, such as "A.sav" and "a.sav", in the order the folder gave
    // them.
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

void COpenFileDlg::FillFileList()
{
    m_files->addItems(ListDesignFiles());
    // With no current row and no selection, OK does nothing until the user picks a file.
    m_files->setCurrentRow(-1);
    m_files->clearSelection();
}

void COpenFileDlg::OnSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_files->selectedItems();
    if (selected.isEmpty())
        return;
    m_fileName = selected.first()->text();
    m_controls.Get<QLabel>(DialogControlId::ChosenFile)->setText(m_fileName);
}

// Nothing happens until a file is selected.
void COpenFileDlg::OnOpen()
{
    if (m_files->selectedItems().isEmpty())
        return;
    m_fileName = m_files->selectedItems().first()->text();
    accept();
}
