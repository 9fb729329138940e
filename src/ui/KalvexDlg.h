#pragma once

#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "calc/ChokeDesign.h"
#include "cores/CoreCatalogue.h"
#include "files/ProgramLanguage.h"
#include "ui/CommandModalWindows.h"
#include "ui/ControlMap.h"
#include "ui/DialogUnits.h"
#include "ui/ModalWindows.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QMenuBar;
class QAction;
class QMenu;
class QKeySequence;
class ToolTipRelay;
class AdviserWindow;
class CurvesWindow;
class PfcWindow;
class CompareWindow;

// The main window: the design, the core catalogue and every handler of the program.
// Handlers read the controls into the design, act, and write the design back; they call one
// another directly, and no handler is ever entered through a control changed by the program.
class CKalvexDlg : public QDialog {
    Q_OBJECT
public:
    // Without a modal-window interface the dialog shows real Qt windows.
    explicit CKalvexDlg(std::unique_ptr<ModalWindows> modal = nullptr, QWidget* parent = nullptr);
    ~CKalvexDlg() override;

    // Prepares the dialog, then runs it as an ordinary top-level window until the exit command
    // ends it; returns the dialog's result.
    int RunUntilExit();
    // Everything the user sees first: last design, materials, catalogue, selected core, results.
    bool OnInitDialog();

    const ChokeDesign& Design() const { return m_design; }
    const CoreCatalogue& Catalogue() const { return m_catalogue; }
    const ControlMap& Controls() const { return m_controls; }
    ToolTipRelay* ToolTips() const { return m_toolTips; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    const DialogUnits& Units() const { return m_units; }
    RunOutcome LastOutcome() const { return m_lastRun ? m_lastRun->outcome : RunOutcome::Completed; }
    // The last calculation with the numbers it computed; null before the first.
    const CalculatedDesign* LastRun() const { return m_lastRun ? &*m_lastRun : nullptr; }

    // The two directions of the data exchange.
    void TakeFields();
    void ShowFields();

    // Runs a handler as one user command: a message it repeats is shown once.
    void RunCommand(void (CKalvexDlg::*handler)());

    // Commands and notifications of the event table.
    void OnCalculate();
    void OnExit();
    void OnAbout();
    void OnHelpCommand();
    void OnAddCore();
    void OnDeleteCore();
    void OnAddModeClicked();
    void OnCoreSelChange();
    void OnCoreEditChange();
    void OnLoadDesign();
    void OnSaveDesign();
    void OnStackCountChange();
    void OnMaterialSelChange();
    void OnUseWireDiameterClicked();
    void OnUseMinCurrentClicked();
    void OnOutputChokeClicked();
    void OnOtherApplicationClicked();

    // Core group operations.
    void ShowSelectedCore();
    void SelectCoreByName(const QString& name);
    void EnableCoreFields();
    void DisableCoreFields();

    // Screen state that follows the design: the voltage captions by application kind, and which of
    // the inductance and minimum-current boxes takes input.
    void SetVoltageCaptions(bool outputChoke);
    void EnableInductanceOrMinCurrent(bool useMinCurrent);

    // The windows beyond the design that follow every calculation.
    void OnAdviser();
    AdviserWindow* Adviser() const { return m_adviser; }
    void OnCurves();
    CurvesWindow* Curves() const { return m_curves; }
    // The tolerance and the range the window "Графики" holds, or as it kept them while it was never opened.
    AnalysisSettings CurvesSettings() const;
    // The PFC boost choke, a design of its own on the same catalogue and materials.
    void OnPfc();
    void OnPfcAdviser();
    PfcWindow* Pfc() const { return m_pfc; }
    // The window "Сравнение": the command pins the design as it stands (calculated first when its
    // inputs changed since the last run); the window's buttons pin a design file or apply a column.
    void OnCompare();
    void PinCurrentDesign();
    void PinDesignFile();
    CompareWindow* Compare() const { return m_compare; }
    // Takes the fourteen inputs of a design into the window as "Загрузить" takes a file's, and calculates.
    void ApplyDesignInputs(const ChokeDesign& design);
    // The files and texts made from the calculated design: the PDF report, the SPICE model in one
    // dialect, the inputs and results on the clipboard.
    void OnReport();
    void OnSpiceModel(bool forLTspice);
    void OnSpiceModelForNgspice();
    void OnSpiceModelForLTspice();
    void OnCopyResults();
    // Puts a core, a material and a stack count into the window and calculates, as if the user had
    // chosen them in the lists and typed the count.
    void ApplyCandidate(const QString& core, const QString& material, int stack);
    // The command of the menu "Язык / Language": the whole program speaks the language at once,
    // keeps what the windows hold, and starts in it next time.
    void ChooseLanguage(Language language);

    ModalWindows& Modal() { return *m_modal; }
    // A warning box: caption "Внимание!", an OK button.
    void ShowMessage(const QString& text);

signals:
    // A calculation has ended, completed or stopped: the design holds its inputs and results.
    void Calculated();

protected:
    // Esc, the close box and Alt+F4 all arrive here: the exit command.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void AddFeatureCommands();
    void CreateAdviser();
    void AddFeatureCommand(QWidget* menu, const char* text, const QKeySequence& shortcut, const char* tip,
                           void (CKalvexDlg::*handler)());
    void AddLanguageMenu();
    void RetranslateMenus();
    void RetranslateWindow();
    void ConnectEventTable();
    void SetUpToolTips();
    void SetToolTipTexts();
    void FillMaterialList();
    void SelectMaterialByPrefix();
    void RebuildCoreList();
    void ConnectRangeToAdviser();
    void CreateCompare();
    void ShowReadDesign();

    DialogUnits m_units;
    ControlMap m_controls;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QMenu* m_spiceMenu = nullptr;
    QList<QAction*> m_featureActions;
    AdviserWindow* m_adviser = nullptr;
    CurvesWindow* m_curves = nullptr;
    PfcWindow* m_pfc = nullptr;
    CompareWindow* m_compare = nullptr;
    QComboBox* m_coreList = nullptr;
    QComboBox* m_materialList = nullptr;
    ToolTipRelay* m_toolTips = nullptr;
    std::unique_ptr<CommandModalWindows> m_modal;

    ChokeDesign m_design;
    CoreCatalogue m_catalogue;
    std::optional<CalculatedDesign> m_lastRun;
};
