#include "ui/KalvexDlg.h"

#include "ui/AdviserWindow.h"
#include "ui/CurvesWindow.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>

// The commands beyond the design itself sit in the menu bar after the two of the program's start;
// each opens a window of its own, and its shortcut works wherever the main window has the focus.
void CKalvexDlg::AddFeatureCommands()
{
    const auto command = [this](const QString& text, QKeyCombination key, const QString& tip,
                                void (CKalvexDlg::*handler)()) {
        QAction* action = m_menuBar->addAction(text);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(tip);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_menuBar->addSeparator();
    m_adviserAction = command(QStringLiteral("Подбор сердечника"), Qt::CTRL | Qt::Key_F,
                              QStringLiteral("Все сердечники базы со всеми материалами и пакетами (Ctrl+F)"),
                              &CKalvexDlg::OnAdviser);
    m_curvesAction = command(QStringLiteral("Графики"), Qt::CTRL | Qt::Key_G,
                             QStringLiteral("L(I), µ(H), B(H), обмотка и разброс проницаемости (Ctrl+G)"),
                             &CKalvexDlg::OnCurves);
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
