#include "ui/KalvexDlg.h"

#include "ui/AdviserWindow.h"
#include "ui/CurvesWindow.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>

// The commands beyond the design itself sit in the menu bar after the two of the program's start.
void CKalvexDlg::AddFeatureCommands()
{
    m_menuBar->addSeparator();
    m_adviserAction = m_menuBar->addAction(QStringLiteral("Подбор сердечника"));
    m_adviserAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_adviserAction->setShortcutContext(Qt::WindowShortcut);
    m_adviserAction->setToolTip(QStringLiteral("Все сердечники базы со всеми материалами и пакетами (Ctrl+F)"));
    addAction(m_adviserAction);
    connect(m_adviserAction, &QAction::triggered, this, &CKalvexDlg::OnAdviser);

    m_curvesAction = m_menuBar->addAction(QStringLiteral("Графики"));
    m_curvesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_curvesAction->setShortcutContext(Qt::WindowShortcut);
    m_curvesAction->setToolTip(QStringLiteral("L(I), µ(H), B(H), обмотка и разброс проницаемости (Ctrl+G)"));
    addAction(m_curvesAction);
    connect(m_curvesAction, &QAction::triggered, this, &CKalvexDlg::OnCurves);
}

void CKalvexDlg::OnAdviser()
{
    if (!m_adviser) {
        m_adviser = new AdviserWindow(this);
        connect(m_adviser, &AdviserWindow::ApplyRequested, this, &CKalvexDlg::ApplyCandidate);
        connect(this, &CKalvexDlg::Calculated, m_adviser, [this] {
            if (m_adviser->isVisible()) m_adviser->Follow(m_design, m_catalogue);
        });
    }
    m_adviser->Follow(m_design, m_catalogue);
    m_adviser->show();
    m_adviser->raise();
    m_adviser->activateWindow();
}

void CKalvexDlg::OnCurves()
{
    if (!m_curves) {
        m_curves = new CurvesWindow(*m_modal, this);
        connect(this, &CKalvexDlg::Calculated, m_curves, [this] {
            if (m_curves->isVisible()) m_curves->Follow(m_design);
        });
    }
    m_curves->Follow(m_design);
    m_curves->show();
    m_curves->raise();
    m_curves->activateWindow();
}

void CKalvexDlg::ApplyCandidate(const QString& core, const QString& material, int stack)
{
    if (m_catalogue.addMode) {
        ShowMessage(QStringLiteral("Снимите флажок «Добавление в базу», чтобы перенести подобранный сердечник в "
                                   "главное окно."));
        return;
    }
    const int coreIndex = int(m_catalogue.coreList.indexOf(core));
    const int materialIndex = m_materialList->findText(material, Qt::MatchExactly);
    if (coreIndex < 0 || materialIndex < 0) {
        ShowMessage(QStringLiteral("Сердечника «%1» больше нет в базе: подбор будет выполнен заново.").arg(core));
        OnCalculate();
        return;
    }
    TakeFields();
    m_design.stek = QString::number(stack);
    m_design.mater = material;
    {
        const QSignalBlocker blocker(m_materialList);
        m_materialList->setCurrentIndex(materialIndex);
    }
    {
        const QSignalBlocker blocker(m_coreList);
        m_coreList->setCurrentIndex(coreIndex);
        m_coreList->setEditText(core);
    }
    ShowFields();
    // The core choice calculates, as a pick in the list does.
    OnCoreSelChange();
}
