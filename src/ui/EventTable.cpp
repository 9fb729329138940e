#include "ui/KalvexDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

// The events of the main window and their handlers. Only signals that a user's action raises are
// used for the lists (an entry picked, the text field edited), so selecting from code never enters
// a handler; the other controls are silenced while the data exchange writes them. Each event
// runs its handler as one user command.
void CKalvexDlg::ConnectEventTable()
{
    const auto button = [this](int id) { return m_controls.Get<QAbstractButton>(id); };
    const auto command = [this](void (CKalvexDlg::*handler)()) { return [this, handler] { RunCommand(handler); }; };

    connect(button(2), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnExit));
    connect(button(1), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnCalculate));
    connect(m_aboutAction, &QAction::triggered, this, command(&CKalvexDlg::OnAbout));
    connect(button(6), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnAddCore));
    connect(button(7), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnDeleteCore));
    connect(button(1032), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnAddModeClicked));
    connect(m_coreList, &QComboBox::activated, this, command(&CKalvexDlg::OnCoreSelChange));
    connect(m_coreList->lineEdit(), &QLineEdit::textEdited, this, command(&CKalvexDlg::OnCoreEditChange));
    connect(button(4), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnLoadDesign));
    connect(button(3), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnSaveDesign));
    connect(m_controls.Get<QLineEdit>(1014), &QLineEdit::textChanged, this, command(&CKalvexDlg::OnStackCountChange));
    connect(m_materialList, &QComboBox::activated, this, command(&CKalvexDlg::OnMaterialSelChange));
    connect(button(1012), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnUseWireDiameterClicked));
    connect(button(1013), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnUseMinCurrentClicked));
    connect(button(1000), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnOutputChokeClicked));
    connect(button(1003), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnOtherApplicationClicked));
    connect(m_helpAction, &QAction::triggered, this, command(&CKalvexDlg::OnHelpCommand));
}
