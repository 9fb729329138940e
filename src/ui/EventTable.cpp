#include "ui/KalvexDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

// The events of the main window and their handlers. Only signals that a user's action raises are
// used for the lists (an entry picked, the text field edited), so selecting from code never enters
// a handler; the other controls are silenced while the data exchange writes them.
void CKalvexDlg::ConnectEventTable()
{
    const auto button = [this](int id) { return m_controls.Get<QAbstractButton>(id); };

    connect(button(2), &QAbstractButton::clicked, this, &CKalvexDlg::OnExit);
    connect(button(1), &QAbstractButton::clicked, this, &CKalvexDlg::OnCalculate);
    connect(m_aboutAction, &QAction::triggered, this, &CKalvexDlg::OnAbout);
    connect(button(6), &QAbstractButton::clicked, this, &CKalvexDlg::OnAddCore);
    connect(button(7), &QAbstractButton::clicked, this, &CKalvexDlg::OnDeleteCore);
    connect(button(1032), &QAbstractButton::clicked, this, &CKalvexDlg::OnAddModeClicked);
    connect(m_coreList, &QComboBox::activated, this, &CKalvexDlg::OnCoreSelChange);
    connect(m_coreList->lineEdit(), &QLineEdit::textEdited, this, &CKalvexDlg::OnCoreEditChange);
    connect(button(4), &QAbstractButton::clicked, this, &CKalvexDlg::OnLoadDesign);
    connect(button(3), &QAbstractButton::clicked, this, &CKalvexDlg::OnSaveDesign);
    connect(m_controls.Get<QLineEdit>(1014), &QLineEdit::textChanged, this, &CKalvexDlg::OnStackCountChange);
    connect(m_materialList, &QComboBox::activated, this, &CKalvexDlg::OnMaterialSelChange);
    connect(button(1012), &QAbstractButton::clicked, this, &CKalvexDlg::OnUseWireDiameterClicked);
    connect(button(1013), &QAbstractButton::clicked, this, &CKalvexDlg::OnUseMinCurrentClicked);
    connect(button(1000), &QAbstractButton::clicked, this, &CKalvexDlg::OnOutputChokeClicked);
    connect(button(1003), &QAbstractButton::clicked, this, &CKalvexDlg::OnOtherApplicationClicked);
    connect(m_helpAction, &QAction::triggered, this, &CKalvexDlg::OnHelpCommand);
}
