/*
 * Connects the main dialog to the comparison window. The window is created once, on first need,
 * and its pin and apply requests come back through RunCommand. Pinning takes either the current
 * inputs, recalculated when the last run no longer matches them, or a design file calculated
 * against the loaded catalogue. Applying a compared design copies its inputs into the dialog's
 * design and shows them.
 */
#include "ui/main/KalvexDlg.h"

#include "analysis/DesignFileRun.h"
#include "files/DesignFile.h"
#include "ui/compare/CompareWindow.h"
#include "ui/shared/WindowKeys.h"
#include "ui/shared/WindowPlacement.h"

#include <QFileInfo>

void CKalvexDlg::CreateCompare()
{
    // The window is created once and reused; each entry point below calls this first, so m_compare
    // is set past this call.
    if (m_compare) return;
    m_compare = new CompareWindow(*m_modal, this);
    CloseOnEscape(m_compare);
    connect(m_compare, &CompareWindow::PinCurrentRequested, this, [this] { RunCommand(&CKalvexDlg::PinCurrentDesign); });
    connect(m_compare, &CompareWindow::PinFileRequested, this, [this] { RunCommand(&CKalvexDlg::PinDesignFile); });
    connect(m_compare, &CompareWindow::ApplyRequested, this,
            [this](const ChokeDesign& design) { RunCommand([&] { ApplyDesignInputs(design); }); });
}

void CKalvexDlg::OnCompare()
{
    CreateCompare();
    PinCurrentDesign();
    ShowInFront(m_compare);
}

void CKalvexDlg::PinCurrentDesign()
{
    CreateCompare();
    // Fields are read first, so edits not yet calculated are compared against the last run's
    // inputs.
    TakeFields();
    // The results pinned are those of the inputs as they stand.
    if (!m_lastRun || !SameInputs(m_lastRun->design, m_design)) OnCalculate();
    // Headed by its file while it is the file's design; else by what sets it apart.
    const bool asSaved = !m_designFile.isEmpty() && m_designFileInputs && InputsOf(m_design) == *m_designFileInputs;
    const QString name = asSaved ? QFileInfo(m_designFile).completeBaseName() : ComparedDesignLabel(m_lastRun->design);
    m_compare->Pin({name, *m_lastRun, {}});
}

void CKalvexDlg::PinDesignFile()
{
    CreateCompare();
    // A cancelled file choice pins nothing, and a file that fails to calculate shows its error and
    // pins nothing.
    const std::optional<QString> chosen = m_modal->AskOpenFileName();
    if (!chosen) return;
    DesignFileRun run = CalculateDesignFile(*chosen, m_catalogue);
    if (!run.design) {
        ShowMessage(run.error);
        return;
    }
    m_compare->Pin(std::move(*run.design));
}

void CKalvexDlg::ApplyDesignInputs(const ChokeDesign& design)
{
    KeepInputsOnScreen();
    // Every design file key is written into m_design: flag keys as their number, the others as
    // their input text.
    for (const QString& key : DesignFileKeys())
        SetDesignInput(m_design, key,
                       IsDesignFlagKey(key) ? QString::number(DesignFlagValue(design, key)) : DesignInputText(design, key));
    ShowReadDesign();
    ShowInFront(this);
}
