/*
 * Shows a design's AC winding figures above a read-only strands table, and works that table out
 * only when the panel is actually on screen. Show resets the table, keeps the run's numbers in
 * m_pending, and computes the table at once only if the panel is visible. Otherwise showEvent
 * computes it on the next show and then calls ShowRows. ShowRows always redraws the summary and
 * the rows from the kept state. It marks the lowest-loss row and makes it current. A double-click
 * or "Применить" emits the current row's bare diameter. Clear empties everything and disables the
 * button until the next Show.
 */
#include "ui/curves/AcWindingPanel.h"

#include "analysis/AcWindingTexts.h"
#include "ui/shared/TranslatedTexts.h"

#include <QEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Background of the lowest-loss row; its font is also made bold in ShowRows.
const QColor kLowestBackground(200, 240, 200);

}  // namespace

AcWindingPanel::AcWindingPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("acWindingSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);

    auto* explanation = WithText(new QLabel(this), "AcWinding",
                                 QT_TRANSLATE_NOOP("AcWinding", "Провод тоньше в несколько жил: число жил по правилу "
                                                                "желаемого диаметра, слои, которые они занимают, и "
                                                                "потери с сопротивлением обмотки на частоте; наименьшие "
                                                                "потери выделены."));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    // The column count is fixed by kStrandsColumns; ShowRows sets the row count on each redraw.
    m_table = new QTableWidget(0, int(kStrandsColumns), this);
    m_table->setObjectName(QStringLiteral("strandsTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SetHeadings();
    // A double-click does the same as the button, so both go through the same row check.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { ApplySelected(); });
    layout->addWidget(m_table, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_apply = WithText(new QPushButton(this), "AcWinding", QT_TRANSLATE_NOOP("AcWinding", "Применить"));
    m_apply->setObjectName(QStringLiteral("applyStrands"));
    SetToolTipText(m_apply, "AcWinding",
                   QT_TRANSLATE_NOOP("AcWinding", "Взять диаметр выбранной строки желаемым диаметром провода "
                                                  "главного окна и рассчитать"));
    connect(m_apply, &QPushButton::clicked, this, [this] { ApplySelected(); });
    buttons->addWidget(m_apply);
    layout->addLayout(buttons);
    // Called last because it touches m_summary, m_table and m_apply, which must all exist; the
    // panel starts empty with the button disabled.
    Clear();
}

void AcWindingPanel::SetHeadings()
{
    const auto headings = StrandsHeadings();
    QStringList list;
    for (const QString& h : headings) list << h;
    m_table->setHorizontalHeaderLabels(list);
}

void AcWindingPanel::changeEvent(QEvent* event)
{
    // The m_table check skips a language change that arrives while the table is still null.
    if (event->type() == QEvent::LanguageChange && m_table) {
        SetHeadings();
        // The rows are rebuilt only if a design is being shown, so their texts come out in the new
        // language; after Clear the table stays empty.
        if (m_shown) ShowRows();
    }
    QWidget::changeEvent(event);
}

void AcWindingPanel::Show(const DesignFigures& figures, const CalculatedDesign& run)
{
    m_strands = {};
    // The old table is dropped at once, so a hidden panel never shows the rows of the previous
    // design.
    m_pending = Pending{run.n, run.c, run.core};
    m_ac = figures.acWinding;
    m_dc = run.n.losses;
    m_shown = true;
    // When hidden, ShowRows below shows the new summary over an empty table with the button
    // disabled, until showEvent fills it.
    if (isVisible()) ComputePendingTable();
    ShowRows();
}

void AcWindingPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Nothing pending means the table already belongs to the shown design; showing the page again
    // does not recompute it.
    if (!m_pending) return;
    ComputePendingTable();
    ShowRows();
}

void AcWindingPanel::ComputePendingTable()
{
    if (!m_pending) return;
    m_strands = ComputeStrandsTable(m_pending->n, m_pending->c, m_pending->core);
    // Reset so that a later show of the same design does not work the table out again.
    m_pending.reset();
}

void AcWindingPanel::ShowRows()
{
    m_summary->setText(AcWindingSummary(m_ac, m_dc));
    m_table->setRowCount(int(m_strands.rows.size()));
    QFont bold = m_table->font();
    bold.setBold(true);
    for (std::size_t r = 0; r < m_strands.rows.size(); ++r) {
        const auto texts = StrandsRowTexts(m_strands.rows[r]);
        // m_strands.lowest is optional; the compare is true only when it holds this row's index.
        const bool lowest = m_strands.lowest == r;
        for (std::size_t c = 0; c < kStrandsColumns; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (lowest) {
                item->setFont(bold);
                item->setBackground(kLowestBackground);
            }
            m_table->setItem(int(r), int(c), item);
        }
    }
    // The lowest row becomes current, so pressing "Применить" with no selection applies the
    // lowest-loss diameter.
    if (m_strands.lowest) m_table->setCurrentCell(int(*m_strands.lowest), 0);
    m_apply->setEnabled(!m_strands.rows.empty());
}

void AcWindingPanel::Clear()
{
    m_shown = false;
    m_strands = {};
    m_pending.reset();
    m_summary->clear();
    m_table->setRowCount(0);
    m_apply->setEnabled(false);
}

void AcWindingPanel::ApplySelected()
{
    const int row = m_table->currentRow();
    // currentRow is -1 when no row is current; the bound also guards against a table that has just
    // been emptied.
    if (row < 0 || row >= int(m_strands.rows.size())) return;
    emit WantedDiameterChosen(m_strands.rows[std::size_t(row)].bare_mm);
}
