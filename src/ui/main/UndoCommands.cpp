#include "ui/main/KalvexDlg.h"

#include "ui/shared/ControlIds.h"
#include "ui/main/DataExchange.h"

#include <QAction>
#include <QComboBox>

// Every calculation outside a step back or forward is a step of the history; the calculations of
// one user command (a load calculates three times) are one.
void CKalvexDlg::RecordCalculation()
{
    if (m_restoringInputs) return;
    m_history.Record(InputsOf(m_design), m_openCommands > 0 ? m_commandSerial : 0);
    UpdateUndoCommands();
}

// A load replaces every input at once: what the window shows before it, typed or calculated, stays
// one step back, so that a step back after the load brings it again.
void CKalvexDlg::KeepInputsOnScreen()
{
    const DesignInputs shown = InputsOnScreen();
    const DesignInputs* current = m_history.Current();
    if (current && shown == *current) return;
    m_history.Record(shown);
    UpdateUndoCommands();
}

void CKalvexDlg::UpdateUndoCommands()
{
    if (!m_undoAction) return;
    // Inputs typed since the last calculation can be taken back to it.
    const DesignInputs* current = m_history.Current();
    m_undoAction->setEnabled(m_history.CanUndo() || (current && !(InputsOnScreen() == *current)));
    m_redoAction->setEnabled(m_history.CanRedo());
}

DesignInputs CKalvexDlg::InputsOnScreen() const
{
    ChokeDesign shown = m_design;
    int addMode = m_catalogue.addMode;
    ::TakeFields(m_controls, shown, addMode);
    return InputsOf(shown);
}

// A step back first drops what was typed since the last calculation, if anything was; then it
// goes to the calculation before.
void CKalvexDlg::OnUndo()
{
    const DesignInputs* current = m_history.Current();
    if (current && !(InputsOnScreen() == *current)) {
        RestoreInputs(*current);
        return;
    }
    if (const std::optional<DesignInputs> step = m_history.Undo()) RestoreInputs(*step);
}

void CKalvexDlg::OnRedo()
{
    if (const std::optional<DesignInputs> step = m_history.Redo()) RestoreInputs(*step);
}

// As the load command puts a design read from a file into the window: the material, every box,
// the core by its name (outside add mode, where the typed core stays), the captions and the
// enabling, then the calculation. The step keeps the inputs as the calculation left them.
void CKalvexDlg::RestoreInputs(const DesignInputs& inputs)
{
    const bool wasRestoring = m_restoringInputs;
    m_restoringInputs = true;
    TakeFields();
    const QString typedCore = m_design.core;
    PutInputs(inputs, m_design);
    SelectMaterialByPrefix();
    SetVoltageCaptions(m_design.another == 0);
    EnableInductanceOrMinCurrent(m_design.us_Imin != 0);
    ShowFields();
    const int before = m_calculations;
    if (m_catalogue.addMode)
        m_design.core = typedCore;
    else
        SelectCoreByName(m_design.core);
    if (m_calculations == before) OnCalculate();
    m_restoringInputs = wasRestoring;
    m_history.ReplaceCurrent(InputsOf(m_design));
    UpdateUndoCommands();
    UpdateDesignFileMark();
}
