/*
 * Builds the about box from its control template; its OK button accepts the dialog and starts with
 * the focus.
 */
#include "ui/shared/AboutDlg.h"

#include "ui/shared/ControlBuilder.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/ControlTable.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    m_controls = BuildTemplate(this, AboutTemplate());
    auto* ok = m_controls.Get<QPushButton>(DialogControlId::Ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}
