#include "ui/main/KalvexDlg.h"

#include "ui/shared/ControlIds.h"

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

    connect(button(ControlId::Exit), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnExit));
    connect(button(ControlId::Calculate), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnCalculate));
    connect(m_aboutAction, &QAction::triggered, this, command(&CKalvexDlg::OnAbout));
    connect(button(ControlId::AddCore), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnAddCore));
    connect(button(ControlId::DeleteCore), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnDeleteCore));
    connect(button(ControlId::AddMode), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnAddModeClicked));
    connect(m_coreList, &QComboBox::activated, this, command(&CKalvexDlg::OnCoreSelChange));
    connect(m_coreList->lineEdit(), &QLineEdit::textEdited, this, command(&CKalvexDlg::OnCoreEditChange));
    connect(button(ControlId::Load), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnLoadDesign));
    connect(button(ControlId::Save), &QAbstractButton::clicked, this, command(&CKalvexDlg::OnSaveDesign));
    connect(m_controls.Get<QLineEdit>(ControlId::stek), &QLineEdit::textChanged, this,
            command(&CKalvexDlg::OnStackCountChange));
    connect(m_materialList, &QComboBox::activated, this, command(&CKalvexDlg::OnMaterialSelChange));
    connect(button(ControlId::UseWireDiameter), &QAbstractButton::clicked, this,
            command(&CKalvexDlg::OnUseWireDiameterClicked));
    connect(button(ControlId::UseMinCurrent), &QAbstractButton::clicked, this,
            command(&CKalvexDlg::OnUseMinCurrentClicked));
    connect(button(ControlId::OutputChoke), &QAbstractButton::clicked, this,
            command(&CKalvexDlg::OnOutputChokeClicked));
    connect(button(ControlId::OtherApplication), &QAbstractButton::clicked, this,
            command(&CKalvexDlg::OnOtherApplicationClicked));
    connect(m_helpAction, &QAction::triggered, this, command(&CKalvexDlg::OnHelpCommand));

    // Beyond the table: typing changes no field, yet it shows at once whether the inputs still are
    // those of the design file and of the last calculation.
    for (QWidget* control : m_controls.All())
        if (auto* box = qobject_cast<QLineEdit*>(control))
            connect(box, &QLineEdit::textEdited, this, [this] {
                UpdateDesignFileMark();
                UpdateUndoCommands();
            });
}
