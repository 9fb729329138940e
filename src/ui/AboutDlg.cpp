/*
 * Builds the about dialog from its control template; its OK button accepts the dialog and starts
 * with the keyboard focus.
 */
#include "ui/AboutDlg.h"

#include "ui/ControlBuilder.h"
#include "ui/ControlIds.h"
#include "ui/ControlTable.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    m_controls = BuildTemplate(this, AboutTemplate());
    auto* ok = m_controls.Get<QPushButton>(DialogControlId::Ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}
