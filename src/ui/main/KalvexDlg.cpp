#include "ui/main/KalvexDlg.h"

#include "calc/Messages.h"
#include "ui/shared/ControlBuilder.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/ControlTable.h"
#include "ui/main/DataExchange.h"
#include "ui/shared/QtModalWindows.h"
#include "ui/shared/StatusLine.h"
#include "ui/shared/UiTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The dialog font, condensed where its face is too wide for the window to fit a small screen.
QFont MainWindowFont() { return FontFittingWidth(DialogFont(), kMainWidthDlu, kMainMaxWidthPx); }

} // namespace

CKalvexDlg::CKalvexDlg(std::unique_ptr<ModalWindows> modal, QWidget* parent)
    : QDialog(parent), m_units(MainWindowFont())
{
    if (!modal)
        modal = std::make_unique<QtModalWindows>(this);
    m_modal = std::make_unique<CommandModalWindows>(std::move(modal));
    BuildWindow();
    ConnectEventTable();
}

// Closing a window moves the focus, and a control losing it must not reach a handler of a
// dialog that is half gone.
CKalvexDlg::~CKalvexDlg()
{
    for (QWidget* control : m_controls.All())
        control->blockSignals(true);
    m_coreList->lineEdit()->blockSignals(true);
    m_materialList->lineEdit()->blockSignals(true);
}

void CKalvexDlg::BuildWindow()
{
    setFont(MainWindowFont());
    setWindowTitle(ControlText(kMainCaption));
    // A window of its own, not a dialog: desktops give it a taskbar entry, so it can be found again
    // when other windows cover it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_menuBar = new QMenuBar(this);
    m_helpAction = m_menuBar->addAction(ControlText(kHelpMenuText));
    m_menuBar->addSeparator();
    m_aboutAction = m_menuBar->addAction(ControlText(kAboutMenuText));
    AddFeatureCommands();
    RetranslateMenus();

    auto* client = new QWidget(this);
    client->setFixedSize(m_units.X(kMainWidthDlu), m_units.Y(kMainHeightDlu));
    m_controls = BuildControls(client, MainControls(), m_units);
    ApplyTabOrder(m_controls, MainTabOrder());

    m_statusLine = new DesignStatusLine(this);
    m_statusLine->setFixedWidth(client->width());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(client);
    layout->addWidget(m_statusLine);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_coreList = m_controls.Get<QComboBox>(ControlId::CoreList);
    m_materialList = m_controls.Get<QComboBox>(ControlId::MaterialList);
    // Enter in a list's text field is the dialog's Enter, as in any other box.
    m_coreList->lineEdit()->installEventFilter(this);
    m_materialList->lineEdit()->installEventFilter(this);
    // Ctrl+Z and Ctrl+Y in a box step through the calculations, not through the box's typing.
    for (QWidget* control : m_controls.All())
        if (qobject_cast<QLineEdit*>(control)) control->installEventFilter(this);
    UpdateStatusLine();
}

// The program's only window runs without modality: a modal dialog would be kept transient for a
// hidden window of the toolkit, and many desktops list such a window nowhere. Message boxes and
// the small dialogs stay modal over it.
int CKalvexDlg::RunUntilExit()
{
    OnInitDialog();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void CKalvexDlg::RunCommand(void (CKalvexDlg::*handler)())
{
    RunCommand([this, handler] { (this->*handler)(); });
}

void CKalvexDlg::RunCommand(const std::function<void()>& handler)
{
    const CommandModalWindows::Command command(*m_modal);
    if (m_openCommands++ == 0) ++m_commandSerial;
    handler();
    --m_openCommands;
}

void CKalvexDlg::TakeFields() { ::TakeFields(m_controls, m_design, m_catalogue.addMode); }

void CKalvexDlg::ShowFields() { ::ShowFields(m_controls, m_design, m_catalogue.addMode); }

void CKalvexDlg::ShowMessage(const QString& text)
{
    m_modal->ShowMessage(text, Translated("Messages", kWarningCaption), ModalWindows::Icon::Warning);
}

void CKalvexDlg::SetVoltageCaptions(bool outputChoke)
{
    auto* pulse = m_controls.Get<QLabel>(ControlId::UimpCaption);
    auto* dc = m_controls.Get<QLabel>(ControlId::UdcCaption);
    pulse->setText(Translated("Messages", outputChoke ? kOutputChokePulseCaption : kOtherSwitchOnCaption));
    dc->setText(Translated("Messages", outputChoke ? kOutputChokeDcCaption : kOtherSwitchOffCaption));
    FitCaptionToText(pulse);
    FitCaptionToText(dc);
}

void CKalvexDlg::EnableInductanceOrMinCurrent(bool useMinCurrent)
{
    m_controls.Get(ControlId::L)->setEnabled(!useMinCurrent);
    m_controls.Get(ControlId::Imin)->setEnabled(useMinCurrent);
}

void CKalvexDlg::reject() { RunCommand(&CKalvexDlg::OnExit); }

void CKalvexDlg::keyPressEvent(QKeyEvent* event)
{
    // F1 alone asks for help; with Shift, Ctrl or Alt it is not the help key.
    if (event->key() == Qt::Key_F1 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        RunCommand(&CKalvexDlg::OnHelpCommand);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CKalvexDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
            key->ignore();
            return true;
        }
    }
    const bool listField = watched == m_coreList->lineEdit() || watched == m_materialList->lineEdit();
    if (event->type() == QEvent::KeyPress && listField) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CKalvexDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_menuBar)
        RetranslateWindow();
    QDialog::changeEvent(event);
}

// Every text of the window anew; the inputs as typed, the results, the lists and the selections stay.
void CKalvexDlg::RetranslateWindow()
{
    setWindowTitle(ControlText(kMainCaption));
    RetranslateMenus();
    RetranslateControls(this);
    SetVoltageCaptions(m_controls.Get<QAbstractButton>(ControlId::OutputChoke)->isChecked());
    ShowResultUnits(m_controls, m_design);
    if (m_toolTips) SetToolTipTexts();
    UpdateStatusLine();
}
