#pragma once

#include "analysis/WorstCase.h"
#include "calc/DesignNumbers.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QTableWidget;

// The worst case over the permeability tolerance: the tolerance box, a table of the figures at
// both corners beside the design's own, and whether the inductance is guaranteed.
class WorstCasePanel : public QWidget {
    Q_OBJECT
public:
    explicit WorstCasePanel(QWidget* parent = nullptr);

    double Tolerance_pct() const;
    // Sets the tolerance box without raising ToleranceChanged.
    void SetTolerance_pct(double tolerance_pct);

    // The corners of a design whose main window shows `nominal`.
    void Show(const WorstCase& worstCase, const DesignNumbers& nominal);
    // No design to show: the table keeps its rows, with empty cells.
    void Clear();

    QTableWidget* Table() const { return m_table; }
    QLabel* Verdict() const { return m_verdict; }

    // Columns of the table.
    enum Column { kLow, kNominal, kHigh };

signals:
    void ToleranceChanged(double tolerance_pct);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetFixedTexts();
    void SetHeadings(const QString& low, const QString& high);
    // Says under the box that a typed tolerance was replaced by the nearest one it holds.
    void ShowToleranceReplaced(const QString& typed, double taken_pct);

    QDoubleSpinBox* m_tolerance = nullptr;
    QLabel* m_toleranceHint = nullptr;
    double m_replacedBy = 0.0;  // the tolerance the hint says was taken, in percent
    QString m_replacedTyped;    // and what was typed
    QTableWidget* m_table = nullptr;
    QLabel* m_verdict = nullptr;
};
