#pragma once

#include "analysis/DesignComparison.h"

#include <QByteArray>
#include <QWidget>

#include <vector>

class ModalWindows;
class PlotView;
class QLabel;
class QPushButton;
class QTableWidget;

// The window "Сравнение": up to six designs pinned side by side, their inputs and results one column
// each with the cells that differ from the first column marked, L(I) of every design on one plot in
// its column's colour and the losses as bars. A column can be removed or applied back to the main
// window; the table can be copied for a spreadsheet or saved as CSV. The pinned designs are kept as
// they were calculated: the window does not follow the main window.
class CompareWindow : public QWidget {
    Q_OBJECT
public:
    // Messages and the save dialog go through the main window's modal windows.
    explicit CompareWindow(ModalWindows& modal, QWidget* parent = nullptr);

    // Adds the design as the last column; when six are pinned already, says so and adds nothing.
    bool Pin(ComparedDesign design);
    void RemoveColumn(int column);
    // The column of the current cell; -1 when none.
    int SelectedColumn() const;
    void SelectColumn(int column);

    // The commands of the window's buttons.
    void OnRemove();
    void OnApply();
    void OnCopy();
    void OnSaveCsv();

    const std::vector<ComparedDesign>& Designs() const { return m_designs; }
    const DesignComparison& Table() const { return m_table; }
    QTableWidget* TableView() const { return m_view; }
    PlotView* InductanceView() const { return m_inductance; }
    PlotView* LossView() const { return m_losses; }

signals:
    // The user asks to pin the main window's design, or a design file.
    void PinCurrentRequested();
    void PinFileRequested();
    // The user asks for a pinned design's inputs in the main window.
    void ApplyRequested(const ChokeDesign& design);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void ShowDesigns();
    void FillTable();
    void ShowMessage(const QString& text);

    ModalWindows& m_modal;
    std::vector<ComparedDesign> m_designs;
    DesignComparison m_table;

    QTableWidget* m_view = nullptr;
    PlotView* m_inductance = nullptr;
    PlotView* m_losses = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_apply = nullptr;
};
