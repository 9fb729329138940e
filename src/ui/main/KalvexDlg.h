#pragma once

#include "analysis/DesignAnalysis.h"
#include "calc/CalculationRun.h"
#include "calc/ChokeDesign.h"
#include "calc/InputHistory.h"
#include "cores/CoreCatalogue.h"
#include "files/ProgramLanguage.h"
#include "ui/shared/CommandModalWindows.h"
#include "ui/shared/ControlMap.h"
#include "ui/shared/DialogUnits.h"
#include "ui/shared/ModalWindows.h"

#include <QDialog>

#include <functional>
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
class MaterialsWindow;
class UserMaterialsStore;
class DesignStatusLine;

// The main window: the design, the core catalogue and every handler of the program.
// Handlers read the controls into the design, act, and write the design back; they call one
// another directly, and no handler is ever entered through a control changed by the program.
//
// One concern per file. In this folder (src/ui/main):
//   KalvexDlg.cpp            the window built from the control table, the data exchange's two
//                            directions, a user command as one step, keys, messages, the language
//   DialogPreparation.cpp    start-up: the last design, the material and core lists, the tooltips
//   EventTable.cpp           which control's signal calls which handler
//   CalculateCommand.cpp     "Рассчитать!": the calculation and the refresh of every result
//   InputModeHandlers.cpp    the check boxes, the stack count and the material list
//   CoreHandlers.cpp         the core group: select, add and delete a catalogue core, apply a candidate
//   FileCommands.cpp         "Сохранить" and "Загрузить" of a design file
//   RecentDesignCommands.cpp the recent design files and the design file's mark
//   UndoCommands.cpp         undo and redo of the calculations' inputs
//   StatusCommands.cpp       the status line under the groups
//   HelpAndAbout.cpp         "Помощь" and "О программе"
// At the top of src/ui, where the windows are put together:
//   FeatureCommands.cpp      the menus, and the windows "Подбор сердечника", "Графики", "Дроссель ККМ"
//   CompareCommands.cpp      the window "Сравнение": pinning and applying designs
//   MaterialsCommands.cpp    the window "Материалы" and the user's materials in every material list
//   ExportCommands.cpp       the report, the SPICE model and the clipboard
//   ExitCommand.cpp          the exit command, which keeps the PFC window's inputs too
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

    // Runs a handler as one user command: a message it repeats is shown once, and its calculations
    // make one step of the undo history.
    void RunCommand(void (CKalvexDlg::*handler)());
    void RunCommand(const std::function<void()>& handler);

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
    // The window "Материалы", applying to the main window or to "Дроссель ККМ" when opened from it.
    void OnMaterials();
    MaterialsWindow* Materials() const { return m_materials; }
    // The material into the design, selected in the list, and calculated.
    void ApplyMaterial(const QString& material);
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
    // Winds with the wanted wire diameter `bare_mm` (the strands by the wanted-diameter rule) and calculates.
    void ApplyWantedDiameter(double bare_mm);
    // The command of the menu "Язык / Language": the whole program speaks the language at once,
    // keeps what the windows hold, and starts in it next time.
    void ChooseLanguage(Language language);

    // The inputs of the calculations, step by step: back and forward again, each step calculated
    // as the load command calculates a design read from a file.
    void OnUndo();
    void OnRedo();
    const InputHistory& History() const { return m_history; }
    // The design files last saved or loaded, newest first; loads one of them as the load command does.
    const QStringList& RecentDesigns() const { return m_recentDesigns; }
    void OnRecentDesign(const QString& fileName);
    // The line under the groups: the run's standing, the inductance it used, the design file.
    DesignStatusLine* StatusLine() const { return m_statusLine; }
    // The menus of the menu bar after the program's two commands.
    QMenu* FileMenu() const { return m_fileMenu; }
    QMenu* EditMenu() const { return m_editMenu; }
    QMenu* ToolsMenu() const { return m_toolsMenu; }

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
    QMenu* AddMenu(const char* title, const char* objectName);
    QAction* AddFeatureCommand(QWidget* menu, const char* text, const QKeySequence& shortcut, const char* tip,
                               void (CKalvexDlg::*handler)(),
                               Qt::ShortcutContext context = Qt::ApplicationShortcut);
    // Undo and recent designs.
    void RecordCalculation();
    void KeepInputsOnScreen();
    void UpdateUndoCommands();
    void RestoreInputs(const DesignInputs& inputs);
    DesignInputs InputsOnScreen() const;
    bool LoadDesignFile(const QString& fileName);
    void RememberDesignFile(const QString& fileName);
    void RefreshRecentMenu();
    // The status line after a calculation, after a change of language or of the wire's rating.
    void UpdateStatusLine();
    void UpdateDesignFileMark();
    void ShowUsedInductance();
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
    void OpenMaterials(bool forPfc);
    void RefillMaterialLists();
    QString LoadUserMaterialsStore();
    void ShowReadDesign();

    DialogUnits m_units;
    ControlMap m_controls;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QMenu* m_spiceMenu = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    DesignStatusLine* m_statusLine = nullptr;
    QList<QAction*> m_featureActions;
    AdviserWindow* m_adviser = nullptr;
    CurvesWindow* m_curves = nullptr;
    PfcWindow* m_pfc = nullptr;
    CompareWindow* m_compare = nullptr;
    MaterialsWindow* m_materials = nullptr;
    UserMaterialsStore* m_userMaterials = nullptr;
    QComboBox* m_coreList = nullptr;
    QComboBox* m_materialList = nullptr;
    ToolTipRelay* m_toolTips = nullptr;
    std::unique_ptr<CommandModalWindows> m_modal;

    ChokeDesign m_design;
    CoreCatalogue m_catalogue;
    std::optional<CalculatedDesign> m_lastRun;

    InputHistory m_history;
    int m_openCommands = 0;   // user commands running, one inside another
    int m_commandSerial = 0;  // counts the user commands begun
    bool m_restoringInputs = false;
    int m_calculations = 0;   // counts the calculations run
    QStringList m_recentDesigns;
    bool m_recentWriteFailed = false;  // said once per run
    QString m_designFile;                       // last saved or loaded
    std::optional<DesignInputs> m_designFileInputs;  // the inputs as it was saved or loaded
    double m_wireRating_C = kDefaultWireRating_C;  // the range's, as "Графики" holds or kept it
};
