/*
 * Builds the Help window from its template and fills it with a text that ReadHelpText gets by
 * picking the help file for the program's language and decoding it as UTF-8 or Windows-1251.
 */
#include "ui/shared/HelpDlg.h"

#include "files/ProgramLanguage.h"

#include "files/Cp1251Codec.h"
#include "files/FileAccess.h"
#include "ui/shared/ControlBuilder.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/ControlTable.h"
#include "ui/shared/UiTexts.h"

#include <QPlainTextEdit>
#include <QPushButton>

CHelpDlg::CHelpDlg(const QString& text, QWidget* parent) : QDialog(parent)
{
    m_controls = BuildTemplate(this, HelpTemplate());
    m_controls.Get<QPlainTextEdit>(DialogControlId::HelpText)->setPlainText(text);
    auto* ok = m_controls.Get<QPushButton>(DialogControlId::Ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The focus goes to OK rather than to the read-only text, so the keyboard closes the window at
    // once.
    ok->setFocus();
}

std::optional<QString> ReadHelpText()
{
    // The English help is a file of its own, UTF-8, beside the Russian one.
    const bool english = ProgramLanguage() == Language::English;
    const FileReadResult file = ReadWholeFile(english ? kEnglishHelpFileName : QString::fromUtf16(kHelpFileName));
    // Any status other than Read gives nothing.
    if (file.status != FileReadStatus::Read)
        return std::nullopt;
    return english ? QString::fromUtf8(TextBeforeZero(file.bytes)) : DecodeCp1251(TextBeforeZero(file.bytes));
}
