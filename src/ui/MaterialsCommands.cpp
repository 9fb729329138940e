#include "ui/main/KalvexDlg.h"

#include "calc/CalculatedDesign.h"
#include "calc/InputCheck.h"
#include "pfc/PfcInputs.h"
#include "ui/adviser/AdviserWindow.h"
#include "ui/materials/MaterialsWindow.h"
#include "ui/materials/UserMaterialsStore.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/CommandModalWindows.h"
#include "ui/shared/MaterialList.h"
#include "ui/shared/WindowKeys.h"
#include "ui/shared/WindowPlacement.h"

#include <QComboBox>

namespace {

// The switching frequency of a design, kHz, read from its texts by the calculation's own rule.
double FrequencyOf(ChokeDesign design) { return ReadInputNumbers(design).F; }
double FrequencyOf(PfcDesign design) { return ReadPfcCase(design).F; }

// Where the last calculation put the design on its material, while the inputs are still its own.
std::optional<MaterialsWindow::OperatingPoint> OperatingPointOf(const CalculatedDesign* run, const ChokeDesign& design)
{
    if (!run || !run->Completed() || !run->HasNumbers() || !SameInputs(run->design, design)) return std::nullopt;
    return MaterialsWindow::OperatingPoint{run->material, run->n.rated.Hpk, run->n.rated.Bac};
}

}  // namespace

QString CKalvexDlg::LoadUserMaterialsStore()
{
    m_userMaterials = new UserMaterialsStore(this);
    const QString message = m_userMaterials->Load();
    connect(m_userMaterials, &UserMaterialsStore::Changed, this, &CKalvexDlg::RefillMaterialLists);
    return message;
}

// Every open list of materials shows the list as it now stands, its selection kept where it exists.
void CKalvexDlg::RefillMaterialLists()
{
    {
        const QSignalBlocker blocker(m_materialList);
        RefillMaterialList(m_materialList);
    }
    SelectMaterialByPrefix();
    if (m_pfc) m_pfc->RefillMaterials();
    if (m_adviser) m_adviser->MaterialsChanged();
}

// One command in every window: from "Дроссель ККМ" it serves that choke, from "Материалы" the
// choke that window serves, from any other the main window's.
void CKalvexDlg::OnMaterials()
{
    const bool fromMaterials = m_materials && m_materials->isActiveWindow();
    const bool forPfc = m_pfc && (fromMaterials ? m_materials->CurrentTarget() == MaterialsWindow::Target::Pfc
                                                : m_pfc->isActiveWindow());
    OpenMaterials(forPfc);
}

void CKalvexDlg::OpenMaterials(bool forPfc)
{
    if (!m_materials) {
        m_materials = new MaterialsWindow(*m_modal, *m_userMaterials, m_catalogue, this);
        CloseOnEscape(m_materials);
        connect(m_materials, &MaterialsWindow::ApplyRequested, this,
                [this](MaterialsWindow::Target target, const QString& material) {
                    if (target == MaterialsWindow::Target::Pfc && m_pfc) {
                        ShowInFront(m_pfc);
                        m_pfc->ApplyMaterial(material);
                    } else {
                        RunCommand([&] { ApplyMaterial(material); });
                    }
                });
        // The losses follow the frequency of the design the window serves.
        connect(this, &CKalvexDlg::Calculated, m_materials, [this] {
            if (!m_materials->isVisible() || m_materials->CurrentTarget() != MaterialsWindow::Target::Main) return;
            m_materials->Follow(MaterialsWindow::Target::Main, FrequencyOf(m_design), m_design.core,
                                OperatingPointOf(LastRun(), m_design));
        });
    }
    TakeFields();
    if (forPfc && m_pfc) {
        m_pfc->TakeFields();
        m_materials->Follow(MaterialsWindow::Target::Pfc, FrequencyOf(m_pfc->Design()), m_pfc->Design().core);
    } else {
        m_materials->Follow(MaterialsWindow::Target::Main, FrequencyOf(m_design), m_design.core,
                            OperatingPointOf(LastRun(), m_design));
    }
    ShowInFront(m_materials);
}

void CKalvexDlg::ApplyMaterial(const QString& material)
{
    TakeFields();
    m_design.mater = material;
    SelectMaterialByPrefix();
    ShowFields();
    OnCalculate();
}
