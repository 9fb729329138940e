#pragma once

#include "cores/CoreCatalogue.h"
#include "pfc/PfcRun.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <map>
#include <optional>

class ModalWindows;
class PlotView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The window "Дроссель ККМ": the boost choke of a power-factor corrector, calculated over the half
// line cycle at the lowest and the highest line voltage on the cores, materials and stacks of the
// main window's lists. Its inputs are its own: kept between starts in KalvexPfc.ini, saved to and
// loaded from PFC design files. Results of both lines side by side, four plots, the report and the
// SPICE model of the calculated choke.
class PfcWindow : public QWidget {
    Q_OBJECT
public:
    enum class PlotKind { Current, Inductance, Loss, Curve };

    // Messages and file dialogs go through the main window's modal windows. Reads KalvexPfc.ini
    // from the current folder when it is there; the defaults otherwise.
    explicit PfcWindow(ModalWindows& modal, QWidget* parent = nullptr);

    // The cores to choose from: the catalogue as the main window holds it now.
    void SetCatalogue(const CoreCatalogue& catalogue);

    // The window's commands.
    void OnCalculate();
    void OnSave();
    void OnLoad();
    void OnReport();
    void OnSpiceModel(bool forLTspice);
    // Takes a core, a material and a stack count chosen in the adviser and calculates.
    void ApplyCandidate(const QString& core, const QString& material, int stack);
    // Takes a material chosen in the window "Материалы" and calculates.
    void ApplyMaterial(const QString& material);
    // Fills the material list anew after the user added or deleted a material of their own.
    void RefillMaterials();
    // The wire's rated temperature the status line judges the winding by, °C.
    void SetWireRating(double wireRating_C);
    // Writes the inputs as they stand in the boxes to KalvexPfc.ini; a failure is reported.
    void SaveSettings();

    const PfcDesign& Design() const { return m_design; }
    // The inputs as the boxes hold them into the design, for a command that reads them uncalculated.
    void TakeFields();
    // The last calculation; null before the first.
    const CalculatedPfc* LastRun() const { return m_run ? &*m_run : nullptr; }

    QLineEdit* Box(PfcInput input) const { return m_boxes[std::size_t(input)]; }
    QComboBox* CoreList() const { return m_coreList; }
    QComboBox* MaterialList() const { return m_materialList; }
    QComboBox* StackList() const { return m_stackList; }
    QCheckBox* UseDiameter() const { return m_useDiameter; }
    QPushButton* CalculateButton() const { return m_calculate; }
    // The text shown for a result: a design figure by its symbol ("N", "Lreq"), a line's figure as
    // "low.Ptot" or "high.Ptot"; empty when there is none.
    QString ResultText(const QString& symbol) const;
    QLabel* Status() const { return m_status; }
    PlotView* PlotOf(PlotKind kind) const { return m_plots[std::size_t(kind)]; }

signals:
    // A calculation has ended, completed or stopped.
    void Calculated();
    // The user asks for the adviser over the PFC choke's inputs.
    void AdviserRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    QWidget* BuildInputs();
    QWidget* BuildResults();
    QWidget* BuildPlots();
    void SetPageTitles();
    // The design as the boxes and lists now hold it.
    PfcDesign InputsOnScreen() const;
    void ShowFields();
    void ShowResults();
    void ShowStatus();
    void ShowMessage(const QString& text);
    // A completed run of the inputs as they stand now: calculates when they changed since the last
    // run. None (after saying why) when the calculation stops.
    const CalculatedPfc* CurrentCompletedRun(const QString& refusal);

    ModalWindows& m_modal;
    PfcDesign m_design;
    CoreCatalogue m_catalogue;
    std::optional<CalculatedPfc> m_run;

    std::array<QLineEdit*, kPfcDecimalInputs> m_boxes{};
    QComboBox* m_coreList = nullptr;
    QComboBox* m_materialList = nullptr;
    QComboBox* m_stackList = nullptr;
    QCheckBox* m_useDiameter = nullptr;
    QPushButton* m_calculate = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_governing = nullptr;
    std::map<QString, QLabel*> m_results;  // by symbol, "low.X" and "high.X" for the lines
    std::map<QString, QLabel*> m_units;    // the units that follow a value's size, by symbol
    std::array<PlotView*, 4> m_plots{};
    QTabWidget* m_pages = nullptr;
    double m_wireRating_C = 155.0;  // thermal class F until the main window says otherwise
};
