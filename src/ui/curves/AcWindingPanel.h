#pragma once

#include "analysis/DesignAnalysis.h"
#include "calc/StrandsTable.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

// The winding of the design at the switching frequency: its figures with the AC resistance beside
// the DC ones, and the strands table: the design's wire size and each thinner one in the strands the
// wanted-diameter rule would choose, the layers they fill and the loss with the AC resistance, the
// lowest marked. "Применить" asks for the chosen row's diameter as the wanted wire diameter.
class AcWindingPanel : public QWidget {
    Q_OBJECT
public:
    explicit AcWindingPanel(QWidget* parent = nullptr);

    // The figures of a completed design. The strands table, which winds the design in every thinner
    // wire, is worked out when the page is seen.
    void Show(const DesignFigures& figures, const CalculatedDesign& run);
    // No design to show.
    void Clear();

    QLabel* Summary() const { return m_summary; }
    QTableWidget* Table() const { return m_table; }
    QPushButton* ApplyButton() const { return m_apply; }

signals:
    // The user chose a wire diameter of the table, mm.
    void WantedDiameterChosen(double bare_mm);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetHeadings();
    void ShowRows();
    void ComputePendingTable();
    void ApplySelected();

    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_apply = nullptr;
    StrandsTable m_strands;
    // The design whose table is still to be worked out, while the page is hidden.
    struct Pending {
        DesignNumbers n;
        DesignCase c;
        CoreNumbers core;
    };
    std::optional<Pending> m_pending;
    AcWindingLoss m_ac{};
    LossResult m_dc{};
    bool m_shown = false;
};
