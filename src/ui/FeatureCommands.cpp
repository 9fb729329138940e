#include "ui/main/KalvexDlg.h"

#include "analysis/CurvesSettingsFile.h"
#include "ui/adviser/AdviserWindow.h"
#include "ui/shared/CommandModalWindows.h"
#include "ui/shared/ControlTable.h"
#include "ui/KalvexApp.h"
#include "ui/curves/CurvesWindow.h"
#include "pfc/PfcFile.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/WindowKeys.h"
#include "ui/shared/WindowPlacement.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The Russian sources of a command's text and tip.
constexpr const char* kCommandText = "kalvexCommandText";
constexpr const char* kCommandTip = "kalvexCommandTip";

}  // namespace

// The commands beyond the design itself follow the two of the program's start on the menu bar,
// grouped in menus; each entry shows its shortcut. An entry is one call in its menu's list.
void CKalvexDlg::AddFeatureCommands()
{
    m_menuBar->addSeparator();
    m_fileMenu = AddMenu(QT_TRANSLATE_NOOP("MainWindow", "&Файл"), "fileMenu");
    m_editMenu = AddMenu(QT_TRANSLATE_NOOP("MainWindow", "&Правка"), "editMenu");
    m_toolsMenu = AddMenu(QT_TRANSLATE_NOOP("MainWindow", "&Инструменты"), "toolsMenu");

    m_recentMenu = new QMenu(m_fileMenu);
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    m_fileMenu->addMenu(m_recentMenu);
    m_fileMenu->addSeparator();
    AddFeatureCommand(m_fileMenu, QT_TRANSLATE_NOOP("MainWindow", "Отчёт…"), Qt::CTRL | Qt::Key_P,
                      QT_TRANSLATE_NOOP("MainWindow", "Страница A4 в PDF: данные, результаты, графики, обмотка"),
                      &CKalvexDlg::OnReport);
    m_spiceMenu = new QMenu(m_fileMenu);
    m_spiceMenu->setObjectName(QStringLiteral("spiceMenu"));
    m_spiceMenu->setToolTipsVisible(true);
    m_fileMenu->addMenu(m_spiceMenu);
    AddFeatureCommand(m_spiceMenu, QT_TRANSLATE_NOOP("MainWindow", "для ngspice…"), Qt::CTRL | Qt::Key_M,
                      QT_TRANSLATE_NOOP("MainWindow", "Подсхема дросселя: L(I) и сопротивление обмотки"),
                      &CKalvexDlg::OnSpiceModelForNgspice);
    AddFeatureCommand(m_spiceMenu, QT_TRANSLATE_NOOP("MainWindow", "для LTspice…"), Qt::CTRL | Qt::SHIFT | Qt::Key_M,
                      QT_TRANSLATE_NOOP("MainWindow", "Подсхема дросселя с Flux=: L(I) и сопротивление обмотки"),
                      &CKalvexDlg::OnSpiceModelForLTspice);
    AddFeatureCommand(m_fileMenu, QT_TRANSLATE_NOOP("MainWindow", "Копировать результаты"), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
                      QT_TRANSLATE_NOOP("MainWindow", "Данные и результаты в буфер обмена: название, значение, единица"),
                      &CKalvexDlg::OnCopyResults);

    // Undo and redo step through the main window's own inputs: they act where its window is active.
    m_undoAction = AddFeatureCommand(m_editMenu, QT_TRANSLATE_NOOP("MainWindow", "Отменить"), Qt::CTRL | Qt::Key_Z,
                                     QT_TRANSLATE_NOOP("MainWindow", "Данные предыдущего расчета, рассчитанные заново"),
                                     &CKalvexDlg::OnUndo, Qt::WindowShortcut);
    m_redoAction = AddFeatureCommand(m_editMenu, QT_TRANSLATE_NOOP("MainWindow", "Повторить"), Qt::CTRL | Qt::Key_Y,
                                     QT_TRANSLATE_NOOP("MainWindow", "Данные следующего расчета, рассчитанные заново"),
                                     &CKalvexDlg::OnRedo, Qt::WindowShortcut);
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    AddFeatureCommand(m_toolsMenu, QT_TRANSLATE_NOOP("MainWindow", "Подбор сердечника"), Qt::CTRL | Qt::Key_F,
                      QT_TRANSLATE_NOOP("MainWindow", "Все сердечники базы со всеми материалами и пакетами"),
                      &CKalvexDlg::OnAdviser);
    AddFeatureCommand(m_toolsMenu, QT_TRANSLATE_NOOP("MainWindow", "Графики"), Qt::CTRL | Qt::Key_G,
                      QT_TRANSLATE_NOOP("MainWindow", "L(I), µ(H), B(H), обмотка и разброс проницаемости"),
                      &CKalvexDlg::OnCurves);
    AddFeatureCommand(m_toolsMenu, QT_TRANSLATE_NOOP("MainWindow", "Дроссель ККМ"), Qt::CTRL | Qt::Key_K,
                      QT_TRANSLATE_NOOP("MainWindow",
                                        "Повышающий дроссель корректора коэффициента мощности за полупериод сети"),
                      &CKalvexDlg::OnPfc);
    AddFeatureCommand(m_toolsMenu, QT_TRANSLATE_NOOP("MainWindow", "Сравнить"), Qt::CTRL | Qt::Key_D,
                      QT_TRANSLATE_NOOP("MainWindow", "Закрепить проект в окне сравнения: до шести проектов рядом"),
                      &CKalvexDlg::OnCompare);
    AddFeatureCommand(m_toolsMenu, QT_TRANSLATE_NOOP("MainWindow", "Материалы"), Qt::CTRL | Qt::Key_L,
                      QT_TRANSLATE_NOOP("MainWindow", "Все материалы рядом: таблица, графики, ваши материалы"),
                      &CKalvexDlg::OnMaterials);
    RefreshRecentMenu();
    UpdateUndoCommands();
    AddLanguageMenu();
}

// A menu of the menu bar; its title is the Russian source of the translation.
QMenu* CKalvexDlg::AddMenu(const char* title, const char* objectName)
{
    auto* menu = new QMenu(m_menuBar);
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->setToolTipsVisible(true);
    menu->setProperty(kCommandText, QByteArray(title));
    m_menuBar->addMenu(menu);
    return menu;
}

// A command of a menu, with its shortcut wherever the program has the focus (or, for the main
// window's own commands, wherever it has it in the main window); it runs as every command of the
// window does. Its text and tip are the Russian sources of the translation.
QAction* CKalvexDlg::AddFeatureCommand(QWidget* menu, const char* text, const QKeySequence& shortcut, const char* tip,
                                       void (CKalvexDlg::*handler)(), Qt::ShortcutContext context)
{
    auto* action = new QAction(menu);
    action->setShortcut(shortcut);
    action->setShortcutContext(context);
    action->setProperty(kCommandText, QByteArray(text));
    action->setProperty(kCommandTip, QByteArray(tip));
    menu->addAction(action);
    addAction(action);  // the shortcut works while the menu is closed
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
    m_featureActions.append(action);
    return action;
}

// The menu bar's texts in the program's language.
void CKalvexDlg::RetranslateMenus()
{
    m_helpAction->setText(ControlText(kHelpMenuText));
    m_aboutAction->setText(ControlText(kAboutMenuText));
    for (QMenu* menu : {m_fileMenu, m_editMenu, m_toolsMenu})
        menu->setTitle(QCoreApplication::translate("MainWindow", menu->property(kCommandText).toByteArray()));
    m_recentMenu->setTitle(QCoreApplication::translate("MainWindow", "Недавние"));
    m_spiceMenu->setTitle(QCoreApplication::translate("MainWindow", "Модель SPICE…"));
    for (QAction* action : std::as_const(m_featureActions)) {
        action->setText(QCoreApplication::translate("MainWindow", action->property(kCommandText).toByteArray()));
        action->setToolTip(QCoreApplication::translate("MainWindow", action->property(kCommandTip).toByteArray()) +
                           QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) + u')');
    }
    RefreshRecentMenu();
}

// Each language names itself, so that a user who reads neither of the menu's other texts still
// finds his own. The chooser sits in the menu bar's corner, apart from the program's commands. The
// choice applies at once and is kept for the next start.
void CKalvexDlg::AddLanguageMenu()
{
    auto* chooser = new QToolButton(m_menuBar);
    chooser->setObjectName(QStringLiteral("languageChooser"));
    chooser->setText(QStringLiteral("Язык / Language"));
    chooser->setPopupMode(QToolButton::InstantPopup);
    chooser->setAutoRaise(true);
    chooser->setFocusPolicy(Qt::NoFocus);  // as the menu bar's commands: not in the window's Tab order
    auto* menu = new QMenu(chooser);
    menu->setObjectName(QStringLiteral("languageMenu"));
    chooser->setMenu(menu);
    m_menuBar->setCornerWidget(chooser, Qt::TopRightCorner);
    auto* group = new QActionGroup(menu);
    const auto addLanguage = [&](const QString& name, Language language) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("language_") + LanguageCode(language));
        action->setCheckable(true);
        action->setChecked(ProgramLanguage() == language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
    };
    addLanguage(QStringLiteral("Русский"), Language::Russian);
    addLanguage(QStringLiteral("English"), Language::English);
}

void CKalvexDlg::ChooseLanguage(Language language)
{
    const CommandModalWindows::Command command(*m_modal);
    if (!SwitchLanguage(*QCoreApplication::instance(), language)) {
        ShowMessage(QCoreApplication::translate("MainWindow", "Не удалось загрузить перевод: язык не изменен."));
        return;
    }
    if (const FileWriteResult written = WriteKeptLanguage(language); !written.written)
        ShowMessage(QCoreApplication::translate("MainWindow",
                                                "Не удалось записать файл «%1» (%2), поэтому при следующем запуске "
                                                "язык будет выбран по системе.")
                        .arg(kLanguageSettingsFileName, written.error));
}

void CKalvexDlg::OnAdviser()
{
    CreateAdviser();
    // The PFC choke's inputs as its window holds them, or as it would start.
    m_adviser->FollowPfc(m_pfc ? m_pfc->Design() : KeptPfcDesign());
    m_adviser->SetRange(CurvesSettings());
    m_adviser->Follow(m_design, m_catalogue);
    ShowInFront(m_adviser);
    // The candidates are what the window is for: the arrow keys move through them at once.
    if (QWidget* table = m_adviser->findChild<QWidget*>(QStringLiteral("adviserTable"))) table->setFocus();
}

void CKalvexDlg::CreateAdviser()
{
    if (!m_adviser) {
        m_adviser = new AdviserWindow(this);
        CloseOnEscape(m_adviser);
        connect(m_adviser, &AdviserWindow::ApplyRequested, this,
                [this](const QString& core, const QString& material, int stack) {
                    RunCommand([&] { ApplyCandidate(core, material, stack); });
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
        CloseOnEscape(m_curves);
        connect(this, &CKalvexDlg::Calculated, m_curves, [this] {
            if (m_curves->isVisible()) m_curves->Follow(LastRun(), m_design);
        });
        // The status line judges the winding by the wire's rating the range holds.
        connect(m_curves, &CurvesWindow::SettingsChanged, this, [this] {
            m_wireRating_C = WireRatingOf(m_curves->Settings().range);
            UpdateStatusLine();
            if (m_pfc) m_pfc->SetWireRating(m_wireRating_C);
        });
        connect(m_curves, &CurvesWindow::WantedDiameterChosen, this, [this](double bare_mm) {
            const CommandModalWindows::Command command(*m_modal);
            ApplyWantedDiameter(bare_mm);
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
        CloseOnEscape(m_pfc);
        m_pfc->SetWireRating(m_wireRating_C);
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
