/*
 * Builds the help dialog from its template, shows the given text in its text control and lets OK
 * accept it; ReadHelpText reads the help file for it.
 */
#include "ui/HelpDlg.h"

#include "files/Cp1251Codec.h"
#include "files/FileAccess.h"
#include "ui/ControlBuilder.h"
#include "ui/ControlIds.h"
#include "ui/ControlTable.h"
#include "ui/UiTexts.h"

#include <QPlainTextEdit>
#include <QPushButton>

CHelpDlg::CHelpDlg(const QString& text, QWidget* parent) : QDialog(parent)
{
    m_controls = BuildTemplate(this, HelpTemplate());
    m_controls.Get<QPlainTextEdit>(DialogControlId::HelpText)->setPlainText(text);
    auto* ok = m_controls.Get<QPushButton>(DialogControlId::Ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // With focus on OK rather than the text, the keyboard closes the dialog at once.
    ok->setFocus();
}

std::optional<QString> ReadHelpText()
{
    const FileReadResult file = ReadWholeFile(QString::fromUtf16(kHelpFileName));
    // Any status other than Read gives no text.
    if (file.status != FileReadStatus::Read)
        return std::nullopt;
    return DecodeCp1251(TextBeforeZero(file.bytes));
}
