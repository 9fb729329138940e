#include "ui/main/KalvexDlg.h"

#include "calc/Messages.h"
#include "files/DesignFile.h"
#include "files/DesignFileCheck.h"
#include "files/FileNames.h"
#include "ui/shared/ControlIds.h"

// The design is calculated before it is saved, so that the file holds the inputs as the
// calculation left them (decimal points, the filled-in minimum current).
void CKalvexDlg::OnSaveDesign()
{
    OnCalculate();
    TakeFields();
    const std::optional<QString> typed = m_modal->AskSaveFileName(ProposeFileName(m_design));
    if (typed) {
        const QString fileName = WithDesignExtension(*typed);
        const FileWriteResult written = WriteDesignFile(fileName, m_design);
        if (!written.written)
            ShowMessage(written.error);
        else
            RememberDesignFile(fileName);
    }
    m_controls.Get(ControlId::Calculate)->setFocus();
}

void CKalvexDlg::OnLoadDesign()
{
    const std::optional<QString> chosen = m_modal->AskOpenFileName();
    if (!chosen) {
        m_controls.Get(ControlId::Calculate)->setFocus();
        return;
    }
    LoadDesignFile(*chosen);
}

// A file of another kind is refused before it can empty the inputs; a file gone since the list
// was filled loads nothing and says nothing; false then.
bool CKalvexDlg::LoadDesignFile(const QString& fileName)
{
    const CheckedDesignText file = ReadCheckedDesignText(fileName, kDesignSection, DesignFileKeys());
    if (file.fault != DesignFileFault::None) {
        ShowMessage(NotADesignFileMessage(fileName, file.fault));
        return false;
    }
    if (!file.Accepted())
        return false;
    KeepInputsOnScreen();
    ParseDesignText(file.text, m_design);
    ShowReadDesign();
    RememberDesignFile(fileName);
    return true;
}

// The design's inputs as a load leaves them: shown, the material and the core selected by name,
// calculated, the captions and the enabled boxes following the flags.
void CKalvexDlg::ShowReadDesign()
{
    SelectMaterialByPrefix();
    ShowFields();
    SelectCoreByName(m_design.core);
    OnCalculate();
    SetVoltageCaptions(m_design.another == 0);
    OnCalculate();
    EnableInductanceOrMinCurrent(m_design.us_Imin != 0);
    m_controls.Get(ControlId::Calculate)->setFocus();
}
