#include "ui/KalvexDlg.h"

#include "files/CurvesSettingsFile.h"
#include "ui/AdviserWindow.h"
#include "ui/CommandModalWindows.h"
#include "ui/CurvesWindow.h"
#include "pfc/PfcFile.h"
#include "ui/PfcWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// A window of its own, shown or brought back over the others.
void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// The commands beyond the design itself sit in the menu bar after the two of the program's start.
void CKalvexDlg::AddFeatureCommands()
{
    m_menuBar->addSeparator();
    AddFeatureCommand(m_menuBar, QStringLiteral("Подбор сердечника"), Qt::CTRL | Qt::Key_F,
                      QStringLiteral("Все сердечники базы со всеми материалами и пакетами"),
                      &CKalvexDlg::OnAdviser);
    AddFeatureCommand(m_menuBar, QStringLiteral("Графики"), Qt::CTRL | Qt::Key_G,
                      QStringLiteral("L(I), µ(H), B(H), обмотка и разброс проницаемости"),
                      &CKalvexDlg::OnCurves);
    AddFeatureCommand(m_menuBar, QStringLiteral("Отчёт…"), Qt::CTRL | Qt::Key_P,
                      QStringLiteral("Страница A4 в PDF: данные, результаты, графики, обмотка"),
                      &CKalvexDlg::OnReport);
    auto* spice = new QMenu(QStringLiteral("Модель SPICE…"), m_menuBar);
    spice->setObjectName(QStringLiteral("spiceMenu"));
    m_menuBar->addMenu(spice);
    AddFeatureCommand(spice, QStringLiteral("для ngspice…"), Qt::CTRL | Qt::Key_M,
                      QStringLiteral("Подсхема дросселя: L(I) и сопротивление обмотки"),
                      &CKalvexDlg::OnSpiceModelForNgspice);
    AddFeatureCommand(spice, QStringLiteral("для LTspice…"), Qt::CTRL | Qt::SHIFT | Qt::Key_M,
                      QStringLiteral("Подсхема дросселя с Flux=: L(I) и сопротивление обмотки"),
                      &CKalvexDlg::OnSpiceModelForLTspice);
    AddFeatureCommand(m_menuBar, QStringLiteral("Копировать результаты"), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
                      QStringLiteral("Данные и результаты в буфер обмена: название, значение, единица"),
                      &CKalvexDlg::OnCopyResults);
    AddFeatureCommand(m_menuBar, QStringLiteral("Дроссель ККМ"), Qt::CTRL | Qt::Key_K,
                      QStringLiteral("Повышающий дроссель корректора коэффициента мощности за полупериод сети"),
                      &CKalvexDlg::OnPfc);
}

// A command of a menu or of the menu bar itself, with its shortcut anywhere in the main window; it
// runs as every command of the window does.
void CKalvexDlg::AddFeatureCommand(QWidget* menu, const QString& text, const QKeySequence& shortcut,
                                       const QString& tip, void (CKalvexDlg::*handler)())
{
    auto* action = new QAction(text, menu);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tip + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) + u')');
    menu->addAction(action);
    addAction(action);  // the shortcut works wherever the focus is in the window
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
}

void CKalvexDlg::OnAdviser()
{
    CreateAdviser();
    // The PFC choke's inputs as its window holds them, or as it would start.
    m_adviser->FollowPfc(m_pfc ? m_pfc->Design() : KeptPfcDesign());
    m_adviser->SetRange(CurvesSettings());
    m_adviser->Follow(m_design, m_catalogue);
    ShowInFront(m_adviser);
}

void CKalvexDlg::CreateAdviser()
{
    if (!m_adviser) {
        m_adviser = new AdviserWindow(this);
        connect(m_adviser, &AdviserWindow::ApplyRequested, this,
                [this](const QString& core, const QString& material, int stack) {
                    const CommandModalWindows::Command command(*m_modal);
                    ApplyCandidate(core, material, stack);
                });
        connect(m_adviser, &AdviserWindow::PfcApplyRequested, this,
                [this](const QString& core, const QString& material, int stack) {
                    OnPfc();
                    m_pfc->ApplyCandidate(core, material, stack);
                });
        connect(this, &CKalvexDlg::Calculated, m_adviser, [this] {
            if (m_adviser->isVisible()) m_adviser->Follow(m_design, m_catalogue);
        });
        ConnectRangeToAdviser();
    }
}

// The adviser from the window "Дроссель ККМ": the same window, sweeping for the PFC choke.
void CKalvexDlg::OnPfcAdviser()
{
    CreateAdviser();
    m_adviser->SetSource(AdviserWindow::Source::Pfc);
    OnAdviser();
}

void CKalvexDlg::OnCurves()
{
    if (!m_curves) {
        m_curves = new CurvesWindow(*m_modal, this);
        connect(this, &CKalvexDlg::Calculated, m_curves, [this] {
            if (m_curves->isVisible()) m_curves->Follow(LastRun(), m_design);
        });
        ConnectRangeToAdviser();
    }
    m_curves->Follow(LastRun(), m_design);
    ShowInFront(m_curves);
}

AnalysisSettings CKalvexDlg::CurvesSettings() const { return m_curves ? m_curves->Settings() : ReadCurvesSettings(); }

// The adviser ranks by the range the window "Графики" holds: a range kept there reaches it at once.
void CKalvexDlg::ConnectRangeToAdviser()
{
    if (!m_adviser || !m_curves) return;
    connect(m_curves, &CurvesWindow::SettingsChanged, m_adviser, [this] { m_adviser->SetRange(m_curves->Settings()); });
}

// The window keeps its own inputs; it takes the catalogue as the main window holds it, also after
// an add or a delete there.
void CKalvexDlg::OnPfc()
{
    const bool first = !m_pfc;
    if (first) {
        m_pfc = new PfcWindow(*m_modal, this);
        connect(this, &CKalvexDlg::Calculated, m_pfc, [this] { m_pfc->SetCatalogue(m_catalogue); });
        connect(m_pfc, &PfcWindow::Calculated, this, [this] {
            if (m_adviser && m_adviser->isVisible()) m_adviser->FollowPfc(m_pfc->Design());
        });
        connect(m_pfc, &PfcWindow::AdviserRequested, this, [this] { RunCommand(&CKalvexDlg::OnPfcAdviser); });
    }
    m_pfc->SetCatalogue(m_catalogue);
    ShowInFront(m_pfc);
    // The kept inputs are calculated at once, as the main window calculates its own at start-up.
    if (first) m_pfc->OnCalculate();
}
