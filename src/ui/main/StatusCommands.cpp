#include "ui/main/KalvexDlg.h"

#include "analysis/DesignWarnings.h"
#include "calc/NumberFormat.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/StatusLine.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>

void CKalvexDlg::UpdateStatusLine()
{
    if (!m_statusLine) return;
    const CalculatedDesign* run = LastRun();
    m_statusLine->ShowStanding(run ? DesignWarnings(*run, m_wireRating_C) : std::vector<DesignWarning>{}, run != nullptr);
    ShowUsedInductance();
    UpdateDesignFileMark();
}

// With the minimum current in use the inductance box keeps the text typed there, while the run
// requires the inductance that keeps the ripple at twice the minimum current: the box's tip and
// the status line give that one.
void CKalvexDlg::ShowUsedInductance()
{
    const CalculatedDesign* run = LastRun();
    QWidget* box = m_controls.Get(ControlId::L);
    const double L_uH = run && run->HasNumbers() ? run->n.op.L : 0.0;
    if (!run || !run->c.useMinCurrent || !(L_uH > 0) || !std::isfinite(L_uH)) {
        box->setToolTip(QString());
        m_statusLine->ShowUsedInductance({}, {});
        return;
    }
    const QString used = FormatFixed(L_uH, 3);
    const QString tip = QCoreApplication::translate("MainWindow", "Расчет ведется с индуктивностью %1 мкГн, найденной по минимальному "
                                                                  "току %2 А; значение в этом поле не используется.")
                            .arg(used, RangeValueText(run->c.in.Imin));
    box->setToolTip(tip);
    m_statusLine->ShowUsedInductance(QCoreApplication::translate("MainWindow", "L по Imin: %1 мкГн").arg(used), tip);
}
