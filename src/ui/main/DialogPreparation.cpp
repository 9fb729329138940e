#include "ui/main/KalvexDlg.h"

#include "calc/MaterialLibrary.h"
#include "cores/CoreSelection.h"
#include "analysis/CurvesSettingsFile.h"
#include "files/DesignFile.h"
#include "files/RecentDesigns.h"
#include "ui/shared/ControlIds.h"
#include "ui/shared/MaterialList.h"
#include "ui/shared/ProgramIcon.h"
#include "ui/main/ToolTipRelay.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

// Tip settings: up for 30 s, after a rest of 100 ms, wrapped at 250 px, on pale yellow.
constexpr int kTipPopDownMs = 30000;
constexpr int kTipInitialMs = 100;
constexpr int kTipReshowMs = 100;
constexpr int kTipMaxWidthPx = 250;
const QColor kTipBackground(255, 240, 160);

struct ToolText {
    int id;
    const char* text;  // the Russian source of its translation
};

constexpr ToolText kTools[] = {
    {ControlId::j, QT_TRANSLATE_NOOP("MainWindow", "Плотность тока зависит от условий охлаждения и от размеров сердечника.\n"
                   "При естественном охлаждении следует выбирать 4 - 6 А/мм2.\n"
                   "При вентиляции плотность тока можно выбрать больше, до 8 - 10 А/мм2.\n"
                   "Большие значения плотности тока соответствуют маленьким сердечникам.")},
    {ControlId::CoreList,
     QT_TRANSLATE_NOOP("MainWindow", "При добавлении сердечника в базу в поле редактирования вводится назавание нового сердечника.")},
    {ControlId::stek, QT_TRANSLATE_NOOP("MainWindow", "При необходимости можно здесь указать количество колец в пакете.\n"
                      "Из разумных соображени это количество ограничено числом 3.")},
    {ControlId::AddMode, QT_TRANSLATE_NOOP("MainWindow", "Ввод размеров и данных производится из документации производителя.")},
    {ControlId::UseWireDiameter,
     QT_TRANSLATE_NOOP("MainWindow", "Для использования желаемого диаметра провода поставьте здесь галочку. Предлагаю сначала дать "
     "программе рассчитать диаметры проводов и число жил в обмотках, чтобы оптимально задать диаметры.")},
};

} // namespace

// Start-up counts as one command: what it reports, it reports once.
bool CKalvexDlg::OnInitDialog()
{
    const CommandModalWindows::Command startUp(*m_modal);
    ShowFields();
    setWindowIcon(ProgramIcon());
    FillMaterialList();
    SetUpToolTips();
    ReadDesignFile(kSettingsFileName, m_design); // no settings yet: the defaults stay, quietly
    m_recentDesigns = ReadRecentDesigns();
    RefreshRecentMenu();
    m_wireRating_C = WireRatingOf(ReadCurvesSettings().range);
    SelectMaterialByPrefix();
    ShowFields();
    const CatalogueLoadResult loaded = LoadCatalogue(m_catalogue);
    if (!loaded.message.isEmpty())
        ShowMessage(loaded.message);
    RebuildCoreList();
    SelectCoreByName(m_design.core);
    DisableCoreFields();
    SetVoltageCaptions(m_design.another == 0);
    // Both boxes start enabled; only the one not in use is closed.
    if (m_design.us_Imin)
        m_controls.Get(ControlId::L)->setEnabled(false);
    else
        m_controls.Get(ControlId::Imin)->setEnabled(false);
    m_controls.Get(ControlId::Calculate)->setFocus();
    return true;
}

void CKalvexDlg::FillMaterialList()
{
    const QSignalBlocker blocker(m_materialList);
    ::FillMaterialList(m_materialList);
    m_materialList->setCurrentIndex(-1);
}

// The first entry that begins with the design's material, case ignored; none, or an empty
// material, leaves the list without a selection while the design keeps its material text.
void CKalvexDlg::SelectMaterialByPrefix()
{
    const QSignalBlocker blocker(m_materialList);
    // Every name begins with the empty text, yet an empty material is none the calculation knows.
    const int index = m_design.mater.isEmpty() ? -1 : m_materialList->findText(m_design.mater, Qt::MatchStartsWith);
    m_materialList->setCurrentIndex(index);
}

void CKalvexDlg::RebuildCoreList()
{
    FillCoreList(m_catalogue);
    const QSignalBlocker blocker(m_coreList);
    m_coreList->clear();
    m_coreList->addItems(m_catalogue.coreList);
    m_coreList->setCurrentIndex(-1);
}

void CKalvexDlg::SetUpToolTips()
{
    m_toolTips = new ToolTipRelay(this);
    m_toolTips->SetPopDownDelay(kTipPopDownMs);
    m_toolTips->SetInitialDelay(kTipInitialMs);
    m_toolTips->SetReshowDelay(kTipReshowMs);
    m_toolTips->SetMaxTipWidth(kTipMaxWidthPx);
    m_toolTips->SetTipBackground(kTipBackground);
    SetToolTipTexts();
}

void CKalvexDlg::SetToolTipTexts()
{
    for (const ToolText& tool : kTools)
        m_toolTips->AddTool(m_controls.Get(tool.id), QCoreApplication::translate("MainWindow", tool.text));
}
