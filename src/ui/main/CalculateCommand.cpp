#include "ui/main/KalvexDlg.h"

namespace {

// The window's side of a calculation run: messages as modal boxes, the refresh as the exchange
// from the design into the controls.
class WindowListener : public CalculationListener {
public:
    explicit WindowListener(CKalvexDlg& dialog) : m_dialog(dialog) {}

    void ShowMessage(const QString& text) override { m_dialog.ShowMessage(text); }
    void Refresh() override { m_dialog.ShowFields(); }

private:
    CKalvexDlg& m_dialog;
};

} // namespace

void CKalvexDlg::OnCalculate()
{
    TakeFields();
    WindowListener listener(*this);
    m_lastRun = RunCalculation(m_design, listener);
    ++m_calculations;
    RecordCalculation();
    UpdateStatusLine();
    emit Calculated();
}
