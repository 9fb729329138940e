#include "ui/main/KalvexDlg.h"

#include "ui/shared/HelpDlg.h"
#include "ui/shared/UiTexts.h"

// The help text is read at every command, so changes to the file show without a restart.
void CKalvexDlg::OnHelpCommand()
{
    const std::optional<QString> text = ReadHelpText();
    if (!text) {
        m_modal->ShowMessage(MainWindowText(kHelpMissing), MainWindowText(kErrorCaption), ModalWindows::Icon::None);
        return;
    }
    m_modal->ShowHelp(*text);
}

void CKalvexDlg::OnAbout() { m_modal->ShowAbout(); }
