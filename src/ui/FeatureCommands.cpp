#include "ui/KalvexDlg.h"

#include "ui/AdviserWindow.h"
#include "ui/CommandModalWindows.h"
#include "ui/CurvesWindow.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

// The commands beyond the design itself sit in the menu bar after the two of the program's start.
void CKalvexDlg::AddFeatureCommands()
{
    m_menuBar->addSeparator();
    m_adviserAction = AddFeatureCommand(m_menuBar, QStringLiteral("Подбор сердечника"), Qt::CTRL | Qt::Key_F,
                                        QStringLiteral("Все сердечники базы со всеми материалами и пакетами"),
                                        &CKalvexDlg::OnAdviser);
    m_curvesAction = AddFeatureCommand(m_menuBar, QStringLiteral("Графики"), Qt::CTRL | Qt::Key_G,
                                       QStringLiteral("L(I), µ(H), B(H), обмотка и разброс проницаемости"),
                                       &CKalvexDlg::OnCurves);
    m_reportAction = AddFeatureCommand(m_menuBar, QStringLiteral("Отчёт…"), Qt::CTRL | Qt::Key_P,
                                       QStringLiteral("Страница A4 в PDF: данные, результаты, графики, обмотка"),
                                       &CKalvexDlg::OnReport);
    auto* spice = new QMenu(QStringLiteral("Модель SPICE…"), m_menuBar);
    spice->setObjectName(QStringLiteral("spiceMenu"));
    m_menuBar->addMenu(spice);
    m_ngspiceAction = AddFeatureCommand(spice, QStringLiteral("для ngspice…"), Qt::CTRL | Qt::Key_M,
                                        QStringLiteral("Подсхема дросселя: L(I) и сопротивление обмотки"),
                                        &CKalvexDlg::OnSpiceModelForNgspice);
    m_ltspiceAction = AddFeatureCommand(spice, QStringLiteral("для LTspice…"), Qt::CTRL | Qt::SHIFT | Qt::Key_M,
                                        QStringLiteral("Подсхема дросселя с Flux=: L(I) и сопротивление обмотки"),
                                        &CKalvexDlg::OnSpiceModelForLTspice);
    m_copyAction = AddFeatureCommand(m_menuBar, QStringLiteral("Копировать результаты"), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
                                     QStringLiteral("Данные и результаты в буфер обмена: название, значение, единица"),
                                     &CKalvexDlg::OnCopyResults);
}

// A command of a menu or of the menu bar itself, with its shortcut anywhere in the main window; it
// runs as every command of the window does.
QAction* CKalvexDlg::AddFeatureCommand(QWidget* menu, const QString& text, const QKeySequence& shortcut,
                                       const QString& tip, void (CKalvexDlg::*handler)())
{
    auto* action = new QAction(text, menu);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tip + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) + u')');
    menu->addAction(action);
    addAction(action);  // the shortcut works wherever the focus is in the window
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
    return action;
}

void CKalvexDlg::OnAdviser()
{
    if (!m_adviser) {
        m_adviser = new AdviserWindow(this);
        connect(m_adviser, &AdviserWindow::ApplyRequested, this,
                [this](const QString& core, const QString& material, int stack) {
                    const CommandModalWindows::Command command(*m_modal);
                    ApplyCandidate(core, material, stack);
                });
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
