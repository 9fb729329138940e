#include "ui/main/KalvexDlg.h"

#include "files/DesignFile.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/UiTexts.h"

// The inputs are written as they stand in their boxes, without a calculation; the window closes
// even when the settings cannot be written, after saying so. The file is written here rather than
// through the design-file writer so that the message can name the reason once, in a sentence of
// its own.
void CKalvexDlg::OnExit()
{
    TakeFields();
    const FileWriteResult written = ReplaceTextFile(kSettingsFileName, DesignFileText(m_design));
    if (!written.written)
        ShowMessage(SettingsNotWrittenMessage(written.error));
    if (m_pfc) m_pfc->SaveSettings();
    QDialog::reject();
}
