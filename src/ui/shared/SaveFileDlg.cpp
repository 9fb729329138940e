/*
 * Builds the save dialog from SaveFileTemplate and fills its edit box with the proposed name. The
 * box's text is copied into m_fileName only when Save is pressed. Cancel only rejects the dialog,
 * so m_fileName keeps the proposed name.
 */
#include "ui/shared/SaveFileDlg.h"

#include "ui/shared/ControlBuilder.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/ControlTable.h"

#include <QLineEdit>
#include <QPushButton>

CSaveFileDlg::CSaveFileDlg(const QString& proposedName, QWidget* parent) : QDialog(parent), m_fileName(proposedName)
{
    m_controls = BuildTemplate(this, SaveFileTemplate());
    auto* name = m_controls.Get<QLineEdit>(DialogControlId::FileName);
    name->setText(m_fileName);
    // Putting the cursor at the start makes a name wider than the box show its beginning.
    name->setCursorPosition(0);
    connect(m_controls.Get<QPushButton>(DialogControlId::Ok), &QPushButton::clicked, this, &CSaveFileDlg::OnSave);
    connect(m_controls.Get<QPushButton>(DialogControlId::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    // Focus goes to the Save button rather than the edit box, so Enter saves the proposed name as
    // it stands.
    m_controls.Get(DialogControlId::Ok)->setFocus();
}

void CSaveFileDlg::OnSave()
{
    m_fileName = m_controls.Get<QLineEdit>(DialogControlId::FileName)->text();
    accept();
}
