#include "ui/KalvexDlg.h"

#include "files/DesignFile.h"
#include "ui/UiTexts.h"

// The inputs are written as they stand in their boxes, without a calculation; the window closes
// even when the settings cannot be written, after saying so.
void CKalvexDlg::OnExit()
{
    TakeFields();
    const FileWriteResult written = WriteDesignFile(kSettingsFileName, m_design);
    if (!written.written) {
        QString text = QString::fromUtf16(kSettingsNotWritten);
        if (!written.error.isEmpty())
            text += u'\n' + written.error;
        ShowMessage(text);
    }
    QDialog::reject();
}
