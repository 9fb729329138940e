#pragma once

#include "analysis/DesignAnalysis.h"
#include "analysis/OperatingRangeTexts.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

// The operating range of the design: the boxes of the range (pulse amplitude and load current from
// and to, the air's and the wire's temperatures), a table of the corners with the nominal point
// first and the governing corner of each figure marked, the governing corners in words, and the
// refusal of a box or the warning on the winding's temperature. `beside`, when given, stands at the
// left of the boxes, above the table.
class RangePanel : public QWidget {
    Q_OBJECT
public:
    explicit RangePanel(QWidget* beside = nullptr, QWidget* parent = nullptr);

    RangeTexts Texts() const;
    // Fills the boxes without raising TextsEdited.
    void SetTexts(const RangeTexts& texts);

    // The range of a design whose run is `run`: its figures, or the box they refuse.
    void Show(const DesignFigures& figures, const CalculatedDesign& run);
    // No design to show: the rows stay, with empty cells.
    void Clear();
    // A line of its own under the boxes for what went wrong in keeping them; empty to take it away.
    void SetKeepingFault(const QString& text);

    QLineEdit* Box(RangeBox box) const { return m_boxes[std::size_t(box)]; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Warning() const { return m_warning; }
    QLabel* Governing() const { return m_governing; }

    static constexpr int kRows = 1 + int(kRangeCorners);  // the nominal point, then the corners

signals:
    void TextsEdited();     // a box's text changed as the user typed
    void TextsCommitted();  // the user left a box or pressed Enter in it

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetFixedTexts();
    void FitColumnsToTexts();
    void ShowWarning(const QString& text);
    void MarkCell(int row, RangeColumn column, const QString& tip, bool alarm);
    void ClearCells();
    // Shows these columns in this order, the cells of a column that stays kept.
    void SetColumns(const std::vector<RangeColumn>& columns);
    // The table's column of a figure; -1 when the table does not show it.
    int ColumnOf(RangeColumn column) const;

    std::array<QLineEdit*, kRangeBoxes> m_boxes{};
    std::array<QLabel*, kRangeBoxes> m_boxLabels{};
    QLabel* m_warning = nullptr;
    QLabel* m_keepingFault = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_governing = nullptr;
    std::vector<RangeColumn> m_columns;  // what each of the table's columns shows
};
