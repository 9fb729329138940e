#include "ui/main/KalvexDlg.h"

#include "calc/Constants.h"

#include <QComboBox>

// A click has already changed its button when these run; the calculation reads the new state.

void CKalvexDlg::OnOutputChokeClicked()
{
    SetVoltageCaptions(true);
    OnCalculate();
}

void CKalvexDlg::OnOtherApplicationClicked()
{
    SetVoltageCaptions(false);
    OnCalculate();
}

void CKalvexDlg::OnUseWireDiameterClicked() { OnCalculate(); }

void CKalvexDlg::OnUseMinCurrentClicked()
{
    TakeFields();
    EnableInductanceOrMinCurrent(m_design.us_Imin != 0);
    OnCalculate();
}

// More than three rings make no sense in a stack; the box is capped as the user types and
// nothing is recalculated until the next calculation.
void CKalvexDlg::OnStackCountChange()
{
    TakeFields();
    if (ParseLeadingInteger(m_design.stek) > kMaxStackRings)
        m_design.stek = QString::number(kMaxStackRings);
    ShowFields();
}

void CKalvexDlg::OnMaterialSelChange()
{
    TakeFields();
    m_design.mater = m_materialList->currentText();
    OnCalculate();
}
