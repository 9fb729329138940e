#include "ui/main/KalvexDlg.h"

#include "calc/Messages.h"

#include "cores/CoreSelection.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/UiTexts.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>

namespace {

// The five data-sheet boxes a user fills in add mode; window area and volume are always derived.
constexpr std::array kEditableCoreBoxes{ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le};
constexpr std::array kDerivedCoreBoxes{ControlId::An, ControlId::Ve};

// Selecting from code: the entry's text goes into the text field (none empties it) and no
// handler hears of it.
void SelectListEntry(QComboBox* list, int index)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index);
    list->setEditText(index >= 0 && index < list->count() ? list->itemText(index) : QString());
}

// An add or a delete may wait a few seconds for another window of the program that is changing the
// catalogue: the cursor says so.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

void SetCoreBoxesEditable(const ControlMap& controls, bool editable)
{
    for (int id : kEditableCoreBoxes)
        controls.Get(id)->setEnabled(editable);
    for (int id : kDerivedCoreBoxes)
        controls.Get(id)->setEnabled(false);
}

} // namespace

void CKalvexDlg::EnableCoreFields() { SetCoreBoxesEditable(m_controls, true); }

void CKalvexDlg::DisableCoreFields() { SetCoreBoxesEditable(m_controls, false); }

void CKalvexDlg::ShowSelectedCore()
{
    if (m_catalogue.addMode)
        return;
    TakeFields();
    m_catalogue.currentIndex = m_coreList->currentIndex();
    if (m_catalogue.currentIndex < 0)
        return;
    TakeSelectedCore(m_catalogue, m_design);
    ShowFields();
    OnCalculate();
}

void CKalvexDlg::SelectCoreByName(const QString& name)
{
    m_catalogue.currentIndex = ChooseCoreIndex(m_catalogue.coreList, name).value_or(-1);
    SelectListEntry(m_coreList, m_catalogue.currentIndex);
    ShowSelectedCore();
    ShowFields();
}

void CKalvexDlg::OnCoreSelChange() { ShowSelectedCore(); }

// Outside add mode the text field only ever shows the selected core: typing is undone at once.
void CKalvexDlg::OnCoreEditChange()
{
    if (m_catalogue.addMode)
        return;
    SelectListEntry(m_coreList, m_catalogue.currentIndex);
    ShowFields();
}

void CKalvexDlg::OnAddModeClicked()
{
    TakeFields();
    if (m_catalogue.addMode) {
        EnableCoreFields();
        m_design.coreText = CoreTexts{};
        SelectListEntry(m_coreList, -1);
    } else {
        DisableCoreFields();
        SelectListEntry(m_coreList, m_catalogue.currentIndex);
        ShowSelectedCore();
    }
    ShowFields();
    update();
}

void CKalvexDlg::OnAddCore()
{
    if (!m_catalogue.addMode)
        return;
    TakeFields();
    const QString name = m_coreList->currentText();
    if (name.isEmpty()) {
        ShowMessage(MainWindowText(kMissingCoreName));
        return;
    }
    const CoreTexts& typed = m_design.coreText;
    if (typed.OD.isEmpty() || typed.ID.isEmpty() || typed.H.isEmpty() || typed.Ae.isEmpty() || typed.le.isEmpty()) {
        ShowMessage(MainWindowText(kMissingCoreValues));
        return;
    }
    // A refused record, or a catalogue that cannot be written, keeps add mode and everything typed.
    const FileWriteResult written = [&] {
        const BusyCursor busy;
        return AppendCoreRecord(m_catalogue, CoreEntry{name, typed.OD, typed.ID, typed.H, typed.Ae, typed.le});
    }();
    if (!written.written) {
        ShowMessage(written.error);
        return;
    }
    m_design.core = name;
    DisableCoreFields();
    RebuildCoreList();
    m_catalogue.currentIndex = FindCoreStartingWith(m_catalogue.coreList, name).value_or(-1);
    SelectListEntry(m_coreList, m_catalogue.currentIndex);
    m_catalogue.addMode = 0;
    ShowFields();
    ShowSelectedCore();
}

// The question comes first, whatever is selected; the removed core's values stay on screen until
// another core is picked.
void CKalvexDlg::OnDeleteCore()
{
    if (!m_modal->AskOkCancel(MainWindowText(kDeleteCoreQuestion), Translated("Messages", kWarningCaption)))
        return;
    m_catalogue.currentIndex = m_coreList->currentIndex();
    if (m_catalogue.currentIndex < 0)
        return;
    const FileWriteResult written = [&] {
        const BusyCursor busy;
        return RemoveCoreRecord(m_catalogue, m_coreList->itemText(m_catalogue.currentIndex));
    }();
    if (!written.written) {
        ShowMessage(written.error);
        return;
    }
    RebuildCoreList();
}

void CKalvexDlg::ApplyCandidate(const QString& core, const QString& material, int stack)
{
    if (m_catalogue.addMode) {
        ShowMessage(QCoreApplication::translate("MainWindow", "Снимите флажок «Добавление в базу», чтобы перенести подобранный сердечник в "
                                   "главное окно."));
        return;
    }
    const int coreIndex = int(m_catalogue.coreList.indexOf(core));
    if (coreIndex < 0) {
        ShowMessage(QCoreApplication::translate("MainWindow", "Сердечника «%1» больше нет в базе: подбор будет выполнен заново.").arg(core));
        OnCalculate();
        return;
    }
    TakeFields();
    m_design.stek = QString::number(stack);
    m_design.mater = material;
    SelectMaterialByPrefix();
    SelectListEntry(m_coreList, coreIndex);
    ShowFields();
    // The core choice calculates, as a pick in the list does.
    OnCoreSelChange();
}

void CKalvexDlg::ApplyWantedDiameter(double bare_mm)
{
    TakeFields();
    m_design.dprov = QString::number(bare_mm);
    m_design.use_D = 1;
    ShowFields();
    OnCalculate();
}
